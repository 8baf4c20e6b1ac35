/*
 * Turns a pointer position on the journey board into a message index, then into its text. MapHint
 * splits at the status bar's left edge. Points on the bar are matched against fixed rectangles.
 * Points on the map become a tile through the camera and are checked in a fixed order of what the
 * tile holds. Every table pairs game or tile codes with message-table entries, and each lookup is
 * a linear scan where the first matching entry wins.
 */
#include "game/screens/map_hints.h"

#include <array>
#include <optional>

#include "framework/graphics/rect.h"
#include "game/model/game_model.h"
#include "game/screens/map_terrain_drawing.h"
#include "game/texts/message_table.h"

namespace Kit {

namespace {

// Regions of the status bar (x relative to its left edge) and their names.
struct BarRegion {
  Rect area;
  int message;
};

// Scanned in order, so the first rectangle containing the point wins; the portrait is tried only
// after all eight.
constexpr std::array<BarRegion, 8> kBarRegions = {{
    {Rect(17, 104, 106, 30), 346},  // "Wagons"
    {Rect(53, 139, 31, 39), 347},   // "Turns"
    {Rect(18, 181, 43, 36), 348},   // "Weight"
    {Rect(24, 225, 33, 33), 349},   // "Money"
    {Rect(22, 264, 59, 72), 350},   // "Settlers"
    {Rect(84, 262, 40, 37), 351},   // "Food"
    {Rect(17, 367, 160, 50), 352},  // "Mini-map"
    {Rect(17, 417, 160, 50), 353},  // "Legend"
}};
constexpr Rect kPortraitRegion(17, 486, 160, 100);

// What an event icon offers, by its block's event code.
struct IconHint {
  int first, last, message;
};

constexpr int kMoney = 364, kFood = 363, kWagon = 366, kTurns = 367, kTreasureHint = 368, kSettlers = 365,
              kTrade = 369;
// Single codes appear as first == last. A non-town code found in no entry still gets
// kResourcesHint in IconHintMessage rather than no hint.
constexpr std::array<IconHint, 26> kIconHints = {{
    {117, 117, kMoney},   {120, 121, kMoney},   {135, 135, kMoney},   {146, 146, kMoney},   {118, 119, kFood},
    {122, 122, kFood},    {124, 126, kFood},    {128, 128, kFood},    {143, 143, kFood},    {145, 145, kFood},
    {147, 147, kFood},    {150, 150, kFood},    {123, 123, kWagon},   {127, 127, kWagon},   {133, 133, kWagon},
    {129, 132, kTurns},   {134, 134, kTurns},   {151, 151, kTurns},   {153, 153, kTurns},   {136, 138, kTreasureHint},
    {142, 142, kSettlers}, {148, 148, kSettlers}, {152, 152, kSettlers}, {154, 154, kSettlers}, {144, 144, kTrade},
    {149, 149, kTrade},
}};
constexpr int kResourcesHint = 362;

// The terrain's name by tile code.
struct TerrainHint {
  int first, last, message;
};

constexpr std::array<TerrainHint, 9> kTerrainHints = {{
    {kPlainsTile, kPlainsTile, 375},        {kRiverBankTile, kRiverBankTile, 375}, {kLakesFirst, kLakesLast, 377},
    {kSwampsFirst, kSwampsLast, 379},       {kForestFirst, kForestLast, 380},      {kForest2First, kForest2Last, 381},
    {kMountainsFirst, kMountainsLast, 378}, {kHillsFirst, kHillsLast, 376},        {kRiverFirst, kRiverLast, 374},
}};

constexpr int kWagonMasterNames = 354;
constexpr int kOutsideMap = 382;
constexpr int kWagonTile = 360;
constexpr int kTradingPost = 361;
constexpr int kHostileTerritory = 370;
constexpr int kStartTown = 371;
constexpr int kDestinationTown = 372;
constexpr int kSettlement = 373;

struct TreasureHint {
  int code, message;
};
constexpr std::array<TreasureHint, 3> kTreasureHints = {{{139, 384}, {140, 385}, {141, 383}}};

// A point in no region and off the portrait yields an empty string, which DrawHint treats as
// nothing to show.
std::string BarHint(const GameModel& model, const MessageTable& messages, int x, int y) {
  for (const BarRegion& region : kBarRegions) {
    if (region.area.Contains(x, y)) return messages.text(region.message);
  }
  // The entry follows the wagon master's enum value; for example, a value of 2 reads entry 356.
  if (kPortraitRegion.Contains(x, y)) return messages.text(kWagonMasterNames + static_cast<int>(model.wagonMaster));
  return {};
}

// The message of an event icon; none for the town codes, which name their
// terrain instead.
std::optional<int> IconHintMessage(int code) {
  // Giving nothing here lets TileHintMessage fall through to the hostile check and then to
  // TerrainHintMessage, which names the town.
  if (isTownCode(code)) return std::nullopt;
  for (const IconHint& hint : kIconHints) {
    if (code >= hint.first && code <= hint.last) return hint.message;
  }
  return kResourcesHint;
}

std::optional<int> TerrainHintMessage(const TerrainMap& map, int column, int row) {
  const int tile = map.tileAt(column, row);
  // Town tiles are told apart by their block's code, not by the tile code; any town block that is
  // neither start nor destination reads as a settlement.
  if (isTownTile(tile)) {
    const int code = map.blocks[static_cast<std::size_t>(TerrainMap::blockOf(column, row))].code;
    if (code == kStartTownCode) return kStartTown;
    if (code == kDestinationCode) return kDestinationTown;
    return kSettlement;
  }
  for (const TerrainHint& hint : kTerrainHints) {
    if (tile >= hint.first && tile <= hint.last) return hint.message;
  }
  return std::nullopt;
}

std::optional<int> TileHintMessage(const GameModel& model, int column, int row) {
  const TerrainMap& map = model.map;
  // Precedence: off-map, the wagon's own tile, the known treasure spot, a trading post, an event
  // icon, hostile land, then the terrain. The first that applies decides.
  if (!TerrainMap::inside(column, row)) return kOutsideMap;
  if (TilePos{column, row} == model.wagonTile) return kWagonTile;
  // The spot names itself only once its hint is known and its code is listed; otherwise the tile
  // continues down the checks.
  if (map.treasureHintKnown && column == map.treasureX && row == map.treasureY) {
    for (const TreasureHint& hint : kTreasureHints) {
      if (hint.code == map.treasureCode) return hint.message;
    }
  }
  const int feature = map.placedFeature(column, row);
  if (feature == kTradingPostFeature) return kTradingPost;
  // Feature values outside the block range, negative ones included, carry no event and go on to
  // the hostile check.
  if (feature >= 0 && feature < kBlockCount) {
    if (const std::optional<int> icon = IconHintMessage(map.blocks[static_cast<std::size_t>(feature)].code))
      return icon;
  }
  if (map.blocks[static_cast<std::size_t>(TerrainMap::blockOf(column, row))].hostile == 2) return kHostileTerritory;
  return TerrainHintMessage(map, column, row);
}

}  // namespace

std::string MapHint(const GameModel& model, const MessageTable& messages, int barLeft, int x, int y) {
  // Map pixels left of or above the map give negative tiles through TileOfPixel, which
  // TileHintMessage reports as outside the map.
  if (x >= barLeft) return BarHint(model, messages, x - barLeft, y);
  const std::optional<int> message =
      TileHintMessage(model, TileOfPixel(x + model.cameraX), TileOfPixel(y + model.cameraY));
  if (!message) return {};
  // Entry 370 always reads as its default: an override of it never shows.
  if (*message == kHostileTerritory) return std::string(kDefaultMessages[kHostileTerritory]);
  return messages.text(*message);
}

}  // namespace Kit
