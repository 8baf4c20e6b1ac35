// Deterministic hashing and smooth value noise shared by the art families, so
// every build draws the same grain and textures can be made to tile.
#pragma once

#include <cstdint>

namespace GameData {

// Mixes integer lattice coordinates and a seed into 32 well-spread bits.
std::uint32_t Hash(int x, int y, std::uint32_t seed);
// The same hash as a value uniform in [0, 1), and in [-1, 1).
double Hash01(int x, int y, std::uint32_t seed);
double HashSigned(int x, int y, std::uint32_t seed);
// A seed for a separate purpose (an octave, a layer) derived from `seed`.
std::uint32_t SubSeed(std::uint32_t seed, std::uint32_t salt);

// Non-negative remainder; a period of zero or less leaves the value alone.
int Wrap(int value, int period);
// The ease 3t^2 - 2t^3 on [0, 1], and that ease between two edges, clamped.
double Fade(double t);
double SmoothStep(double edge0, double edge1, double x);

// Smooth value noise in [0, 1) on a unit lattice. Periods above zero make it
// repeat after that many lattice cells along x and along y.
double ValueNoise(double x, double y, std::uint32_t seed, int periodX = 0, int periodY = 0);

// Octaves of ValueNoise, each twice as fine and half as strong, in [0, 1):
// on a unit lattice...
double Fractal(double x, double y, std::uint32_t seed, int octaves);
// ...or with the coarsest features `sizeX` by `sizeY` pixels. A `period`
// above zero makes it repeat every `period` pixels both ways, so it tiles;
// each octave then gets a whole number of cells per period.
double Fractal(double x, double y, double sizeX, double sizeY, std::uint32_t seed, int octaves, int period = 0);

}  // namespace GameData
