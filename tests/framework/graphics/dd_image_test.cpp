// The back buffer: opaque black from the start, cleared to opaque black,
// drawn as opaque when used as a source, and always blended with the
// opaque-destination rules.
#include "framework/graphics/dd_image.h"

#include <gtest/gtest.h>

#include <vector>

namespace Kit {
namespace {

TEST(DDImage, StartsOpaqueBlackWithPitchOfFourBytesPerPixel) {
  DDImage back(3, 2);
  EXPECT_EQ(back.GetPitch(), 12);
  EXPECT_TRUE(back.IsAlwaysOpaque());
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) EXPECT_EQ(back.GetPixel(x, y), 0xFF000000u);
  }
  back.FillRect({0, 0, 3, 2}, Color(9, 9, 9), DrawModeNormal);
  back.ClearAll();
  EXPECT_EQ(back.GetPixel(2, 1), 0xFF000000u);
}

TEST(DDImage, ChangeCountTellsTheDisplayToUploadAgain) {
  DDImage back(2, 2);
  const uint64_t uploaded = back.GetChangeCount();
  back.FillRect({0, 0, 1, 1}, Color::White, DrawModeAdditive);
  EXPECT_NE(back.GetChangeCount(), uploaded);
}

// With alpha disabled each source pixel is drawn whole (alpha 128 and up)
// or not at all, by plain and stretched blits alike; the colour's own alpha
// still blends.
TEST(DDImage, WithAlphaDisabledImagePixelsAreDrawnWholeOrNotAtAll) {
  const std::vector<uint32_t> source = {0xFF102030u, 0xC8102030u, 0x80102030u,
                                        0x7F102030u, 0x3C102030u, 0x00102030u};
  const uint32_t gray = 0xFF808080u;
  const std::vector<uint32_t> expected = {0xFF102030u, 0xFF102030u, 0xFF102030u, gray, gray, gray};
  MemoryImage image;
  image.SetBits(source.data(), 6, 1);
  ASSERT_TRUE(image.HasPartialAlpha());

  struct Case {
    const char* what;
    bool stretched;
  };
  for (const Case c : {Case{"blit", false}, Case{"stretch", true}}) {
    DDImage back(6, 1);
    back.SetAlphaDisabled(true);
    back.FillRect({0, 0, 6, 1}, Color(0x80, 0x80, 0x80), DrawModeNormal);
    if (c.stretched) {
      back.StretchBlt(image, {0, 0, 6, 1}, {0, 0, 6, 1}, {0, 0, 6, 1}, Color::White, DrawModeNormal, true);
    } else {
      back.Blt(image, 0, 0, {0, 0, 6, 1}, Color::White, DrawModeNormal);
    }
    for (int x = 0; x < 6; ++x) EXPECT_EQ(back.GetPixel(x, 0), expected[static_cast<size_t>(x)]) << c.what << " " << x;
  }

  DDImage back(6, 1);
  back.SetAlphaDisabled(true);
  back.Blt(image, 0, 0, {0, 0, 6, 1}, Color(255, 255, 255, 128), DrawModeNormal);
  const uint32_t half = back.GetPixel(1, 0);  // the colour's alpha blends over black
  EXPECT_EQ(half, back.GetPixel(0, 0));
  EXPECT_NE(half, 0xFF102030u);
  EXPECT_NE(half, 0xFF000000u);
  EXPECT_EQ(back.GetPixel(4, 0), 0xFF000000u);

  back.SetAlphaDisabled(false);
  back.ClearAll();
  back.Blt(image, 0, 0, {0, 0, 6, 1}, Color::White, DrawModeNormal);
  EXPECT_NE(back.GetPixel(1, 0), 0xFF102030u);  // blended again
}

TEST(DDImage, AsASourceItIsDrawnOpaque) {
  DDImage back(1, 1);
  back.GetBits()[0] = 0x00123456u;  // even if something wrote a zero alpha
  back.BitsChanged();
  MemoryImage target;
  target.Create(1, 1);
  target.Blt(back, 0, 0, {0, 0, 1, 1}, Color::White, DrawModeNormal);
  EXPECT_EQ(target.GetPixel(0, 0), 0xFF123456u);
}

TEST(DDImage, TintedBlitsOfForcedOpaqueSourcesIgnoreTheirAlpha) {
  MemoryImage src;
  src.SetBits(std::vector<uint32_t>{0x00C8C8C8u}.data(), 1, 1);
  src.SetImageMode(false, false);
  DDImage back(1, 1);
  // Alpha counts as 255: (200*255/256 = 199, then 199*255/256 = 198).
  back.Blt(src, 0, 0, {0, 0, 1, 1}, Color(255, 0, 0), DrawModeNormal);
  EXPECT_EQ(back.GetPixel(0, 0), 0xFFC60000u);
}

}  // namespace
}  // namespace Kit
