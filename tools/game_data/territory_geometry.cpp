// Land outline, Voronoi territories and hand-drawn wobble of the territory map.
#include "tools/game_data/territory_geometry.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "tools/game_data/scene_pixels.h"
#include "tools/game_data/scene_svg.h"

namespace GameData::SceneKit {

namespace {

// The West as a rough outline, clockwise from the north-west: the straight
// northern border (stepping down short of the back button's corner), the
// river frontier in the east, the southern border and the Pacific coast.
constexpr MapPoint kLandCorners[] = {
    {110, 74},  {360, 73},  {612, 74},  {616, 114}, {722, 116}, {718, 200}, {724, 290}, {716, 370},
    {722, 440}, {600, 444}, {500, 436}, {430, 446}, {360, 440}, {300, 446}, {236, 440}, {196, 436},
    {168, 410}, {142, 372}, {122, 330}, {106, 290}, {98, 240},  {96, 196},  {100, 150}, {104, 110},
};

// Edges of the outline that face the sea get extra small bays and capes.
bool IsCoast(MapPoint a, MapPoint b) { return a.x < 200 && b.x < 200 && a.y > 90 && b.y > 90; }

double Distance(MapPoint a, MapPoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Splits every edge into pieces no longer than `step`, so the wobble bends them smoothly.
MapLine Resample(const MapLine& ring, double step, bool closed) {
  MapLine out;
  const std::size_t n = ring.size();
  const std::size_t edges = closed ? n : n - 1;
  for (std::size_t i = 0; i < edges; ++i) {
    const MapPoint a = ring[i], b = ring[(i + 1) % n];
    const int pieces = std::max(1, static_cast<int>(std::ceil(Distance(a, b) / step)));
    for (int k = 0; k < pieces; ++k) {
      const double t = static_cast<double>(k) / pieces;
      out.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
    }
  }
  if (!closed && !ring.empty()) out.push_back(ring.back());
  return out;
}

MapLine LandOutline() {
  MapLine corners(std::begin(kLandCorners), std::end(kLandCorners));
  MapLine land;
  const std::size_t n = corners.size();
  for (std::size_t i = 0; i < n; ++i) {
    const MapPoint a = corners[i], b = corners[(i + 1) % n];
    if (!IsCoast(a, b)) {
      land.push_back(a);
      continue;
    }
    // Coast: push points out along the edge normal by fractal noise.
    const double length = Distance(a, b);
    const int pieces = static_cast<int>(length / 3.0);
    const double nx = (b.y - a.y) / length, ny = -(b.x - a.x) / length;
    for (int k = 0; k < pieces; ++k) {
      const double t = static_cast<double>(k) / pieces;
      const MapPoint p{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
      const double bump = (Fractal(p.x / 22.0, p.y / 22.0, 404, 3) - 0.5) * 14.0 * std::sin(t * 3.14159265);
      land.push_back({p.x + nx * bump, p.y + ny * bump});
    }
  }
  return land;
}

// Keeps the part of `ring` on the side of the bisector nearer to `own`.
MapLine ClipToNearer(const MapLine& ring, MapPoint own, MapPoint other) {
  const MapPoint mid{(own.x + other.x) / 2, (own.y + other.y) / 2};
  const MapPoint dir{other.x - own.x, other.y - own.y};
  auto side = [&](MapPoint p) { return (p.x - mid.x) * dir.x + (p.y - mid.y) * dir.y; };  // <= 0 keeps
  MapLine out;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const MapPoint a = ring[i], b = ring[(i + 1) % ring.size()];
    const double sa = side(a), sb = side(b);
    if (sa <= 0) out.push_back(a);
    if ((sa < 0 && sb > 0) || (sa > 0 && sb < 0)) {
      const double t = sa / (sa - sb);
      out.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
    }
  }
  return out;
}

MapPoint Seed(const std::array<MapPoint, kTerritoryCount>& corners, int i) {
  return {corners[static_cast<std::size_t>(i)].x + kLockSize / 2.0, corners[static_cast<std::size_t>(i)].y + kLockSize / 2.0};
}

// The straight pieces of region `i`'s outline that lie on its bisector with `j`.
MapLine SharedEdge(const MapLine& cell, MapPoint si, MapPoint sj) {
  auto onBisector = [&](MapPoint p) { return std::abs(Distance(p, si) - Distance(p, sj)) < 0.01; };
  for (std::size_t k = 0; k < cell.size(); ++k) {
    const MapPoint a = cell[k], b = cell[(k + 1) % cell.size()];
    if (onBisector(a) && onBisector(b) && Distance(a, b) > 0.5) return {a, b};
  }
  return {};
}

MapLine Warped(const MapLine& line, bool closed) {
  MapLine out = Resample(line, 2.5, closed);
  for (auto& p : out) p = Wobble(p);
  return out;
}

bool Inside(const MapLine& ring, MapPoint p) {
  bool inside = false;
  for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
    const MapPoint a = ring[i], b = ring[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

// The screen relies on these: every lock sits wholly in its own territory,
// and the land leaves the back button and the text area free. A change to
// the outline or the wobble that breaks them stops the build here.
void CheckLayout(const TerritoryShapes& shapes) {
  const auto corners = LockCorners();
  for (int i = 0; i < kTerritoryCount; ++i) {
    const MapPoint c = corners[static_cast<std::size_t>(i)];
    for (const MapPoint p : {c, MapPoint{c.x + kLockSize, c.y}, MapPoint{c.x, c.y + kLockSize},
                             MapPoint{c.x + kLockSize, c.y + kLockSize}}) {
      if (!Inside(shapes.regions[static_cast<std::size_t>(i)], p)) {
        throw std::runtime_error("territory map: lock " + std::to_string(i) + " leaves its territory");
      }
    }
  }
  for (const MapPoint p : shapes.land) {
    const bool onButton = p.x > 628 && p.x < 748 && p.y > 64 && p.y < 104;
    const bool onText = p.x > 96 && p.x < 712 && p.y > 470 && p.y < 566;
    if (onButton || onText) throw std::runtime_error("territory map: the land covers the back button or the text area");
  }
}

}  // namespace

std::array<MapPoint, kTerritoryCount> LockCorners() {
  return {{{570, 370}, {524, 248}, {386, 198}, {432, 98}, {392, 324}, {300, 328}, {308, 224}, {628, 250},
           {200, 220}, {256, 144}, {172, 104}, {122, 208}}};
}

MapPoint Wobble(MapPoint p) {
  const double dx = (Fractal(p.x / 55.0, p.y / 55.0, 911, 3) - 0.5) * 13.0;
  const double dy = (Fractal(p.x / 55.0, p.y / 55.0, 577, 3) - 0.5) * 13.0;
  return {p.x + dx, p.y + dy};
}

TerritoryShapes BuildTerritoryShapes() {
  const auto corners = LockCorners();
  const MapLine land = LandOutline();
  TerritoryShapes shapes;
  shapes.land = Warped(land, true);
  std::array<MapLine, kTerritoryCount> cells;
  for (int i = 0; i < kTerritoryCount; ++i) {
    MapLine cell = land;
    for (int j = 0; j < kTerritoryCount; ++j) {
      if (j != i) cell = ClipToNearer(cell, Seed(corners, i), Seed(corners, j));
    }
    cells[static_cast<std::size_t>(i)] = cell;
    shapes.regions[static_cast<std::size_t>(i)] = Warped(cell, true);
  }
  for (int i = 0; i < kTerritoryCount; ++i) {
    for (int j = i + 1; j < kTerritoryCount; ++j) {
      const MapLine edge = SharedEdge(cells[static_cast<std::size_t>(i)], Seed(corners, i), Seed(corners, j));
      if (!edge.empty()) shapes.borders.push_back({i, j, Warped(edge, false)});
    }
  }
  CheckLayout(shapes);
  return shapes;
}

std::string MapPathData(const MapLine& line, bool closed) {
  std::string d;
  d.reserve(line.size() * 12);
  for (std::size_t i = 0; i < line.size(); ++i) {
    d += (i == 0 ? "M" : "L") + SvgNum(line[i].x) + ' ' + SvgNum(line[i].y);
  }
  if (closed) d += 'Z';
  return d;
}

}  // namespace GameData::SceneKit
