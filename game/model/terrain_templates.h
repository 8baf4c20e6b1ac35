// Constant tables of map building: block type shares, the 6 x 6 block
// templates, feature cycles and the other per-level numbers. Each table is
// transcribed from the game's design tables; map_generation.cpp applies them.
#pragma once

#include <array>
#include <cstdint>

#include "game/model/terrain_map.h"

namespace Kit {

// Tile code of shape 0 of each terrain type 0..5 (Mountains, Forest, Forest
// of the second kind, Swamps, Hills, Lakes).
inline constexpr std::array<int, 6> kTerrainBase = {79, 43, 61, 25, 97, 7};
inline constexpr int kTerrainTypeCount = 6;  // types with templates (not Plains)
inline constexpr int kBlockTypeCount = 7;

// Share in percent of each block type 0..6 by skill level.
inline constexpr std::array<std::array<int, kBlockTypeCount>, 3> kBlockTypeShares = {{
    {5, 10, 10, 20, 20, 10, 25},   // Easy
    {10, 10, 15, 15, 15, 15, 20},  // Medium
    {25, 20, 15, 10, 10, 15, 5},   // Hard
}};

// One 6 x 6 template, rows north to south, west to east within a row.
struct BlockTemplate {
  std::array<std::array<std::uint8_t, kBlockSize>, kBlockSize> rows;
};

// Values of a terrain template: 1..18 the block's own terrain with that
// shape, 19..37 its first other terrain (shape v - 19), 38..56 its second
// (shape v - 38); the empty values 16, 35 and 54 and anything outside 1..56
// are plains. Shape 5 is the centre of a 3 x 3 patch.
inline constexpr int kTemplateGroupSize = 19;
inline constexpr int kTemplateEmptyShape = 16;
inline constexpr int kTemplateCentreShape = 5;
inline constexpr int kTemplatesPerType = 4;

// Four per terrain type, index type x 4 + number.
inline constexpr std::array<BlockTemplate, kTerrainTypeCount * kTemplatesPerType> kTerrainTemplates = {{
    // Mountains, no. 0
    {.rows = {{{{16, 13, 16, 16, 16, 16}},
               {{16, 15, 13, 16, 51, 16}},
               {{29, 22, 15, 13, 53, 16}},
               {{16, 26, 31, 15, 13, 16}},
               {{16, 16, 16, 16, 15, 16}},
               {{48, 50, 16, 16, 16, 16}}}}},
    // Mountains, no. 1
    {.rows = {{{{51, 16, 16, 32, 16, 16}},
               {{53, 16, 20, 28, 10, 12}},
               {{16, 16, 34, 10, 12, 16}},
               {{16, 16, 10, 12, 16, 16}},
               {{16, 10, 12, 48, 50, 16}},
               {{16, 16, 16, 16, 16, 16}}}}},
    // Mountains, no. 2
    {.rows = {{{{16, 16, 16, 16, 48, 50}},
               {{16, 13, 16, 16, 16, 16}},
               {{16, 15, 13, 29, 22, 16}},
               {{16, 51, 15, 13, 26, 31}},
               {{16, 53, 16, 15, 13, 16}},
               {{16, 16, 16, 16, 15, 16}}}}},
    // Mountains, no. 3
    {.rows = {{{{16, 16, 16, 16, 16, 16}},
               {{16, 48, 50, 10, 12, 16}},
               {{16, 16, 10, 12, 16, 16}},
               {{16, 10, 12, 32, 16, 16}},
               {{10, 12, 20, 28, 16, 51}},
               {{16, 16, 34, 16, 16, 53}}}}},
    // Forest, no. 0
    {.rows = {{{{29, 21, 21, 31, 16, 16}},
               {{16, 26, 28, 16, 51, 16}},
               {{13, 16, 1, 3, 53, 16}},
               {{14, 16, 7, 8, 12, 16}},
               {{14, 16, 16, 16, 48, 41}},
               {{15, 29, 31, 16, 16, 53}}}}},
    // Forest, no. 1
    {.rows = {{{{10, 11, 11, 12, 16, 32}},
               {{32, 16, 16, 16, 20, 25}},
               {{34, 16, 1, 3, 26, 25}},
               {{16, 16, 4, 9, 16, 34}},
               {{16, 51, 15, 48, 50, 16}},
               {{48, 47, 16, 16, 16, 16}}}}},
    // Forest, no. 2
    {.rows = {{{{51, 16, 16, 29, 31, 13}},
               {{45, 50, 16, 16, 16, 14}},
               {{16, 10, 2, 3, 16, 14}},
               {{16, 51, 7, 9, 16, 15}},
               {{16, 53, 16, 20, 22, 16}},
               {{16, 16, 29, 27, 27, 31}}}}},
    // Forest, no. 3
    {.rows = {{{{16, 16, 16, 16, 39, 50}},
               {{16, 48, 50, 13, 53, 16}},
               {{32, 16, 1, 6, 16, 16}},
               {{23, 22, 7, 9, 16, 32}},
               {{23, 28, 16, 16, 16, 34}},
               {{34, 16, 10, 11, 11, 12}}}}},
    // Forest, second kind, no. 0
    {.rows = {{{{16, 39, 40, 50, 10, 3}},
               {{39, 43, 47, 20, 22, 15}},
               {{45, 47, 13, 26, 28, 16}},
               {{29, 31, 7, 12, 16, 16}},
               {{10, 12, 16, 16, 1, 3}},
               {{29, 31, 16, 16, 7, 9}}}}},
    // Forest, second kind, no. 1
    {.rows = {{{{32, 13, 32, 39, 41, 16}},
               {{34, 15, 34, 45, 43, 41}},
               {{16, 16, 1, 12, 45, 44}},
               {{16, 16, 15, 20, 22, 53}},
               {{1, 3, 16, 26, 28, 13}},
               {{7, 9, 16, 16, 10, 9}}}}},
    // Forest, second kind, no. 2
    {.rows = {{{{1, 3, 16, 16, 29, 31}},
               {{7, 9, 16, 16, 10, 12}},
               {{16, 16, 10, 3, 29, 31}},
               {{16, 20, 22, 15, 39, 41}},
               {{13, 26, 28, 39, 43, 47}},
               {{7, 12, 48, 46, 47, 16}}}}},
    // Forest, second kind, no. 3
    {.rows = {{{{1, 12, 16, 16, 1, 3}},
               {{15, 20, 22, 16, 7, 9}},
               {{51, 26, 28, 13, 16, 16}},
               {{42, 41, 10, 9, 16, 16}},
               {{45, 43, 41, 32, 13, 32}},
               {{16, 45, 47, 34, 15, 34}}}}},
    // Swamps, no. 0
    {.rows = {{{{39, 50, 13, 29, 30, 31}},
               {{53, 1, 8, 11, 3, 16}},
               {{16, 14, 39, 41, 14, 16}},
               {{16, 14, 45, 47, 14, 16}},
               {{1, 5, 11, 11, 9, 51}},
               {{7, 9, 16, 16, 16, 53}}}}},
    // Swamps, no. 1
    {.rows = {{{{1, 3, 16, 16, 48, 41}},
               {{7, 5, 11, 11, 3, 53}},
               {{16, 14, 39, 41, 4, 12}},
               {{16, 14, 45, 47, 14, 32}},
               {{16, 7, 11, 11, 9, 33}},
               {{48, 50, 16, 16, 16, 34}}}}},
    // Swamps, no. 2
    {.rows = {{{{51, 16, 16, 16, 1, 3}},
               {{53, 1, 11, 11, 5, 9}},
               {{16, 14, 39, 41, 14, 16}},
               {{16, 14, 45, 47, 14, 16}},
               {{16, 7, 11, 2, 9, 51}},
               {{29, 30, 31, 15, 48, 47}}}}},
    // Swamps, no. 3
    {.rows = {{{{32, 16, 16, 16, 48, 50}},
               {{33, 1, 11, 11, 3, 16}},
               {{34, 14, 39, 41, 14, 16}},
               {{10, 6, 45, 47, 14, 16}},
               {{51, 7, 11, 11, 5, 3}},
               {{45, 50, 16, 16, 7, 9}}}}},
    // Hills, no. 0
    {.rows = {{{{29, 22, 51, 32, 16, 16}},
               {{16, 33, 52, 33, 1, 3}},
               {{16, 33, 52, 33, 4, 6}},
               {{16, 34, 53, 34, 4, 9}},
               {{10, 2, 11, 11, 9, 16}},
               {{16, 15, 16, 16, 16, 16}}}}},
    // Hills, no. 1
    {.rows = {{{{16, 13, 16, 16, 16, 32}},
               {{10, 6, 29, 30, 30, 28}},
               {{16, 14, 48, 49, 49, 50}},
               {{16, 14, 29, 30, 30, 31}},
               {{16, 7, 2, 2, 3, 16}},
               {{16, 16, 7, 8, 9, 16}}}}},
    // Hills, no. 2
    {.rows = {{{{16, 16, 16, 16, 13, 16}},
               {{16, 1, 11, 11, 8, 12}},
               {{1, 6, 32, 51, 32, 16}},
               {{4, 6, 33, 52, 33, 16}},
               {{7, 9, 33, 52, 33, 16}},
               {{16, 16, 34, 53, 26, 31}}}}},
    // Hills, no. 3
    {.rows = {{{{16, 1, 2, 3, 16, 16}},
               {{16, 7, 8, 8, 3, 16}},
               {{29, 30, 30, 31, 14, 16}},
               {{48, 49, 49, 50, 14, 16}},
               {{20, 30, 30, 31, 4, 12}},
               {{34, 16, 16, 16, 15, 16}}}}},
    // Lakes, no. 0
    {.rows = {{{{16, 20, 31, 16, 48, 50}},
               {{16, 33, 1, 2, 3, 16}},
               {{16, 33, 4, 5, 6, 16}},
               {{16, 34, 7, 8, 9, 16}},
               {{39, 50, 16, 16, 20, 22}},
               {{53, 16, 16, 16, 26, 28}}}}},
    // Lakes, no. 1
    {.rows = {{{{48, 41, 16, 16, 16, 16}},
               {{16, 53, 29, 30, 30, 22}},
               {{16, 16, 1, 2, 3, 34}},
               {{16, 16, 4, 5, 6, 16}},
               {{20, 22, 7, 8, 9, 51}},
               {{26, 28, 16, 16, 16, 53}}}}},
    // Lakes, no. 2
    {.rows = {{{{20, 22, 16, 16, 16, 51}},
               {{26, 28, 16, 16, 48, 47}},
               {{16, 1, 2, 3, 32, 16}},
               {{16, 4, 5, 6, 33, 16}},
               {{16, 7, 8, 9, 33, 16}},
               {{48, 50, 16, 29, 28, 16}}}}},
    // Lakes, no. 3
    {.rows = {{{{51, 16, 16, 16, 20, 22}},
               {{53, 1, 2, 3, 26, 28}},
               {{16, 4, 5, 6, 16, 16}},
               {{32, 7, 8, 9, 16, 16}},
               {{26, 30, 30, 31, 51, 16}},
               {{16, 16, 16, 16, 45, 50}}}}},
}};

// The mixed band of block columns 2 and 3: 0..15 terrain a with that shape,
// 19..34 terrain b (shape v - 19), 38..53 terrain c (shape v - 38), anything
// else plains.
inline constexpr std::array<BlockTemplate, 3> kMixedBandTemplates = {{
    // Mixed band, no. 0
    {.rows = {{{{32, 10, 11, 2, 11, 12}},
               {{26, 30, 22, 14, 39, 41}},
               {{38, 13, 33, 15, 42, 44}},
               {{19, 15, 26, 22, 45, 44}},
               {{48, 49, 50, 33, 13, 53}},
               {{0, 29, 30, 28, 7, 12}}}}},
    // Mixed band, no. 1
    {.rows = {{{{39, 41, 20, 30, 30, 31}},
               {{42, 44, 33, 48, 49, 41}},
               {{45, 47, 26, 22, 13, 52}},
               {{10, 11, 3, 33, 14, 52}},
               {{20, 31, 14, 34, 14, 52}},
               {{34, 10, 8, 11, 9, 53}}}}},
    // Mixed band, no. 2
    {.rows = {{{{10, 11, 3, 39, 49, 50}},
               {{51, 32, 14, 52, 19, 13}},
               {{53, 34, 15, 53, 10, 6}},
               {{1, 3, 38, 20, 31, 15}},
               {{7, 9, 29, 28, 48, 41}},
               {{48, 50, 10, 11, 12, 53}}}}},
}};

// River column templates; the values are tile codes.
inline constexpr std::array<BlockTemplate, 3> kRiverTemplates = {{
    // River, no. 0
    {.rows = {{{{123, 123, 115, 123, 123, 123}},
               {{123, 123, 115, 123, 123, 123}},
               {{123, 123, 115, 123, 123, 123}},
               {{123, 123, 115, 123, 123, 123}},
               {{123, 123, 115, 123, 123, 123}},
               {{123, 123, 115, 123, 123, 123}}}}},
    // River, no. 1
    {.rows = {{{{123, 116, 117, 123, 123, 123}},
               {{123, 116, 117, 123, 123, 123}},
               {{123, 116, 117, 123, 123, 123}},
               {{123, 116, 117, 123, 123, 123}},
               {{123, 116, 117, 123, 123, 123}},
               {{123, 116, 117, 123, 123, 123}}}}},
    // River, no. 2
    {.rows = {{{{123, 123, 118, 119, 120, 123}},
               {{123, 123, 118, 119, 120, 123}},
               {{123, 123, 118, 119, 120, 123}},
               {{123, 123, 118, 119, 120, 123}},
               {{123, 123, 118, 119, 120, 123}},
               {{123, 123, 118, 119, 120, 123}}}}},
}};

// Shares in percent of the three kinds of block feature by skill level.
enum class FeatureKind : int { Icon = 0, Native = 1, Frontier = 2 };
inline constexpr std::array<std::array<int, 3>, 3> kFeatureKindShares = {{
    {60, 20, 20},  // Easy
    {50, 25, 25},  // Medium
    {40, 30, 30},  // Hard
}};

// Icon codes by block type 0..6; one position, shared by all cycles, picks
// the code and advances after every pick.
inline constexpr int kIconCycleLength = 9;
inline constexpr std::array<std::array<int, kIconCycleLength>, kBlockTypeCount> kIconCycles = {{
    {118, 121, 126, 127, 135, 129, 117, 123, 124},  // 0 Mountains
    {118, 121, 126, 127, 135, 129, 117, 123, 124},  // 1 Forest
    {118, 121, 126, 127, 135, 129, 133, 124, 134},  // 2 Forest, second kind
    {118, 121, 126, 127, 135, 120, 119, 123, 124},  // 3 Swamps
    {118, 121, 126, 127, 135, 120, 119, 123, 124},  // 4 Hills
    {118, 121, 126, 127, 135, 129, 128, 131, 132},  // 5 Lakes
    {118, 121, 126, 127, 135, 120, 122, 125, 130},  // 6 Plains
}};

inline constexpr std::array<int, 6> kNativeCycle = {142, 143, 144, 145, 146, 147};
inline constexpr std::array<int, 7> kFrontierCycle = {148, 149, 150, 151, 152, 153, 154};
// The native trading post is not set up in Mountains, second-kind Forest or Lakes.
inline constexpr int kTradingPostCode = 144;
inline constexpr std::array<int, 3> kNoTradingPostTypes = {kTypeMountains, kTypeForest2, kTypeLakes};

// Block columns (inclusive) that receive one settlement each, by skill level.
struct ColumnRange {
  int first, last;
};
inline constexpr std::array<ColumnRange, 3> kEasySettlementColumns = {{{2, 5}, {6, 9}, {10, 12}}};
inline constexpr std::array<ColumnRange, 2> kMediumSettlementColumns = {{{2, 7}, {8, 11}}};
inline constexpr std::array<ColumnRange, 1> kHardSettlementColumns = {{{5, 10}}};

// Hostile regions: candidate list positions and the square size of the first
// to fourth region by skill level.
inline constexpr std::array<int, 4> kHostileCandidatePositions = {0, 4, 8, 12};
inline constexpr std::array<std::array<int, 4>, 3> kHostileRegionSizes = {{
    {1, 1, 1, 1},  // Easy
    {2, 1, 2, 1},  // Medium
    {2, 2, 2, 2},  // Hard
}};

// The legendary treasure of a journey: the terrain it lies in, the code of
// its hint and of its find.
struct TreasureKind {
  int firstTile, lastTile;
  int hintCode, treasureCode;
};
inline constexpr std::array<TreasureKind, 3> kTreasureKinds = {{
    {.firstTile = kSwampsFirst, .lastTile = kSwampsLast, .hintCode = 136, .treasureCode = 139},      // lost temple
    {.firstTile = kForest2First, .lastTile = kForest2Last, .hintCode = 137, .treasureCode = 140},    // game trail
    {.firstTile = kMountainsFirst, .lastTile = kMountainsLast, .hintCode = 138, .treasureCode = 141}, // lost mine
}};

// Icons that prefer a terrain: for one of the codes in a block of one of the
// types, the first tile of the block (row by row) in one of the ranges.
struct TileRange {
  int first, last;
};
struct PreferredTiles {
  std::array<int, 3> codes;
  bool anyType;
  std::array<int, 2> types;  // used when anyType is false
  std::array<TileRange, 2> tiles;
};
inline constexpr std::array<PreferredTiles, 5> kPreferredTiles = {{
    {.codes = {144, 144, 144}, .anyType = true, .types = {-1, -1}, .tiles = {{{6, 6}, {142, 144}}}},
    {.codes = {117, 123, 124}, .anyType = false, .types = {0, 1}, .tiles = {{{79, 95}, {97, 113}}}},
    {.codes = {119, 123, 124}, .anyType = false, .types = {3, 4}, .tiles = {{{43, 59}, {61, 77}}}},
    {.codes = {124, 133, 134}, .anyType = false, .types = {2, 2}, .tiles = {{{25, 41}, {25, 41}}}},
    {.codes = {128, 131, 132}, .anyType = false, .types = {5, 5}, .tiles = {{{7, 23}, {7, 23}}}},
}};

}  // namespace Kit
