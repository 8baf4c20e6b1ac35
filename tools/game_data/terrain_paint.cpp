// Pixel painting for the terrain family.
#include "tools/game_data/terrain_paint.h"

#include <algorithm>
#include <cmath>

namespace GameData::Terrain {

Colour Mix(Colour a, Colour b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Channels are multiplied without clamping; ToPicture clamps them to 0..255 only at export.
Colour Scale(Colour c, double k) { return {c.r * k, c.g * k, c.b * k}; }

Colour Lit(Colour c, double light) {
  // Shade leans toward a cool violet-grey, light toward warm parchment, so
  // the one light from the top-left reads warm and its shadows cool.
  constexpr Colour kShade = Hex(0x2a2438);
  constexpr Colour kGlow = Hex(0xfff1c8);
  // Negative light saturates at -1, so at most 60% shade is mixed in; for example, light -0.5
  // mixes 30% of kShade.
  if (light < 0.0) return Mix(c, kShade, std::min(1.0, -light) * 0.6);
  // Positive light is capped at 45% glow, and light 0 returns c unchanged.
  return Mix(c, kGlow, std::min(1.0, light) * 0.45);
}

// Every pixel starts with all four premultiplied channels zero, which is fully transparent.
Canvas::Canvas(int width, int height)
    : width_(width), height_(height), px_(static_cast<std::size_t>(width) * height) {}

// Source-over on premultiplied storage: the new value is c times alpha plus the old value times (1
// - alpha). For example, alpha 0.25 over an opaque pixel leaves alpha at 0.25 + 0.75 = 1.
void Canvas::Blend(int x, int y, Colour c, double alpha) {
  if (!Inside(x, y)) return;
  alpha = std::clamp(alpha, 0.0, 1.0);
  if (alpha <= 0.0) return;
  Px& p = px_[Index(x, y)];
  const double keep = 1.0 - alpha;
  p = {c.r * alpha + p.r * keep, c.g * alpha + p.g * keep, c.b * alpha + p.b * keep, alpha + p.a * keep};
}

// Replaces the pixel outright and stores the colour premultiplied by alpha, so alpha 0 clears it.
void Canvas::Set(int x, int y, Colour c, double alpha) {
  if (!Inside(x, y)) return;
  alpha = std::clamp(alpha, 0.0, 1.0);
  px_[Index(x, y)] = {c.r * alpha, c.g * alpha, c.b * alpha, alpha};
}

Colour Canvas::ColourAt(int x, int y) const {
  if (!Inside(x, y)) return {};
  const Px& p = px_[Index(x, y)];
  // Transparent pixels return black rather than dividing by zero alpha.
  if (p.a <= 0.0) return {};
  return {p.r / p.a, p.g / p.a, p.b / p.a};
}

double Canvas::AlphaAt(int x, int y) const { return Inside(x, y) ? px_[Index(x, y)].a : 0.0; }

// Source pixels are already premultiplied, so opacity alone scales their channels, while the
// destination keeps 1 - s.a * opacity. Fully transparent source pixels and destination pixels off
// the canvas are skipped.
void Canvas::Draw(const Canvas& src, int x, int y, double opacity) {
  for (int sy = 0; sy < src.height_; ++sy) {
    for (int sx = 0; sx < src.width_; ++sx) {
      const int dx = x + sx, dy = y + sy;
      if (!Inside(dx, dy)) continue;
      const Px& s = src.px_[src.Index(sx, sy)];
      if (s.a <= 0.0) continue;
      Px& d = px_[Index(dx, dy)];
      const double keep = 1.0 - s.a * opacity;
      d = {s.r * opacity + d.r * keep, s.g * opacity + d.g * keep, s.b * opacity + d.b * keep,
           s.a * opacity + d.a * keep};
    }
  }
}

// Alpha is rounded to 0..255, and pixels that round to 0 keep whatever MakePicture put there.
// Since p.a is then above zero, dividing by it to unpremultiply is defined.
Picture Canvas::ToPicture() const {
  Picture pic = MakePicture(width_, height_);
  for (std::size_t i = 0; i < px_.size(); ++i) {
    const Px& p = px_[i];
    const int a = static_cast<int>(std::lround(std::clamp(p.a, 0.0, 1.0) * 255.0));
    if (a == 0) continue;
    auto channel = [&](double v) { return static_cast<int>(std::lround(std::clamp(v / p.a, 0.0, 255.0))); };
    pic.pixels[i] = Pack({channel(p.r), channel(p.g), channel(p.b), a});
  }
  return pic;
}

// The output is always width by height; source positions off this canvas stay transparent.
Canvas Canvas::Crop(int x, int y, int width, int height) const {
  Canvas out(width, height);
  for (int row = 0; row < height; ++row) {
    for (int col = 0; col < width; ++col) {
      if (Inside(x + col, y + row)) out.px_[out.Index(col, row)] = px_[Index(x + col, y + row)];
    }
  }
  return out;
}

// The box is clipped to the canvas before sampling. Each pixel takes 16 samples at offsets of 1/8,
// 3/8, 5/8 and 7/8, so 6 hits give alpha * 0.375. The colour is read once at the pixel centre, and
// pixels with no hits are left untouched.
void PaintSampled(Canvas& canvas, Box box, const CoverageFn& inside, const ColourFn& colour, double alpha) {
  box.x0 = std::max(box.x0, 0);
  box.y0 = std::max(box.y0, 0);
  box.x1 = std::min(box.x1, canvas.width());
  box.y1 = std::min(box.y1, canvas.height());
  for (int y = box.y0; y < box.y1; ++y) {
    for (int x = box.x0; x < box.x1; ++x) {
      double hits = 0.0;
      for (int sy = 0; sy < 4; ++sy) {
        for (int sx = 0; sx < 4; ++sx) hits += inside(x + (sx + 0.5) / 4.0, y + (sy + 0.5) / 4.0);
      }
      if (hits <= 0.0) continue;
      canvas.Blend(x, y, colour(x + 0.5, y + 0.5), alpha * hits / 16.0);
    }
  }
}

// Even-odd ray casting to the right: each edge that straddles the row y and crosses it right of x
// flips the result. The strict half-open straddle test skips horizontal edges, which keeps the
// division defined. An empty polygon returns false.
bool InPolygon(std::span<const Point> poly, double x, double y) {
  bool in = false;
  for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const Point a = poly[i], b = poly[j];
    if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

// The +1 after ceil makes the half-open box include the last touched pixel. An empty polygon
// yields an inverted box, so nothing is painted.
Box BoundsOf(std::span<const Point> poly) {
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  for (const Point& p : poly) {
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  return {static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)), static_cast<int>(std::ceil(x1)) + 1,
          static_cast<int>(std::ceil(y1)) + 1};
}

// A constant colour is wrapped as a ColourFn, so both overloads share one sampling path.
void FillPolygon(Canvas& canvas, std::span<const Point> poly, Colour c, double alpha) {
  FillPolygon(canvas, poly, [c](double, double) { return c; }, alpha);
}

void FillPolygon(Canvas& canvas, std::span<const Point> poly, const ColourFn& colour, double alpha) {
  PaintSampled(
      canvas, BoundsOf(poly), [poly](double x, double y) { return InPolygon(poly, x, y) ? 1.0 : 0.0; }, colour, alpha);
}

void FillEllipse(Canvas& canvas, double cx, double cy, double rx, double ry, Colour c, double alpha) {
  FillEllipse(canvas, cx, cy, rx, ry, [c](double, double) { return c; }, alpha);
}

// A sample is inside when its offset, normalised by the radii, has length at most 1.
void FillEllipse(Canvas& canvas, double cx, double cy, double rx, double ry, const ColourFn& colour, double alpha) {
  const Box box{static_cast<int>(std::floor(cx - rx)), static_cast<int>(std::floor(cy - ry)),
                static_cast<int>(std::ceil(cx + rx)) + 1, static_cast<int>(std::ceil(cy + ry)) + 1};
  PaintSampled(
      canvas, box,
      [=](double x, double y) {
        const double u = (x - cx) / rx, v = (y - cy) / ry;
        return u * u + v * v <= 1.0 ? 1.0 : 0.0;
      },
      colour, alpha);
}

void StrokeLine(Canvas& canvas, Point a, Point b, double width, Colour c, double alpha) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  // The floor on len keeps the projection defined when a equals b; that case paints a round dot of
  // the given width.
  const double len = std::max(1e-6, std::hypot(dx, dy));
  const double h = width / 2.0;
  const Box box{static_cast<int>(std::floor(std::min(a.x, b.x) - h)),
                static_cast<int>(std::floor(std::min(a.y, b.y) - h)),
                static_cast<int>(std::ceil(std::max(a.x, b.x) + h)) + 1,
                static_cast<int>(std::ceil(std::max(a.y, b.y) + h)) + 1};
  PaintSampled(
      canvas, box,
      [=](double x, double y) {
        // The projection onto the segment is clamped to 0..1, so the distance is measured to the
        // nearest point on the segment, which gives round caps.
        const double t = std::clamp(((x - a.x) * dx + (y - a.y) * dy) / (len * len), 0.0, 1.0);
        const double px = a.x + dx * t - x, py = a.y + dy * t - y;
        return px * px + py * py <= h * h ? 1.0 : 0.0;
      },
      [c](double, double) { return c; }, alpha);
}

// A pixel gets ink when any pixel of its 3x3 neighbourhood, itself included, reaches the
// threshold; pixels off the sprite count as alpha 0. Drawing the sprite on top afterwards leaves
// the ink visible only as a one-pixel ring, clipped at the canvas border.
Canvas Outlined(const Canvas& sprite, Colour ink, double threshold) {
  Canvas out(sprite.width(), sprite.height());
  for (int y = 0; y < sprite.height(); ++y) {
    for (int x = 0; x < sprite.width(); ++x) {
      bool edge = false;
      for (int dy = -1; dy <= 1 && !edge; ++dy) {
        for (int dx = -1; dx <= 1 && !edge; ++dx) edge = sprite.AlphaAt(x + dx, y + dy) >= threshold;
      }
      if (edge) out.Set(x, y, ink, 1.0);
    }
  }
  out.Draw(sprite, 0, 0);
  return out;
}

Canvas ShadowOf(const Canvas& sprite, int dx, int dy, Colour c, double alpha) {
  Canvas out(sprite.width(), sprite.height());
  for (int y = 0; y < sprite.height(); ++y) {
    for (int x = 0; x < sprite.width(); ++x) {
      // Reading at (x - dx, y - dy) moves the silhouette by +dx, +dy; whatever is shifted past the
      // border is lost.
      const double a = sprite.AlphaAt(x - dx, y - dy);
      if (a > 0.0) out.Set(x, y, c, a * alpha);
    }
  }
  return out;
}

}  // namespace GameData::Terrain
