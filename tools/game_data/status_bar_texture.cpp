// Noise-driven surfaces for the status bar: parchment, carved frames, grain,
// leather and soft shadows.
#include "tools/game_data/status_bar_texture.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/game_data/noise.h"

namespace GameData::StatusBar {

namespace {

// Straight-line blend: t = 0 gives a, t = 1 gives b, and t outside that range extrapolates.
double Mix(double a, double b, double t) { return a + (b - a) * t; }

Rgba MixColour(Rgba a, Rgba b, double t) {
  return {static_cast<int>(std::lround(Mix(a.r, b.r, t))), static_cast<int>(std::lround(Mix(a.g, b.g, t))),
          static_cast<int>(std::lround(Mix(a.b, b.b, t))), static_cast<int>(std::lround(Mix(a.a, b.a, t)))};
}

// Only red, green and blue are multiplied; alpha is kept, and results are rounded but not clamped
// before Pack.
Rgba Scaled(Rgba c, double factor) {
  return {static_cast<int>(std::lround(c.r * factor)), static_cast<int>(std::lround(c.g * factor)),
          static_cast<int>(std::lround(c.b * factor)), c.a};
}

// Row-major access with no bounds check; every caller keeps x and y inside the picture first.
std::uint32_t& At(Picture& pic, int x, int y) { return pic.pixels[static_cast<std::size_t>(y) * pic.width + x]; }

// Slope of a frame moulding across its width (t = 0 outer edge, 1 inner):
// a steep outer edge, a rounded bead, a small groove, a flat and an inner
// bevel falling to the opening.
double MouldingSlope(double t) {
  // Positive slopes face outward and negative ones face the opening; the bead's cosine sweeps from
  // 1.6 down to -1.6 across t 0.14 to 0.42.
  if (t < 0.14) return 1.8;
  if (t < 0.42) return 1.6 * std::cos(std::numbers::pi * (t - 0.14) / 0.28);
  if (t < 0.48) return -1.1;
  if (t < 0.54) return 1.1;
  if (t < 0.80) return 0.15;
  return -1.6;
}

// Lambert shade of a surface tilted by `slope` towards `outward`, relative
// to a flat surface, with the light high in the top-left.
double Shade(double outX, double outY, double slope) {
  // The light vector is close to unit length, and dividing by lz below makes a flat surface shade
  // exactly 1.
  constexpr double lx = -0.55, ly = -0.6, lz = 0.58;
  const double nx = outX * slope * 0.8, ny = outY * slope * 0.8;
  const double dot = (nx * lx + ny * ly + lz) / std::sqrt(nx * nx + ny * ny + 1.0);
  // Example: the top piece's outer edge (outY -1, slope 1.8) gives a normal of (0, -1.44, 1), a
  // dot of about 0.824 and a shade near 1.42.
  return std::clamp(dot / lz, 0.35, 1.55);
}

// Each sample averages 2r+1 neighbours; those past the row ends count as zero, so values fade
// towards the borders. The row buffer stops blurred values feeding later samples.
void BoxBlurRows(std::vector<double>& values, int w, int h, int radius) {
  std::vector<double> row(static_cast<std::size_t>(w));
  for (int y = 0; y < h; ++y) {
    double* line = values.data() + static_cast<std::ptrdiff_t>(y) * w;
    for (int x = 0; x < w; ++x) {
      double sum = 0;
      for (int k = -radius; k <= radius; ++k) {
        const int xx = x + k;
        if (xx >= 0 && xx < w) sum += line[xx];
      }
      row[static_cast<std::size_t>(x)] = sum / (2 * radius + 1);
    }
    std::copy(row.begin(), row.end(), line);
  }
}

void BoxBlurColumns(std::vector<double>& values, int w, int h, int radius) {
  std::vector<double> column(static_cast<std::size_t>(h));
  for (int x = 0; x < w; ++x) {
    for (int y = 0; y < h; ++y) {
      double sum = 0;
      for (int k = -radius; k <= radius; ++k) {
        const int yy = y + k;
        if (yy >= 0 && yy < h) sum += values[static_cast<std::size_t>(yy) * w + x];
      }
      column[static_cast<std::size_t>(y)] = sum / (2 * radius + 1);
    }
    for (int y = 0; y < h; ++y) values[static_cast<std::size_t>(y) * w + x] = column[static_cast<std::size_t>(y)];
  }
}

}  // namespace

void FillParchment(Picture& pic, Box area, Rgba base, double strength, std::uint32_t seed) {
  const Rgba aged{217, 189, 138, 255};
  // Only the part of area inside the picture is drawn; the edge ageing below still measures from
  // area's own sides.
  for (int y = std::max(area.y, 0); y < std::min(area.Bottom(), pic.height); ++y) {
    for (int x = std::max(area.x, 0); x < std::min(area.Right(), pic.width); ++x) {
      const double blotch = Fractal(x, y, 46, 46, seed, 3);
      const double fibre = Fractal(x, y, 9, 2.2, seed + 7, 2);
      const double speck = ValueNoise(x * 0.9, y * 0.9, seed + 13);
      // Each noise layer uses its own seed offset; light is 1 when all three sit at 0.5, and
      // strength scales how far it strays.
      const double light = 1.0 + strength * ((blotch - 0.5) * 1.6 + (fibre - 0.5) * 0.8 + (speck - 0.5) * 0.35);
      const double edge = std::min({x - area.x, area.Right() - 1 - x, y - area.y, area.Bottom() - 1 - y});
      // Edge ageing falls off quadratically over 16 pixels: 0.55 at the border, about 0.14 at 8
      // pixels in, 0 from 16 on; blotch values above 0.62 add more.
      const double age = std::pow(std::clamp(1.0 - edge / 16.0, 0.0, 1.0), 2.0) * 0.55 +
                         std::clamp(blotch - 0.62, 0.0, 1.0) * 0.6;
      At(pic, x, y) = Pack(Scaled(MixColour(base, aged, std::clamp(age, 0.0, 1.0)), light));
    }
  }
}

void DrawWoodFrame(Picture& pic, Box outer, int thickness, const WoodTones& tones, std::uint32_t seed) {
  for (int y = std::max(outer.y, 0); y < std::min(outer.Bottom(), pic.height); ++y) {
    for (int x = std::max(outer.x, 0); x < std::min(outer.Right(), pic.width); ++x) {
      const int left = x - outer.x, right = outer.Right() - 1 - x;
      const int top = y - outer.y, bottom = outer.Bottom() - 1 - y;
      // d is the distance to the nearest outer side; pixels at thickness or deeper are the opening
      // and stay untouched.
      const int dx = std::min(left, right), dy = std::min(top, bottom);
      const int d = std::min(dx, dy);
      if (d >= thickness) continue;
      // Ties go to the top or bottom piece, so the diagonal dx == dy splits each corner into a
      // mitre.
      const bool horizontal = dy <= dx;
      const double outX = horizontal ? 0.0 : (left <= right ? -1.0 : 1.0);
      const double outY = horizontal ? (top <= bottom ? -1.0 : 1.0) : 0.0;
      const int side = horizontal ? (top <= bottom ? 0 : 1) : (left <= right ? 2 : 3);
      const double u = horizontal ? x : y, v = horizontal ? y : x;
      // Each of the four pieces (0 top, 1 bottom, 2 left, 3 right) gets its own seed, so grain
      // does not run on across a mitre.
      const std::uint32_t pieceSeed = seed + static_cast<std::uint32_t>(side) * 101u;
      const double warp = Fractal(u, v, 38, 6, pieceSeed, 2);
      const double rings = 0.5 + 0.5 * std::sin(v * 1.9 + warp * 9.0);
      const double streak = Fractal(u, v, 16, 0.8, pieceSeed + 5, 2);
      const double tone = std::clamp(0.25 + 0.45 * rings * streak + 0.35 * streak, 0.0, 1.0);
      // Pixel centre across the moulding: with thickness 10, d = 0 gives t = 0.05 and d = 9 gives
      // 0.95.
      const double t = (d + 0.5) / thickness;
      double shade = Shade(outX, outY, MouldingSlope(t));
      if (d == 0) shade *= 0.62;              // ink edge so the frame reads at 1x
      if (std::abs(dx - dy) == 0 && d > 0) shade *= 0.8;  // the mitre joint
      Rgba colour = MixColour(tones.dark, tones.light, tone);
      if (d == thickness - 1) {
        // The edge at the opening: gilded when asked for, else in shadow.
        if (tones.lip.a > 0) {
          colour = tones.lip;
          // Slope -1 makes the lip face the opening: the top piece's lip shades to the 0.35 floor,
          // giving 0.59, while the bottom piece's gives about 1.02.
          shade = 0.85 + 0.4 * (Shade(outX, outY, -1.0) - 1.0);
        } else {
          shade *= 0.72;
        }
      }
      At(pic, x, y) = Pack(Scaled(colour, shade));
    }
  }
}

void GrainOver(Picture& pic, double strength, std::uint32_t seed, bool vertical) {
  for (int y = 0; y < pic.height; ++y) {
    for (int x = 0; x < pic.width; ++x) {
      std::uint32_t& px = At(pic, x, y);
      // Fully transparent pixels are skipped, so only the shape's silhouette gets grain; alpha is
      // kept.
      if ((px >> 24) == 0) continue;
      const double u = vertical ? y : x, v = vertical ? x : y;
      const double warp = Fractal(u, v, 50, 8, seed, 2);
      const double rings = 0.5 + 0.5 * std::sin(v * 1.3 + warp * 10.0);
      const double streak = Fractal(u, v, 22, 0.9, seed + 3, 2);
      px = Pack(Scaled(Unpack(px), 1.0 - strength * (0.55 * rings * streak + 0.45 * (1.0 - streak))));
    }
  }
}

void LeatherOver(Picture& pic, double strength, std::uint32_t seed) {
  for (int y = 0; y < pic.height; ++y) {
    for (int x = 0; x < pic.width; ++x) {
      std::uint32_t& px = At(pic, x, y);
      if ((px >> 24) == 0) continue;
      const double pebble = Fractal(x, y, 2.3, 2.3, seed, 2);
      const double mottle = Fractal(x, y, 30, 30, seed + 1, 3);
      // The factor is 1 when both noises sit at 0.5, so leather lightens as well as darkens; alpha
      // is kept.
      px = Pack(Scaled(Unpack(px), 1.0 + strength * ((pebble - 0.5) * 1.2 + (mottle - 0.5) * 1.4)));
    }
  }
}

Picture BlurAlpha(const Picture& pic, int radius) {
  std::vector<double> alpha(pic.pixels.size());
  for (std::size_t i = 0; i < alpha.size(); ++i) alpha[i] = (pic.pixels[i] >> 24) / 255.0;
  // Two rounds of separable box blur give a softer falloff than one; a radius of 0 leaves alpha
  // unchanged.
  for (int pass = 0; pass < 2; ++pass) {
    BoxBlurRows(alpha, pic.width, pic.height, radius);
    BoxBlurColumns(alpha, pic.width, pic.height, radius);
  }
  Picture out = pic;
  for (std::size_t i = 0; i < alpha.size(); ++i) {
    // Colour comes from the source pixel, so pixels that were transparent keep whatever colour
    // they stored under the new alpha.
    Rgba c = Unpack(pic.pixels[i]);
    c.a = static_cast<int>(std::lround(std::clamp(alpha[i], 0.0, 1.0) * 255.0));
    out.pixels[i] = Pack(c);
  }
  return out;
}

Picture SoftShadow(const Picture& pic, int radius, double opacity, Rgba tone) {
  Picture shadow = BlurAlpha(pic, radius);
  for (auto& px : shadow.pixels) {
    Rgba c = tone;
    // Every pixel takes tone's colour and tone's own alpha is ignored: blurred alpha 200 with
    // opacity 0.5 becomes 100.
    c.a = static_cast<int>(std::lround((px >> 24) * opacity));
    px = Pack(c);
  }
  return shadow;
}

}  // namespace GameData::StatusBar
