// Integer rectangle (x, y, width, height) used for clipping and source areas.
#pragma once

namespace Kit {

struct Rect {
  int mX = 0;
  int mY = 0;
  int mWidth = 0;
  int mHeight = 0;

  constexpr Rect() = default;
  constexpr Rect(int x, int y, int width, int height)
      : mX(x), mY(y), mWidth(width), mHeight(height) {}

  constexpr int Right() const { return mX + mWidth; }
  constexpr int Bottom() const { return mY + mHeight; }
  constexpr bool IsEmpty() const { return mWidth <= 0 || mHeight <= 0; }

  // Left <= x < right and top <= y < bottom.
  bool Contains(int x, int y) const;
  // The overlap of the two; (0, 0, 0, 0) when they are disjoint.  Touching
  // rectangles give a valid empty overlap on their common edge.
  Rect Intersection(const Rect& other) const;

  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace Kit
