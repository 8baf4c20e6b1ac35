// Pictures the data generator works on: 32-bit 0xAARRGGBB pixels, straight
// (not premultiplied) alpha, row-major from the top row. Small helpers that
// every art family shares; each family keeps its own special effects.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/graphics/decoded_picture.h"

namespace GameData {

using Picture = Kit::DecodedPicture;

struct Rgba {
  int r = 0, g = 0, b = 0, a = 255;
};

Picture MakePicture(int width, int height, std::uint32_t argb = 0);
std::uint32_t Pack(Rgba c);
Rgba Unpack(std::uint32_t argb);

// Source-over compositing of `src` onto `dst` with its top-left at (x, y),
// clipped to `dst`; `opacity` scales the source alpha (0..1).
void DrawOver(Picture& dst, const Picture& src, int x, int y, double opacity = 1.0);
Picture Crop(const Picture& src, int x, int y, int width, int height);
// A strip of `cols` x `rows` cells of one size, filled row by row.
Picture MakeStrip(const std::vector<Picture>& cells, int cols, int rows);
// Multiplies every pixel's alpha by `factor` (0..1).
void FadeAlpha(Picture& pic, double factor);

}  // namespace GameData
