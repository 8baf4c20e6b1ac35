// Surface effects for the menu pictures (see menu_effects.h).
#include "tools/game_data/menu_effects.h"

#include <algorithm>
#include <cmath>

#include "tools/game_data/noise.h"

namespace GameData::Menus {

namespace {

// Scales a pixel by `factor` (1 = unchanged) keeping its alpha.
void Shade(std::uint32_t& px, double factor) {
  Rgba c = Unpack(px);
  // Fully transparent pixels are skipped, so the grain never tints empty areas around a shape.
  if (c.a == 0) return;
  auto f = [factor](int v) { return static_cast<int>(std::lround(v * factor)); };
  px = Pack({f(c.r), f(c.g), f(c.b), c.a});
}

}  // namespace

void PaperGrain(Picture& pic, double strength, std::uint32_t seed, int period) {
  for (int y = 0; y < pic.height; ++y) {
    for (int x = 0; x < pic.width; ++x) {
      const double blotch = Fractal(x, y, 64, 64, seed, 3, period) - 0.5;
      const double fibre = Fractal(x, y, 24, 3, seed + 7, 2, period) - 0.5;
      // Every noise term gets the same period, so all three layers repeat together and a tile's
      // edges meet.
      const double speck = Hash01(Wrap(x, period), Wrap(y, period), seed + 13) - 0.5;
      // The blotches weigh most; for example, strength 0.05 with blotch +0.2 and the other terms
      // at zero gives change 0.014, a factor of 1.014.
      const double change = strength * (1.4 * blotch + 0.5 * fibre + 0.25 * speck);
      Shade(pic.pixels[static_cast<std::size_t>(y) * pic.width + x], 1.0 + change);
    }
  }
}

void CanvasGrain(Picture& pic, double strength, std::uint32_t seed) {
  for (int y = 0; y < pic.height; ++y) {
    for (int x = 0; x < pic.width; ++x) {
      // A woven tooth plus soft, nearly level brush strokes.
      const double weave = ((x % 3 == 0) != (y % 3 == 0) ? 0.3 : -0.3) * 0.5;
      // Adding x * 0.08 to y tilts the strokes, so they rise about 8 pixels over 100 across.
      const double brush = Fractal(x, y + x * 0.08, 26, 3.5, seed, 2) - 0.5;
      // The specks here are not wrapped, so canvas grain does not tile.
      const double speck = Hash01(x, y, seed + 3) - 0.5;
      const double change = strength * (0.35 * weave + 0.9 * brush + 0.5 * speck);
      Shade(pic.pixels[static_cast<std::size_t>(y) * pic.width + x], 1.0 + change);
    }
  }
}

void WoodStreaks(Picture& pic, PixelArea area, double strength, std::uint32_t seed, bool vertical) {
  // The area is clipped to the picture on every side.
  const int x1 = std::min(pic.width, area.x + area.width), y1 = std::min(pic.height, area.y + area.height);
  for (int y = std::max(0, area.y); y < y1; ++y) {
    for (int x = std::max(0, area.x); x < x1; ++x) {
      // Swapping the axes lets one loop draw both horizontal and vertical grain.
      const double along = vertical ? y : x, across = vertical ? x : y;
      // Rings: a wavy stripe pattern, warped by slow noise so lines meander.
      const double warp = Fractal(along, across, 90, 30, seed, 2) * 9.0;
      const double ring = std::sin((across + warp) * 1.7) * 0.5 + 0.5;
      const double fleck = Fractal(along, across, 40, 1.5, seed + 5, 2) - 0.5;
      // Cubing the ring keeps it dark only near stripe peaks. With ring 1, fleck 0 and strength
      // 0.08, change is -0.036.
      const double change = strength * (-0.6 * ring * ring * ring + 0.8 * fleck + 0.15);
      Shade(pic.pixels[static_cast<std::size_t>(y) * pic.width + x], 1.0 + change);
    }
  }
}

void Vignette(Picture& pic, double strength, Rgba tone) {
  const double cx = pic.width / 2.0, cy = pic.height / 2.0;
  for (int y = 0; y < pic.height; ++y) {
    for (int x = 0; x < pic.width; ++x) {
      // Both offsets run from -1 at the left or top edge to about +1 at the far side.
      const double dx = (x - cx) / cx, dy = (y - cy) / cy;
      // A corner gives (1 + 1) / 2 = 1, and the midpoint of an edge gives 0.5.
      const double d = std::clamp((dx * dx + dy * dy) / 2.0, 0.0, 1.0);
      // Squaring keeps the middle nearly untouched: an edge midpoint gets only a quarter of
      // `strength`.
      const double k = strength * d * d;
      std::uint32_t& px = pic.pixels[static_cast<std::size_t>(y) * pic.width + x];
      Rgba c = Unpack(px);
      auto mix = [k](int v, int t) { return static_cast<int>(std::lround(v + (t - v) * k)); };
      px = Pack({mix(c.r, tone.r), mix(c.g, tone.g), mix(c.b, tone.b), c.a});
    }
  }
}

}  // namespace GameData::Menus
