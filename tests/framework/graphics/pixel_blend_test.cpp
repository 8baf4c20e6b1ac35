// The blending rules pinned to pixels computed by hand (the arithmetic of
// each case is written beside it).
#include "framework/graphics/pixel_blend.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace Kit {
namespace {

using namespace PixelBlend;

TEST(PixelBlend, FillNormal) {
  // Opaque white under (255, 0, 0, 128): red (255*128 + 255*128)/256 = 255,
  // green and blue 255*128/256 = 127.
  EXPECT_EQ(FillNormal(0xFFFFFFFFu, Color(255, 0, 0, 128)), 0xFFFF7F7Fu);
  // Transparent under (0, 0, 0, 128): Na = 128, w = 128*255/128 = 255, black.
  EXPECT_EQ(FillNormal(0x00FFFFFFu, Color(0, 0, 0, 128)), 0x80000000u);
  // (0, 0, 255, 128) over (100, 200, 50, alpha 128): Na = 128 + 127*128/255
  // = 191, w = 128*255/191 = 170, keep 86; R 100*86/256 = 33, G 200*86/256
  // = 67, B (255*170 + 50*86)/256 = 186.
  EXPECT_EQ(FillNormal(0x8064C832u, Color(0, 0, 255, 128)), Pack(191, 33, 67, 186));
  // Opaque colours replace, alpha 0 leaves the pixel alone.
  EXPECT_EQ(FillNormal(0x12345678u, Color(1, 2, 3, 255)), 0xFF010203u);
  EXPECT_EQ(FillNormal(0x12345678u, Color(1, 2, 3, 0)), 0x12345678u);
}

TEST(PixelBlend, FillAdditiveAddsColourTimesAlphaAndKeepsAlpha) {
  // (100, 50, 200, 128) adds 100*128/255 = 50, 50*128/255 = 25,
  // 200*128/255 = 100 to (200, 220, 10): (250, 245, 110).
  EXPECT_EQ(FillAdditive(0xFFC8DC0Au, Color(100, 50, 200, 128)), 0xFFFAF56Eu);
  EXPECT_EQ(FillAdditive(0x000A0A0Au, Color(255, 255, 255, 255)), 0x00FFFFFFu);
}

TEST(PixelBlend, BlitNormalWithWhite) {
  // Alpha 0 leaves whatever was there.
  EXPECT_EQ(BlitNormal(0x12345678u, 0x00FFFFFFu), 0x12345678u);
  EXPECT_EQ(BlitNormal(0x00000000u, 0x00ABCDEFu), 0x00000000u);
  // Alpha 255 replaces.
  EXPECT_EQ(BlitNormal(0x80123456u, 0xFFABCDEFu), 0xFFABCDEFu);
  // (200, 100, 0, 64) over opaque (0, 100, 255): R 200*64/256 = 50,
  // G (100*64 + 100*192)/256 = 100, B 255*192/256 = 191.
  EXPECT_EQ(BlitNormal(0xFF0064FFu, Pack(64, 200, 100, 0)), Pack(255, 50, 100, 191));
  // White at 128 over black at 128: Na 191, w 170, 255*170/256 = 169.
  EXPECT_EQ(BlitNormal(0x80000000u, 0x80FFFFFFu), Pack(191, 169, 169, 169));
}

TEST(PixelBlend, BlitTinted) {
  // Pure red keeps only red: a = 255, S' = (200*255/256 = 199, 0, 0), then
  // (199*255 + 0)/256 = 198 over black.
  EXPECT_EQ(BlitTinted(0xFF000000u, 0xFFC86432u, Color(255, 0, 0, 255)), Pack(255, 198, 0, 0));
  // White at alpha 128 draws half transparent: a = 128, S' = (199, 99, 0),
  // 199*128/256 = 99, 99*128/256 = 49.
  EXPECT_EQ(BlitTinted(0xFF000000u, 0xFFC86400u, Color(255, 255, 255, 128)), Pack(255, 99, 49, 0));
  // a = 1*100/255 = 0: skipped.
  EXPECT_EQ(BlitTinted(0x80102030u, 0x64FFFFFFu, Color(255, 255, 255, 1)), 0x80102030u);
}

TEST(PixelBlend, BlitAdditive) {
  // (200, 100, 0) onto (100, 200, 50): (255, 255, 50).
  EXPECT_EQ(BlitAdditive(0xFF64C832u, 0xFFC86400u, false), 0xFFFFFF32u);
  // Without partial alpha in the source a transparent pixel adds its colour.
  EXPECT_EQ(BlitAdditive(0xFF0A0A0Au, 0x001E2832u, false), 0xFF28323Cu);
  // With partial alpha it is weighted: (200, 100, 10, 128) adds 200*129/256
  // = 100, 100*129/256 = 50, 10*129/256 = 5; transparent pixels add nothing.
  EXPECT_EQ(BlitAdditive(0xFF646464u, Pack(128, 200, 100, 10), true), Pack(255, 200, 150, 105));
  EXPECT_EQ(BlitAdditive(0xFF646464u, 0x00FFFFFFu, true), 0xFF646464u);
  // The destination alpha is kept.
  EXPECT_EQ(BlitAdditive(0x40000000u, 0xFF102030u, false), 0x40102030u);
}

TEST(PixelBlend, BlitAdditiveTinted) {
  // Colour (255, 128, 0, 128): k = (128, 128*128/255 = 64, 0); source 200
  // adds 200*128/256 = 100 and 200*64/256 = 50.
  const Color c(255, 128, 0, 128);
  EXPECT_EQ(BlitAdditiveTinted(0xFF000000u, 0xFFC8C8C8u, c, false), Pack(255, 100, 50, 0));
  // Partial source at alpha 64: 100*64/256 = 25, 50*64/256 = 12.
  EXPECT_EQ(BlitAdditiveTinted(0xFF000000u, 0x40C8C8C8u, c, true), Pack(255, 25, 12, 0));
}

TEST(PixelBlend, PremultiplyKeepsAlphaAndScalesByAlphaPlusOne) {
  // 200*129/256 = 100, 100*129/256 = 50.
  EXPECT_EQ(Premultiply(Pack(128, 200, 100, 0)), Pack(128, 100, 50, 0));
  EXPECT_EQ(Premultiply(0xFFABCDEFu), 0xFFABCDEFu);
  EXPECT_EQ(Premultiply(0x00ABCDEFu), 0x00000000u);
  EXPECT_EQ(Unpremultiply(0xFFABCDEFu), 0xFFABCDEFu);
}

// The premultiplied weighting stays within the one unit the rule allows of
// Sc * Sa / 256, for every colour and alpha.
TEST(PixelBlend, PremultipliedAdditiveWeightIsWithinOneUnitOfTheRule) {
  for (int a = 0; a < 256; ++a) {
    for (int c = 0; c < 256; ++c) {
      const int ours = BlueOf(AdditiveAmount(Pack(a, 0, 0, c), true));
      const int rule = c * a / 256;
      ASSERT_LE(std::abs(ours - rule), 1) << "c=" << c << " a=" << a;
    }
  }
}

// The opaque-destination form the kernels use is exactly the general rule
// at destination alpha 255.
TEST(PixelBlend, OpaqueDestinationFormMatchesGeneralRule) {
  for (int a = 1; a < 255; a += 3) {
    for (int s = 0; s < 256; s += 5) {
      for (int d = 0; d < 256; d += 7) {
        const uint32_t out = Over(Pack(255, 0, 0, d), 0, 0, s, a);
        ASSERT_EQ(AlphaOf(out), 255);
        ASSERT_EQ(BlueOf(out), (s * a + d * (256 - a)) / 256);
      }
    }
  }
}

}  // namespace
}  // namespace Kit
