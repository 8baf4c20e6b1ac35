// Pixel painting for the terrain family: colours as real numbers, a canvas
// with premultiplied alpha, anti-aliased polygons and ellipses by
// supersampling, and the dark silhouette outline of sprites.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "tools/game_data/picture.h"

namespace GameData::Terrain {

struct Colour {
  double r = 0, g = 0, b = 0;
};

constexpr Colour Hex(std::uint32_t rgb) {
  return {static_cast<double>(rgb >> 16 & 255), static_cast<double>(rgb >> 8 & 255),
          static_cast<double>(rgb & 255)};
}
Colour Mix(Colour a, Colour b, double t);
Colour Scale(Colour c, double k);
// light in [-1, 1]: negative darkens toward a cool shadow, positive lightens.
Colour Lit(Colour c, double light);

struct Point {
  double x = 0, y = 0;
};

// Axis-aligned pixel box, half-open.
struct Box {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

class Canvas {
 public:
  Canvas(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  // Source-over of a colour with the given opacity; clipped.
  void Blend(int x, int y, Colour c, double alpha);
  void Set(int x, int y, Colour c, double alpha = 1.0);
  Colour ColourAt(int x, int y) const;  // straight colour
  double AlphaAt(int x, int y) const;
  // Source-over of another canvas with its top-left at (x, y).
  void Draw(const Canvas& src, int x, int y, double opacity = 1.0);
  Picture ToPicture() const;
  Canvas Crop(int x, int y, int width, int height) const;

 private:
  struct Px {
    double r = 0, g = 0, b = 0, a = 0;  // premultiplied
  };
  std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }
  int width_, height_;
  std::vector<Px> px_;
};

using CoverageFn = std::function<double(double x, double y)>;  // inside test at a sample point: 0 or 1
using ColourFn = std::function<Colour(double x, double y)>;      // colour at a pixel centre

// Paints every pixel of `box` with the colour of `colour` and the opacity of
// the 4x4 supersampled coverage of `inside` times `alpha`.
void PaintSampled(Canvas& canvas, Box box, const CoverageFn& inside, const ColourFn& colour, double alpha = 1.0);

bool InPolygon(std::span<const Point> poly, double x, double y);
Box BoundsOf(std::span<const Point> poly);
void FillPolygon(Canvas& canvas, std::span<const Point> poly, Colour c, double alpha = 1.0);
void FillPolygon(Canvas& canvas, std::span<const Point> poly, const ColourFn& colour, double alpha = 1.0);
void FillEllipse(Canvas& canvas, double cx, double cy, double rx, double ry, Colour c, double alpha = 1.0);
void FillEllipse(Canvas& canvas, double cx, double cy, double rx, double ry, const ColourFn& colour,
                 double alpha = 1.0);
// A straight stroke of the given width between two points (anti-aliased).
void StrokeLine(Canvas& canvas, Point a, Point b, double width, Colour c, double alpha = 1.0);

// Puts a one-pixel outline in `ink` around everything opaque enough in the
// sprite (8-neighbourhood dilation of its alpha), behind the sprite itself.
Canvas Outlined(const Canvas& sprite, Colour ink, double threshold = 0.45);
// A soft shadow of the sprite's silhouette, shifted by (dx, dy).
Canvas ShadowOf(const Canvas& sprite, int dx, int dy, Colour c, double alpha);

}  // namespace GameData::Terrain
