// Hills: clusters of rounded grassy humps with sun-dried ochre crests, lit
// from the top-left, on a scatter that repeats every tile so the humps roll
// on across joining edges.
#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/game_data/terrain_ground.h"
#include "tools/game_data/terrain_palette.h"
#include "tools/game_data/terrain_patch.h"
#include "tools/game_data/terrain_pieces.h"

namespace GameData::Terrain {

namespace {

constexpr std::uint32_t kSeed = 0x411E;
constexpr EdgeStyle kEdge{.margin = 4.5, .radius = 11.0, .wobble = 2.2, .grain = 0.9, .seed = kSeed};

Colour HillGround(int x, int y, double depth) {
  const double n = TileFbm(x + 0.5, y + 0.5, kTile, SubSeed(kSeed, 3), 8, 3);
  const Colour c = Mix(Hex(0x7a8a3c), Hex(0x8c9244), 0.5 + 0.5 * n);
  return Mix(Hex(0x90aa4e), Lit(c, 0.04 * HashSigned(x, y, SubSeed(kSeed, 4))), SmoothStep(0.0, 3.0, depth));
}

struct Hump {
  double x, y;    // middle of the foot
  double rx, ry;  // half width and rise
  double tint;
};

Hump HumpFrom(const Anchor& a, bool big) {
  double rx = big ? 12.0 + 3.0 * a.size : 7.0 + 2.0 * a.size;
  double ry = big ? 10.0 + 3.0 * a.tint : 6.0 + 1.5 * a.tint;
  const double fit = FitScale(a, {rx + 0.5, ry + 0.5, rx + 3.0, ry * 0.35 + 1.5});
  return {a.x, a.y, rx * fit, ry * fit, a.extra};
}

// A hump rises from gentle flanks to a rounded crest (a bell, not a
// half-disc), over a shallow oval foot. Its lit crest stands out against the
// darker flank of the hump behind it.
double Profile(double u) {
  const double t = std::max(0.0, 1.0 - u * u);
  return t * std::sqrt(t);
}

void DrawHump(Canvas& canvas, const Hump& m) {
  const double foot = 0.3;  // depth of the oval foot relative to the rise
  auto inside = [&](double x, double y, double ox, double oy) {
    const double u = (x - m.x - ox) / m.rx, up = (m.y + oy - y) / m.ry;
    if (std::abs(u) >= 1.0) return 0.0;
    if (up >= 0.0) return up <= Profile(u) ? 1.0 : 0.0;
    return u * u + (up / foot) * (up / foot) <= 1.0 ? 1.0 : 0.0;
  };
  const Box box{static_cast<int>(m.x - m.rx) - 1, static_cast<int>(m.y - m.ry) - 1,
                static_cast<int>(m.x + m.rx + 5), static_cast<int>(m.y + m.ry * foot + 3)};
  PaintSampled(canvas, box, [&](double x, double y) { return inside(x, y, 2.6, 0.8); },
               [](double, double) { return Palette::kShadow; }, 0.22);
  PaintSampled(canvas, box, [&](double x, double y) { return inside(x, y, 0.0, 0.0); }, [&](double x, double y) {
    const double u = (x - m.x) / m.rx;
    const double up = (m.y - y) / m.ry;
    // Height within the local profile: 0 at the foot, 1 on the crest line.
    const double v = -std::clamp(up / std::max(Profile(u), 0.05), -1.0, 1.0);
    const double w = std::sqrt(std::max(0.0, 1.0 - u * u - v * v));
    double light = -0.62 * u - 0.42 * v + 0.55 * w;
    if (v > 0.0) light = -0.5 * u + 0.2 - 0.3 * v;
    const Colour base = Mix(Hex(0x86a046), Hex(0x96a24a), m.tint);
    Colour c = light < 0.3 ? Mix(Hex(0x465a28), base, SmoothStep(-0.35, 0.3, light))
                           : Mix(base, Hex(0xc6cc78), SmoothStep(0.3, 0.95, light));
    // Sun-dried crest; the foot melts into the grass.
    c = Mix(c, Hex(0xd2bc70), 0.55 * SmoothStep(-0.6, -0.95, v) * SmoothStep(0.0, 0.5, light));
    c = Mix(c, HillGround(static_cast<int>(x), static_cast<int>(y), 9.0), 0.45 * SmoothStep(-0.2, 0.5, v));
    return Lit(c, 0.05 * HashSigned(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)), kSeed));
  });
}

void DrawRockOutcrop(Canvas& canvas, double x, double y) {
  FillEllipse(canvas, x + 1.5, y + 0.8, 3.6, 1.8, Palette::kShadow, 0.3);
  const std::vector<Point> rock{{x - 3.5, y}, {x - 2.2, y - 3.4}, {x + 0.4, y - 4.4}, {x + 3.0, y - 2.0},
                                {x + 3.4, y + 0.4}, {x, y + 1.0}};
  FillPolygon(canvas, rock, [&](double px, double py) {
    return Lit(Palette::kRockLight, -0.45 * ((px - x) / 3.5 + (py - y + 2.0) / 3.0));
  });
}

Canvas HillCell(int shape) {
  const DepthField field(kEdge, shape);
  Canvas canvas = LayGround(field, HillGround, 1.2);
  const ScatterStyle big{.spacing = 16, .jitter = 6.0, .reach = {15, 13, 18, 5}, .seed = SubSeed(kSeed, 1),
                         .stagger = true, .shiftY = 8.0};
  const ScatterStyle small{.spacing = 8, .jitter = 2.5, .reach = {8, 7, 11, 3}, .seed = SubSeed(kSeed, 2)};
  std::vector<Anchor> anchors = ScatterInside(big, kEdge, shape, 2.0);
  std::vector<Hump> humps;
  for (const Anchor& a : anchors) humps.push_back(HumpFrom(a, true));
  for (const Anchor& a : ScatterInside(small, kEdge, shape, 2.5)) {
    if (a.extra < 0.15) humps.push_back(HumpFrom(a, false));
  }
  std::sort(humps.begin(), humps.end(),
            [](const Hump& a, const Hump& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
  for (const Hump& h : humps) DrawHump(canvas, h);
  const ScatterStyle tufts{.spacing = 8, .jitter = 3.0, .reach = {2, 4, 2, 1}, .seed = SubSeed(kSeed, 5)};
  for (const Anchor& a : ScatterInside(tufts, kEdge, shape, 3.0)) {
    if (a.extra < 0.12) DrawTuft(canvas, a.x, a.y, 0.55 + 0.3 * a.size);
  }
  if (shape == 16) DrawRockOutcrop(canvas, 15.0, 20.0);
  return canvas;
}

}  // namespace

Picture MakeHills() { return TileStrip(kShapeCount, HillCell); }

}  // namespace GameData::Terrain
