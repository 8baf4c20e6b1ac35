// Mountains: rocky snow-capped peaks crowded together, the most impassable
// ground of the map, lit from the top-left.
#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/game_data/terrain_ground.h"
#include "tools/game_data/terrain_palette.h"
#include "tools/game_data/terrain_patch.h"
#include "tools/game_data/terrain_pieces.h"

namespace GameData::Terrain {

namespace {

constexpr std::uint32_t kMountSeed = 0x40C7;
constexpr EdgeStyle kMountEdge{.margin = 4.0, .radius = 9.0, .wobble = 2.4, .grain = 1.2, .seed = kMountSeed};

struct Peak {
  double x, y;  // middle of the foot
  double w, h;
  double lean;  // apex shift, pixels
  bool snow;
  std::uint32_t seed;
};

Peak PeakFrom(const Anchor& a, bool big) {
  double w = big ? 20.0 + 7.0 * a.size : 10.0 + 4.0 * a.tint;
  double h = big ? 14.0 + 10.0 * a.tint : 7.0 + 4.0 * a.size;
  const double fit = FitScale(a, {w / 2 + 0.5, h + 0.5, w / 2 + h * 0.35, 2.0});
  w *= fit;
  h *= fit;
  return {a.x, a.y, w, h, (a.extra - 0.5) * w * 0.3, big && h > 12.0,
          static_cast<std::uint32_t>(a.extra * 1e6)};
}

void DrawPeakShadow(Canvas& canvas, const Peak& p) {
  const std::vector<Point> shadow{{p.x + p.lean, p.y - p.h * 0.55}, {p.x + p.w / 2 + p.h * 0.32, p.y + 0.5},
                                  {p.x + p.w * 0.1, p.y + 2.0}};
  FillPolygon(canvas, shadow, Palette::kShadow, 0.35);
}

// A peak: lit western face, shaded eastern face, a ridge between them,
// strata and, on the tall ones, a ragged snow cap.
void DrawPeak(Canvas& canvas, const Peak& p) {
  const Point apex{p.x + p.lean, p.y - p.h};
  const Point ridgeFoot{p.x + p.w * 0.1, p.y + 1.0};
  const std::vector<Point> body{{p.x - p.w / 2, p.y},
                                {p.x - p.w * 0.27, p.y - p.h * 0.45},
                                apex,
                                {p.x + p.w * 0.22, p.y - p.h * 0.58},
                                {p.x + p.w * 0.31, p.y - p.h * 0.4},
                                {p.x + p.w / 2, p.y},
                                {p.x + p.w * 0.2, p.y + 1.4},
                                {p.x - p.w * 0.25, p.y + 1.2}};
  const double snowLine = apex.y + p.h * (0.38 + 0.08 * HashSigned(static_cast<int>(p.seed), 0, kMountSeed));
  FillPolygon(canvas, body, [&](double x, double y) {
    // Which side of the ridge line from the apex to the foot.
    const double t = std::clamp((y - apex.y) / (ridgeFoot.y - apex.y), 0.0, 1.0);
    const double ridgeX = apex.x + (ridgeFoot.x - apex.x) * t;
    const bool west = x < ridgeX;
    // Texture in the peak's own frame: a peak crossing a tile edge is drawn
    // by both tiles and must look the same in each.
    const double u = x - p.x, v = y - p.y;
    const double strata = TileNoise(u * 0.7 + v * 1.6 + 64.0, v * 2.2 + 64.0, 4, 256, p.seed + 3);
    const double crag = HashSigned(static_cast<int>(std::floor(u)), static_cast<int>(std::floor(v)), p.seed);
    const double ragged = 1.6 * TileNoise(u * 2.0 + 64.0, 0.0, 2, 256, p.seed + 5);
    if (p.snow && y < snowLine + ragged + (west ? 0.0 : 1.0)) {
      return west ? Mix(Hex(0xfbf6ea), Hex(0xe9e2d2), t) : Mix(Hex(0xb4bccb), Hex(0x9aa3b6), t);
    }
    Colour c = west ? Mix(Hex(0xd4c4a2), Hex(0xa89a82), t) : Mix(Hex(0x726a6e), Hex(0x55505a), t);
    if (west && x > ridgeX - 1.2) c = Lit(c, 0.35);  // sunlit ridge crest
    c = Lit(c, 0.10 * crag - 0.22 * SmoothStep(0.2, 0.8, strata));
    return Mix(c, Scale(c, 0.82), SmoothStep(0.75, 1.0, t));  // darker foot
  });
}

Colour MountGround(int x, int y, double depth) {
  const double n = TileFbm(x + 0.5, y + 0.5, kTile, SubSeed(kMountSeed, 3), 8, 3);
  const double grit = HashSigned(x, y, SubSeed(kMountSeed, 4));
  Colour c = Mix(Hex(0x8a806e), Hex(0xa39478), 0.5 + 0.5 * n);
  c = Lit(c, 0.08 * grit);
  return Mix(Hex(0xa09a68), c, SmoothStep(0.0, 3.0, depth));
}

// Extra peaks wholly inside one tile: the second centre picture's and the
// lone piece's (which the shared grid leaves nearly bare).
Peak CentrePeak() { return {17.0, 24.0, 15.0, 15.0, -1.0, true, 4242}; }
Peak LonePeak() { return {15.5, 25.0, 18.0, 16.0, 0.5, true, 777}; }

Canvas MountainCell(int shape) {
  const DepthField field(kMountEdge, shape);
  Canvas canvas = LayGround(field, MountGround, 1.2);
  const ScatterStyle big{.spacing = 16, .jitter = 4.5, .reach = {14, 25, 19, 2}, .seed = SubSeed(kMountSeed, 1),
                         .stagger = true, .shiftY = 8.0};
  const ScatterStyle small{.spacing = 8, .jitter = 2.5, .reach = {7, 12, 10, 2}, .seed = SubSeed(kMountSeed, 2),
                           .stagger = false};
  std::vector<Peak> peaks;
  std::vector<Anchor> anchors = ScatterInside(big, kMountEdge, shape, 3.0);
  const std::size_t bigCount = anchors.size();
  for (const Anchor& a : ScatterInside(small, kMountEdge, shape, 2.0)) {
    if (a.extra < 0.12) anchors.push_back(a);
  }
  for (std::size_t i = 0; i < anchors.size(); ++i) peaks.push_back(PeakFrom(anchors[i], i < bigCount));
  if (shape == 17) peaks.push_back(CentrePeak());
  if (shape == 0) peaks.push_back(LonePeak());
  std::sort(peaks.begin(), peaks.end(),
            [](const Peak& a, const Peak& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
  for (const Peak& p : peaks) DrawPeakShadow(canvas, p);
  for (const Peak& p : peaks) DrawPeak(canvas, p);
  return canvas;
}

}  // namespace

Picture MakeMountains() { return TileStrip(kShapeCount, MountainCell); }

}  // namespace GameData::Terrain
