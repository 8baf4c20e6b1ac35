// Measurements on generated pictures shared by the art tests: pixel access,
// cells of a strip, colour distance, luminance and the visible content's box.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "tools/game_data/art_families.h"
#include "tools/game_data/image_catalog.h"
#include "tools/game_data/picture.h"

namespace GameData::Measure {

inline Rgba PixelAt(const Picture& pic, int x, int y) {
  return Unpack(
      pic.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(pic.width) + static_cast<std::size_t>(x)]);
}

// Mean absolute difference of the three colour channels (0..255).
inline double ColourDistance(Rgba a, Rgba b) {
  return (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b)) / 3.0;
}

// Relative luminance (0..1) of an sRGB colour, as contrast ratios use it.
inline double RelativeLuminance(double r, double g, double b) {
  const auto linear = [](double channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

inline double ContrastRatio(double luminanceA, double luminanceB) {
  return (std::max(luminanceA, luminanceB) + 0.05) / (std::min(luminanceA, luminanceB) + 0.05);
}

// Cell `index` of a catalog picture, counted row by row as the game indexes it.
inline Picture CellOf(const Picture& strip, const ImageEntry& entry, int index) {
  return Crop(strip, (index % entry.cols) * entry.cellWidth, (index / entry.cols) * entry.cellHeight, entry.cellWidth,
              entry.cellHeight);
}

// The box around pixels at least `minAlpha` opaque; empty when there are none.
struct ContentBox {
  int left = 0, top = 0, right = -1, bottom = -1;  // inclusive
  long pixels = 0;
  bool Empty() const { return pixels == 0; }
  double CentreX() const { return (left + right + 1) / 2.0; }
  double CentreY() const { return (top + bottom + 1) / 2.0; }
};

inline ContentBox VisibleContent(const Picture& pic, int minAlpha = 32) {
  ContentBox box{pic.width, pic.height, -1, -1, 0};
  for (int y = 0; y < pic.height; ++y) {
    for (int x = 0; x < pic.width; ++x) {
      if (PixelAt(pic, x, y).a < minAlpha) continue;
      box.left = std::min(box.left, x);
      box.top = std::min(box.top, y);
      box.right = std::max(box.right, x);
      box.bottom = std::max(box.bottom, y);
      ++box.pixels;
    }
  }
  return box;
}

// A family's pictures by catalog identifier; a missing one fails the test
// and yields an empty picture so the caller's size checks fail loudly too.
inline const Picture& Find(const ArtOutput& art, const std::string& id) {
  static const Picture kNone;
  const auto found = art.find(id);
  EXPECT_NE(found, art.end()) << id << " was not drawn";
  return found == art.end() ? kNone : found->second;
}

// One art family drawn once per test suite, its pictures looked up by id.
template <ArtOutput (*Make)(const ArtSources&)>
class FamilyArt : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { sArt = Make({.assets = OXTREKKA_ASSETS_DIR}); }
  static const Picture& Get(const std::string& id) { return Find(sArt, id); }
  inline static ArtOutput sArt;
};

// Luminance on the 0..255 scale, for brightness checks.
inline double Luminance(Rgba c) { return 0.3 * c.r + 0.59 * c.g + 0.11 * c.b; }

inline const ImageEntry& EntryOf(const std::string& id) {
  const ImageEntry* entry = FindImage(id);
  if (entry == nullptr) throw std::runtime_error(id + " is not in the image catalog");
  return *entry;
}

}  // namespace GameData::Measure
