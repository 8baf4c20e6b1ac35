// Active font layers: choosing the sheet to draw from and scaling it.
#include "framework/graphics/active_font_layer.h"

#include "framework/graphics/decoded_picture.h"
#include "framework/graphics/graphics.h"

#include <algorithm>
#include <cmath>

namespace Kit {
namespace {

// 2^30 as a double, so the clamp in TruncateToCoord compares without conversion.
constexpr double kCoordLimit = 1 << 30;

}  // namespace

int TruncateToCoord(double value) {
  // std::clamp would pass NaN through, and converting NaN to int is undefined, so NaN is caught
  // first.
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::clamp(value, -kCoordLimit, kCoordLimit));
}

ActiveFontLayer::ActiveFontLayer(const FontLayer& layer, double factor, bool unscaled)
    : mBaseFontLayer(&layer), mFactor(factor) {
  // The unscaled layer shares the layer's own sheet and rectangles, and mOwnsImage stays false.
  if (unscaled) {
    mScaledImage = layer.mImage;
    for (int c = 0; c < kFontCharCount; ++c) mScaledCharImageRects[c] = layer.mCharData[c].mImageRect;
  } else {
    BuildScaledImage();
  }
}

// Only an owned scaled sheet is deep-copied; a shared layer sheet stays shared.
ActiveFontLayer::ActiveFontLayer(const ActiveFontLayer& other)
    : mBaseFontLayer(other.mBaseFontLayer),
      mFactor(other.mFactor),
      mScaledImage(other.mOwnsImage && other.mScaledImage ? std::make_shared<MemoryImage>(*other.mScaledImage)
                                                          : other.mScaledImage),
      mOwnsImage(other.mOwnsImage),
      mScaledCharImageRects(other.mScaledCharImageRects) {}

ActiveFontLayer& ActiveFontLayer::operator=(const ActiveFontLayer& other) {
  // The copy is built first and then moved in, so the sheet copy is made before anything in *this
  // changes.
  if (this != &other) *this = ActiveFontLayer(other);
  return *this;
}

int ActiveFontLayer::Scaled(double value) const { return TruncateToCoord(value * mFactor); }

void ActiveFontLayer::BuildScaledImage() {
  // Every glyph scaled and placed left to right in one row.
  long long width = 0;
  int height = 0;
  for (int c = 0; c < kFontCharCount; ++c) {
    const Rect& source = mBaseFontLayer->mCharData[c].mImageRect;
    const int w = std::max(0, Scaled(source.mWidth));
    const int h = std::max(0, Scaled(source.mHeight));
    // The x offset is capped at kMaxPictureSide so it fits an int even when the total is too
    // large; such sheets are rejected below anyway.
    mScaledCharImageRects[c] = Rect(static_cast<int>(std::min<long long>(width, kMaxPictureSide)), 0, w, h);
    width += w;
    height = std::max(height, h);
  }
  const MemoryImage* sheet = mBaseFontLayer->mImage.get();
  // With no sheet or a zero extent, the computed rectangles stay but the image stays null.
  if (sheet == nullptr || width == 0 || height == 0) return;
  if (!PictureSizeAllowed(static_cast<std::uint64_t>(width), static_cast<std::uint64_t>(height))) {
    // Absurdly large: the layer keeps its metrics but draws nothing.
    mScaledCharImageRects.fill(Rect());
    return;
  }
  auto scaled = std::make_shared<MemoryImage>();
  scaled->Create(static_cast<int>(width), height);
  Graphics g(scaled.get());
  for (int c = 0; c < kFontCharCount; ++c) {
    const Rect& source = mBaseFontLayer->mCharData[c].mImageRect;
    const Rect& dest = mScaledCharImageRects[c];
    // Empty source or destination rectangles are skipped, since a zero-width glyph has nothing to
    // draw.
    if (!source.IsEmpty() && !dest.IsEmpty()) g.DrawImage(mBaseFontLayer->mImage.get(), dest, source);
  }
  scaled->Palettize();
  mScaledImage = std::move(scaled);
  mOwnsImage = true;
}

}  // namespace Kit
