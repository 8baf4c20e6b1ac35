// Hash and tileable noise for the terrain family.
#include "tools/game_data/terrain_noise.h"

#include <algorithm>
#include <cmath>

namespace GameData::Terrain {

namespace {

double Fade(double t) { return t * t * (3.0 - 2.0 * t); }

}  // namespace

std::uint32_t Hash(int x, int y, std::uint32_t seed) {
  std::uint32_t h = seed * 0x9E3779B9u;
  h ^= static_cast<std::uint32_t>(x) * 0x85EBCA6Bu;
  h = (h << 13) | (h >> 19);
  h ^= static_cast<std::uint32_t>(y) * 0xC2B2AE35u;
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  return h;
}

double Hash01(int x, int y, std::uint32_t seed) { return (Hash(x, y, seed) >> 8) / 16777216.0; }

double HashSigned(int x, int y, std::uint32_t seed) { return Hash01(x, y, seed) * 2.0 - 1.0; }

std::uint32_t SubSeed(std::uint32_t seed, std::uint32_t salt) { return Hash(static_cast<int>(salt), 7919, seed); }

int Wrap(int value, int period) {
  const int r = value % period;
  return r < 0 ? r + period : r;
}

double TileNoise(double x, double y, int cell, int period, std::uint32_t seed) {
  const int n = std::max(1, period / cell);
  const double fx = x / cell, fy = y / cell;
  const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
  const double tx = Fade(fx - ix), ty = Fade(fy - iy);
  auto at = [&](int i, int j) { return HashSigned(Wrap(i, n), Wrap(j, n), seed); };
  const double top = at(ix, iy) + (at(ix + 1, iy) - at(ix, iy)) * tx;
  const double bottom = at(ix, iy + 1) + (at(ix + 1, iy + 1) - at(ix, iy + 1)) * tx;
  return top + (bottom - top) * ty;
}

double TileFbm(double x, double y, int period, std::uint32_t seed, int firstCell, int octaves) {
  double sum = 0.0, weight = 1.0, total = 0.0;
  int cell = firstCell;
  for (int o = 0; o < octaves && cell >= 1; ++o) {
    sum += weight * TileNoise(x, y, cell, period, SubSeed(seed, static_cast<std::uint32_t>(o)));
    total += weight;
    weight *= 0.5;
    cell /= 2;
  }
  return sum / total;
}

double LineNoise(double t, int cell, int period, std::uint32_t seed) {
  const int n = std::max(1, period / cell);
  const double f = t / cell;
  const int i = static_cast<int>(std::floor(f));
  const double a = HashSigned(Wrap(i, n), 0, seed), b = HashSigned(Wrap(i + 1, n), 0, seed);
  return a + (b - a) * Fade(f - i);
}

double LineFbm(double t, int period, std::uint32_t seed, int firstCell, int octaves) {
  double sum = 0.0, weight = 1.0, total = 0.0;
  int cell = firstCell;
  for (int o = 0; o < octaves && cell >= 1; ++o) {
    sum += weight * LineNoise(t, cell, period, SubSeed(seed, static_cast<std::uint32_t>(o)));
    total += weight;
    weight *= 0.5;
    cell /= 2;
  }
  return sum / total;
}

double SmoothStep(double edge0, double edge1, double x) {
  const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
  return t * t * (3.0 - 2.0 * t);
}

}  // namespace GameData::Terrain
