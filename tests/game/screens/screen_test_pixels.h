// Pixel questions the screens' tests ask of a drawn frame.
#pragma once

#include <algorithm>
#include <cstdint>

#include "framework/graphics/color.h"
#include "framework/graphics/memory_image.h"
#include "framework/graphics/rect.h"

namespace Kit::testing {

inline Color PixelAt(const MemoryImage& image, int x, int y) { return Color(image.GetPixel(x, y)); }

inline bool SameRgb(const Color& a, const Color& b) {
  return a.mRed == b.mRed && a.mGreen == b.mGreen && a.mBlue == b.mBlue;
}

// Text blending may round a channel down by one or two.
inline bool NearRgb(const Color& a, const Color& b, int tolerance = 2) {
  const auto near = [tolerance](int x, int y) { return x - y <= tolerance && y - x <= tolerance; };
  return near(a.mRed, b.mRed) && near(a.mGreen, b.mGreen) && near(a.mBlue, b.mBlue);
}

// True when every opaque pixel of the strip's cell is in the frame with its
// top-left at (x, y).
inline bool ShowsCell(const MemoryImage& frame, const MemoryImage& strip, int cell, int x, int y) {
  const Rect source = strip.GetCellRect(cell);
  for (int dy = 0; dy < source.mHeight; ++dy)
    for (int dx = 0; dx < source.mWidth; ++dx) {
      const std::uint32_t want = strip.GetPixel(source.mX + dx, source.mY + dy);
      if ((want >> 24) != 0xFF) continue;
      if (!SameRgb(PixelAt(frame, x + dx, y + dy), Color(want))) return false;
    }
  return true;
}

// Pixels of this colour (alpha aside, within the tolerance) in the area, the
// part of it outside the image counting as none.
inline int CountColour(const MemoryImage& frame, const Rect& area, const Color& colour, int tolerance = 2) {
  int n = 0;
  const int right = std::min(area.Right(), frame.GetWidth());
  const int bottom = std::min(area.Bottom(), frame.GetHeight());
  for (int y = std::max(area.mY, 0); y < bottom; ++y)
    for (int x = std::max(area.mX, 0); x < right; ++x)
      if (NearRgb(PixelAt(frame, x, y), colour, tolerance)) ++n;
  return n;
}

// The mean of red + green + blue over the area: how light it is.
inline double Lightness(const MemoryImage& frame, const Rect& area) {
  double sum = 0;
  for (int y = area.mY; y < area.Bottom(); ++y)
    for (int x = area.mX; x < area.Right(); ++x) {
      const Color c = PixelAt(frame, x, y);
      sum += c.mRed + c.mGreen + c.mBlue;
    }
  return sum / (static_cast<double>(area.mWidth) * area.mHeight);
}

}  // namespace Kit::testing
