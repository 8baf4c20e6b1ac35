// The two towns of the map, each a 3 x 3 block of tiles: a frontier
// settlement (log cabins, a general store, a barn, a corral, a dirt square
// with a well) and the larger town of the start and the destination
// (clapboard shops on a main street, a church steeple, a water tower, a
// flag). Their outer border is the plains ground, so they sit in any plains.
#include <cmath>
#include <functional>

#include "tools/game_data/terrain_buildings.h"
#include "tools/game_data/terrain_ground.h"
#include "tools/game_data/terrain_noise.h"
#include "tools/game_data/terrain_palette.h"
#include "tools/game_data/terrain_pieces.h"

namespace GameData::Terrain {

namespace {

// A town is 3×3 tiles, drawn once as a whole and cropped into cells by MakeSettlements.
constexpr int kSide = 3 * kTile;
constexpr std::uint32_t kSeed = 0x70C1;
// LayDirt fades dirt in over the 6 px past this border, reaching full strength 11 px from the
// edge.
constexpr double kOpenBorder = 5.0;  // plains only, next to the outer edge

constexpr RoofColours kShingles{Hex(0xb4834a), Hex(0x6b4220)};
constexpr RoofColours kSlate{Hex(0x9a9088), Hex(0x57535a)};
constexpr RoofColours kTin{Hex(0xc0644a), Hex(0x7a2e1e)};
constexpr RoofColours kGreenTin{Hex(0x8aa07a), Hex(0x4a5e4a)};

// Distance of a point from a rounded rectangle (negative inside).
double RoundRect(double x, double y, double cx, double cy, double hw, double hh, double r) {
  // Shrinks the half-sizes by r, measures to that box, then subtracts r. Example: the settlement
  // square at (63, 49) gives qx = 6 and qy = −5, so d = 6 + 0 − 6 = 0, exactly on its edge.
  const double qx = std::abs(x - cx) - hw + r, qy = std::abs(y - cy) - hh + r;
  return std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - r;
}

// Distance from a wobbling horizontal or vertical track.
double Track(double along, double across, double centre, double half, std::uint32_t salt) {
  // The noise is periodic over kSide along the track. Example: main street with across 50 and zero
  // noise gives −4.5, the middle of a 9 px wide street.
  return std::abs(across - centre - 1.2 * LineFbm(along, kSide, SubSeed(kSeed, salt), 16, 2)) - half;
}

using DistanceFn = std::function<double(double x, double y)>;

// Trodden dirt where `distance` is negative, frayed at its edge by noise and
// faded out before the plains border.
void LayDirt(Canvas& ground, const DistanceFn& distance) {
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const double px = x + 0.5, py = y + 0.5;
      // Distance to the nearest side of the whole block. keep is 0 up to kOpenBorder, so the outer
      // border stays plain.
      const double edge = std::min({px, py, kSide - px, kSide - py});
      const double keep = SmoothStep(kOpenBorder, kOpenBorder + 6.0, edge);
      if (keep <= 0.0) continue;
      const double fray = 1.2 * TileFbm(px, py, kSide, SubSeed(kSeed, 9), 4, 2);
      const double d = distance(px, py) + fray;
      // Falls from 1 at d = −0.8 to 0 at d = 0.8, a soft 1.6 px edge.
      const double dirt = SmoothStep(0.8, -0.8, d) * keep;
      // Worn grass extends up to 3 px outside the dirt. It is blended first, so the dirt covers it
      // where both apply.
      const double worn = SmoothStep(3.0, 0.0, d) * keep * 0.35;  // trampled grass around it
      if (worn > 0.0) ground.Blend(x, y, Hex(0xb0a868), worn);
      if (dirt <= 0.0) continue;
      const double speck = HashSigned(x, y, SubSeed(kSeed, 10));
      // Coordinates are stretched (x·0.5, y·3), so the noise forms ruts that run along x. The
      // period kSide·3 matches the tripled y.
      const double rut = TileNoise(px * 0.5, py * 3.0, 4, kSide * 3, SubSeed(kSeed, 11));
      Colour c = Mix(Hex(0xcfb284), Hex(0xc0a070), 0.5 + 0.5 * speck);
      c = Mix(c, Hex(0xa88658), 0.35 * SmoothStep(0.3, 0.8, rut));
      ground.Blend(x, y, c, dirt);
    }
  }
}

// Each sprite in its own layer, placed back to front by the foot line.
struct Placement {
  // Foot line row, the sort key for drawing order.
  int base;
  std::function<void(Canvas&)> draw;
};

void PlaceAll(Canvas& ground, std::vector<Placement> items) {
  // A stable sort keeps items with equal base in their listed order.
  std::stable_sort(items.begin(), items.end(), [](const Placement& a, const Placement& b) { return a.base < b.base; });
  for (const Placement& item : items) {
    // Each item is drawn on its own transparent block-sized layer and then composited onto the
    // ground with PlaceSprite.
    Canvas layer(kSide, kSide);
    item.draw(layer);
    PlaceSprite(ground, layer);
  }
}

// The lambdas capture by copy, so the drawing can run after the argument is gone. For Tree, base
// is both the sort key and the y it is drawn at.
Placement Gable(const Gabled& house) { return {house.frame.base, [house](Canvas& c) { DrawGabled(c, house); }}; }
Placement Store(const Storefront& s) { return {s.frame.base, [s](Canvas& c) { DrawStorefront(c, s); }}; }
Placement Tree(double x, int base, double r) { return {base, [=](Canvas& c) { DrawRoundTree(c, x, base, r); }}; }

Canvas Settlement() {
  Canvas ground = PlainsField(kSide, kSide);
  // Each trail counts only on its own half (x < 48, x > 48, y > 48). Elsewhere it returns 1e9 and
  // never wins the min.
  LayDirt(ground, [](double x, double y) {
    const double square = RoundRect(x, y, 47.0, 49.0, 16.0, 11.0, 6.0);
    const double westTrail = x < 48.0 ? Track(x, y, 41.0, 2.0, 1) : 1e9;
    const double eastTrail = x > 48.0 ? Track(x, y, 40.0, 2.0, 2) : 1e9;
    const double southTrail = y > 48.0 ? Track(y, x, 52.0, 1.8, 3) : 1e9;
    return std::min({square, westTrail, eastTrail, southTrail});
  });
  // Crops and fence go straight into the ground before PlaceAll, so buildings and props overlay
  // them.
  DrawCrops(ground, 64, 72, 86, 86);
  DrawFence(ground, {{9.0, 70.0}, {32.0, 70.0}, {32.0, 88.0}, {9.0, 88.0}, {9.0, 70.0}});
  const Colour logs = Hex(0x8f5e30);
  // The sort key does not always equal the drawn y. The haystack sorts at 74 but is drawn at y 70.
  PlaceAll(ground, {
      Gable({.frame = {.x = 9, .base = 31, .width = 16, .wall = 7, .depth = 8}, .siding = Siding::Logs,
             .wall = logs, .roof = kShingles, .chimney = true}),
      Store({.frame = {.x = 37, .base = 36, .width = 20, .wall = 8, .depth = 9}, .wall = Hex(0xb88a52),
             .facade = Hex(0xc89a5e), .roof = kShingles, .facadeRise = 5}),
      Gable({.frame = {.x = 69, .base = 30, .width = 15, .wall = 7, .depth = 8}, .siding = Siding::Logs,
             .wall = logs, .roof = kShingles, .chimney = true, .windows = 2}),
      Gable({.frame = {.x = 8, .base = 62, .width = 14, .wall = 6, .depth = 7}, .siding = Siding::Logs,
             .wall = Hex(0x855630), .roof = kShingles}),
      Gable({.frame = {.x = 70, .base = 66, .width = 17, .wall = 9, .depth = 10}, .siding = Siding::Boards,
             .wall = Palette::kBrick, .roof = kSlate, .windows = 0}),
      Gable({.frame = {.x = 38, .base = 88, .width = 14, .wall = 6, .depth = 8}, .siding = Siding::Logs,
             .wall = logs, .roof = kShingles, .chimney = true}),
      {52, [](Canvas& c) { DrawWell(c, 47, 52); }},
      {61, [](Canvas& c) { DrawWagon(c, 52, 61); }},
      {38, [](Canvas& c) { DrawBarrels(c, 58, 38); }},
      {74, [](Canvas& c) { DrawHaystack(c, 64, 70); }},
      Tree(30.0, 40, 4.5),
      Tree(86.0, 44, 4.0),
      Tree(58.0, 86, 4.0),
      Tree(26.0, 62, 3.5),
  });
  // The whole 3×3 block, with dirt, fields and sprites.
  return ground;
}

// Main street runs across the full width at y 50, the cross street down at x 48, and a plaza where
// they meet.
Canvas Town() {
  Canvas ground = PlainsField(kSide, kSide);
  LayDirt(ground, [](double x, double y) {
    const double mainStreet = Track(x, y, 50.0, 4.5, 4);
    const double crossStreet = Track(y, x, 48.0, 3.5, 5);
    const double plaza = RoundRect(x, y, 48.0, 50.0, 9.0, 7.0, 4.0);
    return std::min({mainStreet, crossStreet, plaza});
  });
  // Draw order follows base after sorting, not this listing. The in-list comments only group items
  // by place.
  PlaceAll(ground, {
      // Behind the shops.
      Gable({.frame = {.x = 8, .base = 22, .width = 12, .wall = 6, .depth = 7}, .siding = Siding::Boards,
             .wall = Hex(0xe8dcc0), .roof = kTin}),
      Gable({.frame = {.x = 60, .base = 21, .width = 13, .wall = 6, .depth = 7}, .siding = Siding::Boards,
             .wall = Hex(0xa8b8bc), .roof = kShingles, .chimney = true}),
      Tree(33.0, 20, 4.5),
      Tree(82.0, 20, 4.0),
      // The north side of Main Street.
      Store({.frame = {.x = 6, .base = 44, .width = 14, .wall = 8, .depth = 9}, .wall = Hex(0x9fb3bd),
             .facade = Hex(0xa9bcc4), .roof = kSlate, .facadeRise = 4}),
      Store({.frame = {.x = 22, .base = 44, .width = 18, .wall = 13, .depth = 9}, .wall = Hex(0xe8e0cc),
             .facade = Hex(0xf0e8d6), .roof = kGreenTin, .facadeRise = 3}),
      Store({.frame = {.x = 56, .base = 44, .width = 14, .wall = 8, .depth = 9}, .wall = Hex(0xd6b060),
             .facade = Hex(0xe0bc68), .roof = kShingles, .facadeRise = 4}),
      Store({.frame = {.x = 72, .base = 44, .width = 16, .wall = 9, .depth = 9}, .wall = Palette::kBrick,
             .facade = Hex(0xb4543a), .roof = kSlate, .facadeRise = 4}),
      {56, [](Canvas& c) { DrawFlag(c, 57, 58); }},
      {62, [](Canvas& c) { DrawBarrels(c, 38, 60); }},
      // South of Main Street.
      {80, [](Canvas& c) { DrawChurch(c, 7, 80); }},
      Gable({.frame = {.x = 26, .base = 76, .width = 13, .wall = 6, .depth = 8}, .siding = Siding::Boards,
             .wall = Hex(0xe8dcc0), .roof = kTin, .windows = 2}),
      Gable({.frame = {.x = 57, .base = 76, .width = 14, .wall = 7, .depth = 8}, .siding = Siding::Boards,
             .wall = Hex(0xc8d0c8), .roof = kShingles, .chimney = true}),
      {79, [](Canvas& c) { DrawWaterTower(c, 76, 79); }},
      {66, [](Canvas& c) { DrawWagon(c, 62, 66); }},
      Tree(44.0, 88, 4.0),
      Tree(26.0, 88, 3.5),
  });
  return ground;
}

}  // namespace

// Both blocks are built once and shared by every crop.
Picture MakeSettlements() {
  const Canvas settlement = Settlement();
  const Canvas town = Town();
  // Cells 0..8 come from the settlement and 9..17 from the town.
  return TileStrip(18, [&](int cell) {
    const Canvas& whole = cell < 9 ? settlement : town;
    const int n = cell % 9;
    // Row-major within a block. Example: cell 13 gives n = 4, column 1 and row 1, the town's
    // centre tile.
    return whole.Crop(n % 3 * kTile, n / 3 * kTile, kTile, kTile);
  });
}

}  // namespace GameData::Terrain
