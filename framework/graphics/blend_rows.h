// Row kernels: the pixel rules of pixel_blend.h applied to runs of pixels.
// Several implementations (plain, SSE2, AVX2) give identical pixels; Active()
// picks the fastest one the CPU supports.
#pragma once

#include "framework/graphics/color.h"

#include <cstdint>

namespace Kit::BlendRows {

// Kernels whose name ends in "Opaque" assume every destination pixel has
// alpha 255 and leave it 255.
struct Kernels {
  const char* name;
  // Every pixel becomes value.
  void (*fill)(uint32_t* d, int n, uint32_t value);
  // Normal-mode fill with a colour of alpha 1-254.
  void (*fillOverOpaque)(uint32_t* d, int n, const Color& c);
  // Adds the colour channels of amount, saturating; alpha unchanged.
  void (*addConstant)(uint32_t* d, int n, uint32_t amount);
  // Normal blit with colour white; source pixels of any alpha.
  void (*blendOpaque)(uint32_t* d, const uint32_t* s, int n);
  // The same for source pixels known to have alpha 1-254 only.
  void (*blendPartialOpaque)(uint32_t* d, const uint32_t* s, int n);
  // Normal blit with any other colour.
  void (*tintOpaque)(uint32_t* d, const uint32_t* s, int n, const Color& c);
  // Adds the colour channels of s, saturating (s already holds what each
  // pixel adds: the raw or premultiplied source); alpha unchanged.
  void (*add)(uint32_t* d, const uint32_t* s, int n);
  // Additive blit with a colour other than white.
  void (*addTinted)(uint32_t* d, const uint32_t* s, int n, const Color& c, bool partialAlpha);
};

const Kernels& Plain();
// Null when the CPU (or the build target) lacks the instructions.
const Kernels* Sse2();
const Kernels* Avx2();
const Kernels& Active();

}  // namespace Kit::BlendRows
