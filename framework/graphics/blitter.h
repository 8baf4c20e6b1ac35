// The pixel operations behind MemoryImage: fill, clear and blit with the
// rules of pixel_blend.h, choosing per call the fastest exact path (run
// tables, premultiplied cache, row kernels) for the source and destination.
// Rectangles are clipped to both images, so out-of-range input draws less,
// never out of bounds.
#pragma once

#include "framework/graphics/blend_rows.h"
#include "framework/graphics/color.h"
#include "framework/graphics/rect.h"

#include <cstdint>

namespace Kit {
class MemoryImage;
}

namespace Kit::Blitter {

void Fill(MemoryImage& dest, const Rect& rect, const Color& color, int drawMode);
// Every pixel of rect becomes value.
void Clear(MemoryImage& dest, const Rect& rect, uint32_t value);
// srcRect of src with its top-left corner at (x, y).
void Blit(MemoryImage& dest, MemoryImage& src, int x, int y, const Rect& srcRect,
          const Color& color, int drawMode);
// srcRect of src scaled onto destRect, touching only pixels inside clipRect.
void Stretch(MemoryImage& dest, MemoryImage& src, const Rect& destRect, const Rect& srcRect,
             const Rect& clipRect, const Color& color, int drawMode, bool nearest);

// Colour channels clamped to 0-255.
Color Clamped(const Color& color);

// How a row of source pixels is combined with a row of the destination.
struct RowBlend {
  const BlendRows::Kernels* kernels;
  Color color;            // clamped
  int drawMode;
  bool white;             // colour is opaque white
  bool destAlwaysOpaque;  // destination alpha is 255 everywhere
  bool sourcePartial;     // source counts as having partial alpha (additive weighting)
};

// For a destination whose alpha is disabled: source alpha 128 and above
// becomes 255, anything below becomes 0.
void DropPartialAlpha(uint32_t* s, int n);

// A source whose flags were forced is drawn as they say: without either
// flag every pixel counts as opaque, with transparency alone every pixel
// that is not fully transparent does.  Rewrites s (scratch) accordingly.
void ApplyForcedMode(const MemoryImage& src, uint32_t* s, int n);

RowBlend MakeRowBlend(const MemoryImage& dest, const Color& color, int drawMode,
                      bool sourcePartial);
// Blends n raw source pixels (any alpha) onto d.  May overwrite s (it premultiplies
// in place for additive blending), so s must be scratch.
void BlendRow(const RowBlend& blend, uint32_t* d, uint32_t* s, int n);

// The kernels every blit uses; tests and benchmarks may pin one set.
const BlendRows::Kernels& ActiveKernels();
class ScopedKernels {
 public:
  explicit ScopedKernels(const BlendRows::Kernels& kernels);
  ~ScopedKernels();
  ScopedKernels(const ScopedKernels&) = delete;
  ScopedKernels& operator=(const ScopedKernels&) = delete;

 private:
  const BlendRows::Kernels* mPrevious;
};

}  // namespace Kit::Blitter
