// Rectangle tests and intersection.
#include "framework/graphics/rect.h"

#include <algorithm>

namespace Kit {

// Half-open on both axes, so a rectangle of width or height 0 contains no point. For example, (0,
// 0, 10, 10) contains x = 9 but not x = 10.
bool Rect::Contains(int x, int y) const {
  return x >= mX && x < mX + mWidth && y >= mY && y < mY + mHeight;
}

Rect Rect::Intersection(const Rect& other) const {
  // 64-bit edges so rectangles near the int range cannot overflow.
  const long long left = std::max<long long>(mX, other.mX);
  const long long top = std::max<long long>(mY, other.mY);
  const long long right = std::min(static_cast<long long>(mX) + mWidth,
                                   static_cast<long long>(other.mX) + other.mWidth);
  const long long bottom = std::min(static_cast<long long>(mY) + mHeight,
                                    static_cast<long long>(other.mY) + other.mHeight);
  // Only a strictly negative overlap gives the default rectangle. Touching rectangles (0, 0, 10,
  // 10) and (10, 0, 5, 5) give (10, 0, 0, 5).
  if (right < left || bottom < top) return {};
  return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
          static_cast<int>(bottom - top)};
}

}  // namespace Kit
