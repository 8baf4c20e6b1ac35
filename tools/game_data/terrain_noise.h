// Tileable noise for the map terrain on the shared hash and value noise:
// every texture wraps with the tile period, so neighbouring tiles meet
// seamlessly.
#pragma once

#include <cstdint>

#include "tools/game_data/noise.h"

namespace GameData::Terrain {

inline constexpr int kTile = 32;  // side of a map tile in pixels

// Smoothed value noise in [-1, 1] on a lattice of `cell` pixels that repeats
// every `period` pixels (period a multiple of cell).
double TileNoise(double x, double y, int cell, int period, std::uint32_t seed);
// Octaves of TileNoise from `firstCell` halving down to one pixel; roughly [-1, 1].
double TileFbm(double x, double y, int period, std::uint32_t seed, int firstCell, int octaves);
// One-dimensional versions for wobbling edges.
double LineNoise(double t, int cell, int period, std::uint32_t seed);
double LineFbm(double t, int period, std::uint32_t seed, int firstCell, int octaves);

}  // namespace GameData::Terrain
