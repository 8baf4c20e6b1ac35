#include "game/model/path_finding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "game/model/map_generation.h"

namespace Kit {
namespace {

class PathFindingTest : public ::testing::Test {
 protected:
  PathFindingTest() { grid->fill(*map); }  // all plains

  void setTile(int x, int y, int tile) { map->cell(x, y).tile = tile; }
  std::vector<TilePos> route(TilePos from, TilePos to) {
    grid->fill(*map);
    return grid->findRoute(from, to);
  }

  std::unique_ptr<TerrainMap> map = std::make_unique<TerrainMap>();
  std::unique_ptr<PathGrid> grid = std::make_unique<PathGrid>();
};

TEST_F(PathFindingTest, NoRouteToItselfOrOffTheMap) {
  EXPECT_TRUE(route({5, 5}, {5, 5}).empty());
  EXPECT_TRUE(route({5, 5}, {96, 5}).empty());
  EXPECT_TRUE(route({-1, 5}, {5, 5}).empty());
  EXPECT_TRUE(route({5, 5}, {5, 30}).empty());
}

// Traced by hand: from (5,5) the first visit opens N f10, NE f9, E f6, SE f5,
// S f6, SW f9, W f10, NW f13; SE (f5) is taken and opens the goal (7,6) with
// g 5 and f 5, which beats E and S (f6). So the diagonal comes first although
// east-then-south-east costs the same.
TEST_F(PathFindingTest, HandTracedPlainsRoute) {
  const std::vector<TilePos> expected = {{5, 5}, {6, 6}, {7, 6}};
  EXPECT_EQ(route({5, 5}, {7, 6}), expected);
  EXPECT_EQ(grid->node(7, 6).g, 5);
  EXPECT_EQ(grid->node(6, 6).f, 5);
  EXPECT_EQ(grid->node(6, 5).f, 6);
  EXPECT_EQ(grid->node(4, 4).h, 2 * (3 + 2));
  EXPECT_EQ(grid->closedCount(), 3);
}

TEST_F(PathFindingTest, DiagonalsAreCheaperThanTwoSteps) {
  const std::vector<TilePos> route5 = route({10, 10}, {15, 15});
  ASSERT_EQ(route5.size(), 6u);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(route5[static_cast<std::size_t>(i)], (TilePos{10 + i, 10 + i}));
}

TEST_F(PathFindingTest, GoesAroundMountainsThroughTheGap) {
  // A mountain wall in column 20, rows 0-29 except a gap at row 25.
  for (int y = 0; y < kMapHeight; ++y) {
    if (y != 25) setTile(20, y, 80);
  }
  const std::vector<TilePos> path = route({18, 22}, {22, 22});
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(path.front(), (TilePos{18, 22}));
  EXPECT_EQ(path.back(), (TilePos{22, 22}));
  bool throughGap = false;
  for (std::size_t i = 0; i < path.size(); ++i) {
    const TilePos tile = path[i];
    EXPECT_NE(turnCost(map->tileAt(tile.x, tile.y)), 16) << tile.x << "," << tile.y;
    throughGap = throughGap || tile == TilePos{20, 25};
    if (i > 0) {
      EXPECT_LE(std::abs(tile.x - path[i - 1].x), 1);
      EXPECT_LE(std::abs(tile.y - path[i - 1].y), 1);
    }
  }
  EXPECT_TRUE(throughGap);
}

TEST_F(PathFindingTest, TownTilesCostTwoInTheGrid) {
  setTile(30, 10, 128);
  setTile(31, 10, 97);
  grid->fill(*map);
  EXPECT_EQ(grid->node(30, 10).cost, 2);
  EXPECT_EQ(grid->node(31, 10).cost, 12);
  EXPECT_EQ(grid->node(0, 0).cost, 2);
}

TEST_F(PathFindingTest, ReachesAcrossTheWholeMap) {
  const std::vector<TilePos> path = route({95, 29}, {0, 0});
  ASSERT_EQ(path.size(), 96u);  // 29 diagonal steps, then 66 west
  EXPECT_EQ(path.back(), (TilePos{0, 0}));
}


// The search written the plain way, as the rules state it: an unordered open
// array scanned for the smallest f (earliest entry on ties), removal by
// moving the last entry into the gap. The grid must choose the same route.
std::vector<TilePos> referenceRoute(const TerrainMap& map, TilePos start, TilePos goal) {
  struct Node {
    int cost = 0, g = 0, h = 0, f = 0, parent = -1;
    bool open = false, closed = false;
  };
  std::vector<Node> nodes(kTileCount);
  for (int i = 0; i < kTileCount; ++i) {
    const int cost = turnCost(map.cells[static_cast<std::size_t>(i)].tile);
    nodes[static_cast<std::size_t>(i)].cost = cost == 0 ? 2 : cost;
  }
  std::vector<int> open = {start.y * kMapWidth + start.x};
  const int dx[] = {0, 1, 1, 1, 0, -1, -1, -1};
  const int dy[] = {-1, -1, 0, 1, 1, 1, 0, -1};
  const int goalIndex = goal.y * kMapWidth + goal.x;
  while (!open.empty()) {
    std::size_t best = 0;
    for (std::size_t i = 1; i < open.size(); ++i) {
      if (nodes[static_cast<std::size_t>(open[i])].f < nodes[static_cast<std::size_t>(open[best])].f) best = i;
    }
    const int current = open[best];
    open[best] = open.back();
    open.pop_back();
    nodes[static_cast<std::size_t>(current)].closed = true;
    for (int n = 0; n < 8; ++n) {
      const int x = current % kMapWidth + dx[n], y = current / kMapWidth + dy[n];
      if (!TerrainMap::inside(x, y)) continue;
      Node& node = nodes[static_cast<std::size_t>(y * kMapWidth + x)];
      if (node.closed) continue;
      const int step = (n % 2 == 1) ? node.cost * 3 / 2 : node.cost;
      const int g = nodes[static_cast<std::size_t>(current)].g + step;
      if (node.open) {
        if (g < node.g) {
          node.parent = current;
          node.g = g;
          node.f = g + node.h;
        }
        continue;
      }
      node.parent = current;
      node.g = g;
      node.h = 2 * (std::abs(goal.x - x) + std::abs(goal.y - y));
      node.f = g + node.h;
      node.open = true;
      open.push_back(y * kMapWidth + x);
    }
    if (nodes[static_cast<std::size_t>(goalIndex)].closed) {
      std::vector<TilePos> route;
      for (int i = goalIndex; i >= 0; i = nodes[static_cast<std::size_t>(i)].parent) {
        route.push_back({i % kMapWidth, i / kMapWidth});
      }
      return {route.rbegin(), route.rend()};
    }
  }
  return {};
}

TEST(PathGrid, ChoosesTheSameRoutesAsThePlainOpenList) {
  auto grid = std::make_unique<PathGrid>();
  for (std::uint32_t seed = 1; seed <= 6; ++seed) {
    auto map = std::make_unique<TerrainMap>();
    MainRandom main;
    main.seed(seed);
    AuxRandom aux;
    generateTerrainMap(*map, static_cast<Difficulty>(seed % 3), main, aux);
    grid->fill(*map);
    MainRandom picks;
    picks.seed(seed + 100);
    for (int i = 0; i < 150; ++i) {
      const TilePos from{randBelow(picks, kMapWidth), randBelow(picks, kMapHeight)};
      // Mostly within the selector's reach, sometimes across the map.
      const bool far = i % 10 == 0;
      const TilePos to = far ? TilePos{randBelow(picks, kMapWidth), randBelow(picks, kMapHeight)}
                             : TilePos{std::clamp(from.x + randRange(picks, -9, 10), 0, kMapWidth - 1),
                                       std::clamp(from.y + randRange(picks, -9, 9), 0, kMapHeight - 1)};
      if (from == to) continue;
      ASSERT_EQ(grid->findRoute(from, to), referenceRoute(*map, from, to))
          << "seed " << seed << " from " << from.x << "," << from.y << " to " << to.x << "," << to.y;
    }
  }
}

}  // namespace
}  // namespace Kit
