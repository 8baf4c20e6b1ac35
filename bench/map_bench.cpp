// Times building a journey's map and the route search the map view runs on
// every mouse move. Targets: a map in under 1 ms, the longest route the
// selector allows in under 100 us.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "bench/figure_report.h"
#include "game/model/map_generation.h"
#include "game/model/path_finding.h"

namespace {

using namespace Kit;

std::unique_ptr<TerrainMap> makeMap(Difficulty level, std::uint32_t seed) {
  auto map = std::make_unique<TerrainMap>();
  MainRandom main;
  main.seed(seed);
  AuxRandom aux;
  generateTerrainMap(*map, level, main, aux);
  return map;
}

void BM_BuildMap(benchmark::State& state) {
  auto map = std::make_unique<TerrainMap>();
  MainRandom main;
  AuxRandom aux;
  std::uint32_t seed = 1;
  for (auto _ : state) {
    main.seed(seed++);
    generateTerrainMap(*map, static_cast<Difficulty>(seed % 3), main, aux);
    benchmark::DoNotOptimize(map->cells.data());
  }
}
BENCHMARK(BM_BuildMap);

struct SearchCase {
  TilePos from, to;
};

// The costliest search the selector allows on a Hard map: every wagon tile
// against the four corners of the selector's reach, judged by nodes closed.
SearchCase hardestSelectorSearch(PathGrid& grid) {
  SearchCase hardest{};
  int most = -1;
  for (int y = 0; y < kMapHeight; ++y) {
    for (int x = 0; x < kMapWidth; ++x) {
      const TilePos corners[] = {{x - 9, y - 9}, {x + 10, y - 9}, {x - 9, y + 9}, {x + 10, y + 9}};
      for (TilePos corner : corners) {
        corner = {std::clamp(corner.x, 0, kMapWidth - 1), std::clamp(corner.y, 0, kMapHeight - 1)};
        grid.findRoute({x, y}, corner);
        if (grid.closedCount() > most) {
          most = grid.closedCount();
          hardest = {{x, y}, corner};
        }
      }
    }
  }
  return hardest;
}

void BM_RouteLongest(benchmark::State& state) {
  const auto map = makeMap(Difficulty::Hard, 1700000000);
  auto grid = std::make_unique<PathGrid>();
  grid->fill(*map);
  const SearchCase search = hardestSelectorSearch(*grid);
  for (auto _ : state) benchmark::DoNotOptimize(grid->findRoute(search.from, search.to));
  state.counters["closed"] = grid->closedCount();
}
BENCHMARK(BM_RouteLongest)->Unit(benchmark::kMicrosecond);

void BM_RouteAcrossMap(benchmark::State& state) {
  const auto map = makeMap(Difficulty::Hard, 1700000000);
  auto grid = std::make_unique<PathGrid>();
  grid->fill(*map);
  for (auto _ : state) benchmark::DoNotOptimize(grid->findRoute({95, 15}, {0, 15}));
  state.counters["closed"] = grid->closedCount();
}
BENCHMARK(BM_RouteAcrossMap)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::runWithFigures(argc, argv, [](const bench::TimeCollector& times) {
    bench::printFigure("map_build_us", times.ns("BM_BuildMap") / 1000.0, "us");
    bench::printFigure("route_longest_us", times.ns("BM_RouteLongest") / 1000.0, "us");
  });
}
