// A* over the tile grid: f = g + h with h = 2 x the Manhattan distance, the
// open list an unordered array (the earliest of equal f wins, removal moves
// the last entry into the gap), neighbours visited clockwise from north.
#include "game/model/path_finding.h"

#include <algorithm>
#include <cstdlib>

namespace Kit {
namespace {

struct Neighbour {
  int dx, dy;
  bool diagonal;
};

// North, north-east, east, south-east, south, south-west, west, north-west.
constexpr std::array<Neighbour, 8> kNeighbours = {{
    {.dx = 0, .dy = -1, .diagonal = false},
    {.dx = 1, .dy = -1, .diagonal = true},
    {.dx = 1, .dy = 0, .diagonal = false},
    {.dx = 1, .dy = 1, .diagonal = true},
    {.dx = 0, .dy = 1, .diagonal = false},
    {.dx = -1, .dy = 1, .diagonal = true},
    {.dx = -1, .dy = 0, .diagonal = false},
    {.dx = -1, .dy = -1, .diagonal = true},
}};

constexpr int kZeroCostReplacement = 2;

}  // namespace

void PathGrid::fill(const TerrainMap& map) {
  for (int y = 0; y < kMapHeight; ++y) {
    for (int x = 0; x < kMapWidth; ++x) {
      const int cost = turnCost(map.tileAt(x, y));
      nodes_[static_cast<std::size_t>(TerrainMap::cellIndex(x, y))].cost = cost == 0 ? kZeroCostReplacement : cost;
    }
  }
}

void PathGrid::reset() {
  for (PathNode& node : nodes_) {
    node.g = node.h = node.f = 0;
    node.parent = -1;
    node.open = node.closed = false;
  }
  openCount_ = 0;
  closedCount_ = 0;
}

void PathGrid::appendOpen(int index) {
  PathNode& node = nodes_[static_cast<std::size_t>(index)];
  node.open = true;
  open_[static_cast<std::size_t>(openCount_)] = index;
  openF_[static_cast<std::size_t>(openCount_)] = node.f;
  openPosition_[static_cast<std::size_t>(index)] = openCount_;
  ++openCount_;
}

int PathGrid::takeBestOpen() {
  const auto first = openF_.begin();
  const auto last = first + openCount_;
  const int best = static_cast<int>(std::min_element(first, last) - first);  // earliest of the smallest
  const int index = open_[static_cast<std::size_t>(best)];
  --openCount_;
  const int moved = open_[static_cast<std::size_t>(openCount_)];
  open_[static_cast<std::size_t>(best)] = moved;
  openF_[static_cast<std::size_t>(best)] = openF_[static_cast<std::size_t>(openCount_)];
  openPosition_[static_cast<std::size_t>(moved)] = best;
  nodes_[static_cast<std::size_t>(index)].open = false;
  return index;
}

void PathGrid::visit(int from, int x, int y, bool diagonal, TilePos goal) {
  const int index = TerrainMap::cellIndex(x, y);
  PathNode& node = nodes_[static_cast<std::size_t>(index)];
  if (node.closed) return;
  const int step = diagonal ? diagonalCost(node.cost) : node.cost;
  const int g = nodes_[static_cast<std::size_t>(from)].g + step;
  if (node.open) {
    if (g >= node.g) return;
    node.parent = from;
    node.g = g;
    node.f = g + node.h;
    openF_[static_cast<std::size_t>(openPosition_[static_cast<std::size_t>(index)])] = node.f;
    return;
  }
  node.parent = from;
  node.g = g;
  node.h = 2 * (std::abs(goal.x - x) + std::abs(goal.y - y));
  node.f = g + node.h;
  appendOpen(index);
}

std::vector<TilePos> PathGrid::findRoute(TilePos start, TilePos goal) {
  std::vector<TilePos> route;
  if (start == goal || !TerrainMap::inside(start.x, start.y) || !TerrainMap::inside(goal.x, goal.y)) return route;
  reset();
  appendOpen(TerrainMap::cellIndex(start.x, start.y));
  const int goalIndex = TerrainMap::cellIndex(goal.x, goal.y);

  while (openCount_ > 0) {
    const int current = takeBestOpen();
    nodes_[static_cast<std::size_t>(current)].closed = true;
    closed_[static_cast<std::size_t>(closedCount_++)] = current;
    const int cx = current % kMapWidth;
    const int cy = current / kMapWidth;
    for (const Neighbour& n : kNeighbours) {
      const int x = cx + n.dx;
      const int y = cy + n.dy;
      if (TerrainMap::inside(x, y)) visit(current, x, y, n.diagonal, goal);
    }
    if (nodes_[static_cast<std::size_t>(goalIndex)].closed) {
      for (int index = goalIndex; index >= 0; index = nodes_[static_cast<std::size_t>(index)].parent) {
        route.push_back({index % kMapWidth, index / kMapWidth});
      }
      std::reverse(route.begin(), route.end());
      return route;
    }
  }
  return route;
}

}  // namespace Kit
