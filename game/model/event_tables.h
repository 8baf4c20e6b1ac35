// Constant tables of the map events: which rules serve which code, the
// pictures, the trouble roll and its two cycles, and the catalogue of
// trouble, icon, native and frontier events with their amounts and messages.
// An event code is the number of the message that introduces it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "game/model/event_pictures.h"
#include "game/model/journey_tables.h"

namespace Kit {

// The entry of a table of structs with a `code` field for `code`, or nullptr.
template <class Entry, std::size_t N>
constexpr const Entry* findByCode(const std::array<Entry, N>& table, int code) {
  for (const Entry& entry : table) {
    if (entry.code == code) return &entry;
  }
  return nullptr;
}

// --- cues and panels ---------------------------------------------------------

// A good-news cue is one of 0-9, a bad-news cue one of 10-19 (randBelow(10)).
inline constexpr int kCueGoodNewsFirst = 0;
inline constexpr int kCueBadNewsFirst = 10;
inline constexpr int kCueNewsCount = 10;
// A legendary find plays 33 or 34 by the parity of a draw.
inline constexpr int kCueLegendaryFirst = 33;

// The outcome of an event with an "Ok" button.
inline constexpr int kPanelResult = 268;

// --- the dispatcher ------------------------------------------------------------

enum class EventFamily {
  Unknown,  // not an event: finished at once
  Walk,     // too heavy, starvation, the two warnings, winter
  Store,    // settlements, starting town, trading post, hunters, wagon train
  ManageItems,
  River,
  Hostile,  // announcements and encounters
  Trouble,
  TerrainIcon,
  TreasureHint,
  TreasureFind,
  Encounter,  // native and frontier encounters that are not trades
};

struct EventRoute {
  int first, last;  // inclusive range of codes
  EventFamily family;
};

inline constexpr std::array<EventRoute, 18> kEventRoutes = {{
    {.first = 68, .last = 69, .family = EventFamily::Hostile},
    {.first = 74, .last = 75, .family = EventFamily::Store},
    {.first = 81, .last = 81, .family = EventFamily::Walk},
    {.first = 82, .last = 82, .family = EventFamily::ManageItems},
    {.first = 87, .last = 87, .family = EventFamily::River},
    {.first = 97, .last = 104, .family = EventFamily::Trouble},
    {.first = 105, .last = 108, .family = EventFamily::Hostile},
    {.first = 109, .last = 113, .family = EventFamily::Trouble},
    {.first = 117, .last = 135, .family = EventFamily::TerrainIcon},
    {.first = 136, .last = 138, .family = EventFamily::TreasureHint},
    {.first = 139, .last = 141, .family = EventFamily::TreasureFind},
    {.first = 142, .last = 143, .family = EventFamily::Encounter},
    {.first = 144, .last = 145, .family = EventFamily::Store},
    {.first = 146, .last = 148, .family = EventFamily::Encounter},
    {.first = 149, .last = 150, .family = EventFamily::Store},
    {.first = 151, .last = 154, .family = EventFamily::Encounter},
    {.first = 171, .last = 173, .family = EventFamily::Walk},
    {.first = 212, .last = 212, .family = EventFamily::Walk},
}};

constexpr EventFamily eventFamily(int code) {
  for (const EventRoute& route : kEventRoutes) {
    if (code >= route.first && code <= route.last) return route.family;
  }
  return EventFamily::Unknown;
}

// --- pictures ------------------------------------------------------------------

struct EventPictureRange {
  int first, last;
  EventPicture picture;
};

// Every code the dispatcher serves gets its picture before its rule runs, so
// the panels of every family have one (the stores draw their own art).
inline constexpr std::array<EventPictureRange, 47> kEventPictures = {{
    {.first = 68, .last = 69, .picture = EventPicture::IDB_EVT_HOSTILE},
    {.first = 74, .last = 75, .picture = EventPicture::IDB_EVT_FRIENDLY_SETT},
    {.first = 81, .last = 82, .picture = EventPicture::IDB_EVT_ABANDONEDWAGON},
    {.first = 87, .last = 87, .picture = EventPicture::IDB_EVT_FORD},
    {.first = 97, .last = 97, .picture = EventPicture::IDB_EVT_BUGS},
    {.first = 98, .last = 98, .picture = EventPicture::IDB_EVT_BROKEN_WAGON},
    {.first = 99, .last = 99, .picture = EventPicture::IDB_EVT_ILLNESS},
    {.first = 100, .last = 100, .picture = EventPicture::IDB_EVT_BROKEN_WAGON},
    {.first = 101, .last = 101, .picture = EventPicture::IDB_EVT_LOSE_SETTLERS},
    {.first = 102, .last = 102, .picture = EventPicture::IDB_EVT_CRITTERS},
    {.first = 103, .last = 104, .picture = EventPicture::IDB_EVT_STORM},
    {.first = 105, .last = 106, .picture = EventPicture::IDB_EVT_HOSTILE},
    {.first = 107, .last = 107, .picture = EventPicture::IDB_EVT_UNFR_NATIVES},
    {.first = 108, .last = 108, .picture = EventPicture::IDB_EVT_HOSTILE},
    {.first = 109, .last = 109, .picture = EventPicture::IDB_EVT_UNFRIENDLY_SETT},
    {.first = 110, .last = 110, .picture = EventPicture::IDB_EVT_LOSE_SETTLERS},
    {.first = 111, .last = 112, .picture = EventPicture::IDB_EVT_UNFRIENDLY_SETT},
    {.first = 113, .last = 113, .picture = EventPicture::IDB_EVT_LOSE_SETTLERS},
    {.first = 117, .last = 117, .picture = EventPicture::IDB_EVT_GOLD},
    {.first = 118, .last = 118, .picture = EventPicture::IDB_EVT_FIND_FOOD},
    {.first = 119, .last = 119, .picture = EventPicture::IDB_EVT_TRAIL},
    {.first = 120, .last = 120, .picture = EventPicture::IDB_EVT_HIDES},
    {.first = 121, .last = 121, .picture = EventPicture::IDB_EVT_HERBS},
    {.first = 122, .last = 122, .picture = EventPicture::IDB_EVT_GRAIN},
    {.first = 123, .last = 123, .picture = EventPicture::IDB_EVT_AUTUMN},
    {.first = 124, .last = 124, .picture = EventPicture::IDB_EVT_FIND_FOOD_GROUND},
    {.first = 125, .last = 125, .picture = EventPicture::IDB_EVT_GAME},
    {.first = 126, .last = 126, .picture = EventPicture::IDB_EVT_FIND_FOOD},
    {.first = 127, .last = 127, .picture = EventPicture::IDB_EVT_BROKEN_WAGON},
    {.first = 128, .last = 128, .picture = EventPicture::IDB_EVT_FIND_FOOD},
    {.first = 129, .last = 132, .picture = EventPicture::IDB_EVT_PASSAGE},
    {.first = 133, .last = 133, .picture = EventPicture::IDB_EVT_BROKEN_WAGON},
    {.first = 134, .last = 134, .picture = EventPicture::IDB_EVT_PASSAGE},
    {.first = 135, .last = 135, .picture = EventPicture::IDB_EVT_ABANDONEDWAGON},
    {.first = 136, .last = 138, .picture = EventPicture::IDB_EVT_HINT},
    {.first = 139, .last = 139, .picture = EventPicture::IDB_EVT_UBER_TEMPLE},
    {.first = 140, .last = 140, .picture = EventPicture::IDB_EVT_UBER_TRAIL},
    {.first = 141, .last = 141, .picture = EventPicture::IDB_EVT_UBER_MINE},
    {.first = 142, .last = 147, .picture = EventPicture::IDB_EVT_FRIENDLY_NATIVES},
    {.first = 148, .last = 148, .picture = EventPicture::IDB_EVT_GAIN_SETTLERS},
    {.first = 149, .last = 149, .picture = EventPicture::IDB_EVT_FRIENDLY_SETT},
    {.first = 150, .last = 150, .picture = EventPicture::IDB_EVT_GAME},
    {.first = 151, .last = 151, .picture = EventPicture::IDB_EVT_MILITIA},
    {.first = 152, .last = 152, .picture = EventPicture::IDB_EVT_GAIN_SETTLERS},
    {.first = 153, .last = 153, .picture = EventPicture::IDB_EVT_MILITIA},
    {.first = 154, .last = 154, .picture = EventPicture::IDB_EVT_GAIN_SETTLERS},
    {.first = 171, .last = 173, .picture = EventPicture::IDB_EVT_AUTUMN},
}};

constexpr EventPicture eventPictureFor(int code) {
  for (const EventPictureRange& range : kEventPictures) {
    if (code >= range.first && code <= range.last) return range.picture;
  }
  return EventPicture::None;
}

// --- the trouble roll ------------------------------------------------------------

// Chance of trouble in percent by skill level (Easy, Medium, Hard) on a
// range of tile codes; every other tile rolls no trouble.
struct TroubleTerrain {
  int firstTile, lastTile;
  std::array<int, 3> percent;
};

inline constexpr std::array<TroubleTerrain, 5> kTroubleTerrains = {{
    {.firstTile = 80, .lastTile = 96, .percent = {8, 12, 16}},  // mountains
    {.firstTile = 26, .lastTile = 42, .percent = {6, 9, 12}},   // swamps
    {.firstTile = 97, .lastTile = 114, .percent = {4, 6, 8}},   // hills
    {.firstTile = 44, .lastTile = 60, .percent = {2, 3, 4}},    // forest
    {.firstTile = 62, .lastTile = 78, .percent = {2, 3, 4}},    // second forest
}};

// The trouble counter alternates between two cycles: an even count takes the
// next code of the first, an odd count the next of the second.
inline constexpr std::array<int, 5> kTroubleCycleEven = {112, 109, 110, 111, 113};
inline constexpr std::array<int, 8> kTroubleCycleOdd = {103, 104, 97, 98, 99, 100, 101, 102};
// After this many troubles both cycles stand at their start again.
inline constexpr int kTroubleCyclePeriod = 2 * 40;

// What a trouble needs the train to have; without it the rolled code is
// dropped, and the codes checked again when served finish at once.
enum class TroubleNeed { Food, SpareSettler, Money };

struct TroubleGuard {
  int code;
  TroubleNeed need;
  bool checkedWhenServed;
};

inline constexpr std::array<TroubleGuard, 7> kTroubleGuards = {{
    {.code = 97, .need = TroubleNeed::Food, .checkedWhenServed = false},
    {.code = 102, .need = TroubleNeed::Food, .checkedWhenServed = false},
    {.code = 99, .need = TroubleNeed::SpareSettler, .checkedWhenServed = false},
    {.code = 101, .need = TroubleNeed::SpareSettler, .checkedWhenServed = false},
    {.code = 110, .need = TroubleNeed::SpareSettler, .checkedWhenServed = true},
    {.code = 113, .need = TroubleNeed::SpareSettler, .checkedWhenServed = true},
    {.code = 111, .need = TroubleNeed::Money, .checkedWhenServed = true},
}};

// --- trouble events ------------------------------------------------------------

// What the message's %d shows for a single loss.
enum class LossShown { Nothing, Taken, Left };

// Troubles that take one quantity; the message is the code's own.
struct SingleLoss {
  int code;
  Quantity quantity;
  std::int32_t amount;
  LossShown shown;
};

inline constexpr std::array<SingleLoss, 9> kSingleLosses = {{
    {.code = 97, .quantity = Quantity::Food, .amount = 10, .shown = LossShown::Taken},
    {.code = 98, .quantity = Quantity::Turns, .amount = 6, .shown = LossShown::Taken},
    {.code = 99, .quantity = Quantity::Settlers, .amount = 1, .shown = LossShown::Nothing},
    {.code = 100, .quantity = Quantity::Wagons, .amount = 1, .shown = LossShown::Left},
    {.code = 101, .quantity = Quantity::Settlers, .amount = 1, .shown = LossShown::Nothing},
    {.code = 102, .quantity = Quantity::Food, .amount = 5, .shown = LossShown::Taken},
    {.code = 110, .quantity = Quantity::Settlers, .amount = 1, .shown = LossShown::Nothing},
    {.code = 111, .quantity = Quantity::Money, .amount = 10, .shown = LossShown::Taken},
    {.code = 113, .quantity = Quantity::Settlers, .amount = 2, .shown = LossShown::Taken},
}};

// Troubles that list several losses after their message.
inline constexpr int kTroubleDisaster = 103;
inline constexpr int kTroubleStorm = 104;
inline constexpr int kTroubleThieves = 109;
inline constexpr int kTroubleRenegades = 112;

// 103: food and settlers, or turns when the train has neither to spare.
inline constexpr std::int32_t kDisasterFood = 10;
inline constexpr std::int32_t kDisasterSettlers = 2;
inline constexpr std::int32_t kDisasterTurns = 20;
// 104: turns and food, or more turns when there is no food.
inline constexpr std::int32_t kStormTurns = 10;
inline constexpr std::int32_t kStormFood = 5;
inline constexpr std::int32_t kStormTurnsWithoutFood = 20;
// 109: money, else food, else turns with an excuse.
inline constexpr std::int32_t kThievesMoneyLeast = 10, kThievesMoneyMost = 20;
inline constexpr std::int32_t kThievesFoodLeast = 15, kThievesFoodMost = 20;
inline constexpr std::int32_t kThievesTurns = 20;
inline constexpr int kMessageNothingToSell = 114;
// 112: money and food, or a settler, on randRange(1, 100) below 50.
inline constexpr int kRenegadesGoodsBelow = 50;
inline constexpr std::int32_t kRenegadesMoney = 10;
inline constexpr std::int32_t kRenegadesFood = 10;
inline constexpr std::int32_t kRenegadesSettlers = 1;
inline constexpr std::int32_t kRenegadesTurns = 20;

// --- offers -----------------------------------------------------------------------

// Terrain icons that ask for turns; "Yes" pays them and gains between least
// and most of the reward (a wagon when the reward is wagons).
struct TurnOffer {
  int code;
  std::int32_t turnsAsked;
  Quantity reward;
  std::int32_t least, most;
};

inline constexpr std::array<TurnOffer, 13> kTurnOffers = {{
    {.code = 117, .turnsAsked = 50, .reward = Quantity::Money, .least = 80, .most = 100},
    {.code = 118, .turnsAsked = 20, .reward = Quantity::Food, .least = 10, .most = 20},
    {.code = 119, .turnsAsked = 40, .reward = Quantity::Food, .least = 20, .most = 40},
    {.code = 120, .turnsAsked = 30, .reward = Quantity::Money, .least = 10, .most = 30},
    {.code = 121, .turnsAsked = 10, .reward = Quantity::Money, .least = 5, .most = 10},
    {.code = 122, .turnsAsked = 20, .reward = Quantity::Food, .least = 20, .most = 30},
    {.code = 123, .turnsAsked = 40, .reward = Quantity::Wagons, .least = 1, .most = 1},
    {.code = 124, .turnsAsked = 20, .reward = Quantity::Food, .least = 40, .most = 50},
    {.code = 125, .turnsAsked = 30, .reward = Quantity::Food, .least = 30, .most = 60},
    {.code = 126, .turnsAsked = 10, .reward = Quantity::Food, .least = 10, .most = 20},
    {.code = 127, .turnsAsked = 50, .reward = Quantity::Wagons, .least = 1, .most = 1},
    {.code = 128, .turnsAsked = 10, .reward = Quantity::Food, .least = 10, .most = 25},
    {.code = 133, .turnsAsked = 50, .reward = Quantity::Wagons, .least = 1, .most = 1},
}};

// People who ask to join: between least and most of them.
struct JoinOffer {
  int code;
  std::int32_t least, most;
};

inline constexpr std::array<JoinOffer, 4> kJoinOffers = {{
    {.code = 142, .least = 2, .most = 3},
    {.code = 148, .least = 2, .most = 3},
    {.code = 152, .least = 2, .most = 3},
    {.code = 154, .least = 2, .most = 5},
}};

// Encounters that sell a reward for a price. When the train cannot pay on
// arrival, those with a gift give it instead of asking.
struct TradeOffer {
  int code;
  Quantity price;
  std::int32_t priceAmount;
  int shortMessage;  // "Yes" without the price: this, two spaces, then 196
  int paidMessage;   // with the price
  Quantity reward;
  std::int32_t least, most;
  int rewardMessage;  // with the amount gained
  bool rewardTold;    // the reward's line comes before the price's
  int declineMessage;
  int giftMessage;  // 0: no gift
  std::int32_t giftTurns;
};

inline constexpr std::array<TradeOffer, 3> kTradeOffers = {{
    {.code = 147,
     .price = Quantity::Money,
     .priceAmount = 15,
     .shortMessage = 195,
     .paidMessage = 202,
     .reward = Quantity::Food,
     .least = 30,
     .most = 40,
     .rewardMessage = 198,
     .rewardTold = true,
     .declineMessage = 196,
     .giftMessage = 0,
     .giftTurns = 0},
    {.code = 151,
     .price = Quantity::Money,
     .priceAmount = 15,
     .shortMessage = 195,
     .paidMessage = 202,
     .reward = Quantity::Turns,
     .least = 30,
     .most = 40,
     .rewardMessage = 200,
     .rewardTold = false,
     .declineMessage = 157,
     .giftMessage = 155,
     .giftTurns = 30},
    {.code = 153,
     .price = Quantity::Food,
     .priceAmount = 20,
     .shortMessage = 194,
     .paidMessage = 203,
     .reward = Quantity::Turns,
     .least = 40,
     .most = 50,
     .rewardMessage = 200,
     .rewardTold = false,
     .declineMessage = 157,
     .giftMessage = 156,
     .giftTurns = 40},
}};

// Outcome texts of the offers.
inline constexpr int kMessageJoined = 71;
inline constexpr int kMessageNoMorePeople = 72;
inline constexpr int kMessageNoTurns = 193;
inline constexpr int kMessageEmptyHanded = 196;
inline constexpr int kMessageGainDollars = 197;
inline constexpr int kMessageAddFood = 198;
inline constexpr int kMessageAddWagon = 199;
inline constexpr int kMessageUseTurns = 201;
inline constexpr char kRefusalSeparator[] = "  ";

// --- gifts ------------------------------------------------------------------------

// Icons and encounters that simply give; the message is the code's own, with
// the amount.
struct EventGift {
  int code;
  Quantity quantity;
  std::int32_t least, most;
};

inline constexpr std::array<EventGift, 8> kGifts = {{
    {.code = 129, .quantity = Quantity::Turns, .least = 60, .most = 60},
    {.code = 130, .quantity = Quantity::Turns, .least = 36, .most = 36},
    {.code = 131, .quantity = Quantity::Turns, .least = 36, .most = 36},
    {.code = 132, .quantity = Quantity::Turns, .least = 28, .most = 32},
    {.code = 134, .quantity = Quantity::Turns, .least = 48, .most = 56},
    {.code = 135, .quantity = Quantity::Money, .least = 20, .most = 30},
    {.code = 143, .quantity = Quantity::Food, .least = 20, .most = 30},
    {.code = 146, .quantity = Quantity::Money, .least = 10, .most = 100},
}};

// --- the legendary treasure ------------------------------------------------------

// The direction texts of a hint: north, north-east, east, south-east, south,
// south-west, west, north-west.
inline constexpr int kMessageNorth = 204;
inline constexpr int kMessageNortheast = 205;
inline constexpr int kMessageEast = 206;
inline constexpr int kMessageSoutheast = 207;
inline constexpr int kMessageSouth = 208;
inline constexpr int kMessageSouthwest = 209;
inline constexpr int kMessageWest = 210;
inline constexpr int kMessageNorthwest = 211;

struct TreasureFind {
  int code;
  Quantity quantity;
  std::int32_t least, most;  // LuckyLucy doubles the amount
};

inline constexpr std::array<TreasureFind, 3> kTreasureFinds = {{
    {.code = 139, .quantity = Quantity::Money, .least = 200, .most = 200},
    {.code = 140, .quantity = Quantity::Food, .least = 150, .most = 150},
    {.code = 141, .quantity = Quantity::Money, .least = 250, .most = 300},
}};

}  // namespace Kit
