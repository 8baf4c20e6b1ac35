// SSE2 row kernels: four pixels per step, channels widened to 16 bits.
// Each formula is rearranged so the integer results equal pixel_blend.h:
//   (Sc * a + Dc * (256 - a)) / 256 == Dc + floor((Sc - Dc) * a / 256),
// and the signed product is taken with mulhi on (2 (Sc - Dc)) x (128 a),
// whose high 16 bits are exactly floor((Sc - Dc) * a / 256).  Division by
// 255 is x / 255 == (x * 0x8081) >> 23, exact for every x below 65536.
// The last 1-3 pixels of a row go through the same vector code via a buffer.
#include "framework/graphics/blend_rows.h"

#include "framework/graphics/pixel_blend.h"

#if defined(__SSE2__)
#include <emmintrin.h>

namespace Kit::BlendRows {
namespace {

using namespace PixelBlend;

// Unaligned, so rows may start at any pixel address.
inline __m128i Load(const uint32_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
inline void Store(uint32_t* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }
inline __m128i Splat(uint32_t v) { return _mm_set1_epi32(static_cast<int>(v)); }
// Two pixels per vector, lanes b, g, r and a zero alpha lane, matching a widened pixel with blue
// in its lowest byte.
inline __m128i Channels16(short b, short g, short r) { return _mm_setr_epi16(b, g, r, 0, b, g, r, 0); }

template <class Op>
inline void ForEachVector(uint32_t* d, const uint32_t* s, int n, const Op& op) {
  int i = 0;
  for (; i + 4 <= n; i += 4) Store(d + i, op(Load(s + i), Load(d + i)));
  if (i == n) return;
  // The 1-3 leftover pixels are copied into zeroed buffers, and one full vector is computed. Only
  // the first rest pixels are written back, so memory past the row is never read or written, and d
  // equal to s still works.
  alignas(16) uint32_t sb[4] = {};
  alignas(16) uint32_t db[4] = {};
  const int rest = n - i;
  for (int k = 0; k < rest; ++k) sb[k] = s[i + k], db[k] = d[i + k];
  Store(db, op(Load(sb), Load(db)));
  for (int k = 0; k < rest; ++k) d[i + k] = db[k];
}

// Control 0xFF copies lane 3 (alpha) into all four lanes of each widened pixel.
inline __m128i BroadcastAlpha16(__m128i widened) {
  return _mm_shufflehi_epi16(_mm_shufflelo_epi16(widened, 0xFF), 0xFF);
}

// Dc + floor((Sc - Dc) * a / 256) on widened channels; alpha7 holds a * 128.
inline __m128i Lerp16(__m128i s, __m128i d, __m128i alpha7) {
  const __m128i diff2 = _mm_slli_epi16(_mm_sub_epi16(s, d), 1);
  return _mm_add_epi16(d, _mm_mulhi_epi16(diff2, alpha7));
}

// unpacklo widens pixels 0-1 and unpackhi widens pixels 2-3. Each pixel's alpha is broadcast and
// shifted by 7, giving at most 32640, within signed 16 bits. Alpha 0 returns d unchanged. The OR
// makes every result opaque.
struct BlendPartial {
  __m128i operator()(__m128i s, __m128i d) const {
    const __m128i zero = _mm_setzero_si128();
    const __m128i slo = _mm_unpacklo_epi8(s, zero);
    const __m128i shi = _mm_unpackhi_epi8(s, zero);
    const __m128i lo = Lerp16(slo, _mm_unpacklo_epi8(d, zero), _mm_slli_epi16(BroadcastAlpha16(slo), 7));
    const __m128i hi = Lerp16(shi, _mm_unpackhi_epi8(d, zero), _mm_slli_epi16(BroadcastAlpha16(shi), 7));
    return _mm_or_si128(_mm_packus_epi16(lo, hi), Splat(kAlphaMask));
  }
};

struct BlendAny {
  __m128i operator()(__m128i s, __m128i d) const {
    const __m128i alphaMask = Splat(kAlphaMask);
    const __m128i opaque = _mm_cmpeq_epi32(_mm_and_si128(s, alphaMask), alphaMask);
    // SSE2 has no blendv, so the select is done with and, andnot and or: opaque source lanes pass
    // through, and other lanes take the blend.
    return _mm_or_si128(_mm_and_si128(opaque, s), _mm_andnot_si128(opaque, BlendPartial()(s, d)));
  }
};

struct Tint {
  __m128i color16;
  __m128i ca16;
  // tinted is s * colour >> 8, at most 254. The source alpha times the colour alpha is divided by
  // 255 and becomes the blend alpha. For example, 200 * 255 = 51000 gives 200.
  __m128i Half(__m128i s16, __m128i d16) const {
    const __m128i tinted = _mm_srli_epi16(_mm_mullo_epi16(s16, color16), 8);
    const __m128i product = _mm_mullo_epi16(BroadcastAlpha16(s16), ca16);
    const __m128i a = _mm_srli_epi16(_mm_mulhi_epu16(product, _mm_set1_epi16(static_cast<short>(0x8081))), 7);
    return Lerp16(tinted, d16, _mm_slli_epi16(a, 7));
  }
  __m128i operator()(__m128i s, __m128i d) const {
    const __m128i zero = _mm_setzero_si128();
    const __m128i lo = Half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
    const __m128i hi = Half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
    return _mm_or_si128(_mm_packus_epi16(lo, hi), Splat(kAlphaMask));
  }
};

// Source alpha is masked off, so the destination alpha stays.
struct AddColour {
  __m128i operator()(__m128i s, __m128i d) const {
    return _mm_adds_epu8(d, _mm_and_si128(s, Splat(kColorMask)));
  }
};

// k16 holds the channels of AdditiveFillAmount(c), with 0 in the alpha lane. When partial, the
// tinted amount is scaled by source alpha >> 8, so channel 100 with alpha 128 adds 50.
struct AddTintedOp {
  __m128i k16;
  bool partial;
  __m128i Half(__m128i s16) const {
    const __m128i tinted = _mm_srli_epi16(_mm_mullo_epi16(s16, k16), 8);
    if (!partial) return tinted;
    return _mm_srli_epi16(_mm_mullo_epi16(tinted, BroadcastAlpha16(s16)), 8);
  }
  __m128i operator()(__m128i s, __m128i d) const {
    const __m128i zero = _mm_setzero_si128();
    return _mm_adds_epu8(d, _mm_packus_epi16(Half(_mm_unpacklo_epi8(s, zero)),
                                             Half(_mm_unpackhi_epi8(s, zero))));
  }
};

// Dc = (Cc * Ca + Dc * (256 - Ca)) / 256; both products and their sum fit
// in 16 unsigned bits (the sum is at most 255 * 256).
struct FillOver {
  __m128i premul;
  __m128i keep;
  // Example: alpha 64, colour 200, destination 100. (12800 + 100 * 192) >> 8 = 32000 >> 8 = 125.
  __m128i operator()(__m128i, __m128i d) const {
    const __m128i zero = _mm_setzero_si128();
    const __m128i lo = _mm_srli_epi16(_mm_add_epi16(premul, _mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), keep)), 8);
    const __m128i hi = _mm_srli_epi16(_mm_add_epi16(premul, _mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), keep)), 8);
    return _mm_or_si128(_mm_packus_epi16(lo, hi), Splat(kAlphaMask));
  }
};

struct AddConstantOp {
  __m128i amount;
  __m128i operator()(__m128i, __m128i d) const { return _mm_adds_epu8(d, amount); }
};

// Aligned, unrolled stores: a fill is bound by store throughput.
void Fill(uint32_t* d, int n, uint32_t value) {
  const __m128i v = Splat(value);
  int i = 0;
  // Single pixels until d is 16-byte aligned (at most 3), because _mm_store_si128 needs it. If d
  // is not 4-byte aligned this loop writes all n.
  for (; i < n && (reinterpret_cast<uintptr_t>(d + i) & 15) != 0; ++i) d[i] = value;
  for (; i + 16 <= n; i += 16) {
    _mm_store_si128(reinterpret_cast<__m128i*>(d + i), v);
    _mm_store_si128(reinterpret_cast<__m128i*>(d + i + 4), v);
    _mm_store_si128(reinterpret_cast<__m128i*>(d + i + 8), v);
    _mm_store_si128(reinterpret_cast<__m128i*>(d + i + 12), v);
  }
  for (; i + 4 <= n; i += 4) _mm_store_si128(reinterpret_cast<__m128i*>(d + i), v);
  for (; i < n; ++i) d[i] = value;
}

void FillOverOpaque(uint32_t* d, int n, const Color& c) {
  const int ca = c.mAlpha;
  // Products up to 255 * 254 wrap to negative shorts. The bit pattern is kept, and FillOver only
  // adds and shifts logically, so they act as unsigned.
  const FillOver op{.premul = Channels16(static_cast<short>(c.mBlue * ca), static_cast<short>(c.mGreen * ca),
                                         static_cast<short>(c.mRed * ca)),
                    .keep = _mm_set1_epi16(static_cast<short>(256 - ca))};
  ForEachVector(d, d, n, op);
}

void AddConstant(uint32_t* d, int n, uint32_t amount) {
  // Clearing alpha leaves destination alpha unchanged.
  ForEachVector(d, d, n, AddConstantOp{.amount = Splat(amount & kColorMask)});
}

void BlendOpaque(uint32_t* d, const uint32_t* s, int n) {
  const __m128i alphaMask = Splat(kAlphaMask);
  const __m128i zero = _mm_setzero_si128();
  const BlendAny blend;
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    const __m128i sv = Load(s + i);
    const __m128i sa = _mm_and_si128(sv, alphaMask);
    // movemask returns 0xFFFF only when all four lanes compared equal. The first test finds four
    // opaque pixels and copies them. The second finds four transparent pixels and skips them,
    // leaving d unread.
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(sa, alphaMask)) == 0xFFFF) {
      Store(d + i, sv);
    } else if (_mm_movemask_epi8(_mm_cmpeq_epi32(sa, zero)) != 0xFFFF) {
      Store(d + i, blend(sv, Load(d + i)));
    }
  }
  // The tail always uses the general blend through the buffer path.
  if (i < n) ForEachVector(d + i, s + i, n - i, blend);
}

void BlendPartialOpaque(uint32_t* d, const uint32_t* s, int n) { ForEachVector(d, s, n, BlendPartial()); }

void TintOpaque(uint32_t* d, const uint32_t* s, int n, const Color& c) {
  const Tint op{.color16 = Channels16(static_cast<short>(c.mBlue), static_cast<short>(c.mGreen),
                                      static_cast<short>(c.mRed)),
                .ca16 = _mm_set1_epi16(static_cast<short>(c.mAlpha))};
  ForEachVector(d, s, n, op);
}

void Add(uint32_t* d, const uint32_t* s, int n) { ForEachVector(d, s, n, AddColour()); }

void AddTinted(uint32_t* d, const uint32_t* s, int n, const Color& c, bool partial) {
  const uint32_t k = AdditiveFillAmount(c);
  const AddTintedOp op{.k16 = Channels16(static_cast<short>(BlueOf(k)), static_cast<short>(GreenOf(k)),
                                         static_cast<short>(RedOf(k))),
                       .partial = partial};
  ForEachVector(d, s, n, op);
}

constexpr Kernels kSse2{
    .name = "sse2",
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

// __SSE2__ means the build target already requires SSE2, so no runtime check is made.
const Kernels* Sse2() { return &kSse2; }

}  // namespace Kit::BlendRows

#else

namespace Kit::BlendRows {
const Kernels* Sse2() { return nullptr; }
}  // namespace Kit::BlendRows

#endif
