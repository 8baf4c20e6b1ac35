// A whole journey map drawn with the terrain pictures, for reviewing how the
// pieces meet: the first journey's map for a clock second and a level, at
// 1x, inside a one-tile border of mountains and lakes.
#pragma once

#include "tools/game_data/art_families.h"

namespace GameData {

// level 0..2 (easy, medium, hard). The picture is (96 + 2) x (30 + 2) tiles.
// Hostile blocks, hidden ones included, carry the hostile overlay so it can
// be judged.
Picture RenderMapSample(const ArtOutput& art, int seedSecond, int level);

}  // namespace GameData
