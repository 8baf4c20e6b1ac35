// Tileable noise for the terrain family, on the shared value noise.
#include "tools/game_data/terrain_noise.h"

#include <algorithm>

namespace GameData::Terrain {

namespace {

// Octaves finer than a pixel only add aliasing, so the halving stops at one.
int UsableOctaves(int firstCell, int octaves) {
  int usable = 0;
  for (int cell = firstCell; usable < octaves && cell >= 1; cell /= 2) ++usable;
  return usable;
}

int CellsPerPeriod(int cell, int period) { return std::max(1, period / cell); }

}  // namespace

double TileNoise(double x, double y, int cell, int period, std::uint32_t seed) {
  const int n = CellsPerPeriod(cell, period);
  return ValueNoise(x / cell, y / cell, seed, n, n) * 2.0 - 1.0;
}

double TileFbm(double x, double y, int period, std::uint32_t seed, int firstCell, int octaves) {
  return Fractal(x, y, firstCell, firstCell, seed, UsableOctaves(firstCell, octaves), period) * 2.0 - 1.0;
}

double LineNoise(double t, int cell, int period, std::uint32_t seed) {
  return ValueNoise(t / cell, 0.0, seed, CellsPerPeriod(cell, period), 0) * 2.0 - 1.0;
}

double LineFbm(double t, int period, std::uint32_t seed, int firstCell, int octaves) {
  return Fractal(t, 0.0, firstCell, firstCell, seed, UsableOctaves(firstCell, octaves), period) * 2.0 - 1.0;
}

}  // namespace GameData::Terrain
