// One layer of a bitmap font as its descriptor sets it up: the glyph sheet,
// per-character rectangles, offsets, widths, kerning and draw order, and the
// layer's colours, metrics and the point sizes and tags it serves.
#pragma once

#include "framework/graphics/color.h"
#include "framework/graphics/memory_image.h"
#include "framework/graphics/rect.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Kit {

inline constexpr int kFontCharCount = 256;

struct CharData {
  Rect mImageRect;  // in the layer's glyph sheet
  int mOffsetX = 0;
  int mOffsetY = 0;
  // Added to the advance when the indexed character comes next.
  std::array<std::int8_t, kFontCharCount> mKerningOffsets{};
  int mWidth = 0;  // advance
  int mOrder = 0;  // draw order, added to the layer's base order
};

struct FontLayer {
  std::string mName;                        // as first written
  std::vector<std::string> mRequiredTags;   // upper-case; the font needs all of them
  std::vector<std::string> mExcludedTags;   // upper-case; the font may have none of them
  std::array<CharData, kFontCharCount> mCharData{};
  Color mColorMult{255, 255, 255, 255};
  Color mColorAdd{0, 0, 0, 0};
  std::shared_ptr<MemoryImage> mImage;      // the glyph sheet, shared with the image cache
  int mDrawMode = -1;                       // -1 the context's, 0 normal, 1 additive
  int mOffsetX = 0;
  int mOffsetY = 0;
  int mSpacing = 0;                         // added to every kerned advance
  int mMinPointSize = -1;
  int mMaxPointSize = -1;                   // -1: no upper limit
  int mPointSize = 0;                       // size the metrics are given at; 0: never scaled by size
  int mAscent = 0;
  int mAscentPadding = 0;
  int mHeight = 0;                          // 0: use mDefaultHeight
  int mDefaultHeight = 0;
  int mLineSpacingOffset = 0;
  int mBaseOrder = 0;
};

}  // namespace Kit
