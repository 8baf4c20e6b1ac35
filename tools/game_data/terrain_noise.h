// Deterministic hash and tileable value noise for the map terrain: every
// texture wraps with the tile period, so neighbouring tiles meet seamlessly.
#pragma once

#include <cstdint>

namespace GameData::Terrain {

inline constexpr int kTile = 32;  // side of a map tile in pixels

std::uint32_t Hash(int x, int y, std::uint32_t seed);
// Uniform in [0, 1) and in [-1, 1) for a lattice point.
double Hash01(int x, int y, std::uint32_t seed);
double HashSigned(int x, int y, std::uint32_t seed);
// Mixes two seeds into a new one (for per-purpose sub-seeds).
std::uint32_t SubSeed(std::uint32_t seed, std::uint32_t salt);

// Non-negative remainder.
int Wrap(int value, int period);

// Smoothed value noise in [-1, 1] on a lattice of `cell` pixels that repeats
// every `period` pixels (period a multiple of cell).
double TileNoise(double x, double y, int cell, int period, std::uint32_t seed);
// Octaves of TileNoise from `firstCell` halving down; roughly [-1, 1].
double TileFbm(double x, double y, int period, std::uint32_t seed, int firstCell, int octaves);
// One-dimensional version for wobbling edges.
double LineNoise(double t, int cell, int period, std::uint32_t seed);
double LineFbm(double t, int period, std::uint32_t seed, int firstCell, int octaves);

double SmoothStep(double edge0, double edge1, double x);

}  // namespace GameData::Terrain
