// The minimap's 10x10 cells (wagon, towns, marks and terrain kinds), drawn
// pixel by pixel so they stay crisp at their tiny size.
#pragma once

#include <vector>

#include "tools/game_data/picture.h"

namespace GameData::StatusBar {

inline constexpr int kMinimapCell = 10;
inline constexpr int kMinimapCellCount = 15;

// Cell n of the strip: 0 wagon, 1 start town, 2 destination, 3 settlement,
// 4 plains, 5 river, 6 mixed land, 7 hostile, 8 treasure, 9 mountains,
// 10 forest, 11 swamp and hills, 12 pine forest, 13 lakes, 14 trading post.
std::vector<Picture> MinimapCells();

}  // namespace GameData::StatusBar
