// The pictures of the terrain family, one maker per picture strip.
#pragma once

#include <functional>

#include "tools/game_data/picture.h"
#include "tools/game_data/terrain_paint.h"

namespace GameData::Terrain {

Picture MakePlains();
Picture MakeLakes();
Picture MakeSwamp();
Picture MakeBroadleafForest();
Picture MakePineForest();
Picture MakeMountains();
Picture MakeHills();
Picture MakeRiver();
Picture MakeSettlements();
Picture MakeHostile();

// A one-row strip of `count` tiles drawn by `cell`.
Picture TileStrip(int count, const std::function<Canvas(int)>& cell);

}  // namespace GameData::Terrain
