// Piece shapes, edge distance field and the tiled scatter of decorations.
#include "tools/game_data/terrain_shape.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "tools/game_data/terrain_noise.h"

namespace GameData::Terrain {

namespace {

// Joining sides per shape: lone, the 3x3 patch row by row, the horizontal
// run, the vertical run and the two extra centres.
constexpr std::array<Joins, kShapeCount> kJoins = {{
    {false, false, false, false},
    {false, true, true, false}, {false, true, true, true}, {false, false, true, true},
    {true, true, true, false}, {true, true, true, true}, {true, false, true, true},
    {true, true, false, false}, {true, true, false, true}, {true, false, false, true},
    {false, true, false, false}, {false, true, false, true}, {false, false, false, true},
    {false, false, true, false}, {true, false, true, false}, {true, false, false, false},
    {true, true, true, true}, {true, true, true, true},
}};

// Marks a side that joins. Being far below any real distance, it never wins std::max, so qx or qy
// equals kNone exactly only when both of its sides join. The tests in EdgeDistance rely on that.
constexpr double kNone = -1e9;
// Stands for unlimited distance. It seeds the search for the nearest plains side, and it is the
// room recorded toward a joining side.
constexpr double kOpen = 1e9;
constexpr double kLeastFit = 0.5;  // decorations shrink at most to this scale
constexpr double kGap = 2.0;       // kept clear between a decoration and a plains side

// Each side uses its own noise stream (salts 1 to 4), periodic over kTile. The same side therefore
// wobbles identically wherever it is evaluated.
double SideWobble(const EdgeStyle& style, double t, std::uint32_t side) {
  return style.wobble * LineFbm(t, kTile, SubSeed(style.seed, side), 16, 3);
}

// Ordering by y makes decorations lower in the tile draw over those above them. The x tie-break
// fixes the order of anchors on the same row.
void SortBackToFront(std::vector<Anchor>& anchors) {
  std::sort(anchors.begin(), anchors.end(), [](const Anchor& a, const Anchor& b) {
    return a.y != b.y ? a.y < b.y : a.x < b.x;
  });
}

}  // namespace

// at() throws std::out_of_range for a shape outside 0..kShapeCount-1.
Joins JoinsOf(int shape) { return kJoins.at(static_cast<std::size_t>(shape)); }

// Each plains side gives a straight distance pulled inward by radius, and the sides are combined
// like a rounded-box field, so convex corners become arcs. Example with no wobble, at x = y =
// margin: dw = dn = r, so qx = qy = r. Then d = r·√2 − r ≈ 0.41r, which puts the square's corner
// outside the terrain.
double EdgeDistance(const EdgeStyle& style, Joins joins, double x, double y) {
  const double r = style.radius;
  // Inward distance from each plains side; a joining side imposes nothing.
  const double dn = joins.north ? kNone : r - (y - style.margin - SideWobble(style, x, 1));
  const double ds = joins.south ? kNone : r - (kTile - style.margin + SideWobble(style, x, 2) - y);
  const double dw = joins.west ? kNone : r - (x - style.margin - SideWobble(style, y, 3));
  const double de = joins.east ? kNone : r - (kTile - style.margin + SideWobble(style, y, 4) - x);
  const double qx = std::max(dw, de), qy = std::max(dn, ds);
  const double grain = style.grain * TileFbm(x, y, kTile, SubSeed(style.seed, 5), 8, 2);
  // Nearest side facing plains, straight across.
  double open = kOpen;
  if (!joins.north) open = std::min(open, y);
  if (!joins.south) open = std::min(open, kTile - y);
  if (!joins.west) open = std::min(open, x);
  if (!joins.east) open = std::min(open, kTile - x);
  // A floor under the field. Closer than clearance to a plains side it is positive, so the point
  // counts as outside. Example: clearance 3 and open 1 give at least 2.
  const double least = style.clearance - open;
  // With no plains side at all, every point lies deep inside, at about −100. least is then
  // clearance − kOpen and never wins.
  if (qx == kNone && qy == kNone) return std::max(-100.0 + grain, least);
  double d;
  // Only north or south face plains, so the distance is straight along y and no corner rounding
  // applies.
  if (qx == kNone) {
    d = qy - r;
  } else if (qy == kNone) {
    d = qx - r;
  } else {
    // Past both edges (qx and qy > 0), this is the Euclidean distance to the rounded corner.
    // Otherwise it is the larger of the two, which is still negative inside.
    d = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - r;
  }
  return std::max(d + grain, least);
}

std::vector<Anchor> ScatterInside(const ScatterStyle& scatter, const EdgeStyle& edge, int shape, double inset) {
  // spacing must divide kTile, or the grid would not repeat from tile to tile.
  const int n = kTile / scatter.spacing;
  const Extent& e = scatter.reach;
  const Joins joins = JoinsOf(shape);
  std::vector<Anchor> out;
  // A pixel of air between an interior decoration and the tile's sides.
  constexpr double kAir = 1.0;
  auto fits = [&](double x, double y) {
    return x - e.left >= kAir && y - e.up >= kAir && x + e.right <= kTile - kAir && y + e.down <= kTile - kAir;
  };
  // The tile and its eight neighbours are visited, so a neighbour's anchor whose decoration
  // reaches over a joining edge is drawn here too.
  for (int ty = -1; ty <= 1; ++ty) {
    for (int tx = -1; tx <= 1; ++tx) {
      for (int gy = 0; gy < n; ++gy) {
        for (int gx = 0; gx < n; ++gx) {
          const double shift = scatter.stagger && gy % 2 == 1 ? scatter.spacing / 2.0 : 0.0;
          const double bx = (gx + 0.5) * scatter.spacing + shift, by = (gy + 0.5) * scatter.spacing + scatter.shiftY;
          // The shared seed makes an edge anchor's position depend only on its grid cell. Every
          // tile and shape then places it identically, and joins match.
          const std::uint32_t shared = scatter.seed;
          double x = bx + scatter.jitter * HashSigned(gx, gy, SubSeed(shared, 1));
          double y = by + scatter.jitter * HashSigned(gx, gy, SubSeed(shared, 2));
          std::uint32_t own = shared;
          // Tested at the home position, before the neighbour offset is applied.
          const bool interior = fits(x, y);
          if (interior) {
            // Wholly inside its tile: free to differ between shapes.
            if (tx != 0 || ty != 0) continue;
            // The position is jittered again with a per-shape seed and clamped, so the decoration
            // still clears each side by kAir.
            own = SubSeed(shared, 100 + static_cast<std::uint32_t>(shape));
            x = std::clamp(bx + scatter.jitter * HashSigned(gx, gy, SubSeed(own, 1)), e.left + kAir,
                           kTile - e.right - kAir);
            y = std::clamp(by + scatter.jitter * HashSigned(gx, gy, SubSeed(own, 2)), e.up + kAir,
                           kTile - e.down - kAir);
          }
          x += tx * kTile;
          y += ty * kTile;
          // Skips an anchor whose decoration's box misses this tile entirely.
          if (x + e.right < 0 || y + e.down < 0 || x - e.left > kTile || y - e.up > kTile) continue;
          // The field is defined beyond the tile, so shifted neighbour anchors are tested as that
          // neighbour would test them.
          if (EdgeDistance(edge, joins, x, y) > -inset) continue;
          const Extent room{joins.west ? kOpen : x, joins.north ? kOpen : y, joins.east ? kOpen : kTile - x,
                            joins.south ? kOpen : kTile - y};
          // Too cramped against a side facing plains even at half size.
          if (std::min({room.left / e.left, room.up / e.up, room.right / e.right, room.down / e.down}) < kLeastFit) {
            // Example: room.left 1.5 against e.left 4 gives 0.375, below 0.5, so the anchor is
            // dropped.
            continue;
          }
          // Values come from own, so they are shared for edge anchors and per-shape for interior
          // ones.
          out.push_back({.x = x,
                         .y = y,
                         .size = Hash01(gx, gy, SubSeed(own, 3)),
                         .tint = Hash01(gx, gy, SubSeed(own, 4)),
                         .extra = Hash01(gx, gy, SubSeed(own, 5)),
                         .interior = interior,
                         .room = room});
        }
      }
    }
  }
  SortBackToFront(out);
  return out;
}

double FitScale(const Anchor& anchor, const Extent& reach) {
  const Extent& room = anchor.room;
  // kGap is taken off each room before dividing. Example: room.up 5 and reach.up 6 give (5−2)/6 =
  // 0.5. Joining sides hold kOpen and never limit the scale.
  const double scale = std::min({(room.left - kGap) / reach.left, (room.up - kGap) / reach.up,
                                 (room.right - kGap) / reach.right, (room.down - kGap) / reach.down, 1.0});
  // The scale is floored at kLeastFit, the same ratio ScatterInside filters with.
  return std::max(scale, kLeastFit);
}


}  // namespace GameData::Terrain
