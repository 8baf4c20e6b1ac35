// A* over the tile grid: f = g + h with h = 2 x the Manhattan distance, the
// open list an unordered array (the earliest of equal f wins, removal moves
// the last entry into the gap), neighbours visited clockwise from north.
#include "game/model/path_finding.h"

#include <algorithm>
#include <cstdlib>

namespace Kit {
namespace {

// One of the eight moves the search tries from a tile; diagonal makes visit price the step with
// diagonalCost instead of the tile's plain cost.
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

// A tile whose turn cost is 0 is priced at 2, so every step adds to g.
constexpr int kZeroCostReplacement = 2;

// A heap key packs f above a 12-bit position: f must stay below 2^20. The
// dearest route crosses every tile diagonally onto mountains (24 turns).
static_assert(kTileCount * 24 + 2 * (kMapWidth + kMapHeight) < (1 << 20));

}  // namespace

// Must run before findRoute: reset clears only the search fields, so these costs carry over from
// one search to the next.
void PathGrid::fill(const TerrainMap& map) {
  for (int y = 0; y < kMapHeight; ++y) {
    for (int x = 0; x < kMapWidth; ++x) {
      const int cost = turnCost(map.tileAt(x, y));
      nodes_[static_cast<std::size_t>(TerrainMap::cellIndex(x, y))].cost = cost == 0 ? kZeroCostReplacement : cost;
    }
  }
}

// The heap, open and closed arrays are not cleared, because openCount_ and closedCount_ bound
// every read of them.
void PathGrid::reset() {
  for (PathNode& node : nodes_) {
    node.g = node.h = node.f = 0;
    node.parent = -1;
    node.open = node.closed = false;
  }
  openCount_ = 0;
  closedCount_ = 0;
}

// Moves the hole at `at` toward the root while its parent's key is larger, keeping heapIndex_
// (indexed by the key's low 12 bits, the open-list position) in step. Every caller only lowers a
// key, so sifting up alone keeps the heap ordered. Keys never tie, because no two open entries
// share a position.
void PathGrid::heapSiftUp(int at, std::uint32_t key) {
  while (at > 0) {
    const int parent = (at - 1) / 2;
    const std::uint32_t above = heap_[static_cast<std::size_t>(parent)];
    if (above <= key) break;
    heap_[static_cast<std::size_t>(at)] = above;
    heapIndex_[above & kPositionMask] = at;
    at = parent;
  }
  heap_[static_cast<std::size_t>(at)] = key;
  heapIndex_[key & kPositionMask] = at;
}

// The heap holds exactly openCount_ keys; call before the count changes.
void PathGrid::heapInsert(std::uint32_t key) { heapSiftUp(openCount_, key); }

// Needs openCount_ > 0, and the caller lowers openCount_ afterwards. The last key fills the root's
// place by sifting down from the top.
std::uint32_t PathGrid::heapPopSmallest() {
  const std::uint32_t smallest = heap_[0];
  const int count = openCount_ - 1;
  const std::uint32_t key = heap_[static_cast<std::size_t>(count)];
  int at = 0;
  for (;;) {
    int child = 2 * at + 1;
    if (child >= count) break;
    // Follow the smaller child, so the key put into the hole is never larger than either child.
    if (child + 1 < count && heap_[static_cast<std::size_t>(child + 1)] < heap_[static_cast<std::size_t>(child)]) ++child;
    const std::uint32_t below = heap_[static_cast<std::size_t>(child)];
    if (key <= below) break;
    heap_[static_cast<std::size_t>(at)] = below;
    heapIndex_[below & kPositionMask] = at;
    at = child;
  }
  // With one key left, the heap is empty now and nothing is stored.
  if (count > 0) {
    heap_[static_cast<std::size_t>(at)] = key;
    heapIndex_[key & kPositionMask] = at;
  }
  return smallest;
}

// A new entry goes at the end of the list, so its position is openCount_. heapInsert must run
// before the increment, because it places the key at index openCount_.
void PathGrid::appendOpen(int index) {
  PathNode& node = nodes_[static_cast<std::size_t>(index)];
  node.open = true;
  open_[static_cast<std::size_t>(openCount_)] = index;
  openPosition_[static_cast<std::size_t>(index)] = openCount_;
  heapInsert(openKey(node.f, openCount_));
  ++openCount_;
}

// Open list [A, B, C] with B the best: C moves from position 2 to 1, and its key changes from
// f<<12|2 to f<<12|1. This is smaller, so sifting up from where heapIndex_[2] says C's key sat is
// enough.
int PathGrid::takeBestOpen() {
  const int best = static_cast<int>(heapPopSmallest() & kPositionMask);
  const int index = open_[static_cast<std::size_t>(best)];
  --openCount_;
  if (best != openCount_) {
    // The last entry moves into the gap, which makes it an earlier entry.
    const int moved = open_[static_cast<std::size_t>(openCount_)];
    open_[static_cast<std::size_t>(best)] = moved;
    openPosition_[static_cast<std::size_t>(moved)] = best;
    heapSiftUp(heapIndex_[static_cast<std::size_t>(openCount_)],
               openKey(nodes_[static_cast<std::size_t>(moved)].f, best));
  }
  nodes_[static_cast<std::size_t>(index)].open = false;
  return index;
}

// Closed tiles are never reopened. h is set only when a tile is first reached and stays fixed for
// the search, so a cheaper g lowers f and its key. For example, with cost 3, an orthogonal step
// from g 10 gives g 13; a goal 2 columns and 1 row away gives h 6 and f 19.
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
    const int position = openPosition_[static_cast<std::size_t>(index)];
    heapSiftUp(heapIndex_[static_cast<std::size_t>(position)], openKey(node.f, position));
    return;
  }
  node.parent = from;
  node.g = g;
  node.h = 2 * (std::abs(goal.x - x) + std::abs(goal.y - y));
  node.f = g + node.h;
  appendOpen(index);
}

// The start node keeps g, h and f at 0 from reset and parent -1, which ends the walk back through
// parents.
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
    // The goal is closed only once it has been taken as the best open entry, so its chain of
    // parents is final here.
    if (nodes_[static_cast<std::size_t>(goalIndex)].closed) {
      for (int index = goalIndex; index >= 0; index = nodes_[static_cast<std::size_t>(index)].parent) {
        // Index to tile: the index is y * kMapWidth + x, the same split as cx and cy above.
        route.push_back({index % kMapWidth, index / kMapWidth});
      }
      std::reverse(route.begin(), route.end());
      return route;
    }
  }
  // Reached only when the open list runs dry before the goal is taken.
  return route;
}

}  // namespace Kit
