// Plain row kernels (the reference loops) and the run-time choice of kernels.
#include "framework/graphics/blend_rows.h"

#include "framework/graphics/pixel_blend.h"

namespace Kit::BlendRows {
namespace {

void Fill(uint32_t* d, int n, uint32_t value) {
  for (int i = 0; i < n; ++i) d[i] = value;
}

// Setting the alpha bits treats each destination pixel as opaque before the colour is blended over
// it.
void FillOverOpaque(uint32_t* d, int n, const Color& c) {
  for (int i = 0; i < n; ++i) d[i] = PixelBlend::FillNormal(d[i] | PixelBlend::kAlphaMask, c);
}

void AddConstant(uint32_t* d, int n, uint32_t amount) {
  for (int i = 0; i < n; ++i) d[i] = PixelBlend::AddSaturated(d[i], amount);
}

void BlendOpaque(uint32_t* d, const uint32_t* s, int n) {
  for (int i = 0; i < n; ++i) d[i] = PixelBlend::BlitNormal(d[i] | PixelBlend::kAlphaMask, s[i]);
}

void Tint(uint32_t* d, const uint32_t* s, int n, const Color& c) {
  for (int i = 0; i < n; ++i) {
    d[i] = PixelBlend::BlitTinted(d[i] | PixelBlend::kAlphaMask, s[i], c);
  }
}

void Add(uint32_t* d, const uint32_t* s, int n) {
  for (int i = 0; i < n; ++i) d[i] = PixelBlend::AddSaturated(d[i], s[i]);
}

void AddTinted(uint32_t* d, const uint32_t* s, int n, const Color& c, bool partial) {
  for (int i = 0; i < n; ++i) d[i] = PixelBlend::BlitAdditiveTinted(d[i], s[i], c, partial);
}

// The reference table; blendPartialOpaque uses the same loop as blendOpaque here.
constexpr Kernels kPlain{
    .name = "plain",
    .fill = Fill,
    .fillOverOpaque = FillOverOpaque,
    .addConstant = AddConstant,
    .blendOpaque = BlendOpaque,
    .blendPartialOpaque = BlendOpaque,
    .tintOpaque = Tint,
    .add = Add,
    .addTinted = AddTinted,
};

// AVX2 kernels are preferred, then SSE2; a null pointer from either accessor falls through to the
// plain loops.
const Kernels& Choose() {
  if (const Kernels* avx2 = Avx2()) return *avx2;
  if (const Kernels* sse2 = Sse2()) return *sse2;
  return kPlain;
}

}  // namespace

const Kernels& Plain() { return kPlain; }

const Kernels& Active() {
  // A function-local static, so Choose runs once, with initialisation guarded by the language, and
  // every later call returns the same table.
  static const Kernels& chosen = Choose();
  return chosen;
}

}  // namespace Kit::BlendRows
