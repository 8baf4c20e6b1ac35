// Swamp: murky green-brown pools among mud and moss, reed clumps with
// cattails, lily pads, all inside a muddy edge.
#include <cmath>

#include "tools/game_data/terrain_ground.h"
#include "tools/game_data/terrain_palette.h"
#include "tools/game_data/terrain_patch.h"
#include "tools/game_data/terrain_pieces.h"

namespace GameData::Terrain {

namespace {

constexpr std::uint32_t kSeed = 0x5A4F;
constexpr EdgeStyle kEdge{.margin = 4.5, .radius = 10.0, .wobble = 2.6, .grain = 1.3, .seed = kSeed};

struct Pond {
  double x, y, r;
};

// Ponds on grids that repeat every tile; the small ones fill the gaps.
std::vector<Pond> PondsFor(int shape) {
  const ScatterStyle big{.spacing = 16, .jitter = 5.0, .reach = {8, 6, 8, 6}, .seed = SubSeed(kSeed, 1),
                         .stagger = true};
  const ScatterStyle small{.spacing = 8, .jitter = 2.5, .reach = {4, 3, 4, 3}, .seed = SubSeed(kSeed, 9)};
  std::vector<Pond> ponds;
  for (const Anchor& a : ScatterInside(big, kEdge, shape, 4.0)) {
    ponds.push_back({a.x, a.y, (4.0 + 3.0 * a.size) * FitScale(a, {8, 6, 8, 6})});
  }
  for (const Anchor& a : ScatterInside(small, kEdge, shape, 3.5)) {
    if (a.extra < 0.35) ponds.push_back({a.x, a.y, 1.8 + 1.2 * a.size});
  }
  return ponds;
}

// How much of a pond lies at a point (0 dry .. 1 open water).
double PoolAt(const std::vector<Pond>& ponds, double x, double y) {
  const double wobble = 0.9 * TileFbm(x, y, kTile, SubSeed(kSeed, 10), 8, 2);
  double pool = 0.0;
  for (const Pond& p : ponds) {
    const double d = std::hypot((x - p.x) / 1.25, y - p.y) + wobble;
    pool = std::max(pool, SmoothStep(p.r + 0.6, p.r - 0.6, d));
  }
  return pool;
}

Colour MudAt(int x, int y, double depth) {
  const double n = TileFbm(x + 0.5, y + 0.5, kTile, SubSeed(kSeed, 2), 8, 3);
  const double moss = TileNoise(x + 0.5, y + 0.5, 8, kTile, SubSeed(kSeed, 3));
  Colour c = Mix(Hex(0x615a34), Hex(0x73693e), 0.5 + 0.5 * n);
  c = Mix(c, Hex(0x6a7a38), 0.5 * SmoothStep(0.0, 0.6, moss));
  c = Lit(c, 0.05 * HashSigned(x, y, SubSeed(kSeed, 4)));
  // A darker band of wet mud along the edge toward the plains.
  return Mix(c, Palette::kMud, 0.7 * (1.0 - SmoothStep(0.5, 3.0, depth)));
}

Colour PoolWater(int x, int y, double pool, double poolAbove, double poolLeft) {
  const double swirl = TileNoise(x + 0.5, y + 0.5, 4, kTile, SubSeed(kSeed, 5));
  Colour c = Mix(Hex(0x4e5e48), Hex(0x435240), 0.5 + 0.5 * swirl);
  // Pools are hollows: the north-west rim lies in shade, the far rim catches
  // the light.
  const double rimShade = std::max(0.0, pool - poolAbove) + std::max(0.0, pool - poolLeft);
  c = Lit(c, -0.5 * std::min(1.0, rimShade * 2.0));
  return c;
}

void DrawReeds(Canvas& canvas, const Anchor& a) {
  const int blades = 3 + static_cast<int>(a.size * 3);
  const double fit = FitScale(a, {blades * 0.5 + 1.0, 8.5, blades * 0.5 + 1.5, 1.0});
  for (int i = 0; i < blades; ++i) {
    const double bx = a.x + (i - blades / 2.0) * 0.9;
    // Per blade randomness from the anchor's own values, never its position
    // (a clump on a tile edge is drawn by both tiles).
    const int key = static_cast<int>(a.extra * 1e6);
    const double h = (4.5 + 1.2 * HashSigned(i, key, kSeed) + 2.0 * a.tint) * fit;
    const double lean = 0.5 * HashSigned(i, key, SubSeed(kSeed, 1));
    const Colour c = i < blades / 2 ? Hex(0xc4bc6a) : Hex(0x7e8036);
    StrokeLine(canvas, {bx, a.y}, {bx + lean, a.y - h}, 0.8, c, 0.95);
    if (i % 2 == 1 && a.extra < 0.6) {
      StrokeLine(canvas, {bx + lean, a.y - h + 0.4}, {bx + lean * 0.9, a.y - h + 2.0}, 1.3, Palette::kWood);
    }
  }
}

void DrawLily(Canvas& canvas, double x, double y, double r, bool flower) {
  FillEllipse(canvas, x, y, r, r * 0.7, [&](double px, double py) {
    // A notch cut toward the east.
    const bool notch = px > x && std::abs(py - y) < (px - x) * 0.35;
    return notch ? Hex(0x3a4632) : Lit(Hex(0x6f9a40), -0.4 * ((px - x) + (py - y)) / r);
  });
  if (flower) {
    canvas.Blend(static_cast<int>(x), static_cast<int>(y - 1), Hex(0xf4e6e8), 1.0);
    canvas.Blend(static_cast<int>(x) + 1, static_cast<int>(y - 1), Hex(0xe0a8b8), 0.9);
  }
}

void DrawSnag(Canvas& canvas, double x, double y) {
  FillEllipse(canvas, x + 2.0, y + 0.5, 3.0, 1.2, Palette::kShadow, 0.35);
  StrokeLine(canvas, {x, y}, {x + 0.4, y - 9.0}, 1.6, Hex(0x5a4a36));
  StrokeLine(canvas, {x - 0.4, y}, {x - 0.1, y - 8.6}, 0.7, Hex(0x8a7a5e));
  StrokeLine(canvas, {x + 0.3, y - 5.0}, {x + 3.5, y - 8.0}, 0.9, Hex(0x5a4a36));
  StrokeLine(canvas, {x + 0.2, y - 6.5}, {x - 3.0, y - 9.5}, 0.9, Hex(0x5a4a36));
}

Canvas SwampCell(int shape) {
  const DepthField field(kEdge, shape);
  const Joins joins = JoinsOf(shape);
  Canvas canvas = LayGround(field, MudAt, 1.0);
  const std::vector<Pond> ponds = PondsFor(shape);
  auto poolAt = [&](double x, double y) {
    return PoolAt(ponds, x, y) * SmoothStep(1.5, 3.5, -EdgeDistance(kEdge, joins, x, y));
  };
  for (int y = 0; y < kTile; ++y) {
    for (int x = 0; x < kTile; ++x) {
      const double pool = poolAt(x + 0.5, y + 0.5);
      if (pool <= 0.0) continue;
      canvas.Blend(x, y, PoolWater(x, y, pool, poolAt(x + 0.5, y - 0.7), poolAt(x - 0.7, y + 0.5)), pool);
      // A faint sheen of sky on the open water.
      if (pool > 0.9 && TileNoise(x + 0.5, y * 3.0, 4, kTile, SubSeed(kSeed, 6)) > 0.55) {
        canvas.Blend(x, y, Hex(0x8a9a84), 0.45);
      }
    }
  }
  const ScatterStyle lilies{.spacing = 8, .jitter = 2.5, .reach = {3, 2, 3, 2}, .seed = SubSeed(kSeed, 7),
                            .stagger = true};
  for (const Anchor& a : ScatterInside(lilies, kEdge, shape, 4.0)) {
    if (poolAt(a.x, a.y) > 0.95 && a.extra < 0.5) DrawLily(canvas, a.x, a.y, 1.6 + 0.6 * a.size, a.tint < 0.3);
  }
  const ScatterStyle reeds{.spacing = 8, .jitter = 3.0, .reach = {4, 8, 4, 1}, .seed = SubSeed(kSeed, 8)};
  for (const Anchor& a : ScatterInside(reeds, kEdge, shape, 1.5)) {
    if (poolAt(a.x, a.y) < 0.7 && a.extra < 0.8) DrawReeds(canvas, a);
  }
  if (shape == 16) DrawSnag(canvas, 15.0, 20.0);
  if (shape == 17) {
    DrawLily(canvas, 13.0, 15.0, 2.0, true);
    DrawLily(canvas, 17.0, 17.0, 1.7, false);
  }
  return canvas;
}

}  // namespace

Picture MakeSwamp() { return TileStrip(kShapeCount, SwampCell); }

}  // namespace GameData::Terrain
