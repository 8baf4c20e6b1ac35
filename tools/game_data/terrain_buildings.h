// The buildings and props of the map's towns, drawn in the map's
// three-quarter view: a roof seen from above, the south wall facing the
// viewer, light from the top-left. Each draws into its own sprite layer so
// it gets a dark outline and a shadow to the bottom-right when placed.
#pragma once

#include "tools/game_data/terrain_paint.h"

namespace GameData::Terrain {

// A roof's two slopes: the western one faces the light.
struct RoofColours {
  Colour lit, shade;
};

// Footprint as seen: left x, the foot of the front wall, width, the height
// of the front wall and how far the roof reaches back.
struct Frame {
  int x = 0, base = 0, width = 10, wall = 6, depth = 6;
};

enum class Siding { Logs, Boards, Brick };

struct Gabled {
  Frame frame;
  Siding siding = Siding::Logs;
  Colour wall;
  RoofColours roof;
  bool chimney = false;
  int doors = 1, windows = 1;
};

struct Storefront {
  Frame frame;
  Colour wall;
  Colour facade;  // the tall false front
  RoofColours roof;
  int facadeRise = 4;  // how far the false front stands above the wall
  bool porch = true;
};

// Buildings and props, each into a transparent layer of the town's size.
void DrawGabled(Canvas& layer, const Gabled& house);
void DrawStorefront(Canvas& layer, const Storefront& store);
void DrawChurch(Canvas& layer, int x, int base);
void DrawWaterTower(Canvas& layer, int x, int base);
void DrawWell(Canvas& layer, int x, int base);
void DrawWagon(Canvas& layer, int x, int base);
void DrawHaystack(Canvas& layer, int x, int base);
void DrawBarrels(Canvas& layer, int x, int base);
void DrawFlag(Canvas& layer, int x, int base);
void DrawRoundTree(Canvas& layer, double x, double base, double radius);

// Props drawn flat on the ground (no outline): a split-rail fence along a
// path of corners, and furrowed crop rows.
void DrawFence(Canvas& ground, const std::vector<Point>& corners);
void DrawCrops(Canvas& ground, int x0, int y0, int x1, int y1);

// Places a sprite layer onto the ground: shadow, then outline, then sprite.
void PlaceSprite(Canvas& ground, const Canvas& layer);

}  // namespace GameData::Terrain
