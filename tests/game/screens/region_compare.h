// Pixel comparisons for the screen tests: whether a rectangle of a drawn
// frame matches another picture, and pictures built from layers the way a
// screen composes them.
#pragma once

#include <cstdint>
#include <functional>

#include "framework/graphics/graphics.h"
#include "framework/graphics/memory_image.h"
#include "framework/graphics/rect.h"

namespace Kit::testing {

// Pixels of `a` and `b` inside `r` that differ.
inline int DifferingPixels(const MemoryImage& a, const MemoryImage& b, const Rect& r) {
  int count = 0;
  for (int y = r.mY; y < r.Bottom(); ++y) {
    for (int x = r.mX; x < r.Right(); ++x) count += a.GetPixel(x, y) != b.GetPixel(x, y) ? 1 : 0;
  }
  return count;
}

// An 800 x 600 picture drawn by `paint`.
inline MemoryImage Composed(const std::function<void(Graphics&)>& paint) {
  MemoryImage image;
  image.Create(800, 600);
  Graphics g(&image);
  paint(g);
  return image;
}

}  // namespace Kit::testing
