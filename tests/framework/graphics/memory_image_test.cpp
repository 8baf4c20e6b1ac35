// MemoryImage forms and bookkeeping: blank images, pixels, palette form,
// flags, change count, copies and the derived blit forms.
#include "framework/graphics/image_registry.h"
#include "framework/graphics/memory_image.h"

#include <gtest/gtest.h>

#include <vector>

namespace Kit {
namespace {

// Builds an image from `pixels` with SetBits' default arguments; the vector must hold w * h
// pixels.
MemoryImage Make(int w, int h, const std::vector<uint32_t>& pixels) {
  MemoryImage image;
  image.SetBits(pixels.data(), w, h);
  return image;
}

// A blank image has no pixel array yet and counts as both transparent and partly transparent;
// GetBits then supplies w * h zeros. A 0 x 0 image gets the same flags.
TEST(MemoryImage, BlankImageCountsAsTransparentAndReadsTransparentBlack) {
  MemoryImage image;
  image.Create(3, 2);
  EXPECT_TRUE(image.HasTransparency());
  EXPECT_TRUE(image.HasPartialAlpha());
  EXPECT_TRUE(image.IsBitsDirty());
  EXPECT_FALSE(image.HasBits());
  const uint32_t* bits = image.GetBits();
  for (int i = 0; i < 6; ++i) EXPECT_EQ(bits[i], 0u);

  MemoryImage empty;
  empty.Create(0, 0);
  EXPECT_TRUE(empty.HasTransparency());
  EXPECT_TRUE(empty.HasPartialAlpha());
}

// After CommitBits, any alpha of 0 sets transparency and any alpha from 1 to 254 sets partial
// alpha: 0x01 alone gives partial only, while 0x00 with 0xFE gives both.
TEST(MemoryImage, CommitDerivesFlagsFromPixels) {
  struct Case {
    std::vector<uint32_t> pixels;
    bool trans, partial;
  };
  const Case cases[] = {
      {.pixels = {0xFF000000u, 0xFFFFFFFFu}, .trans = false, .partial = false},
      {.pixels = {0xFF000000u, 0x00FFFFFFu}, .trans = true, .partial = false},
      {.pixels = {0xFF000000u, 0x01FFFFFFu}, .trans = false, .partial = true},
      {.pixels = {0x00000000u, 0xFEFFFFFFu}, .trans = true, .partial = true},
  };
  for (const Case& c : cases) {
    MemoryImage image;
    image.SetBits(c.pixels.data(), 2, 1, false);
    EXPECT_TRUE(image.IsBitsDirty());
    image.CommitBits();
    EXPECT_FALSE(image.IsBitsDirty());
    EXPECT_EQ(image.HasTransparency(), c.trans);
    EXPECT_EQ(image.HasPartialAlpha(), c.partial);
  }
}

// After SetImageMode the flags stay as given, even though these pixels have alpha 0 and 0x80 and a
// commit would otherwise set both.
TEST(MemoryImage, ForcedModeIsNotRecomputed) {
  MemoryImage image = Make(2, 1, {0x00000000u, 0x80FFFFFFu});
  image.SetImageMode(false, false);
  image.BitsChanged();
  image.CommitBits();
  EXPECT_TRUE(image.IsModeForced());
  EXPECT_FALSE(image.HasTransparency());
  EXPECT_FALSE(image.HasPartialAlpha());
}

// BitsChanged raises the change count by exactly one, marks the bits dirty and drops the
// premultiplied cache and both run tables.
TEST(MemoryImage, ChangesBumpTheCountAndDropDerivedForms) {
  MemoryImage image = Make(2, 1, {0x80FFFFFFu, 0xFF000000u});
  image.GetPremultipliedBits();
  image.GetAlphaRunTable();
  image.GetAdditiveRunTable();
  EXPECT_TRUE(image.HasPremultipliedCache());
  const uint64_t before = image.GetChangeCount();
  image.BitsChanged();
  EXPECT_EQ(image.GetChangeCount(), before + 1);
  EXPECT_TRUE(image.IsBitsDirty());
  EXPECT_FALSE(image.HasPremultipliedCache());
  EXPECT_FALSE(image.HasAlphaRunTable());
  EXPECT_FALSE(image.HasAdditiveRunTable());
}

// 256 greys plus a repeat of entry 5 fit in the table. Entries follow the order of first
// appearance, so entry 1 is 0xFF010101 and the repeat gets index 5. A second Palettize reports
// success, while a 257th distinct colour makes it fail and keeps the pixel array unchanged.
TEST(MemoryImage, PalettizeKeeps256ColoursAndRefuses257) {
  std::vector<uint32_t> pixels;
  for (uint32_t i = 0; i < 256; ++i) pixels.push_back(0xFF000000u | (i * 0x010101u));
  pixels.push_back(pixels[5]);  // a repeat adds no colour
  MemoryImage fits = Make(257, 1, pixels);
  ASSERT_TRUE(fits.Palettize());
  EXPECT_TRUE(fits.HasPalette());
  EXPECT_FALSE(fits.HasBits());
  EXPECT_EQ(fits.GetColorTable().size(), 256u);
  EXPECT_EQ(fits.GetColorTable()[1], 0xFF010101u);  // order of first appearance
  EXPECT_EQ(fits.GetColorIndices()[256], 5);
  EXPECT_TRUE(fits.Palettize());  // already palettized

  pixels.push_back(0x12345678u);  // the 257th colour
  MemoryImage tooMany = Make(258, 1, pixels);
  EXPECT_FALSE(tooMany.Palettize());
  EXPECT_FALSE(tooMany.HasPalette());
  ASSERT_TRUE(tooMany.HasBits());
  EXPECT_EQ(tooMany.GetBits()[257], 0x12345678u);
}

// GetPixel reads through the palette, but GetBits rebuilds the full pixel array and leaves palette
// form: the indices and the premultiplied cache are dropped.
TEST(MemoryImage, GettingPixelsOfAPalettizedImageRestoresThemAndLeavesPaletteForm) {
  const std::vector<uint32_t> pixels = {0x11223344u, 0x00000000u, 0x11223344u, 0x80FF0000u,
                                        0xFFFFFFFFu, 0x00000000u};
  MemoryImage image = Make(3, 2, pixels);
  ASSERT_TRUE(image.Palettize());
  image.GetPremultipliedBits();
  EXPECT_EQ(image.GetPixel(2, 1), 0u);
  EXPECT_EQ(image.GetPixel(0, 1), 0x80FF0000u);
  const uint32_t* bits = image.GetBits();
  EXPECT_EQ(std::vector<uint32_t>(bits, bits + 6), pixels);
  EXPECT_FALSE(image.HasPalette());
  EXPECT_TRUE(image.GetColorIndices().empty());
  EXPECT_FALSE(image.HasPremultipliedCache());
}

// Flags come only from table entries the indices use, so the zero entries above index 1 do not
// make the image transparent.
TEST(MemoryImage, PaletteFormFlagsCountOnlyUsedEntries) {
  const uint32_t table[] = {0xFF102030u, 0xFF405060u};
  const uint8_t indices[] = {0, 1, 1, 0};
  MemoryImage image;
  image.SetPaletteForm(table, indices, 2, 2);
  // Entries 2-255 are zero (transparent) but no pixel uses them.
  EXPECT_FALSE(image.HasTransparency());
  EXPECT_FALSE(image.HasPartialAlpha());
  EXPECT_EQ(image.GetPixel(1, 0), 0xFF405060u);
}

// A copy keeps the palette, the run table, the flags, the palette request and the change count,
// and it is in the registry only while it lives.
TEST(MemoryImage, CopyKeepsEveryFormAndFlagAndRegisters) {
  MemoryImage image = Make(2, 1, {0x80FFFFFFu, 0x00000000u});
  ASSERT_TRUE(image.Palettize());
  image.GetAlphaRunTable();
  image.SetPaletteWanted(true);
  const size_t live = ImageRegistry::Instance().Count();
  {
    const MemoryImage copy(image);
    EXPECT_EQ(ImageRegistry::Instance().Count(), live + 1);
    EXPECT_TRUE(copy.HasPalette());
    EXPECT_TRUE(copy.HasAlphaRunTable());
    EXPECT_TRUE(copy.HasTransparency());
    EXPECT_TRUE(copy.HasPartialAlpha());
    EXPECT_TRUE(copy.GetPaletteWanted());
    EXPECT_EQ(copy.GetPixel(0, 0), 0x80FFFFFFu);
    EXPECT_EQ(copy.GetChangeCount(), image.GetChangeCount());
  }
  EXPECT_EQ(ImageRegistry::Instance().Count(), live);
}

// Every pixel becomes 0 and the change count goes up.
TEST(MemoryImage, ClearAllMakesTransparentBlackAndMarksChanged) {
  MemoryImage image = Make(2, 1, {0xFFFFFFFFu, 0x12345678u});
  const uint64_t before = image.GetChangeCount();
  image.ClearAll();
  EXPECT_EQ(image.GetPixel(0, 0), 0u);
  EXPECT_EQ(image.GetPixel(1, 0), 0u);
  EXPECT_GT(image.GetChangeCount(), before);
}

// When the pixel array is the image's only form, ReleasePixels returns false and the pixels stay
// readable.
TEST(MemoryImage, ReleasingPixelsKeepsTheOnlyCopy) {
  MemoryImage image = Make(1, 1, {0xFF123456u});
  EXPECT_FALSE(image.ReleasePixels());
  EXPECT_EQ(image.GetPixel(0, 0), 0xFF123456u);
}

// Each channel becomes c * (a + 1) / 256: with a = 0x80, 200 * 129 / 256 = 100, 100 * 129 / 256 =
// 50 and 0 stays 0; an opaque pixel (255 + 1 = 256) is unchanged. In palette form the cache has
// one entry for each of the 256 table entries.
TEST(MemoryImage, PremultipliedCacheScalesColoursByAlphaPlusOne) {
  // 200*129/256 = 100, 100*129/256 = 50.
  MemoryImage image = Make(2, 1, {0x80C86400u, 0xFFABCDEFu});
  const auto cache = image.GetPremultipliedBits();
  ASSERT_EQ(cache.size(), 2u);
  EXPECT_EQ(cache[0], 0x80643200u);
  EXPECT_EQ(cache[1], 0xFFABCDEFu);
  ASSERT_TRUE(image.Palettize());
  EXPECT_EQ(image.GetPremultipliedBits().size(), 256u);  // one per table entry
  EXPECT_EQ(image.GetPremultipliedBits()[0], 0x80643200u);
}

// Each byte counts the pixels left in its run of one alpha class (opaque, transparent or partial),
// capped at 255. For 300 opaque pixels, 300 - i is still at least 255 up to i = 45, so 46 bytes of
// 255 come first. Runs end at each row's end.
TEST(MemoryImage, AlphaRunTableCountsRemainingPixelsOfEachRun) {
  // Opaque, opaque, transparent, partial: 2, 1, 1, 1.
  MemoryImage row = Make(4, 1, {0xFF000000u, 0xFFFFFFFFu, 0x00FFFFFFu, 0x80FFFFFFu});
  const auto runs = row.GetAlphaRunTable();
  EXPECT_EQ(std::vector<uint8_t>(runs.begin(), runs.end()), (std::vector<uint8_t>{2, 1, 1, 1}));

  // 300 opaque pixels: 46 bytes of 255, then 254 down to 1.
  MemoryImage wide = Make(300, 1, std::vector<uint32_t>(300, 0xFF000000u));
  const auto wideRuns = wide.GetAlphaRunTable();
  for (int i = 0; i < 46; ++i) EXPECT_EQ(wideRuns[i], 255) << i;
  for (int i = 46; i < 300; ++i) EXPECT_EQ(wideRuns[i], 300 - i) << i;

  // Runs stop at row ends; a one-pixel-wide image is all 1.
  MemoryImage column = Make(1, 3, {0xFF000000u, 0xFF000000u, 0xFF000000u});
  for (const uint8_t run : column.GetAlphaRunTable()) EXPECT_EQ(run, 1);
  MemoryImage twoRows = Make(2, 2, std::vector<uint32_t>(4, 0u));
  const auto rowRuns = twoRows.GetAlphaRunTable();
  EXPECT_EQ(std::vector<uint8_t>(rowRuns.begin(), rowRuns.end()), (std::vector<uint8_t>{2, 1, 2, 1}));
}

// Without partial alpha, a pixel adds nothing only when its colour is black, whatever its alpha.
// With partial alpha, colours are weighted by alpha first, so fully transparent white and black at
// alpha 0x80 add nothing; either way, add / none / none / add gives runs 1, 2, 1, 1.
TEST(MemoryImage, AdditiveRunTableSeparatesPixelsThatAddNothing) {
  // No partial alpha: a transparent pixel with colour still adds.
  MemoryImage hard = Make(4, 1, {0x00102030u, 0x00000000u, 0xFF000000u, 0xFF000001u});
  const auto hardRuns = hard.GetAdditiveRunTable();
  EXPECT_EQ(std::vector<uint8_t>(hardRuns.begin(), hardRuns.end()), (std::vector<uint8_t>{1, 2, 1, 1}));
  // Partial alpha: weighted by alpha, so transparent pixels add nothing;
  // alpha 1 white still adds 255*2/256 = 1.
  MemoryImage soft = Make(4, 1, {0x01FFFFFFu, 0x00FFFFFFu, 0x80000000u, 0x80FFFFFFu});
  const auto softRuns = soft.GetAdditiveRunTable();
  EXPECT_EQ(std::vector<uint8_t>(softRuns.begin(), softRuns.end()), (std::vector<uint8_t>{1, 2, 1, 1}));
}

}  // namespace
}  // namespace Kit
