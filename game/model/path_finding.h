// Route finding over the map for the wagon: A* on the 96 x 30 tile grid with
// the step costs of the journey's map. The search order (open-list order,
// neighbour order, costs and heuristic) is fixed, so equal-cost routes are
// always chosen the same way. Every tile is passable.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/model/terrain_map.h"

namespace Kit {

struct PathNode {
  std::int32_t cost = 2;  // turn cost of stepping onto the tile orthogonally
  std::int32_t g = 0, h = 0, f = 0;
  std::int32_t parent = -1;  // node index, -1 none
  bool open = false, closed = false;
};

class PathGrid {
 public:
  // Costs from the map as built: each tile's turn cost, 2 where it is 0 (towns).
  void fill(const TerrainMap& map);

  // The tiles from start to goal, both included; empty when start equals
  // goal, when either lies outside the map or when the search fails.
  std::vector<TilePos> findRoute(TilePos start, TilePos goal);

  // Nodes closed by the last search (a measure of its work).
  int closedCount() const { return closedCount_; }
  const PathNode& node(int x, int y) const { return nodes_[static_cast<std::size_t>(TerrainMap::cellIndex(x, y))]; }

 private:
  void reset();
  void appendOpen(int index);
  // The open entry with the smallest f; the earliest entry wins ties.
  int takeBestOpen();
  void visit(int from, int x, int y, bool diagonal, TilePos goal);

  // A binary heap over the open list's positions finds the entry the list
  // order would pick (smallest f, then earliest position) without scanning:
  // each key packs f above the position.
  static constexpr int kPositionBits = 12;  // 4096 > kTileCount
  static constexpr std::uint32_t kPositionMask = (1u << kPositionBits) - 1;
  static std::uint32_t openKey(std::int32_t f, int position) {
    return (static_cast<std::uint32_t>(f) << kPositionBits) | static_cast<std::uint32_t>(position);
  }
  void heapInsert(std::uint32_t key);
  void heapSiftUp(int at, std::uint32_t key);
  std::uint32_t heapPopSmallest();

  std::array<PathNode, kTileCount> nodes_{};
  // The open list in storage order.
  std::array<std::int32_t, kTileCount> open_{};
  std::array<std::int32_t, kTileCount> openPosition_{};  // by node index
  int openCount_ = 0;
  std::array<std::uint32_t, kTileCount> heap_{};
  std::array<std::int32_t, kTileCount> heapIndex_{};  // by open-list position
  std::array<std::int32_t, kTileCount> closed_{};
  int closedCount_ = 0;
};

}  // namespace Kit
