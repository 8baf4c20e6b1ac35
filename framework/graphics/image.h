// Base of every image: size, cell layout, origin file and optional animation,
// plus the pixel operations a Graphics context asks of its destination.
// The base holds no pixels, so its operations draw nothing; MemoryImage
// implements them.  Operations never fail: rectangles are clipped to the image.
#pragma once

#include "framework/graphics/color.h"
#include "framework/graphics/draw_mode.h"
#include "framework/graphics/image_animation.h"
#include "framework/graphics/rect.h"

#include <optional>
#include <string>

namespace Kit {

class MemoryImage;

class Image {
 public:
  Image() = default;
  Image(const Image&) = default;
  Image& operator=(const Image&) = default;
  virtual ~Image() = default;

  int GetWidth() const { return mWidth; }
  int GetHeight() const { return mHeight; }
  // Cells: the image is a strip of rows x columns equal cells (1 x 1 by default).
  int GetRows() const { return mNumRows; }
  int GetCols() const { return mNumCols; }
  void SetCells(int rows, int cols);  // values below 1 become 1
  int GetCellWidth() const { return mWidth / mNumCols; }
  int GetCellHeight() const { return mHeight / mNumRows; }
  // Cell n is at row n / cols, column n mod cols.
  Rect GetCellRect(int cell) const;

  const std::string& GetFilePath() const { return mFilePath; }
  void SetFilePath(std::string path) { mFilePath = std::move(path); }

  const ImageAnimation* GetAnimation() const { return mAnimation ? &*mAnimation : nullptr; }
  void SetAnimation(std::optional<ImageAnimation> animation) { mAnimation = std::move(animation); }

  // The pixel-holding form of this image, or null.
  virtual MemoryImage* AsMemoryImage() { return nullptr; }

  // Pixel operations (in destination pixels; rectangles are clipped to the
  // image).  See pixel_blend.h for the arithmetic of each draw mode.
  virtual void FillRect(const Rect& rect, const Color& color, int drawMode);
  // One-pixel outline covering width + 1 by height + 1 pixels.
  virtual void DrawRect(const Rect& rect, const Color& color, int drawMode);
  // Pixels become 0 (transparent black).
  virtual void ClearRect(const Rect& rect);
  // srcRect of src onto this image with its top-left corner at (x, y).
  virtual void Blt(Image& src, int x, int y, const Rect& srcRect, const Color& color,
                   int drawMode);
  // srcRect of src scaled onto destRect; only pixels inside clipRect change.
  // nearest picks the nearest source pixel instead of averaging the area.
  virtual void StretchBlt(Image& src, const Rect& destRect, const Rect& srcRect,
                          const Rect& clipRect, const Color& color, int drawMode,
                          bool nearest);

 protected:
  std::string mFilePath;
  int mWidth = 0;
  int mHeight = 0;
  int mNumRows = 1;
  int mNumCols = 1;
  std::optional<ImageAnimation> mAnimation;
};

}  // namespace Kit
