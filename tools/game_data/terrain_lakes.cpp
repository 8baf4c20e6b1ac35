// Lakes: clear blue water with light ripples inside a sandy, grassy shore.
#include <cmath>

#include "tools/game_data/terrain_ground.h"
#include "tools/game_data/terrain_palette.h"
#include "tools/game_data/terrain_patch.h"
#include "tools/game_data/terrain_pieces.h"

namespace GameData::Terrain {

namespace {

constexpr std::uint32_t kSeed = 0x1A7E;
constexpr EdgeStyle kEdge{
    .margin = 5.5, .radius = 11.0, .wobble = 2.2, .grain = 0.7, .seed = kSeed, .clearance = 5.2};
constexpr double kShore = 2.6;  // width of the sand band outside the water

// The water is light near the edge and reaches the normal water colour by depth 3.5. Up to 75%
// deep water is added from depth 4 to 12, and the swell shifts lightness by 0.10 times its value.
Colour WaterAt(int x, int y, double depth, Point outward) {
  const double swell = TileFbm(x + 0.5, y + 0.5, kTile, SubSeed(kSeed, 10), 16, 3);
  Colour c = Mix(Palette::kWaterLight, Palette::kWater, SmoothStep(0.0, 3.5, depth));
  c = Mix(c, Palette::kWaterDeep, SmoothStep(4.0, 12.0, depth) * 0.75);
  c = Lit(c, 0.10 * swell);
  // The bank throws a thin shade on the water below a north-west shore.
  const double facing = -(outward.x + outward.y) / std::sqrt(2.0);
  // facing is positive when outward points up-left. For outward (-0.71, -0.71), facing is 1, so
  // the water darkens by 0.45 at the edge and the shade fades out by depth 2.5.
  if (facing > 0.0) c = Lit(c, -0.45 * facing * (1.0 - SmoothStep(0.0, 2.5, depth)));
  return c;
}

Colour ShoreAt(int x, int y, double depth) {
  const double speck = HashSigned(x, y, SubSeed(kSeed, 11));
  const Colour dry = Mix(Palette::kSand, Palette::kParchmentMid, 0.3 + 0.2 * speck);
  // Depth is negative on the shore; the wet sand rises from depth -1.4 to 0.2, capped at 80%.
  return Mix(dry, Palette::kWetSand, SmoothStep(-1.4, 0.2, depth) * 0.8);
}

void DrawRipple(Canvas& canvas, double x, double y, double length, double alpha) {
  StrokeLine(canvas, {x - length / 2, y}, {x + length / 2, y - 0.3}, 0.8, Hex(0xb4d8ea), alpha);
  StrokeLine(canvas, {x - length / 2 + 1.0, y + 1.0}, {x + length / 2 + 0.6, y + 0.8}, 0.7, Palette::kWaterDeep,
             alpha * 0.5);
}

void DrawLilyPads(Canvas& canvas, double x, double y) {
  const Point pads[] = {{0, 0}, {3.2, 1.6}, {-2.4, 2.4}};
  for (const Point& p : pads) {
    FillEllipse(canvas, x + p.x + 0.6, y + p.y + 0.6, 1.8, 1.2, Palette::kWaterDeep, 0.5);
    FillEllipse(canvas, x + p.x, y + p.y, 1.8, 1.2, [&](double px, double py) {
      return Lit(Palette::kGrass, -0.5 * ((px - x - p.x) + (py - y - p.y)));
    });
  }
  canvas.Blend(static_cast<int>(x + 3), static_cast<int>(y + 1), Palette::kParchment, 1.0);
}

void DrawIslet(Canvas& canvas, double x, double y) {
  // Layers from the bottom up: a pale water halo, wet sand offset down-right, sand lit from the
  // top-left, a grass cap and a tuft.
  FillEllipse(canvas, x, y + 0.5, 4.6, 3.2, Palette::kWaterLight, 0.8);
  FillEllipse(canvas, x + 0.8, y + 0.8, 3.4, 2.3, Palette::kWetSand);
  FillEllipse(canvas, x, y, 3.2, 2.1, [&](double px, double py) {
    return Lit(Palette::kSand, -0.35 * ((px - x) + (py - y)));
  });
  FillEllipse(canvas, x - 0.4, y - 0.6, 1.9, 1.2, Palette::kGrass);
  DrawTuft(canvas, x - 0.5, y + 0.2, 0.6);
}

Canvas LakeCell(int shape) {
  const DepthField field(kEdge, shape);
  Canvas canvas = PlainsCell(0);
  for (int y = 0; y < kTile; ++y) {
    for (int x = 0; x < kTile; ++x) {
      const double depth = field.At(x, y);
      // Pixels more than 3.4 outside the water keep the plains ground; the sand fades in between
      // depth -3.4 and -2.0.
      if (depth < -kShore - 0.8) continue;
      canvas.Blend(x, y, ShoreAt(x, y, depth), SmoothStep(-kShore - 0.8, -kShore + 0.6, depth));
      const double water = Coverage(depth, 0.7);
      if (water > 0.0) canvas.Blend(x, y, WaterAt(x, y, depth, field.Outward(x, y)), water);
      // A broken line of foam where the water laps the sand.
      const double lap = 1.0 - std::abs(depth - 0.6) / 0.7;
      if (lap > 0.0 && TileNoise(x + 0.5, y + 0.5, 4, kTile, SubSeed(kSeed, 12)) > -0.2) {
        canvas.Blend(x, y, Hex(0xe6f1f4), 0.55 * lap);
      }
    }
  }
  const ScatterStyle ripples{.spacing = 8, .jitter = 2.5, .reach = {3, 2, 4, 2}, .seed = SubSeed(kSeed, 13),
                             .stagger = true};
  for (const Anchor& a : ScatterInside(ripples, kEdge, shape, 4.0)) {
    // Only anchors with extra of 0.45 or more get a ripple, 2.5 to 5 pixels long as size goes from
    // 0 to 1.
    if (a.extra < 0.45) continue;
    DrawRipple(canvas, a.x, a.y, 2.5 + 2.5 * a.size, 0.45 + 0.35 * a.tint);
  }
  // Shapes 16 and 17 each get one fixed feature drawn over the water.
  if (shape == 16) DrawLilyPads(canvas, 14.0, 17.0);
  if (shape == 17) DrawIslet(canvas, 17.0, 15.0);
  return canvas;
}

}  // namespace

Picture MakeLakes() { return TileStrip(kShapeCount, LakeCell); }

}  // namespace GameData::Terrain
