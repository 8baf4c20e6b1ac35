// Constant tables of trading: the two price sets, the places that trade with
// their price-list messages, the buttons of the store panels and the messages,
// cues and panels of wintering, recruiting and "MANAGE ITEMS".
#pragma once

#include <array>
#include <cstdint>

namespace Kit {

// What one kind of place asks and pays. Food is traded in lots of kFoodLot.
struct PriceSet {
  std::int32_t buyFood;      // dollars for one lot
  std::int32_t sellFood;     // dollars received for one lot
  std::int32_t buyWagon;
  std::int32_t sellWagon;
  std::int32_t winter;       // dollars for a winter in town
  std::int32_t recruitTurns; // turns spent recruiting
};

inline constexpr std::int32_t kFoodLot = 10;
// Settlements, the starting town, the wagon train and the game hunters.
inline constexpr PriceSet kTownPrices = {
    .buyFood = 10, .sellFood = 10, .buyWagon = 100, .sellWagon = 100, .winter = 20, .recruitTurns = 20};
// The native trading post and the Indian hunters.
inline constexpr PriceSet kNativePrices = {
    .buyFood = 5, .sellFood = 5, .buyWagon = 80, .sellWagon = 80, .winter = 10, .recruitTurns = 20};

inline const PriceSet& pricesFor(bool native) { return native ? kNativePrices : kTownPrices; }

// Event codes of the places that trade (each is also its panel and message).
inline constexpr int kStoreSettlement = 74;
inline constexpr int kStoreStartTown = 75;
inline constexpr int kStoreTradingPost = 144;
inline constexpr int kStoreIndianHunters = 145;
inline constexpr int kStoreWagonTrain = 149;
inline constexpr int kStoreGameHunters = 150;

// What a place offers. Its price list is its own message filled with
// `values` (the first valueCount of them).
struct StorePlace {
  int code;
  bool native;        // trading post prices
  bool hunters;       // a single "Buy" lot with "Return" (a food offer)
  bool winters;       // offers wintering and recruiting
  bool drawsMusic;    // opening picks one of the three store tunes
  int valueCount;
  std::array<int, 5> values;
};

inline constexpr std::array<StorePlace, 6> kStorePlaces = {{
    {.code = kStoreSettlement, .native = false, .hunters = false, .winters = true, .drawsMusic = true,
     .valueCount = 5, .values = {10, 10, 100, 20, 20}},
    {.code = kStoreStartTown, .native = false, .hunters = false, .winters = false, .drawsMusic = true,
     .valueCount = 3, .values = {10, 10, 100, 0, 0}},
    {.code = kStoreTradingPost, .native = true, .hunters = false, .winters = true, .drawsMusic = false,
     .valueCount = 5, .values = {10, 5, 80, 10, 20}},
    {.code = kStoreIndianHunters, .native = true, .hunters = true, .winters = false, .drawsMusic = false,
     .valueCount = 2, .values = {5, 10, 0, 0, 0}},
    {.code = kStoreWagonTrain, .native = false, .hunters = false, .winters = false, .drawsMusic = true,
     .valueCount = 3, .values = {10, 10, 100, 0, 0}},
    {.code = kStoreGameHunters, .native = false, .hunters = true, .winters = false, .drawsMusic = false,
     .valueCount = 2, .values = {10, 10, 0, 0, 0}},
}};

inline constexpr int kStoreMusicKinds = 3;

// Button indices of the store panels (74, 75, 144, 149) and of "MANAGE ITEMS"
// (82); the food offers (145, 150) have their "Buy" at index 0.
inline constexpr int kButtonLeave = 0;
inline constexpr int kButtonBuyFood = 1;
inline constexpr int kButtonSellFood = 2;
inline constexpr int kButtonBuyWagon = 3;
inline constexpr int kButtonSellWagon = 4;
inline constexpr int kButtonWinter = 5;
inline constexpr int kButtonRecruit = 6;
inline constexpr int kButtonHuntersBuy = 0;
inline constexpr int kButtonTakeFood = 1;
inline constexpr int kButtonLeaveFood = 2;
inline constexpr int kButtonTakeSettler = 3;
inline constexpr int kButtonLeaveSettler = 4;

// "MANAGE ITEMS" actions as manageItems numbers them.
inline constexpr int kItemsTakeFood = 1;
inline constexpr int kItemsLeaveFood = 2;
inline constexpr int kItemsTakeSettler = 3;
inline constexpr int kItemsLeaveSettler = 4;
inline constexpr int kSettlerWeight = 5;

// A recruit brings this many settlers.
inline constexpr int kRecruitsFewest = 2;
inline constexpr int kRecruitsMost = 4;

// Messages of wintering and recruiting.
inline constexpr int kMessageRecruited = 70;
inline constexpr int kMessageWintered = 77;
inline constexpr int kMessageWinteredNative = 78;
inline constexpr int kMessageWinterNoMoney = 79;
inline constexpr int kMessageJustWintered = 80;
inline constexpr int kMessageRecruitNoTurns = 193;
inline constexpr int kMessageTooHeavyToRecruit = 282;

// Panels of trading.
inline constexpr int kPanelManageItems = 82;
inline constexpr int kPanelWinterResult = 280;
inline constexpr int kPanelRecruitResult = 281;
inline constexpr int kPanelItemsWarning = 401;
inline constexpr int kPanelTutorialLeftTown = 397;
inline constexpr int kPanelTutorialManagedItems = 398;
inline constexpr int kPanelTutorialMetEvent = 399;

// Cues of trading.
inline constexpr int kCueWintering = 31;
inline constexpr int kCueContinue = 45;
inline constexpr int kCueStockUp = 51;
inline constexpr int kCueStockDown = 52;

}  // namespace Kit
