// Image base: cell geometry; it holds no pixels, so drawing into it does nothing.
#include "framework/graphics/image.h"

#include <algorithm>

namespace Kit {

void Image::SetCells(int rows, int cols) {
  mNumRows = std::max(rows, 1);
  mNumCols = std::max(cols, 1);
}

Rect Image::GetCellRect(int cell) const {
  const int w = GetCellWidth();
  const int h = GetCellHeight();
  return {(cell % mNumCols) * w, (cell / mNumCols) * h, w, h};
}

void Image::FillRect(const Rect&, const Color&, int) {}
void Image::DrawRect(const Rect&, const Color&, int) {}
void Image::ClearRect(const Rect&) {}
void Image::Blt(Image&, int, int, const Rect&, const Color&, int) {}
void Image::StretchBlt(Image&, const Rect&, const Rect&, const Rect&, const Color&, int, bool) {}

}  // namespace Kit
