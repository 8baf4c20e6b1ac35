// A font layer chosen for a font's current point size, scale and tags: the
// factor its metrics are scaled by and the image it draws from — the layer's
// own glyph sheet, or a copy scaled once per rebuild that this object owns.
#pragma once

#include "framework/graphics/font_layer.h"
#include "framework/graphics/memory_image.h"
#include "framework/graphics/rect.h"

#include <array>
#include <memory>

namespace Kit {

class ActiveFontLayer {
 public:
  // Uses the layer's sheet as it is when factor is exactly 1 and unscaled is
  // set; otherwise builds the scaled sheet.
  ActiveFontLayer(const FontLayer& layer, double factor, bool unscaled);
  // Copies own a copy of the scaled sheet.
  ActiveFontLayer(const ActiveFontLayer& other);
  ActiveFontLayer& operator=(const ActiveFontLayer& other);
  ActiveFontLayer(ActiveFontLayer&&) noexcept = default;
  ActiveFontLayer& operator=(ActiveFontLayer&&) noexcept = default;

  const FontLayer& GetBaseLayer() const { return *mBaseFontLayer; }
  // Layer units to pixels: font point size × scale / layer point size, or
  // the scale alone for a layer without a point size.
  double GetFactor() const { return mFactor; }
  // Null when the layer has no sheet (or the scaled one would be too large).
  MemoryImage* GetImage() const { return mScaledImage.get(); }
  bool OwnsImage() const { return mOwnsImage; }
  const Rect& GetCharRect(std::uint8_t c) const { return mScaledCharImageRects[c]; }

  // A layer value in pixels, truncated toward zero and kept within drawable
  // coordinates.
  int Scaled(double value) const;

 private:
  void BuildScaledImage();

  const FontLayer* mBaseFontLayer;  // lives in the shared font data
  double mFactor = 1;
  std::shared_ptr<MemoryImage> mScaledImage;
  bool mOwnsImage = false;
  std::array<Rect, kFontCharCount> mScaledCharImageRects{};
};

// Truncates toward zero, clamped to ±2^30 so that later integer sums and
// float conversions stay in range. NaN gives 0.
int TruncateToCoord(double value);

}  // namespace Kit
