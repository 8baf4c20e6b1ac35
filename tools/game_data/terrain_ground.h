// Prairie ground: the tileable plains texture every terrain piece starts
// from, its three pictures, and helpers to lay it under larger pictures.
#pragma once

#include <cstdint>

#include "tools/game_data/terrain_paint.h"

namespace GameData::Terrain {

enum class Grass { Lush, Dry };

// The bare tileable ground of lush or dry grass, blades included.
Canvas GroundCell(Grass grass);
// The small details of plains picture 1 or 2 where that picture has them,
// or, for another look of the same picture, scattered by `seed` over the
// tile's inside (picture 0 then gets a tuft at most).
void DrawPlainsDetails(Canvas& canvas, int variant);
void ScatterPlainsDetails(Canvas& canvas, int variant, std::uint32_t seed);

// Plains picture 0..2: the same tileable ground, differing only in small
// interior details (tufts, flowers, a stone).
Canvas PlainsCell(int variant);
// The ground of picture 0 repeated over a larger canvas (pixel (x, y) equals
// picture 0 at (x mod 32, y mod 32)).
Canvas PlainsField(int width, int height);

// A small fan of grass blades rooted at (x, y), lit on the left.
void DrawTuft(Canvas& canvas, double x, double y, double size);

}  // namespace GameData::Terrain
