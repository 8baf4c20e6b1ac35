// How well a button's label stands out from the plate under it: the plate's
// mean colour where the label lies, read from the same screen drawn once
// with the label and once with its text blanked, and the contrast ratio of
// two sRGB colours as readability guidelines define it.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "framework/graphics/color.h"
#include "framework/graphics/image_loader.h"
#include "framework/graphics/memory_image.h"
#include "framework/graphics/rect.h"
#include "tests/game/screens/screen_test_pixels.h"

namespace Kit::testing {

// Relative luminance (0..1) of an sRGB colour.
inline double RelativeLuminance(double r, double g, double b) {
  const auto linear = [](double channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

struct MeanColour {
  double r = 0, g = 0, b = 0;
  long pixels = 0;
  double Luminance() const { return RelativeLuminance(r, g, b); }
};

inline double RelativeLuminance(const Color& c) { return RelativeLuminance(c.mRed, c.mGreen, c.mBlue); }

// From 1 (no contrast) to 21 (black on white).
inline double ContrastRatio(double luminanceA, double luminanceB) {
  return (std::max(luminanceA, luminanceB) + 0.05) / (std::min(luminanceA, luminanceB) + 0.05);
}

inline double ContrastRatio(const Color& label, const MeanColour& plate) {
  return ContrastRatio(RelativeLuminance(label), plate.Luminance());
}

// The mean colour of `frame` over the pixels of `area` that `counts` keeps.
template <class Keep>
MeanColour MeanWhere(const MemoryImage& frame, const Rect& area, Keep counts) {
  MeanColour mean;
  for (int y = area.mY; y < area.Bottom(); ++y)
    for (int x = area.mX; x < area.Right(); ++x) {
      if (!counts(x, y)) continue;
      const Color c = PixelAt(frame, x, y);
      mean.r += c.mRed;
      mean.g += c.mGreen;
      mean.b += c.mBlue;
      ++mean.pixels;
    }
  if (mean.pixels > 0) {
    mean.r /= static_cast<double>(mean.pixels);
    mean.g /= static_cast<double>(mean.pixels);
    mean.b /= static_cast<double>(mean.pixels);
  }
  return mean;
}

// The blank frame's mean colour over the pixels of `area` where the labelled
// frame differs from it: the plate right under the label's glyphs.
inline MeanColour PlateUnderLabel(const MemoryImage& labelled, const MemoryImage& blank, const Rect& area) {
  return MeanWhere(blank, area,
                   [&](int x, int y) { return !SameRgb(PixelAt(labelled, x, y), PixelAt(blank, x, y)); });
}

// The mean colour of the whole area.
inline MeanColour MeanOver(const MemoryImage& frame, const Rect& area) {
  return MeanWhere(frame, area, [](int, int) { return true; });
}

// Mean absolute difference of the three channels (0..255).
inline double ColourDistance(const MeanColour& a, const MeanColour& b) {
  return (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b)) / 3.0;
}

// Writes a frame for a look when OXTREKKA_LOOK_PNG_DIR names a folder; does
// nothing otherwise.
inline void SaveLookFrame(const std::string& name, MemoryImage& frame) {
  const char* folder = std::getenv("OXTREKKA_LOOK_PNG_DIR");
  if (folder != nullptr) WritePng(std::string(folder) + "/" + name + ".png", frame);
}

}  // namespace Kit::testing
