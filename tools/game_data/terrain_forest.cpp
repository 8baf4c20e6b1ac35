// Forests: a dense canopy of round broadleaf crowns (warm greens) and a
// darker stand of conical pines. Trees sit on a grid that repeats every
// tile, so crowns continue across joining edges.
#include <cmath>
#include <numbers>

#include "tools/game_data/terrain_palette.h"
#include "tools/game_data/terrain_patch.h"
#include "tools/game_data/terrain_pieces.h"

namespace GameData::Terrain {

namespace {

// Each seed drives its forest's edge wobble and, through SubSeed, its floor and tree scatter; the
// broadleaf seed also keys the crown speckle directly.
constexpr std::uint32_t kBroadSeed = 0xF0E1;
constexpr std::uint32_t kPineSeed = 0xF1E2;
// The two edge styles differ only in seed, so broadleaf and pine borders wobble differently.
constexpr EdgeStyle kBroadEdge{.margin = 5.0, .radius = 10.0, .wobble = 2.0, .grain = 1.0, .seed = kBroadSeed};
constexpr EdgeStyle kPineEdge{.margin = 5.0, .radius = 10.0, .wobble = 2.0, .grain = 1.0, .seed = kPineSeed};

// Light from the top-left and a little above.
constexpr double kLx = -0.52, kLy = -0.58, kLz = 0.63;

// Treats (u, v) as a point on a unit hemisphere seen from above and dots its normal with the
// light; outside the disc the height w clamps to 0. At the centre this gives kLz, 0.63.
double SphereLight(double u, double v) {
  const double w = std::sqrt(std::max(0.0, 1.0 - u * u - v * v));
  return u * kLx + v * kLy + w * kLz;
}

struct CrownColours {
  Colour shade, mid, light;
};

constexpr CrownColours kLeafGreen{Hex(0x263f17), Hex(0x54782e), Hex(0xa2bd56)};
constexpr CrownColours kLeafOlive{Hex(0x2f4217), Hex(0x637a2c), Hex(0xb2b95c)};
constexpr CrownColours kLeafYoung{Hex(0x34501c), Hex(0x6f9438), Hex(0xc0d06a)};
constexpr CrownColours kPineGreen{Hex(0x122a28), Hex(0x2a5248), Hex(0x6a9c7a)};
constexpr CrownColours kPineBlue{Hex(0x10242c), Hex(0x27494e), Hex(0x64948a)};

// Two eased segments that meet at 0.45: below it the colour runs from shade to mid, above it from
// mid to light.
Colour Ramp(const CrownColours& c, double light) {
  if (light < 0.45) return Mix(c.shade, c.mid, SmoothStep(0.0, 0.45, light));
  return Mix(c.mid, c.light, SmoothStep(0.45, 1.0, light));
}

// --- broadleaf ---------------------------------------------------------

double CrownFit(const Anchor& a) {
  // The base radius grows 2.4 pixels per unit of size. The factor FitScale returns for these
  // extents sizes both the crown radius and its shadow offset.
  const double r = 3.9 + 2.4 * a.size;
  return FitScale(a, {r + 1.0, r + 3.5, r + 3.5, 0.75 * r + 1.0});
}

double CrownRadius(const Anchor& a) { return (3.9 + 2.4 * a.size) * CrownFit(a); }

// BroadleafCell draws every shadow before any crown, so crowns overlap their neighbours' shadows.
// The ellipse is flattened to 0.72 of the radius.
void DrawCrownShadow(Canvas& canvas, const Anchor& a) {
  const double r = CrownRadius(a);
  FillEllipse(canvas, a.x + 2.4 * CrownFit(a), a.y + 0.2, r * 1.0, r * 0.72, Palette::kShadow, 0.42);
}

// A broadleaf crown: a cluster of round clumps, each lit on its own and
// the whole lit as one dome from the top-left.
void DrawCrown(Canvas& canvas, const Anchor& a, const CrownColours& colours) {
  const double r = CrownRadius(a);
  // The crown centre sits 2.4 pixels above the anchor, so the trunk stub at a.y shows below it.
  const double cx = a.x, cy = a.y - 2.4;
  // a.extra, taken as a fraction of a turn, rotates each tree's ring of clumps.
  const double phase = a.extra * 2.0 * std::numbers::pi;
  FillPolygon(canvas, std::vector<Point>{{cx - 0.8, a.y - 1.0}, {cx + 0.8, a.y - 1.0}, {cx + 0.8, a.y + 1.4},
                                         {cx - 0.8, a.y + 1.4}},
              Palette::kWoodDark);
  struct Clump {
    double x, y, r;
  };
  // One centre clump of 0.78r and five of 0.55r set 0.42r out. The outer clumps reach 0.97r, which
  // stays inside the padded box.
  std::vector<Clump> clumps{{cx, cy, r * 0.78}};
  for (int i = 0; i < 5; ++i) {
    const double angle = phase + i * 2.0 * std::numbers::pi / 5.0;
    clumps.push_back({cx + std::cos(angle) * r * 0.42, cy + std::sin(angle) * r * 0.42, r * 0.55});
  }
  const Box box{static_cast<int>(cx - r - 2), static_cast<int>(cy - r - 2), static_cast<int>(cx + r + 3),
                static_cast<int>(cy + r + 3)};
  auto inside = [clumps](double x, double y) {
    for (const Clump& c : clumps) {
      if (std::hypot(x - c.x, y - c.y) <= c.r) return 1.0;
    }
    return 0.0;
  };
  PaintSampled(canvas, box, inside, [&](double x, double y) {
    // The clump rising highest at this point lights it.
    double best = -1.0, local = 0.0;
    // Picks the clump with the largest 1 - u² - v² at this point and lights it as that clump's
    // sphere. Clamping to ±1 and scaling by 0.95 leaves the rims a little height.
    for (const Clump& c : clumps) {
      const double u = (x - c.x) / c.r, v = (y - c.y) / c.r;
      const double rise = 1.0 - u * u - v * v;
      if (rise > best) {
        best = rise;
        local = SphereLight(std::clamp(u, -1.0, 1.0) * 0.95, std::clamp(v, -1.0, 1.0) * 0.95);
      }
    }
    const double whole = SphereLight((x - cx) / (r * 1.15), (y - cy) / (r * 1.15));
    // At the crown centre both terms are 0.63, giving about 0.61.
    double light = 0.55 * whole + 0.5 * local - 0.05;
    // Darkens by up to 0.25 where the best rise is below 0.35, which shades clump rims and the
    // gaps between them.
    light -= 0.25 * (1.0 - SmoothStep(0.0, 0.35, best));
    light += 0.07 * HashSigned(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)), kBroadSeed);
    return Ramp(colours, std::clamp(light, 0.0, 1.0));
  });
}

// Within 3 pixels of the edge, the floor eases from a lighter green to the noisy floor colour.
Colour BroadFloor(int x, int y, double depth) {
  const double n = TileFbm(x + 0.5, y + 0.5, kTile, SubSeed(kBroadSeed, 3), 8, 3);
  Colour c = Mix(Hex(0x2e4219), Hex(0x465a24), 0.5 + 0.5 * n);
  return Mix(Hex(0x6a8438), c, SmoothStep(0.0, 3.0, depth));
}

Canvas BroadleafCell(int shape) {
  const DepthField field(kBroadEdge, shape);
  Canvas canvas = LayGround(field, BroadFloor, 1.0);
  const ScatterStyle trees{.spacing = 8, .jitter = 2.6, .reach = {8, 11, 10, 7}, .seed = SubSeed(kBroadSeed, 1),
                           .stagger = true};
  const auto anchors = ScatterInside(trees, kBroadEdge, shape, 1.5);
  for (const Anchor& a : anchors) DrawCrownShadow(canvas, a);
  // In shapes 16 and 17, only the first interior tree is recoloured; the flag is cleared right
  // after it.
  bool accent = shape == 16 || shape == 17;
  for (const Anchor& a : anchors) {
    const CrownColours* colours = a.tint < 0.35 ? &kLeafOlive : &kLeafGreen;
    if (accent && a.interior) {
      colours = shape == 16 ? &kLeafYoung : &kLeafOlive;
      accent = false;
    }
    DrawCrown(canvas, a, *colours);
  }
  return canvas;
}

// --- pines -------------------------------------------------------------

struct PineSize {
  double h, w;
};

PineSize PineSizeOf(const Anchor& a) {
  // The fit shortens the pine fully but narrows it only by its square root, so a factor of 0.64
  // keeps 64% of the height and 80% of the width.
  const double h = 11.0 + 5.0 * a.size, w = 4.0 + 1.4 * a.size;
  const double fit = FitScale(a, {w + 0.5, h + 0.5, h * 0.55 + 0.5, h * 0.22 + 1.0});
  return {h * fit, w * std::sqrt(fit)};
}

void DrawPineShadow(Canvas& canvas, const Anchor& a) {
  const auto [h, w] = PineSizeOf(a);
  // A triangle running from west of the trunk down-right to (x + 0.55h, y + 0.22h), within the
  // extents passed to FitScale.
  const std::vector<Point> shadow{{a.x - w, a.y}, {a.x + w * 0.6, a.y - 1.0}, {a.x + h * 0.55, a.y + h * 0.22}};
  FillPolygon(canvas, shadow, Palette::kShadow, 0.42);
}

void DrawPine(Canvas& canvas, const Anchor& a, const CrownColours& colours) {
  const auto [h, w] = PineSizeOf(a);
  const double top = a.y - h;
  FillPolygon(canvas, std::vector<Point>{{a.x - 0.7, a.y - 2.0}, {a.x + 0.7, a.y - 2.0}, {a.x + 0.7, a.y + 0.8},
                                         {a.x - 0.7, a.y + 0.8}},
              Palette::kWoodDark);
  // Three tiers, each a drooping triangle, the lower ones wider.
  for (int tier = 0; tier < 3; ++tier) {
    // Each tier starts 0.26h lower and reaches 0.24h further down than the one above. Tier 2 ends
    // at top + 0.94h, and each later tier covers the base of the previous one.
    const double t0 = tier / 3.0;
    const double apex = top + h * 0.26 * tier;
    const double base = top + h * (0.46 + 0.24 * tier);
    const double half = w * (0.62 + 0.2 * tier) + 0.5 * t0;
    // Tips sit at ±half on the base line, with notches one pixel up and a centre dipping 0.4
    // below.
    const std::vector<Point> poly{{a.x, apex}, {a.x + half, base}, {a.x + half * 0.35, base - 1.0},
                                  {a.x, base + 0.4}, {a.x - half * 0.4, base - 1.0}, {a.x - half, base}};
    FillPolygon(canvas, poly, [&](double x, double y) {
      const double across = (x - a.x) / (half + 0.01);       // -1 west .. 1 east
      const double down = (y - apex) / (base - apex + 0.01);  // 0 apex .. 1 base
      // The west edge at the apex reaches 1.17 and is clamped to 1; the east corner at the base
      // falls to -0.18 and is clamped to 0.
      double light = 0.62 - 0.55 * across - 0.25 * down;
      light += 0.1 * HashSigned(static_cast<int>(x * 2), static_cast<int>(y * 2), kPineSeed);
      return Ramp(colours, std::clamp(light, 0.0, 1.0));
    });
  }
}

Colour PineFloor(int x, int y, double depth) {
  const double n = TileFbm(x + 0.5, y + 0.5, kTile, SubSeed(kPineSeed, 3), 8, 3);
  Colour c = Mix(Hex(0x2c4432), Hex(0x3e5438), 0.5 + 0.5 * n);
  c = Mix(c, Hex(0x5a4a2a), 0.25 * SmoothStep(0.3, 0.9, TileNoise(x + 0.5, y + 0.5, 4, kTile, kPineSeed)));
  return Mix(Hex(0x5f7a40), c, SmoothStep(0.0, 3.0, depth));
}

Canvas PineCell(int shape) {
  const DepthField field(kPineEdge, shape);
  Canvas canvas = LayGround(field, PineFloor, 1.0);
  const ScatterStyle trees{.spacing = 8, .jitter = 2.6, .reach = {7, 17, 12, 5}, .seed = SubSeed(kPineSeed, 1),
                           .stagger = true};
  const auto anchors = ScatterInside(trees, kPineEdge, shape, 1.5);
  for (const Anchor& a : anchors) DrawPineShadow(canvas, a);
  for (const Anchor& a : anchors) DrawPine(canvas, a, a.tint < 0.4 ? kPineBlue : kPineGreen);
  return canvas;
}

}  // namespace

Picture MakeBroadleafForest() { return TileStrip(kShapeCount, BroadleafCell); }
Picture MakePineForest() { return TileStrip(kShapeCount, PineCell); }

}  // namespace GameData::Terrain
