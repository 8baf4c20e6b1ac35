// Every optimised row-kernel set gives exactly the pixels of the plain
// per-pixel rules: exhaustively over channel/alpha pairs where that is cheap,
// on random rows of every length up to a few vectors otherwise.
#include "framework/graphics/blend_rows.h"
#include "framework/graphics/pixel_blend.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace Kit {
namespace {

using namespace PixelBlend;

// Collects the SSE2 and AVX2 kernel sets when their getters return non-null. Plain is left out
// because it is the reference. If neither set is available, the tests below loop zero times.
std::vector<const BlendRows::Kernels*> OptimisedSets() {
  std::vector<const BlendRows::Kernels*> sets;
  if (const auto* sse2 = BlendRows::Sse2()) sets.push_back(sse2);
  if (const auto* avx2 = BlendRows::Avx2()) sets.push_back(avx2);
  return sets;
}

// A pixel of a random class: transparent, opaque or partial, with random colour.
uint32_t RandomPixel(std::mt19937& rng) {
  const uint32_t colour = rng() & kColorMask;
  // Cases 0 and 1 give alpha 0 and alpha 255. Cases 2 and 3 share the default, so about half the
  // pixels are partial.
  switch (rng() % 4) {
    case 0: return colour;
    case 1: return colour | kAlphaMask;
    // 1 + rng() % 254 gives alphas 1 to 254, never 0 or 255.
    default: return colour | (static_cast<uint32_t>(1 + rng() % 254) << 24);
  }
}

std::vector<uint32_t> RandomRow(std::mt19937& rng, int n, bool opaque) {
  std::vector<uint32_t> row(static_cast<size_t>(n));
  // Opaque rows OR in kAlphaMask. They serve as destinations for the kernels whose names end in
  // Opaque.
  for (uint32_t& p : row) p = opaque ? (rng() | kAlphaMask) : RandomPixel(rng);
  return row;
}

// Rows where pixel i pairs source channel i % 256 with destination channel
// i / 256 in every colour channel: all 65536 pairs.
void AllChannelPairs(std::vector<uint32_t>& s, std::vector<uint32_t>& d, int alpha) {
  s.resize(65536);
  d.resize(65536);
  for (uint32_t i = 0; i < 65536; ++i) {
    const int sc = static_cast<int>(i & 0xFF), dc = static_cast<int>(i >> 8);
    // The colour arguments mix sc and 255 - sc, so channels see different values. For example, i =
    // 0x0102 gives sc = 2 and dc = 1, so s = Pack(alpha, 2, 253, 2) and d = Pack(255, 1, 1, 254).
    s[i] = Pack(alpha, sc, 255 - sc, sc);
    d[i] = Pack(255, dc, dc, 255 - dc);
  }
}

// Every source alpha from 0 to 255 is checked over all 65536 channel pairs. The partial kernel is
// compared with the same expectation, but only for alphas 1 to 254, where every source pixel of
// the row is partial.
TEST(BlendRows, BlendOpaqueIsExactForEveryAlphaAndChannelPair) {
  for (const BlendRows::Kernels* k : OptimisedSets()) {
    std::vector<uint32_t> s, d;
    for (int alpha = 0; alpha < 256; ++alpha) {
      AllChannelPairs(s, d, alpha);
      // Three copies of d, so each kernel starts from the same destination.
      std::vector<uint32_t> expected = d, got = d, gotPartial = d;
      BlendRows::Plain().blendOpaque(expected.data(), s.data(), 65536);
      k->blendOpaque(got.data(), s.data(), 65536);
      // ASSERT stops at the first mismatching alpha instead of reporting up to 256 failures.
      ASSERT_EQ(got, expected) << k->name << " alpha " << alpha;
      if (alpha != 0 && alpha != 255) {
        k->blendPartialOpaque(gotPartial.data(), s.data(), 65536);
        ASSERT_EQ(gotPartial, expected) << k->name << " alpha " << alpha;
      }
    }
  }
}

TEST(BlendRows, TintIsExactForEveryAlphaAndChannelPair) {
  // The three tints are opaque red, an alpha of 1, and mid values. Each is checked against every
  // source alpha.
  const Color colours[] = {Color(255, 0, 0, 255), Color(17, 200, 99, 1), Color(123, 45, 67, 89)};
  for (const BlendRows::Kernels* k : OptimisedSets()) {
    std::vector<uint32_t> s, d;
    for (const Color& c : colours) {
      for (int alpha = 0; alpha < 256; ++alpha) {
        AllChannelPairs(s, d, alpha);
        std::vector<uint32_t> expected = d, got = d;
        BlendRows::Plain().tintOpaque(expected.data(), s.data(), 65536, c);
        k->tintOpaque(got.data(), s.data(), 65536, c);
        ASSERT_EQ(got, expected) << k->name << " alpha " << alpha << " colour " << c.ToInt();
      }
    }
  }
}

TEST(BlendRows, FillOverIsExactForEveryAlphaAndChannelPair) {
  for (const BlendRows::Kernels* k : OptimisedSets()) {
    // Only fill alphas 1 to 254 are checked. Colour steps by 15, giving the 18 values 0 to 255.
    for (int alpha = 1; alpha < 255; ++alpha) {
      for (int colour = 0; colour < 256; colour += 15) {
        std::vector<uint32_t> d(256);
        for (int i = 0; i < 256; ++i) d[i] = Pack(255, i, 255 - i, i);
        std::vector<uint32_t> expected = d, got = d;
        // For colour 30 this gives Color(30, 225, 15, alpha).
        const Color c(colour, 255 - colour, colour / 2, alpha);
        BlendRows::Plain().fillOverOpaque(expected.data(), 256, c);
        k->fillOverOpaque(got.data(), 256, c);
        ASSERT_EQ(got, expected) << k->name << " alpha " << alpha << " colour " << colour;
      }
    }
  }
}

// Random rows of every length from 0 to 40 (so every tail length of the
// vector loops) and every kernel.
TEST(BlendRows, RandomRowsMatchPlainKernels) {
  // A fixed seed keeps every run's rows and colours the same.
  std::mt19937 rng(1234);
  const BlendRows::Kernels& plain = BlendRows::Plain();
  for (const BlendRows::Kernels* k : OptimisedSets()) {
    for (int trial = 0; trial < 40; ++trial) {
      // n = 0 also checks that a kernel handles an empty row.
      for (int n = 0; n <= 40; ++n) {
        const std::vector<uint32_t> s = RandomRow(rng, n, false);
        const std::vector<uint32_t> d = RandomRow(rng, n, true);
        // d is opaque for the Opaque kernels. anyD has random alphas and is the start for fill's
        // siblings addConstant, add and addTinted.
        const std::vector<uint32_t> anyD = RandomRow(rng, n, false);
        const Color c(static_cast<int>(rng() % 256), static_cast<int>(rng() % 256),
                      static_cast<int>(rng() % 256), static_cast<int>(rng() % 256));
        const uint32_t value = rng();
        // Runs one operation through plain and through k on separate copies of start. run is a
        // generic lambda, so one body serves both kernel types. An ASSERT failure returns only
        // from this lambda, so the checks after it still run.
        auto check = [&](const char* what, const std::vector<uint32_t>& start, auto run) {
          std::vector<uint32_t> expected = start, got = start;
          run(plain, expected.data());
          run(*k, got.data());
          ASSERT_EQ(got, expected) << k->name << " " << what << " n=" << n;
        };
        check("fill", d, [&](const auto& kk, uint32_t* out) { kk.fill(out, n, value); });
        check("addConstant", anyD, [&](const auto& kk, uint32_t* out) { kk.addConstant(out, n, value); });
        check("blendOpaque", d, [&](const auto& kk, uint32_t* out) { kk.blendOpaque(out, s.data(), n); });
        check("tintOpaque", d, [&](const auto& kk, uint32_t* out) { kk.tintOpaque(out, s.data(), n, c); });
        check("add", anyD, [&](const auto& kk, uint32_t* out) { kk.add(out, s.data(), n); });
        // The final argument selects the partial form of addTinted; the next line passes true.
        check("addTinted", anyD, [&](const auto& kk, uint32_t* out) { kk.addTinted(out, s.data(), n, c, false); });
        check("addTintedPartial", anyD, [&](const auto& kk, uint32_t* out) { kk.addTinted(out, s.data(), n, c, true); });
      }
    }
  }
}

// The active set must be one of the known sets by address. A null Sse2 or Avx2 simply never
// compares equal.
TEST(BlendRows, ActiveSetIsOneOfTheKnownSets) {
  const BlendRows::Kernels& active = BlendRows::Active();
  EXPECT_TRUE(&active == &BlendRows::Plain() || &active == BlendRows::Sse2() ||
              &active == BlendRows::Avx2());
}

}  // namespace
}  // namespace Kit
