// The plains strip: corner-blended ground, softened edges and cloud shade.
// Every field that changes across a cell depends at a side only on the two
// corners of that side and on noise that repeats with the tile, so any two
// cells whose shared corners agree meet without a seam.
#include "tools/game_data/terrain_plains.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/game_data/terrain_ground.h"
#include "tools/game_data/terrain_noise.h"
#include "tools/game_data/terrain_palette.h"
#include "tools/game_data/terrain_pieces.h"

namespace GameData::Terrain {

namespace {

constexpr std::uint32_t kSeed = 0x9A1C;

bool HasCorner(int corners, int bit) { return (corners >> bit & 1) != 0; }

// The corners' values spread smoothly over the tile (bilinear on eased
// coordinates, so the field is flat along the sides' ends).
double CornerField(int corners, double x, double y) {
  const double u = Fade(x / kTile), v = Fade(y / kTile);
  const auto at = [&](int bit) { return HasCorner(corners, bit) ? 1.0 : 0.0; };
  const double top = at(0) + (at(1) - at(0)) * u;
  const double bottom = at(2) + (at(3) - at(2)) * u;
  return top + (bottom - top) * v;
}

// How dry the grass is at a pixel: a ragged border between lush and dry
// where the corners disagree, so the two read as patches, not as a blur.
double Dryness(int corners, int x, int y) {
  if (corners == 0) return 0.0;
  const double px = x + 0.5, py = y + 0.5;
  const double field = CornerField(corners, px, py);
  const double ragged = 0.3 * TileFbm(px, py, kTile, SubSeed(kSeed, 1), 8, 3);
  return SmoothStep(0.25, 0.75, field + ragged * 4.0 * field * (1.0 - field));
}

Point OnSide(Side side, double along, double inward) {
  switch (side) {
    case Side::North: return {along, inward};
    case Side::South: return {along, kTile - inward};
    case Side::West: return {inward, along};
    case Side::East: return {kTile - inward, along};
  }
  return {};
}

// Distance of a pixel centre from the side, and its place along it.
void FromSide(Side side, int x, int y, double& along, double& inward) {
  const double px = x + 0.5, py = y + 0.5;
  const bool acrossX = side == Side::North || side == Side::South;
  along = acrossX ? px : py;
  const double fromLow = acrossX ? py : px;
  inward = side == Side::North || side == Side::West ? fromLow : kTile - fromLow;
}

// How far the plains reach in from the side: the same depth at both ends,
// so softened sides of neighbouring tiles continue each other and the
// pieces' own plains margins (about five pixels).
double SoftReach(Side side, int variant, double along) {
  const std::uint32_t seed = SubSeed(kSeed, 20 + static_cast<std::uint32_t>(side) * 4 + static_cast<std::uint32_t>(variant));
  const double swell = std::sin(std::numbers::pi * along / kTile);
  return 5.0 + swell * (1.2 + 2.4 * LineFbm(along, kTile, seed, 8, 3));
}

}  // namespace

Canvas BlendedPlainsCell(int variant, int dryCorners) {
  if (dryCorners == 0) return PlainsCell(variant);
  const Canvas lush = GroundCell(Grass::Lush), dry = GroundCell(Grass::Dry);
  Canvas canvas(kTile, kTile);
  for (int y = 0; y < kTile; ++y) {
    for (int x = 0; x < kTile; ++x) canvas.Set(x, y, Mix(lush.ColourAt(x, y), dry.ColourAt(x, y), Dryness(dryCorners, x, y)));
  }
  const std::uint32_t cell = static_cast<std::uint32_t>(variant + kPlainsVariants * dryCorners);
  ScatterPlainsDetails(canvas, variant, SubSeed(kSeed, 100 + cell));
  return canvas;
}

Canvas SoftEdgeCell(Side side, int variant) {
  const Canvas ground = PlainsCell(0);
  Canvas canvas(kTile, kTile);
  const std::uint32_t dither = SubSeed(kSeed, 40 + static_cast<std::uint32_t>(side) * 4 + static_cast<std::uint32_t>(variant));
  for (int y = 0; y < kTile; ++y) {
    for (int x = 0; x < kTile; ++x) {
      double along = 0, inward = 0;
      FromSide(side, x, y, along, inward);
      const double reach = SoftReach(side, variant, along);
      // A ragged line: single pixels of grass straggle past it and gaps open.
      const double edge = reach + 0.9 * HashSigned(x, y, dither);
      const double cover = SmoothStep(edge + 0.9, edge - 0.9, inward);
      // The terrain beyond lies a little lower in the shade of the grass.
      const double rim = 0.42 * SmoothStep(reach + 2.6, reach + 0.6, inward) * (1.0 - cover);
      if (rim > 0.0) canvas.Set(x, y, Palette::kMud, rim);
      if (cover > 0.0) canvas.Blend(x, y, ground.ColourAt(x, y), cover);
    }
  }
  // Tufts along the line hide what is left of its straightness.
  for (int n = 0; n < 3; ++n) {
    const double along = 6.0 + 20.0 * (n + Hash01(n, 0, dither)) / 3.0;
    const Point p = OnSide(side, along, SoftReach(side, variant, along) - 0.5);
    DrawTuft(canvas, p.x, p.y + 1.0, 0.7);
  }
  return canvas;
}

Canvas BayCell(int corner) {
  const Canvas ground = PlainsCell(0);
  Canvas canvas(kTile, kTile);
  const std::uint32_t dither = SubSeed(kSeed, 80 + static_cast<std::uint32_t>(corner));
  const bool east = HasCorner(corner, 0), south = HasCorner(corner, 1);
  // The neighbours' plains margins reach in about five pixels; the bay
  // meets them at the sides and rounds off inside.
  constexpr double kReach = 5.5, kRound = 3.0;
  for (int y = 0; y < kTile; ++y) {
    for (int x = 0; x < kTile; ++x) {
      const double u = east ? kTile - (x + 0.5) : x + 0.5, v = south ? kTile - (y + 0.5) : y + 0.5;
      const double qx = u - kReach + kRound, qy = v - kReach + kRound;
      const double d = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - kRound;
      const double edge = 0.9 * HashSigned(x, y, dither);
      const double cover = SmoothStep(edge + 0.9, edge - 0.9, d);
      const double rim = 0.42 * SmoothStep(2.6, 0.6, d) * (1.0 - cover);
      if (rim > 0.0) canvas.Set(x, y, Palette::kMud, rim);
      if (cover > 0.0) canvas.Blend(x, y, ground.ColourAt(x, y), cover);
    }
  }
  return canvas;
}

Canvas ShadeCell(int shadedCorners) {
  Canvas canvas(kTile, kTile);
  if (shadedCorners == 0) return canvas;
  constexpr double kDepth = 0.11;  // strongest shade: enough to see, never to hide
  const Colour cool = Hex(0x1c2c44);
  for (int y = 0; y < kTile; ++y) {
    for (int x = 0; x < kTile; ++x) {
      const double px = x + 0.5, py = y + 0.5;
      const double field = CornerField(shadedCorners, px, py);
      const double billow = 0.35 * TileFbm(px, py, kTile, SubSeed(kSeed, 60), 16, 3);
      const double shade = SmoothStep(0.2, 0.8, field + billow * 4.0 * field * (1.0 - field));
      if (shade > 0.0) canvas.Set(x, y, cool, kDepth * shade);
    }
  }
  return canvas;
}

Picture MakePlains() {
  return TileStrip(kPlainsCells, [](int cell) {
    if (cell < kGroundCells) return BlendedPlainsCell(cell % kPlainsVariants, cell / kPlainsVariants);
    if (cell < kShadeFirst) {
      const int softEdge = cell - kSoftEdgeFirst;
      return SoftEdgeCell(static_cast<Side>(softEdge / kSoftEdgeVariants), softEdge % kSoftEdgeVariants);
    }
    if (cell < kBayFirst) return ShadeCell(cell - kShadeFirst);
    return BayCell(cell - kBayFirst);
  });
}

}  // namespace GameData::Terrain
