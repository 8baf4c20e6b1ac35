// Stretch blits: nearest sampling, area averaging, clipping and blending of
// the samples by the blit rules.
#include "framework/graphics/dd_image.h"
#include "framework/graphics/memory_image.h"

#include <gtest/gtest.h>

#include <vector>

namespace Kit {
namespace {

std::vector<uint32_t> Pixels(MemoryImage& image) {
  const uint32_t* bits = image.GetBits();
  return {bits, bits + static_cast<size_t>(image.GetWidth()) * image.GetHeight()};
}

MemoryImage Make(int w, int h, const std::vector<uint32_t>& pixels) {
  MemoryImage image;
  image.SetBits(pixels.data(), w, h);
  return image;
}

constexpr uint32_t A = 0xFF0000FFu, B = 0xFF00FF00u, C = 0xFFFF0000u, D = 0xFFFFFFFFu;

TEST(StretchBlit, NearestDoublingRepeatsEachPixel) {
  MemoryImage src = Make(2, 2, {A, B, C, D});
  DDImage dest(4, 4);
  dest.StretchBlt(src, {0, 0, 4, 4}, {0, 0, 2, 2}, {0, 0, 4, 4}, Color::White, DrawModeNormal, true);
  EXPECT_EQ(Pixels(dest), (std::vector<uint32_t>{A, A, B, B, A, A, B, B, C, C, D, D, C, C, D, D}));
}

TEST(StretchBlit, NearestHalvingTakesThePixelUnderEachCentre) {
  // Destination pixel i's centre maps to source (2i + 1) * 4 / 4 = 2i + 1.
  MemoryImage src = Make(4, 1, {A, B, C, D});
  DDImage dest(2, 1);
  dest.StretchBlt(src, {0, 0, 2, 1}, {0, 0, 4, 1}, {0, 0, 2, 1}, Color::White, DrawModeNormal, true);
  EXPECT_EQ(Pixels(dest), (std::vector<uint32_t>{B, D}));
}

TEST(StretchBlit, SmoothHalvingAveragesTheCoveredArea) {
  // (0, 0, 100) and (0, 0, 200) average to (0, 0, 150); alpha-weighted, so
  // an opaque pixel next to a transparent one keeps its colour at half alpha.
  MemoryImage src = Make(4, 1, {0xFF000064u, 0xFF0000C8u, 0xFF804020u, 0x00FFFFFFu});
  MemoryImage dest;
  dest.Create(2, 1);
  dest.StretchBlt(src, {0, 0, 2, 1}, {0, 0, 4, 1}, {0, 0, 2, 1}, Color::White, DrawModeNormal, false);
  // Onto transparent black: the opaque average replaces; the half-alpha
  // (0x80 - see below) sample composites: Na = 127, w = 127*255/127 = 255,
  // c = (c*255 + 0)/256, so 0x80 -> 127, 0x40 -> 63, 0x20 -> 31.
  // Its alpha: (255*1 + 0*1) / 2 = 127.
  EXPECT_EQ(dest.GetPixel(0, 0), 0xFF000096u);
  EXPECT_EQ(dest.GetPixel(1, 0), 0x7F7F3F1Fu);
}

TEST(StretchBlit, SmoothStretchKeepsUniformAreasExact) {
  MemoryImage src = Make(3, 3, std::vector<uint32_t>(9, 0xFF336699u));
  DDImage dest(7, 5);
  dest.StretchBlt(src, {0, 0, 7, 5}, {0, 0, 3, 3}, {0, 0, 7, 5}, Color::White, DrawModeNormal, false);
  for (const uint32_t p : Pixels(dest)) EXPECT_EQ(p, 0xFF336699u);
}

TEST(StretchBlit, OnlyPixelsInsideTheClipChange) {
  MemoryImage src = Make(1, 1, {D});
  DDImage dest(4, 4);
  dest.StretchBlt(src, {0, 0, 4, 4}, {0, 0, 1, 1}, {1, 1, 2, 2}, Color::White, DrawModeNormal, true);
  int white = 0;
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) {
      const bool inside = x >= 1 && x < 3 && y >= 1 && y < 3;
      EXPECT_EQ(dest.GetPixel(x, y), inside ? D : 0xFF000000u) << x << "," << y;
      white += dest.GetPixel(x, y) == D;
    }
  }
  EXPECT_EQ(white, 4);
}

TEST(StretchBlit, SamplesAreBlendedWithColourAndMode) {
  // Tinted with (255, 0, 0, 255): 200*255/256 = 199, composited at a = 255:
  // (199*255 + 0)/256 = 198.  Off-screen destinations are tinted too.
  MemoryImage src = Make(1, 1, {0xFFC8C8C8u});
  MemoryImage dest = Make(2, 1, {0xFF000000u, 0xFF000000u});
  dest.StretchBlt(src, {0, 0, 2, 1}, {0, 0, 1, 1}, {0, 0, 2, 1}, Color(255, 0, 0), DrawModeNormal, true);
  EXPECT_EQ(Pixels(dest), (std::vector<uint32_t>{0xFFC60000u, 0xFFC60000u}));
  // Additive: (200, 200, 200) + (100, 20, 0) saturates red.
  DDImage back(1, 1);
  back.FillRect({0, 0, 1, 1}, Color(100, 20, 0), DrawModeNormal);
  back.StretchBlt(src, {0, 0, 1, 1}, {0, 0, 1, 1}, {0, 0, 1, 1}, Color::White, DrawModeAdditive, false);
  EXPECT_EQ(back.GetPixel(0, 0), 0xFFFFDCC8u);
}

}  // namespace
}  // namespace Kit

namespace Kit {
namespace {

TEST(StretchBlit, PaletteSourcesStretchLikeTheir32BitForm) {
  std::vector<uint32_t> pixels;
  for (int i = 0; i < 30; ++i) pixels.push_back((i % 3 == 0 ? 0x80000000u : 0xFF000000u) | (i * 0x030507u));
  MemoryImage plain = Make(6, 5, pixels);
  MemoryImage palette = Make(6, 5, pixels);
  ASSERT_TRUE(palette.Palettize());
  for (const bool nearest : {true, false}) {
    DDImage a(13, 7), b(13, 7);
    a.StretchBlt(plain, {1, 1, 11, 6}, {1, 0, 5, 5}, {0, 0, 13, 7}, Color::White, DrawModeNormal, nearest);
    b.StretchBlt(palette, {1, 1, 11, 6}, {1, 0, 5, 5}, {0, 0, 13, 7}, Color::White, DrawModeNormal, nearest);
    EXPECT_EQ(Pixels(a), Pixels(b));
  }
}

}  // namespace
}  // namespace Kit
