// Reading a drawn menu back: how many pixels of a colour a rectangle holds,
// and how far text of a colour reaches across it. Text is drawn with smooth
// edges and its colour is applied with a little rounding, so a pixel counts
// when every channel lies within a tolerance of the colour: wide enough for
// the glyphs' nearly solid pixels, far narrower than the distance between
// the menu colours.
#pragma once

#include <algorithm>
#include <cstdint>

#include "framework/graphics/color.h"
#include "framework/graphics/memory_image.h"
#include "framework/graphics/rect.h"
#include "tests/game/screens/screen_test_pixels.h"

namespace Kit::testing {

inline constexpr int kColourTolerance = 24;

inline bool NearMenuRgb(std::uint32_t pixel, const Color& color) {
  return NearRgb(Color(pixel), color, kColourTolerance);
}

inline int CountMenuColour(const MemoryImage& image, const Rect& rect, const Color& color) {
  return CountColour(image, rect, color, kColourTolerance);
}

// Columns from the leftmost to the rightmost pixel of the colour in the
// rectangle (0 when there is none).
inline int ColourSpan(const MemoryImage& image, const Rect& rect, const Color& color) {
  int first = -1, last = -1;
  for (int x = std::max(rect.mX, 0); x < std::min(rect.Right(), image.GetWidth()); ++x)
    for (int y = std::max(rect.mY, 0); y < std::min(rect.Bottom(), image.GetHeight()); ++y)
      if (NearMenuRgb(image.GetPixel(x, y), color)) {
        if (first < 0) first = x;
        last = x;
        break;
      }
  return first < 0 ? 0 : last - first + 1;
}

}  // namespace Kit::testing
