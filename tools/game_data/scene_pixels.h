// Pixel effects shared by the scene and territory art: paper grain, soft
// discs (snowflakes, glows) and tiled snowfall that loops, on the shared
// noise (included here too: the territory map scatters its motifs with it).
#pragma once

#include <cstdint>

#include "tools/game_data/noise.h"
#include "tools/game_data/picture.h"

namespace GameData::SceneKit {

Rgba HexColor(std::uint32_t rgb, int alpha = 255);
Rgba Mix(Rgba a, Rgba b, double t);

// Darkens and lightens the colour channels a little with fractal noise so
// flat fills read as paper; alpha is left alone.
void PaperGrain(Picture& pic, double strength, int seed);
// Darkens towards the edges, strongest in the corners.
void Vignette(Picture& pic, double strength, Rgba edgeColor);
// An antialiased disc with a soft edge `feather` pixels wide, blended over.
void SoftDisc(Picture& pic, double cx, double cy, double radius, double feather, Rgba color);

// Snowflakes scattered over a tile that repeats across the picture. At
// `phase` 0..1 every flake has moved by (driftTiles, 1) tile sizes, so phase
// 1 looks exactly like phase 0 and frames at phase k/n loop seamlessly.
struct SnowLayer {
  int tileWidth;
  int tileHeight;
  int flakes;        // per tile
  double radius;     // mean flake radius
  int driftTiles;    // whole tiles moved sideways per loop (wind)
  double wobble;     // sideways sway in pixels, periodic in the loop
  Rgba color;
  int seed;
  double streak = 0.0;  // length of the wind-blurred trail behind each flake
};
void DrawSnow(Picture& pic, const SnowLayer& layer, double phase);

}  // namespace GameData::SceneKit
