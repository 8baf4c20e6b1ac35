// Prairie ground: the tileable plains texture every terrain piece starts
// from, its three pictures, and helpers to lay it under larger pictures.
#pragma once

#include "tools/game_data/terrain_paint.h"

namespace GameData::Terrain {

// Plains picture 0..2: the same tileable ground, differing only in small
// interior details (tufts, flowers, a stone).
Canvas PlainsCell(int variant);
// The ground of picture 0 repeated over a larger canvas (pixel (x, y) equals
// picture 0 at (x mod 32, y mod 32)).
Canvas PlainsField(int width, int height);

// A small fan of grass blades rooted at (x, y), lit on the left.
void DrawTuft(Canvas& canvas, double x, double y, double size);

}  // namespace GameData::Terrain
