// Numbers drawn from a digit strip: one cell per digit, most significant
// first, spaced by the cell width plus the spacing, nothing outside the
// cells, and nothing at all without a usable strip.
#include "framework/graphics/digit_strip.h"

#include "framework/graphics/dd_image.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/memory_image.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace Kit {
namespace {

constexpr uint32_t kBlack = 0xFF000000u;
constexpr int kCellWidth = 2;
constexpr int kCellHeight = 3;

// Red of digit d's cell: 10 * d + 5, so every digit (0 too) differs from black.
uint32_t DigitColor(int digit) { return kBlack | (static_cast<uint32_t>(10 * digit + 5) << 16); }

MemoryImage DigitStrip(int cellWidth) {
  const int width = 10 * cellWidth;
  std::vector<uint32_t> pixels;
  for (int y = 0; y < kCellHeight; ++y) {
    for (int x = 0; x < width; ++x) pixels.push_back(DigitColor(x / cellWidth));
  }
  MemoryImage strip;
  strip.SetBits(pixels.data(), width, kCellHeight);
  return strip;
}

int CountChanged(const DDImage& image) {
  int changed = 0;
  for (int y = 0; y < image.GetHeight(); ++y) {
    for (int x = 0; x < image.GetWidth(); ++x) changed += image.GetPixel(x, y) != kBlack;
  }
  return changed;
}

struct NumberCase {
  int number;
  int spacing;
  std::string shown;  // the digits expected, written out by hand
};

TEST(DigitStrip, DrawsOneCellPerDigitAndNothingElse) {
  const NumberCase cases[] = {
      {.number = 307, .spacing = 1, .shown = "307"},
      {.number = 0, .spacing = 0, .shown = "0"},
      {.number = 9, .spacing = 4, .shown = "9"},
      {.number = 1000, .spacing = 0, .shown = "1000"},
      {.number = -45, .spacing = 2, .shown = "45"},
      {.number = INT_MAX, .spacing = 1, .shown = "2147483647"},
      {.number = INT_MIN, .spacing = 1, .shown = "2147483648"},
  };
  MemoryImage strip = DigitStrip(kCellWidth);
  constexpr int kX = 3;
  constexpr int kY = 4;
  for (const NumberCase& c : cases) {
    SCOPED_TRACE(c.number);
    DDImage back(40, 10);
    Graphics g(&back);
    DrawNumberFromStrip(g, c.number, kX, kY, &strip, c.spacing);

    const int step = kCellWidth + c.spacing;
    for (std::size_t i = 0; i < c.shown.size(); ++i) {
      const int cellX = kX + static_cast<int>(i) * step;
      for (int dy = 0; dy < kCellHeight; ++dy) {
        for (int dx = 0; dx < kCellWidth; ++dx) {
          EXPECT_EQ(back.GetPixel(cellX + dx, kY + dy), DigitColor(c.shown[i] - '0')) << "digit " << i;
        }
      }
      if (c.spacing > 0) {
        EXPECT_EQ(back.GetPixel(cellX + kCellWidth, kY), kBlack) << "gap after " << i;
      }
    }
    // Only the cells themselves changed: no neighbouring digit bled in.
    EXPECT_EQ(CountChanged(back), static_cast<int>(c.shown.size()) * kCellWidth * kCellHeight);
  }
}

TEST(DigitStrip, FollowsTheOriginAndKeepsTheCallersClip) {
  MemoryImage strip = DigitStrip(kCellWidth);
  DDImage back(20, 10);
  Graphics g(&back);
  g.Translate(5, 2);
  g.IntersectClip(0, 0, 3, 10);  // the first digit and half of the second
  DrawNumberFromStrip(g, 42, 0, 1, &strip, 0);
  EXPECT_EQ(back.GetPixel(5, 3), DigitColor(4));
  EXPECT_EQ(back.GetPixel(6, 5), DigitColor(4));
  EXPECT_EQ(back.GetPixel(7, 3), DigitColor(2));
  EXPECT_EQ(back.GetPixel(8, 3), kBlack);  // outside the caller's clip
  EXPECT_EQ(CountChanged(back), 3 * kCellHeight);
  // The caller's context is as it was.
  EXPECT_EQ(g.GetClipRect(), Rect(5, 2, 3, 8));
}

TEST(DigitStrip, NoStripOrOneTooNarrowDrawsNothing) {
  DDImage back(20, 10);
  Graphics g(&back);
  DrawNumberFromStrip(g, 123, 0, 0, nullptr, 1);
  MemoryImage narrow;
  const std::vector<uint32_t> nine(9 * kCellHeight, DigitColor(3));
  narrow.SetBits(nine.data(), 9, kCellHeight);  // a cell would be 0 pixels wide
  DrawNumberFromStrip(g, 123, 0, 0, &narrow, 1);
  EXPECT_EQ(CountChanged(back), 0);
}

}  // namespace
}  // namespace Kit
