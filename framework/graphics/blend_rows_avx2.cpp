// AVX2 row kernels: eight pixels per step, the same arithmetic as the SSE2
// kernels (see blend_rows_sse2.cpp for why the rearranged formulas are
// exact).  Compiled for AVX2 per function and chosen only when the
// CPU reports it.
#include "framework/graphics/blend_rows.h"

#include "framework/graphics/pixel_blend.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>

// The target attribute lets these functions use AVX2 instructions while the rest of the binary
// stays runnable on CPUs without it, so nothing here may be called unless Avx2() has returned a
// non-null table.
#define KIT_AVX2 __attribute__((target("avx2")))

namespace Kit::BlendRows {
namespace {

using namespace PixelBlend;

// Unaligned load and store, so rows may start at any pixel address.
KIT_AVX2 inline __m256i Load(const uint32_t* p) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}
KIT_AVX2 inline void Store(uint32_t* p, __m256i v) {
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v);
}
// Broadcasts one 32-bit pixel to all eight lanes.
KIT_AVX2 inline __m256i Splat(uint32_t v) { return _mm256_set1_epi32(static_cast<int>(v)); }
// Puts b, g, r, 0 in the 16-bit lanes of each pixel, matching the layout that unpack gives a pixel
// with blue in its lowest byte. The alpha lane is 0, so alpha picks up nothing from the
// arithmetic; callers then overwrite alpha with kAlphaMask or leave it unchanged.
KIT_AVX2 inline __m256i Channels16(short b, short g, short r) {
  return _mm256_setr_epi16(b, g, r, 0, b, g, r, 0, b, g, r, 0, b, g, r, 0);
}

// Applies op (source vector, destination vector) -> new destination to n
// pixels; the last 1-7 go through masked loads and stores, so they use the
// same arithmetic without touching memory past the row.
template <class Op>
KIT_AVX2 inline void ForEachVector(uint32_t* d, const uint32_t* s, int n, const Op& op) {
  // Full blocks of eight. The source and destination may be the same row, as the fills pass d
  // twice.
  int i = 0;
  for (; i + 8 <= n; i += 8) Store(d + i, op(Load(s + i), Load(d + i)));
  if (i == n) return;
  // A lane is enabled when n - i exceeds its index. For example, 3 pixels left enables lanes 0-2.
  // Masked-off lanes load as zero, and the store skips them.
  const __m256i mask = _mm256_cmpgt_epi32(_mm256_set1_epi32(n - i), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
  const __m256i sv = _mm256_maskload_epi32(reinterpret_cast<const int*>(s + i), mask);
  const __m256i dv = _mm256_maskload_epi32(reinterpret_cast<const int*>(d + i), mask);
  _mm256_maskstore_epi32(reinterpret_cast<int*>(d + i), mask, op(sv, dv));
}

// Per 16-bit channel lane, the alpha of its pixel times 128, for the pixels
// that unpacklo (low) or unpackhi (high) widen.
KIT_AVX2 inline __m256i AlphaLow7(__m256i s) {
  // shuffle_epi8 works inside each 128-bit half, so the indices repeat for the upper half. Byte 3
  // or 7 is the alpha of the first or second pixel in that half, and -1 zeroes the high byte.
  // Shifting left by 7 gives at most 255 * 128 = 32640, which still fits a signed 16-bit lane.
  const __m256i pick = _mm256_setr_epi8(3, -1, 3, -1, 3, -1, 3, -1, 7, -1, 7, -1, 7, -1, 7, -1,
                                        3, -1, 3, -1, 3, -1, 3, -1, 7, -1, 7, -1, 7, -1, 7, -1);
  return _mm256_slli_epi16(_mm256_shuffle_epi8(s, pick), 7);
}
KIT_AVX2 inline __m256i AlphaHigh7(__m256i s) {
  // The same for bytes 11 and 15, the alphas of the third and fourth pixel of each half, which
  // unpackhi widens.
  const __m256i pick = _mm256_setr_epi8(11, -1, 11, -1, 11, -1, 11, -1, 15, -1, 15, -1, 15, -1,
                                        15, -1, 11, -1, 11, -1, 11, -1, 11, -1, 15, -1, 15, -1,
                                        15, -1, 15, -1);
  return _mm256_slli_epi16(_mm256_shuffle_epi8(s, pick), 7);
}
// Control 0xFF copies lane 3 (alpha) into all four 16-bit lanes of each widened pixel.
KIT_AVX2 inline __m256i BroadcastAlpha16(__m256i widened) {
  return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(widened, 0xFF), 0xFF);
}

// Worked example: s 255, d 0, a 128. diff2 is 510 and alpha7 is 16384. mulhi gives 8355840 >> 16 =
// 127, and the result is 127, the floor of 127.5. With s 0, d 255 the product is negative and
// shifts arithmetically to -128, giving 255 - 128 = 127 again.
KIT_AVX2 inline __m256i Lerp16(__m256i s, __m256i d, __m256i alpha7) {
  const __m256i diff2 = _mm256_slli_epi16(_mm256_sub_epi16(s, d), 1);
  return _mm256_add_epi16(d, _mm256_mulhi_epi16(diff2, alpha7));
}

// Source pixels blended by their own alpha onto an opaque destination
// (right for alpha 0 too; alpha 255 needs the select in BlendAny).
struct BlendPartial {
  // The alpha lane is overwritten by the OR, so the result is always opaque.
  KIT_AVX2 __m256i operator()(__m256i s, __m256i d) const {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i lo = Lerp16(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero), AlphaLow7(s));
    const __m256i hi = Lerp16(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero), AlphaHigh7(s));
    return _mm256_or_si256(_mm256_packus_epi16(lo, hi), Splat(kAlphaMask));
  }
};

struct BlendAny {
  KIT_AVX2 __m256i operator()(__m256i s, __m256i d) const {
    const __m256i alphaMask = Splat(kAlphaMask);
    // Lanes whose source alpha is 255 become all ones. blendv then takes those whole pixels from s
    // unchanged.
    const __m256i opaque = _mm256_cmpeq_epi32(_mm256_and_si256(s, alphaMask), alphaMask);
    return _mm256_blendv_epi8(BlendPartial()(s, d), s, opaque);
  }
};

// color16 holds the colour's b, g, r, and ca16 holds its alpha in every lane.
struct Tint {
  __m256i color16;
  __m256i ca16;
  KIT_AVX2 __m256i Half(__m256i s16, __m256i d16) const {
    // s * colour is at most 255 * 255, which fits in 16 unsigned bits. The logical shift divides
    // by 256.
    const __m256i tinted = _mm256_srli_epi16(_mm256_mullo_epi16(s16, color16), 8);
    const __m256i product = _mm256_mullo_epi16(BroadcastAlpha16(s16), ca16);
    // Source alpha times colour alpha is at most 65025. mulhi by 0x8081 and a further shift of 7
    // divide it by 255. For example, 255 * 128 = 32640 gives 128.
    const __m256i a = _mm256_srli_epi16(
        _mm256_mulhi_epu16(product, _mm256_set1_epi16(static_cast<short>(0x8081))), 7);
    return Lerp16(tinted, d16, _mm256_slli_epi16(a, 7));
  }
  KIT_AVX2 __m256i operator()(__m256i s, __m256i d) const {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i lo = Half(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero));
    const __m256i hi = Half(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero));
    return _mm256_or_si256(_mm256_packus_epi16(lo, hi), Splat(kAlphaMask));
  }
};

// The source's alpha byte is masked off, so the saturating byte add leaves the destination alpha
// as it was.
struct AddColour {
  KIT_AVX2 __m256i operator()(__m256i s, __m256i d) const {
    return _mm256_adds_epu8(d, _mm256_and_si256(s, Splat(kColorMask)));
  }
};

// k16 holds the channels of AdditiveFillAmount(c) with a zero alpha lane. For example, channel 200
// with k 128 adds 100. When partial, the amount is scaled again by source alpha, so alpha 128
// makes it 50.
struct AddTintedOp {
  __m256i k16;
  bool partial;
  KIT_AVX2 __m256i Half(__m256i s16) const {
    const __m256i tinted = _mm256_srli_epi16(_mm256_mullo_epi16(s16, k16), 8);
    if (!partial) return tinted;
    return _mm256_srli_epi16(_mm256_mullo_epi16(tinted, BroadcastAlpha16(s16)), 8);
  }
  KIT_AVX2 __m256i operator()(__m256i s, __m256i d) const {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i amount = _mm256_packus_epi16(Half(_mm256_unpacklo_epi8(s, zero)),
                                               Half(_mm256_unpackhi_epi8(s, zero)));
    return _mm256_adds_epu8(d, amount);
  }
};

// Destination-only operations ignore the (dummy) source vector.
struct FillOver {
  // premul holds each colour channel times its alpha, and keep holds 256 - alpha. For example,
  // alpha 128, colour 255, destination 0 gives (32640 + 0) >> 8 = 127.
  __m256i premul;
  __m256i keep;
  KIT_AVX2 __m256i operator()(__m256i, __m256i d) const {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i lo = _mm256_srli_epi16(
        _mm256_add_epi16(premul, _mm256_mullo_epi16(_mm256_unpacklo_epi8(d, zero), keep)), 8);
    const __m256i hi = _mm256_srli_epi16(
        _mm256_add_epi16(premul, _mm256_mullo_epi16(_mm256_unpackhi_epi8(d, zero), keep)), 8);
    return _mm256_or_si256(_mm256_packus_epi16(lo, hi), Splat(kAlphaMask));
  }
};

struct AddConstantOp {
  __m256i amount;
  // amount has its alpha byte cleared by AddConstant, so alpha stays.
  KIT_AVX2 __m256i operator()(__m256i, __m256i d) const { return _mm256_adds_epu8(d, amount); }
};

// Aligned, unrolled stores: a fill is bound by store throughput.
KIT_AVX2 void Fill(uint32_t* d, int n, uint32_t value) {
  const __m256i v = Splat(value);
  int i = 0;
  // Single pixels until d reaches a 32-byte boundary (at most 7), because _mm256_store_si256 needs
  // that alignment. A d that is not 4-byte aligned never reaches it, and the loop then writes all
  // n pixels here.
  for (; i < n && (reinterpret_cast<uintptr_t>(d + i) & 31) != 0; ++i) d[i] = value;
  for (; i + 32 <= n; i += 32) {
    _mm256_store_si256(reinterpret_cast<__m256i*>(d + i), v);
    _mm256_store_si256(reinterpret_cast<__m256i*>(d + i + 8), v);
    _mm256_store_si256(reinterpret_cast<__m256i*>(d + i + 16), v);
    _mm256_store_si256(reinterpret_cast<__m256i*>(d + i + 24), v);
  }
  // Leftover blocks of eight, then single pixels.
  for (; i + 8 <= n; i += 8) _mm256_store_si256(reinterpret_cast<__m256i*>(d + i), v);
  for (; i < n; ++i) d[i] = value;
}

KIT_AVX2 void FillOverOpaque(uint32_t* d, int n, const Color& c) {
  // Dc = (Cc * Ca + Dc * (256 - Ca)) / 256: both products and their sum
  // fit in 16 unsigned bits (the sum is at most 255 * 256).
  const int ca = c.mAlpha;
  // A product such as 255 * 254 exceeds 32767, so the short cast wraps to a negative value. The
  // 16-bit pattern is unchanged, and the lanes are only added and shifted logically, so they
  // behave as unsigned.
  const FillOver op{.premul = Channels16(static_cast<short>(c.mBlue * ca),
                                         static_cast<short>(c.mGreen * ca),
                                         static_cast<short>(c.mRed * ca)),
                    .keep = _mm256_set1_epi16(static_cast<short>(256 - ca))};
  ForEachVector(d, d, n, op);
}

KIT_AVX2 void AddConstant(uint32_t* d, int n, uint32_t amount) {
  // Masking off alpha keeps the destination alpha unchanged.
  ForEachVector(d, d, n, AddConstantOp{.amount = Splat(amount & kColorMask)});
}

// Whole blocks are checked first so uniform blocks avoid the blend. testc is true when every alpha
// bit is set. testz is true when none is set, and such a block is skipped without even loading d.
KIT_AVX2 void BlendOpaque(uint32_t* d, const uint32_t* s, int n) {
  const __m256i alphaMask = Splat(kAlphaMask);
  const BlendAny blend;
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m256i sv = Load(s + i);
    if (_mm256_testc_si256(sv, alphaMask)) {  // all eight opaque
      Store(d + i, sv);
    } else if (!_mm256_testz_si256(sv, alphaMask)) {  // not all transparent
      Store(d + i, blend(sv, Load(d + i)));
    }
  }
  // The 1-7 leftover pixels always take the general blend under masks.
  if (i < n) ForEachVector(d + i, s + i, n - i, blend);
}

KIT_AVX2 void BlendPartialOpaque(uint32_t* d, const uint32_t* s, int n) {
  ForEachVector(d, s, n, BlendPartial());
}

KIT_AVX2 void TintOpaque(uint32_t* d, const uint32_t* s, int n, const Color& c) {
  // The colour channels go in unscaled. Alpha is applied per pixel in Tint::Half from source alpha
  // times colour alpha.
  const Tint op{.color16 = Channels16(static_cast<short>(c.mBlue), static_cast<short>(c.mGreen),
                                      static_cast<short>(c.mRed)),
                .ca16 = _mm256_set1_epi16(static_cast<short>(c.mAlpha))};
  ForEachVector(d, s, n, op);
}

KIT_AVX2 void Add(uint32_t* d, const uint32_t* s, int n) { ForEachVector(d, s, n, AddColour()); }

KIT_AVX2 void AddTinted(uint32_t* d, const uint32_t* s, int n, const Color& c, bool partial) {
  // The packed amount is split into 16-bit lanes with a zero alpha lane, so nothing is added to
  // alpha.
  const uint32_t k = AdditiveFillAmount(c);
  const AddTintedOp op{.k16 = Channels16(static_cast<short>(BlueOf(k)), static_cast<short>(GreenOf(k)),
                                         static_cast<short>(RedOf(k))),
                       .partial = partial};
  ForEachVector(d, s, n, op);
}

constexpr Kernels kAvx2{
    .name = "avx2",
    .fill = Fill,
    .fillOverOpaque = FillOverOpaque,
    .addConstant = AddConstant,
    .blendOpaque = BlendOpaque,
    .blendPartialOpaque = BlendPartialOpaque,
    .tintOpaque = TintOpaque,
    .add = Add,
    .addTinted = AddTinted,
};

}  // namespace

const Kernels* Avx2() {
  // Static initialisation asks the CPU once, on the first call.
  static const bool supported = __builtin_cpu_supports("avx2");
  return supported ? &kAvx2 : nullptr;
}

}  // namespace Kit::BlendRows

#else

namespace Kit::BlendRows {
// On other targets or compilers there is no AVX2 table, so callers must handle null.
const Kernels* Avx2() { return nullptr; }
}  // namespace Kit::BlendRows

#endif
