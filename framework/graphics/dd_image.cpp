// Back buffer image.
#include "framework/graphics/dd_image.h"

#include "framework/graphics/blitter.h"
#include "framework/graphics/pixel_blend.h"

#include <vector>

namespace Kit {

DDImage::DDImage(int width, int height) { DDImage::Create(width, height); }

void DDImage::Create(int width, int height) {
  MemoryImage::Create(width, height);
  ClearAll();
}

void DDImage::ClearAll() {
  ClearRect({0, 0, GetWidth(), GetHeight()});
  // Stays opaque whatever is written into it, also as a source.
  SetImageMode(false, false);
}

void DDImage::ClearRect(const Rect& rect) { Blitter::Clear(*this, rect, PixelBlend::kAlphaMask); }

}  // namespace Kit
