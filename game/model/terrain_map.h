// The journey's map: 96 x 30 tiles in 16 x 5 blocks of 6 x 6 tiles.
// Columns run west (0) to east, rows north (0) to south.
#pragma once

#include <array>
#include <cstdint>

namespace Kit {

inline constexpr int kMapWidth = 96;
inline constexpr int kMapHeight = 30;
inline constexpr int kBlockSize = 6;
inline constexpr int kBlockColumns = 16;
inline constexpr int kBlockRows = 5;
inline constexpr int kBlockCount = kBlockColumns * kBlockRows;

struct MapCell {
  std::int32_t tile = 6;       // tile code; 6 is plains
  std::uint8_t occupied = 0;   // 1 while the wagon stands here
  std::int32_t feature = -1;   // -1 none, -2 native trading post, 0..79 block index
};

struct Block {
  std::int32_t featureX = 0, featureY = 0;  // icon tile or town centre
  std::int32_t code = -1;  // -1 none, event code, 73 destination, 74 settlement, 75 start, 115 river
  std::uint8_t hostile = 0;  // 0 safe, 1 hostile undiscovered, 2 hostile discovered
};

struct TerrainMap {
  std::array<MapCell, kMapWidth * kMapHeight> cells{};
  std::array<Block, kBlockCount> blocks{};
  // Terrain type of each block by [column][row]: 0..6, or 115 in the river column.
  std::array<std::array<std::int32_t, kBlockRows>, kBlockColumns> blockType{};
  std::int32_t treasureX = -1, treasureY = -1, treasureCode = -1;
  bool treasureHintKnown = false;

  static bool inside(int x, int y) { return x >= 0 && x < kMapWidth && y >= 0 && y < kMapHeight; }
  MapCell& cell(int x, int y) { return cells[static_cast<std::size_t>(y * kMapWidth + x)]; }
  const MapCell& cell(int x, int y) const { return cells[static_cast<std::size_t>(y * kMapWidth + x)]; }
  int tileAt(int x, int y) const { return cell(x, y).tile; }
  static int blockOf(int x, int y) { return (y / kBlockSize) * kBlockColumns + x / kBlockSize; }
};

}  // namespace Kit
