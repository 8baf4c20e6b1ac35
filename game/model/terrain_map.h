// The journey's map: 96 x 30 tiles in 16 x 5 blocks of 6 x 6 tiles, the tile
// codes and their turn costs. Columns run west (0) to east, rows north (0) to
// south. The map is built once per journey (map_generation.h).
#pragma once

#include <array>
#include <cstdint>

namespace Kit {

inline constexpr int kMapWidth = 96;
inline constexpr int kMapHeight = 30;
inline constexpr int kTileCount = kMapWidth * kMapHeight;
inline constexpr int kBlockSize = 6;
inline constexpr int kBlockColumns = 16;
inline constexpr int kBlockRows = 5;
inline constexpr int kBlockCount = kBlockColumns * kBlockRows;

// A tile position (column, row).
struct TilePos {
  int x = 0, y = 0;
  friend bool operator==(TilePos, TilePos) = default;
};

// Tile codes. A terrain owns 18 consecutive codes (base + shape); the rules
// only look at the ranges.
inline constexpr int kPlainsTile = 6;
inline constexpr int kPlainsVariantFirst = 142;  // 142..144 are pictures of plains
inline constexpr int kPlainsVariantLast = 144;
inline constexpr int kLakesFirst = 7, kLakesLast = 24;
inline constexpr int kSwampsFirst = 25, kSwampsLast = 42;
inline constexpr int kForestFirst = 43, kForestLast = 60;
inline constexpr int kForest2First = 61, kForest2Last = 78;
inline constexpr int kMountainsFirst = 79, kMountainsLast = 96;
inline constexpr int kHillsFirst = 97, kHillsLast = 114;
inline constexpr int kRiverFirst = 115, kRiverLast = 122;
inline constexpr int kRiverBankTile = 123;
inline constexpr int kSettlementTownFirst = 124, kSettlementTownLast = 132;
inline constexpr int kMainTownFirst = 133, kMainTownLast = 141;  // start and destination

// Block feature codes that are not events.
inline constexpr int kNoCode = -1;
inline constexpr int kDestinationCode = 73;
inline constexpr int kSettlementCode = 74;
inline constexpr int kStartTownCode = 75;
inline constexpr int kRiverCode = 115;  // also the block type of the river column

// MapCell::feature values besides a block index.
inline constexpr int kNoFeature = -1;
inline constexpr int kTradingPostFeature = -2;

// Block types (blockType): terrain of a block, or kRiverCode.
inline constexpr int kTypeMountains = 0;
inline constexpr int kTypeForest = 1;
inline constexpr int kTypeForest2 = 2;
inline constexpr int kTypeSwamps = 3;
inline constexpr int kTypeHills = 4;
inline constexpr int kTypeLakes = 5;
inline constexpr int kTypePlains = 6;

struct MapCell {
  std::int32_t tile = kPlainsTile;     // tile code
  std::uint8_t occupied = 0;           // 1 while the wagon stands here
  std::int32_t feature = kNoFeature;   // -1 none, -2 native trading post, 0..79 block index
};

struct Block {
  std::int32_t featureX = 0, featureY = 0;  // icon tile or town centre
  std::int32_t code = kNoCode;  // -1 none, event code, 73 destination, 74 settlement, 75 start, 115 river
  std::uint8_t hostile = 0;     // 0 safe, 1 hostile undiscovered, 2 hostile discovered
};

// A rectangle of tiles (the destination town, for the map view).
struct TileRect {
  int x = 0, y = 0, width = 0, height = 0;
};

struct TerrainMap {
  std::array<MapCell, kTileCount> cells{};
  std::array<Block, kBlockCount> blocks{};
  // Terrain type of each block by [column][row]: 0..6, or 115 in the river column.
  std::array<std::array<std::int32_t, kBlockRows>, kBlockColumns> blockType{};
  std::int32_t treasureX = -1, treasureY = -1, treasureCode = -1;
  bool treasureHintKnown = false;
  // Where a crossing lands: one column west of the westernmost river tile and
  // one east of the easternmost.
  std::int32_t riverWestLanding = -1, riverEastLanding = -1;
  TileRect destinationTiles;  // the nine town tiles of the destination

  static bool inside(int x, int y) { return x >= 0 && x < kMapWidth && y >= 0 && y < kMapHeight; }
  static int cellIndex(int x, int y) { return y * kMapWidth + x; }
  MapCell& cell(int x, int y) { return cells[static_cast<std::size_t>(cellIndex(x, y))]; }
  const MapCell& cell(int x, int y) const { return cells[static_cast<std::size_t>(cellIndex(x, y))]; }
  int tileAt(int x, int y) const { return cell(x, y).tile; }
  int placedFeature(int x, int y) const { return cell(x, y).feature; }
  static int blockOf(int x, int y) { return (y / kBlockSize) * kBlockColumns + x / kBlockSize; }
  Block& block(int column, int row) { return blocks[static_cast<std::size_t>(row * kBlockColumns + column)]; }
  const Block& block(int column, int row) const {
    return blocks[static_cast<std::size_t>(row * kBlockColumns + column)];
  }
  std::int32_t& typeOf(int column, int row) {
    return blockType[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
  }
  std::int32_t typeOf(int column, int row) const {
    return blockType[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
  }
};

// Turns a step onto the tile costs: Mountains 16, Hills 12, Swamps 8, Lakes
// and the river 6, Forest 4, Plains and river bank 2, town tiles 0. A code
// outside every range costs as plains.
int turnCost(int tile);
// A diagonal step costs half as much again (whole numbers).
inline int diagonalCost(int cost) { return cost * 3 / 2; }

inline bool isRiverTile(int tile) { return tile >= kRiverFirst && tile <= kRiverLast; }
inline bool isSettlementTownTile(int tile) { return tile >= kSettlementTownFirst && tile <= kSettlementTownLast; }
inline bool isMainTownTile(int tile) { return tile >= kMainTownFirst && tile <= kMainTownLast; }
inline bool isTownTile(int tile) { return tile >= kSettlementTownFirst && tile <= kMainTownLast; }
inline bool isTownCode(int code) { return code >= kDestinationCode && code <= kStartTownCode; }

}  // namespace Kit
