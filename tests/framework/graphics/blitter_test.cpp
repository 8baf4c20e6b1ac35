// Image-level pixel operations against a plain reference: for a table of
// random sources (32-bit and palette form, with and without transparency or
// partial alpha, with long and short runs), destinations (the always-opaque
// back buffer and off-screen images with alpha), colours and draw modes,
// every blit and fill must give exactly the pixels of the per-pixel rules,
// with each available kernel set.
#include "framework/graphics/blitter.h"
#include "framework/graphics/dd_image.h"
#include "framework/graphics/memory_image.h"
#include "framework/graphics/pixel_blend.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace Kit {
namespace {

using namespace PixelBlend;

// Opaque pixels have alpha 255 only. Hard pixels have 0 or 255. Soft pixels may also be partial.
enum class Alphas { Opaque, Hard, Soft };

// Rows of runs of random length (some beyond 16 and 255) of one class each.
// With few colours the partial alphas come from 40 values, so the image has
// at most colours x 42 distinct pixels (palettizable for colours <= 6).
std::vector<uint32_t> RandomPixels(std::mt19937& rng, int w, int h, Alphas alphas, int colours) {
  // With six colours or fewer, partial alpha is 1 + 6k for k from 0 to 39, giving 1 to 235. Those
  // 40 values plus 0 and 255 make the 42 in the note above.
  const bool fewValues = colours <= 6;
  std::vector<uint32_t> palette;
  for (int i = 0; i < colours; ++i) palette.push_back(rng() & kColorMask);
  std::vector<uint32_t> pixels;
  for (int y = 0; y < h; ++y) {
    int x = 0;
    while (x < w) {
      // Class 0 is transparent, 1 opaque and 2 partial. Opaque always takes 1, Hard picks 0 or 1,
      // and Soft picks from all three. One class holds for the whole run.
      const int cls = alphas == Alphas::Opaque ? 1 : static_cast<int>(rng() % (alphas == Alphas::Soft ? 3 : 2));
      // A quarter of runs are 1 to 300 long and the rest 1 to 6. Each is clipped to w - x so a run
      // never crosses into the next row.
      const int len = std::min(w - x, static_cast<int>(rng() % 4 == 0 ? 1 + rng() % 300 : 1 + rng() % 6));
      for (int i = 0; i < len; ++i, ++x) {
        const uint32_t colour = palette[rng() % palette.size()];
        // partial is drawn for every pixel, even when its class ignores it.
        const uint32_t partial = fewValues ? 1 + (rng() % 40) * 6 : 1 + rng() % 254;
        const uint32_t alpha = cls == 0 ? 0 : cls == 1 ? 255 : partial;
        pixels.push_back(colour | (alpha << 24));
      }
    }
  }
  // w * h pixels in row order.
  return pixels;
}

struct Source {
  const char* name;
  Alphas alphas;
  bool palette;
};

// Each alpha class in plain 32-bit form and in palette form.
const Source kSources[] = {
    {.name = "opaque", .alphas = Alphas::Opaque, .palette = false},
    {.name = "hard", .alphas = Alphas::Hard, .palette = false},
    {.name = "soft", .alphas = Alphas::Soft, .palette = false},
    {.name = "opaque palette", .alphas = Alphas::Opaque, .palette = true},
    {.name = "hard palette", .alphas = Alphas::Hard, .palette = true},
    {.name = "soft palette", .alphas = Alphas::Soft, .palette = true},
};

// White, opaque red, half-alpha white, an arbitrary colour with partial alpha, and white at alpha
// 0.
const Color kColours[] = {Color::White, Color(255, 0, 0, 255), Color(255, 255, 255, 128),
                          Color(10, 200, 90, 77), Color(255, 255, 255, 0)};

// Plain comes first, so the blitter is also checked with the reference kernels.
std::vector<const BlendRows::Kernels*> AllSets() {
  std::vector<const BlendRows::Kernels*> sets{&BlendRows::Plain()};
  if (const auto* sse2 = BlendRows::Sse2()) sets.push_back(sse2);
  if (const auto* avx2 = BlendRows::Avx2()) sets.push_back(avx2);
  return sets;
}

// True when any pixel has alpha strictly between 0 and 255.
bool AnyPartial(const std::vector<uint32_t>& pixels) {
  for (const uint32_t p : pixels) {
    if (AlphaOf(p) != 0 && AlphaOf(p) != 255) return true;
  }
  return false;
}

// Picks the per-pixel rule by draw mode and by whether the colour equals White. The partial flag
// reaches only the additive rules.
uint32_t ReferenceBlit(uint32_t d, uint32_t s, const Color& c, int mode, bool partial) {
  if (mode == DrawModeAdditive) {
    return c == Color::White ? BlitAdditive(d, s, partial) : BlitAdditiveTinted(d, s, c, partial);
  }
  return c == Color::White ? BlitNormal(d, s) : BlitTinted(d, s, c);
}

// The reference blit: every source pixel of srcRect that lands inside both
// images, one rule call each.
std::vector<uint32_t> ReferenceBlitImage(std::vector<uint32_t> dest, int dw, int dh,
                                         const std::vector<uint32_t>& src, int sw, int sh, int x,
                                         int y, const Rect& r, const Color& c, int mode) {
  // partial is judged over the whole source image, not only over srcRect.
  const bool partial = AnyPartial(src);
  for (int sy = r.mY; sy < r.Bottom(); ++sy) {
    for (int sx = r.mX; sx < r.Right(); ++sx) {
      // Offset within srcRect plus the destination point. For example, r.mX = -3, sx = 0 and x = 5
      // give dx = 8.
      const int dx = x + sx - r.mX, dy = y + sy - r.mY;
      // srcRect may start before or run past the source, and the target may hang off the
      // destination. Either way, such pixels are skipped.
      if (sx < 0 || sy < 0 || sx >= sw || sy >= sh || dx < 0 || dy < 0 || dx >= dw || dy >= dh) continue;
      uint32_t& d = dest[static_cast<size_t>(dy) * dw + dx];
      d = ReferenceBlit(d, src[static_cast<size_t>(sy) * sw + sx], c, mode, partial);
    }
  }
  return dest;
}

// Copies width * height values from GetBits.
std::vector<uint32_t> Pixels(MemoryImage& image) {
  const uint32_t* bits = image.GetBits();
  return {bits, bits + static_cast<size_t>(image.GetWidth()) * image.GetHeight()};
}

TEST(Blitter, RandomBlitsMatchTheReferenceRules) {
  std::mt19937 rng(99);
  for (const BlendRows::Kernels* kernels : AllSets()) {
    // Constructed before any image of this pass and kept alive through all of its blits.
    const Blitter::ScopedKernels pin(*kernels);
    for (const Source& source : kSources) {
      for (int trial = 0; trial < 6; ++trial) {
        // Widths up to 340 allow runs longer than 255 and rows several vectors wide.
        const int sw = 1 + static_cast<int>(rng() % 340), sh = 1 + static_cast<int>(rng() % 12);
        const std::vector<uint32_t> srcPixels =
            RandomPixels(rng, sw, sh, source.alphas, source.palette ? 5 : 100000);
        MemoryImage src;
        src.SetBits(srcPixels.data(), sw, sh);
        if (source.palette) {
          ASSERT_TRUE(src.Palettize());
        }
        for (const bool backBuffer : {true, false}) {
          const int dw = 1 + static_cast<int>(rng() % 360), dh = 1 + static_cast<int>(rng() % 14);
          const std::vector<uint32_t> destPixels =
              RandomPixels(rng, dw, dh, backBuffer ? Alphas::Opaque : Alphas::Soft, 100000);
          for (const Color& colour : kColours) {
            for (const int mode : {DrawModeNormal, DrawModeAdditive}) {
              // Origins range from -sw/4 up to sw - sw/4, widths from 0 to sw + 7, heights from 0
              // to sh + 3. With sw = 8, the x origin runs from -2 to 6 and the width from 0 to 15.
              const Rect srcRect(static_cast<int>(rng() % (sw + 1)) - sw / 4,
                                 static_cast<int>(rng() % (sh + 1)) - sh / 4,
                                 static_cast<int>(rng() % (sw + 8)), static_cast<int>(rng() % (sh + 4)));
              // x runs from -20 to dw - 1 and y from -6 to dh - 1, so many blits hang off the left
              // or top.
              const int x = static_cast<int>(rng() % (dw + 20)) - 20;
              const int y = static_cast<int>(rng() % (dh + 6)) - 6;
              DDImage opaqueDest;
              MemoryImage plainDest;
              // One reference to either kind of image, so both take exactly the same calls.
              MemoryImage& dest = backBuffer ? static_cast<MemoryImage&>(opaqueDest) : plainDest;
              dest.SetBits(destPixels.data(), dw, dh);
              dest.Blt(src, x, y, srcRect, colour, mode);
              // The expectation starts from destPixels, not from dest, so it never sees the blit
              // under test.
              const auto expected = ReferenceBlitImage(destPixels, dw, dh, srcPixels, sw, sh, x, y,
                                                       srcRect, colour, mode);
              ASSERT_EQ(Pixels(dest), expected)
                  << kernels->name << " " << source.name << (backBuffer ? " onto back buffer" : " onto image")
                  << " colour " << std::hex << colour.ToInt() << " mode " << mode;
            }
          }
        }
      }
    }
  }
}

TEST(Blitter, RandomFillsMatchTheReferenceRules) {
  std::mt19937 rng(7);
  for (const BlendRows::Kernels* kernels : AllSets()) {
    const Blitter::ScopedKernels pin(*kernels);
    for (const bool backBuffer : {true, false}) {
      for (int trial = 0; trial < 30; ++trial) {
        const int w = 1 + static_cast<int>(rng() % 100), h = 1 + static_cast<int>(rng() % 10);
        const auto start = RandomPixels(rng, w, h, backBuffer ? Alphas::Opaque : Alphas::Soft, 1000);
        const Color c(static_cast<int>(rng() % 256), static_cast<int>(rng() % 256),
                      static_cast<int>(rng() % 256), static_cast<int>(rng() % 3 == 0 ? 255 : rng() % 256));
        // mode is 0 or 1. The reference uses FillAdditive when it equals DrawModeAdditive and
        // FillNormal otherwise.
        const int mode = static_cast<int>(rng() % 2);
        // The origin can start up to 5 pixels left and 2 above the image. The size can run up to
        // 10 wider and 4 taller than the image.
        const Rect r(static_cast<int>(rng() % w) - 5, static_cast<int>(rng() % h) - 2,
                     static_cast<int>(rng() % (w + 10)), static_cast<int>(rng() % (h + 4)));
        DDImage opaqueDest;
        MemoryImage plainDest;
        MemoryImage& dest = backBuffer ? static_cast<MemoryImage&>(opaqueDest) : plainDest;
        dest.SetBits(start.data(), w, h);
        dest.FillRect(r, c, mode);
        std::vector<uint32_t> expected = start;
        // Clamping the loop bounds clips the reference fill to the image.
        for (int y = std::max(r.mY, 0); y < std::min(r.Bottom(), h); ++y) {
          for (int x = std::max(r.mX, 0); x < std::min(r.Right(), w); ++x) {
            uint32_t& d = expected[static_cast<size_t>(y) * w + x];
            d = mode == DrawModeAdditive ? FillAdditive(d, c) : FillNormal(d, c);
          }
        }
        ASSERT_EQ(Pixels(dest), expected) << kernels->name << " trial " << trial;
      }
    }
  }
}

TEST(Blitter, OutlineIsFourFillsWithoutDoubleCoverage) {
  MemoryImage image;
  // The image starts as opaque black.
  image.SetBits(std::vector<uint32_t>(64, 0xFF000000u).data(), 8, 8);
  // The width is 3 and the height 0. The expectations show the outline covering x 1 to 4 on row 1
  // only.
  image.DrawRect({1, 1, 3, 0}, Color(255, 255, 255, 128), DrawModeNormal);
  // Each of the four pixels of the zero-height outline is blended once:
  // 255*128/256 = 127.
  for (int x = 1; x <= 4; ++x) EXPECT_EQ(image.GetPixel(x, 1), 0xFF7F7F7Fu) << x;
  // Just past the right end of the outline, and on the row below, the pixels stay untouched.
  EXPECT_EQ(image.GetPixel(5, 1), 0xFF000000u);
  EXPECT_EQ(image.GetPixel(1, 2), 0xFF000000u);
}

TEST(Blitter, ClearRectMakesPixelsZeroAndBackBufferOpaqueBlack) {
  MemoryImage image;
  image.SetBits(std::vector<uint32_t>(4, 0xFFFFFFFFu).data(), 2, 2);
  // The rect runs past the 2 x 2 image. Only column 1 is cleared, and column 0 keeps its white.
  image.ClearRect({1, 0, 5, 5});
  EXPECT_EQ(image.GetPixel(0, 0), 0xFFFFFFFFu);
  EXPECT_EQ(image.GetPixel(1, 1), 0u);
  DDImage back(2, 2);
  // The back buffer is first filled white, so the cleared pixel is distinguishable from its
  // neighbour.
  back.FillRect({0, 0, 2, 2}, Color::White, DrawModeNormal);
  back.ClearRect({0, 0, 1, 1});
  EXPECT_EQ(back.GetPixel(0, 0), 0xFF000000u);
  EXPECT_EQ(back.GetPixel(1, 0), 0xFFFFFFFFu);
}

TEST(Blitter, BlankSourceDrawsNothingAndOverlappingSelfBlitUsesTheOldPixels) {
  MemoryImage blank;
  blank.Create(0, 0);
  DDImage dest(4, 1);
  const uint64_t count = dest.GetChangeCount();
  // A 0 x 0 source must leave the change count unchanged.
  dest.Blt(blank, 0, 0, {0, 0, 0, 0}, Color::White, DrawModeNormal);
  EXPECT_EQ(dest.GetChangeCount(), count);

  MemoryImage strip;
  strip.SetBits(std::vector<uint32_t>{0xFF000001u, 0xFF000002u, 0xFF000003u, 0xFF000004u}.data(), 4, 1);
  // Pixels 0 to 2 are copied one place right onto the same strip. The result must match reading
  // every source pixel before any write; otherwise pixel 1 would smear across the row.
  strip.Blt(strip, 1, 0, {0, 0, 3, 1}, Color::White, DrawModeNormal);
  EXPECT_EQ(Pixels(strip), (std::vector<uint32_t>{0xFF000001u, 0xFF000001u, 0xFF000002u, 0xFF000003u}));
}

TEST(Blitter, ForcedOpaqueModeDrawsPixelsOpaque) {
  MemoryImage src;
  // One pixel has alpha 0 and the other alpha 0x80.
  src.SetBits(std::vector<uint32_t>{0x00102030u, 0x80405060u}.data(), 2, 1);
  // With both flags false, the expected result shows both pixels written at alpha FF with their
  // colour kept.
  src.SetImageMode(false, false);
  DDImage dest(2, 1);
  dest.Blt(src, 0, 0, {0, 0, 2, 1}, Color::White, DrawModeNormal);
  EXPECT_EQ(Pixels(dest), (std::vector<uint32_t>{0xFF102030u, 0xFF405060u}));
  // Transparency alone: alpha 0 skipped, everything else opaque.
  src.SetImageMode(true, false);
  DDImage dest2(2, 1);
  dest2.Blt(src, 0, 0, {0, 0, 2, 1}, Color::White, DrawModeNormal);
  // Pixel 0 keeps the destination's opaque black. The 0x80 pixel is written opaque rather than
  // blended.
  EXPECT_EQ(Pixels(dest2), (std::vector<uint32_t>{0xFF000000u, 0xFF405060u}));
}

TEST(Blitter, OperationsMarkTheDestinationChanged) {
  DDImage dest(4, 4);
  MemoryImage src;
  src.SetBits(std::vector<uint32_t>(4, 0xFFFFFFFFu).data(), 2, 2);
  uint64_t count = dest.GetChangeCount();
  // FillRect, Blt and StretchBlt must each raise the destination's change count.
  dest.FillRect({0, 0, 2, 2}, Color(1, 2, 3), DrawModeNormal);
  EXPECT_GT(dest.GetChangeCount(), count);
  count = dest.GetChangeCount();
  dest.Blt(src, 1, 1, {0, 0, 2, 2}, Color::White, DrawModeNormal);
  EXPECT_GT(dest.GetChangeCount(), count);
  count = dest.GetChangeCount();
  dest.StretchBlt(src, {0, 0, 4, 4}, {0, 0, 2, 2}, {0, 0, 4, 4}, Color::White, DrawModeNormal, true);
  EXPECT_GT(dest.GetChangeCount(), count);
}

}  // namespace
}  // namespace Kit
