// Hashing and value noise shared by the art families (see noise.h).
#include "tools/game_data/noise.h"

#include <algorithm>
#include <cmath>

namespace GameData {

namespace {

double Lerp(double a, double b, double t) { return a + (b - a) * t; }

}  // namespace

std::uint32_t Hash(int x, int y, std::uint32_t seed) {
  std::uint32_t h = seed * 0x9E3779B9u;
  h ^= static_cast<std::uint32_t>(x) * 0x85EBCA6Bu;
  h = (h << 13) | (h >> 19);
  h ^= static_cast<std::uint32_t>(y) * 0xC2B2AE35u;
  // A full avalanche finaliser: neighbouring lattice points and seeds give
  // unrelated values, so no rows or diagonals show in the grain.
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
  if (period <= 0) return value;
  const int r = value % period;
  return r < 0 ? r + period : r;
}

double Fade(double t) { return t * t * (3.0 - 2.0 * t); }

double SmoothStep(double edge0, double edge1, double x) {
  return Fade(std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0));
}

double ValueNoise(double x, double y, std::uint32_t seed, int periodX, int periodY) {
  const double fx = std::floor(x), fy = std::floor(y);
  const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
  const double tx = Fade(x - fx), ty = Fade(y - fy);
  auto at = [&](int dx, int dy) { return Hash01(Wrap(ix + dx, periodX), Wrap(iy + dy, periodY), seed); };
  const double top = Lerp(at(0, 0), at(1, 0), tx);
  const double bottom = Lerp(at(0, 1), at(1, 1), tx);
  return Lerp(top, bottom, ty);
}

double Fractal(double x, double y, std::uint32_t seed, int octaves) { return Fractal(x, y, 1.0, 1.0, seed, octaves); }

double Fractal(double x, double y, double sizeX, double sizeY, std::uint32_t seed, int octaves, int period) {
  double sum = 0.0, weight = 1.0, total = 0.0, freq = 1.0;
  for (int o = 0; o < octaves; ++o) {
    // A tiling octave needs a whole number of lattice cells per period.
    auto cells = [&](double size) {
      return period > 0 ? std::max(1, static_cast<int>(std::lround(period * freq / size))) : 0;
    };
    const int cellsX = cells(sizeX), cellsY = cells(sizeY);
    const double cellX = period > 0 ? static_cast<double>(period) / cellsX : sizeX / freq;
    const double cellY = period > 0 ? static_cast<double>(period) / cellsY : sizeY / freq;
    // An octave with one cell per period both ways cannot vary; it adds its
    // mean rather than a random offset that would tint the whole tile.
    const bool flat = cellsX == 1 && cellsY == 1;
    const std::uint32_t octaveSeed = SubSeed(seed, static_cast<std::uint32_t>(o));
    sum += weight * (flat ? 0.5 : ValueNoise(x / cellX, y / cellY, octaveSeed, cellsX, cellsY));
    total += weight;
    weight *= 0.5;
    freq *= 2.0;
  }
  return total > 0.0 ? sum / total : 0.5;
}

}  // namespace GameData
