// Run tables: one byte per pixel telling how many pixels, counting itself,
// remain in its row's run of pixels of the same class (at most 255).
// Blitters use them to skip or copy whole runs instead of testing pixels.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Kit::RunTable {

enum AlphaClass : uint8_t { Transparent = 0, Opaque = 1, Partial = 2 };

constexpr uint8_t AlphaClassOf(uint32_t pixel) {
  const uint32_t a = pixel >> 24;
  return a == 0 ? Transparent : (a == 255 ? Opaque : Partial);
}

// Encodes a table from per-pixel classes (width x height, row-major).
std::vector<uint8_t> Encode(std::span<const uint8_t> classes, int width, int height);

}  // namespace Kit::RunTable
