// Small value types the platform layer shares with the layers above it:
// screen rectangles, points, sizes and a view of a 32-bit pixel buffer.
#pragma once

#include <cstdint>

namespace Kit {

struct PlatformPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const PlatformPoint&, const PlatformPoint&) = default;
};

struct PlatformSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const PlatformSize&, const PlatformSize&) = default;
};

// Left ≤ x < left + width, top ≤ y < top + height.
struct PlatformRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool contains(PlatformPoint p) const {
    return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
  }
  friend bool operator==(const PlatformRect&, const PlatformRect&) = default;
};

// A borrowed view of 0xAARRGGBB pixels; pitch counts pixels per row, not bytes.
struct PixelBuffer {
  const std::uint32_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  int pitch = 0;
  bool valid() const { return pixels != nullptr && width > 0 && height > 0 && pitch >= width; }
};

}  // namespace Kit
