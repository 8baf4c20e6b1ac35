/*
 * Builds, composites, crops, tiles and fades Pictures whose pixels are packed 0xAARRGGBB words,
 * read and written through Rgba. Every loop indexes pixels row-major as row * width + column. Each
 * Picture's pixel count must therefore equal width times height, which MakePicture sets up.
 */
#include "tools/game_data/picture.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace GameData {

Picture MakePicture(int width, int height, std::uint32_t argb) {
  Picture pic;
  pic.width = width;
  pic.height = height;
  pic.pixels.assign(static_cast<std::size_t>(width) * height, argb);
  return pic;
}

// Channels outside 0..255 are clamped rather than wrapped, so blend arithmetic that overshoots,
// such as a red of 260, packs as 255.
std::uint32_t Pack(Rgba c) {
  auto clamp = [](int v) { return static_cast<std::uint32_t>(std::clamp(v, 0, 255)); };
  return Kit::PackArgb(clamp(c.a), clamp(c.r), clamp(c.g), clamp(c.b));
}

// Alpha comes from the top byte and red, green and blue from the three below it, so every result
// lies in 0..255.
Rgba Unpack(std::uint32_t argb) {
  return {static_cast<int>(argb >> 16 & 255), static_cast<int>(argb >> 8 & 255), static_cast<int>(argb & 255),
          static_cast<int>(argb >> 24)};
}

void DrawOver(Picture& dst, const Picture& src, int x, int y, double opacity) {
  for (int sy = 0; sy < src.height; ++sy) {
    const int dy = y + sy;
    if (dy < 0 || dy >= dst.height) continue;
    for (int sx = 0; sx < src.width; ++sx) {
      const int dx = x + sx;
      if (dx < 0 || dx >= dst.width) continue;
      const Rgba s = Unpack(src.pixels[static_cast<std::size_t>(sy) * src.width + sx]);
      // Source alpha is scaled by opacity. A fully transparent source pixel leaves the destination
      // untouched, which also keeps oa above zero for the division in mix.
      const double sa = s.a / 255.0 * opacity;
      if (sa <= 0.0) continue;
      std::uint32_t& out = dst.pixels[static_cast<std::size_t>(dy) * dst.width + dx];
      const Rgba d = Unpack(out);
      const double da = d.a / 255.0;
      // Straight-alpha source-over. A half-transparent red 200 (sa about 0.502) over an opaque red
      // 100 gives oa 1.0 and red round(100.4 + 49.8) = 150. Over a fully transparent destination,
      // the source colour is kept and only its alpha is scaled.
      const double oa = sa + da * (1.0 - sa);
      auto mix = [&](int sc, int dc) {
        return static_cast<int>(std::lround((sc * sa + dc * da * (1.0 - sa)) / oa));
      };
      out = Pack({mix(s.r, d.r), mix(s.g, d.g), mix(s.b, d.b), static_cast<int>(std::lround(oa * 255.0))});
    }
  }
}

Picture Crop(const Picture& src, int x, int y, int width, int height) {
  Picture out = MakePicture(width, height);
  for (int row = 0; row < height; ++row) {
    for (int col = 0; col < width; ++col) {
      const int sx = x + col, sy = y + row;
      // Pixels that fall outside src stay 0, which is transparent black, so a crop may reach past
      // the source's edges.
      if (sx < 0 || sy < 0 || sx >= src.width || sy >= src.height) continue;
      out.pixels[static_cast<std::size_t>(row) * width + col] =
          src.pixels[static_cast<std::size_t>(sy) * src.width + sx];
    }
  }
  return out;
}

Picture MakeStrip(const std::vector<Picture>& cells, int cols, int rows) {
  if (cells.empty() || static_cast<int>(cells.size()) != cols * rows) {
    throw std::invalid_argument("MakeStrip: cell count does not match the grid");
  }
  const int w = cells.front().width, h = cells.front().height;
  Picture strip = MakePicture(w * cols, h * rows);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    // Every cell must match the first cell's size, and each cell is checked just before it is
    // copied.
    if (cells[i].width != w || cells[i].height != h) {
      throw std::invalid_argument("MakeStrip: cells differ in size");
    }
    // Cell i lands at column i % cols and row i / cols. With 100-pixel cells and cols 6, cell 5
    // starts at x 500, y 0.
    const int cx = static_cast<int>(i) % cols * w, cy = static_cast<int>(i) / cols * h;
    for (int row = 0; row < h; ++row) {
      std::copy_n(cells[i].pixels.begin() + static_cast<std::ptrdiff_t>(row) * w, w,
                  strip.pixels.begin() + static_cast<std::ptrdiff_t>(cy + row) * strip.width + cx);
    }
  }
  return strip;
}

void FadeAlpha(Picture& pic, double factor) {
  for (auto& px : pic.pixels) {
    Rgba c = Unpack(px);
    // The factor is clamped, so alpha can only fall. A factor of 0.5 turns 255 into lround(127.5)
    // = 128.
    c.a = static_cast<int>(std::lround(c.a * std::clamp(factor, 0.0, 1.0)));
    px = Pack(c);
  }
}

}  // namespace GameData
