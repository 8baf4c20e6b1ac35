// Run-table encoding shared by the alpha and additive run tables.
#include "framework/graphics/run_table.h"

#include <algorithm>

namespace Kit::RunTable {

std::vector<uint8_t> Encode(std::span<const uint8_t> classes, int width, int height) {
  std::vector<uint8_t> runs(classes.size());
  for (int y = 0; y < height; ++y) {
    const size_t row = static_cast<size_t>(y) * static_cast<size_t>(width);
    // Right to left, so each pixel knows how much of its run is still ahead.
    int remaining = 0;
    for (int x = width - 1; x >= 0; --x) {
      const bool continues = x + 1 < width && classes[row + x] == classes[row + x + 1];
      remaining = continues ? remaining + 1 : 1;
      runs[row + x] = static_cast<uint8_t>(std::min(remaining, 255));
    }
  }
  return runs;
}

}  // namespace Kit::RunTable
