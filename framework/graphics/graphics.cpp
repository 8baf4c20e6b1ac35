// Graphics context: state, rectangles, images, cells and nine-slice boxes.
#include "framework/graphics/graphics.h"

namespace Kit {
namespace {

// Destination of contexts made without one: 0 x 0, so nothing is drawn.
Image& EmptyImage() {
  // One function-local static, created on first use, is shared by every context made without a
  // destination.
  static Image empty;
  return empty;
}

// Number of b-long tiles covering a: a 10, b 4 gives 3; a non-positive length gives 0.
int CeilDiv(int a, int b) { return a <= 0 ? 0 : (a + b - 1) / b; }

}  // namespace

Graphics::Graphics(Image* destImage) {
  // The clip starts as the whole destination, in destination pixels.
  mDestImage = destImage != nullptr ? destImage : &EmptyImage();
  mClipRect = {0, 0, mDestImage->GetWidth(), mDestImage->GetHeight()};
}

// Only the GraphicsState base is copied, so the copy's mStateStack starts empty and cannot pop
// into the original's saved states.
Graphics::Graphics(const Graphics& other) : GraphicsState(other) {}

Graphics& Graphics::operator=(const Graphics& other) {
  GraphicsState::operator=(other);
  // Clearing the stack keeps PopState from restoring states pushed before the assignment.
  mStateStack.clear();
  return *this;
}

Graphics::~Graphics() = default;

// Slices *this down to its GraphicsState, saving origin, clip, colour, font and modes.
void Graphics::PushState() { mStateStack.push_back(*this); }

void Graphics::PopState() {
  if (mStateStack.empty()) return;
  GraphicsState::operator=(mStateStack.back());
  mStateStack.pop_back();
}

void Graphics::Translate(int dx, int dy) {
  mTransX += static_cast<float>(dx);
  mTransY += static_cast<float>(dy);
}

void Graphics::Translate(float dx, float dy) {
  mTransX += dx;
  mTransY += dy;
}

void Graphics::IntersectClip(int x, int y, int w, int h) {
  // The rectangle is translated by the origin first, because the clip is kept in destination
  // pixels.
  mClipRect = mClipRect.Intersection({X(x), Y(y), w, h});
}

void Graphics::IntersectClip(const Rect& rect) {
  IntersectClip(rect.mX, rect.mY, rect.mWidth, rect.mHeight);
}

void Graphics::FillRect(int x, int y, int w, int h) {
  if (mColor.mAlpha == 0) return;
  const Rect area = Rect(X(x), Y(y), w, h).Intersection(mClipRect);
  if (area.IsEmpty()) return;
  mDestImage->FillRect(area, mColor, mDrawMode);
}

void Graphics::FillRect(const Rect& rect) { FillRect(rect.mX, rect.mY, rect.mWidth, rect.mHeight); }

void Graphics::DrawRect(int x, int y, int w, int h) {
  if (mColor.mAlpha == 0 || w < 0 || h < 0) return;
  // The outline spans w + 1 by h + 1 pixels: (0, 0, 4, 2) covers 5 by 3.
  const Rect outline(X(x), Y(y), w + 1, h + 1);
  if (outline.Intersection(mClipRect) == outline) {
    mDestImage->DrawRect({outline.mX, outline.mY, w, h}, mColor, mDrawMode);
    return;
  }
  // Partly clipped: the same four pieces, each clipped.  A zero width or
  // height would make two pieces cover the same pixels twice.
  FillRect(x, y, w + 1, 1);
  if (h > 0) FillRect(x, y + h, w + 1, 1);
  // The side pieces start one row down and are h - 1 tall so they do not overlap the top and
  // bottom rows.
  FillRect(x, y + 1, 1, h - 1);
  if (w > 0) FillRect(x + w, y + 1, 1, h - 1);
}

void Graphics::DrawRect(const Rect& rect) { DrawRect(rect.mX, rect.mY, rect.mWidth, rect.mHeight); }

void Graphics::BlitClipped(Image& image, int x, int y, const Rect& srcRect) {
  const Rect placed(X(x), Y(y), srcRect.mWidth, srcRect.mHeight);
  const Rect area = placed.Intersection(mClipRect);
  if (area.mWidth < 1 || area.mHeight < 1) return;
  // The source origin moves by as much as the clip cut off: a source placed at x -3 with the clip
  // starting at 0 begins 3 pixels in.
  const Rect source(srcRect.mX + area.mX - placed.mX, srcRect.mY + area.mY - placed.mY,
                    area.mWidth, area.mHeight);
  mDestImage->Blt(image, area.mX, area.mY, source, ImageColor(), mDrawMode);
}

void Graphics::DrawImage(Image* image, int x, int y) {
  if (image == nullptr) return;
  BlitClipped(*image, x, y, {0, 0, image->GetWidth(), image->GetHeight()});
}

void Graphics::DrawImage(Image* image, int x, int y, const Rect& srcRect) {
  if (image == nullptr || srcRect.mX < 0 || srcRect.mY < 0 ||
      srcRect.Right() > image->GetWidth() || srcRect.Bottom() > image->GetHeight()) {
    return;
  }
  BlitClipped(*image, x, y, srcRect);
}

void Graphics::DrawImage(Image* image, const Rect& destRect, const Rect& srcRect) {
  if (image == nullptr) return;
  const Rect placed(X(destRect.mX), Y(destRect.mY), destRect.mWidth, destRect.mHeight);
  // Only wholly clipped drawing is rejected here; partial clipping is left to StretchBlt, which
  // receives mClipRect.
  if (placed.Intersection(mClipRect).IsEmpty()) return;
  mDestImage->StretchBlt(*image, placed, srcRect, mClipRect, ImageColor(), mDrawMode,
                         mFastStretch);
}

namespace {

// The cell rectangle, or false for an index outside the strip.
bool CellRect(const Image& image, int cellIndex, Rect& cell) {
  // A negative index gives a negative row or column and is rejected below.
  const int row = cellIndex / image.GetCols();
  const int col = cellIndex % image.GetCols();
  if (row < 0 || col < 0 || row >= image.GetRows() || col >= image.GetCols()) return false;
  cell = image.GetCellRect(cellIndex);
  return true;
}

}  // namespace

void Graphics::DrawCell(Image* image, int x, int y, int cellIndex) {
  Rect cell;
  if (image != nullptr && CellRect(*image, cellIndex, cell)) DrawImage(image, x, y, cell);
}

void Graphics::DrawCell(Image* image, const Rect& destRect, int cellIndex) {
  Rect cell;
  if (image != nullptr && CellRect(*image, cellIndex, cell)) DrawImage(image, destRect, cell);
}

void Graphics::DrawNineSlice(const Rect& destRect, Image* image) {
  if (image == nullptr) return;
  DrawNineSlice(destRect, {0, 0, image->GetWidth(), image->GetHeight()}, image);
}

void Graphics::DrawNineSlice(const Rect& destRect, const Rect& srcRect, Image* image) {
  if (image == nullptr || srcRect.mWidth <= 0 || srcRect.mHeight <= 0) return;
  const int sx = srcRect.mX, sy = srcRect.mY;
  const int dx = destRect.mX, dy = destRect.mY, dw = destRect.mWidth, dh = destRect.mHeight;
  // The middle takes what the thirds leave over: width 10 gives corners 3 and middle 4.
  const int cw = srcRect.mWidth / 3, ch = srcRect.mHeight / 3;
  const int mw = srcRect.mWidth - 2 * cw, mh = srcRect.mHeight - 2 * ch;
  const int farX = sx + cw + mw, farY = sy + ch + mh;  // source of the right/bottom pieces
  // Width 20 with corners 3 and middle 4 needs CeilDiv(14, 4) = 4 tiles; the band's clip cuts the
  // last one.
  const int columns = CeilDiv(dw - 2 * cw, mw);
  const int rows = CeilDiv(dh - 2 * ch, mh);

  DrawImage(image, dx, dy, {sx, sy, cw, ch});
  DrawImage(image, dx + dw - cw, dy, {farX, sy, cw, ch});
  DrawImage(image, dx, dy + dh - ch, {sx, farY, cw, ch});
  DrawImage(image, dx + dw - cw, dy + dh - ch, {farX, farY, cw, ch});

  // Each band draws through its own copy, so narrowing its clip leaves this context's clip
  // unchanged and tiles stop at the corners.
  Graphics edges(*this);
  edges.IntersectClip(dx + cw, dy, dw - 2 * cw, dh);
  for (int k = 0; k < columns; ++k) {
    edges.DrawImage(image, dx + cw + k * mw, dy, {sx + cw, sy, mw, ch});
    edges.DrawImage(image, dx + cw + k * mw, dy + dh - ch, {sx + cw, farY, mw, ch});
  }
  Graphics sides(*this);
  sides.IntersectClip(dx, dy + ch, dw, dh - 2 * ch);
  for (int k = 0; k < rows; ++k) {
    sides.DrawImage(image, dx, dy + ch + k * mh, {sx, sy + ch, cw, mh});
    sides.DrawImage(image, dx + dw - cw, dy + ch + k * mh, {farX, sy + ch, cw, mh});
  }
  Graphics centre(*this);
  centre.IntersectClip(dx + cw, dy + ch, dw - 2 * cw, dh - 2 * ch);
  for (int row = 0; row < rows; ++row) {
    for (int col = 0; col < columns; ++col) {
      centre.DrawImage(image, dx + cw + col * mw, dy + ch + row * mh, {sx + cw, sy + ch, mw, mh});
    }
  }
}

}  // namespace Kit
