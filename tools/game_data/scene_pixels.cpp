// Paper grain, vignettes, soft discs and looping snowfall for the scenes.
#include "tools/game_data/scene_pixels.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace GameData::SceneKit {

// Shifts out the top, middle and low bytes as red, green and blue; for example 0x123456 gives 18,
// 52 and 86. The alpha is passed through as given.
Rgba HexColor(std::uint32_t rgb, int alpha) {
  return {static_cast<int>(rgb >> 16 & 255), static_cast<int>(rgb >> 8 & 255), static_cast<int>(rgb & 255), alpha};
}

// Interpolates every channel, alpha included, and rounds to the nearest integer. t 0 returns a, t
// 1 returns b, and channels 100 and 200 at t 0.25 give 125.
Rgba Mix(Rgba a, Rgba b, double t) {
  auto m = [t](int p, int q) { return static_cast<int>(std::lround(p + (q - p) * t)); };
  return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

void PaperGrain(Picture& pic, double strength, int seed) {
  for (int y = 0; y < pic.height; ++y) {
    for (int x = 0; x < pic.width; ++x) {
      auto& px = pic.pixels[static_cast<std::size_t>(y) * pic.width + x];
      Rgba c = Unpack(px);
      // Fully transparent pixels are skipped, so grain never tints the empty parts of a picture.
      if (c.a == 0) continue;
      // Broad blotches plus fine fibres: paper is never one flat colour.
      const double blotch = Fractal(x, y, 90.0, 90.0, seed, 3) - 0.5;
      const double fibre = Hash01(x, y, seed + 7) - 0.5;
      // All three colour channels are scaled by one factor near 1. With strength 0.05, blotch 0.2
      // and fibre -0.1, k = 1 + 0.05 × (0.18 − 0.025) = 1.00775. The cast truncates each product.
      const double k = 1.0 + strength * (blotch * 0.9 + fibre * 0.25);
      c.r = static_cast<int>(c.r * k);
      c.g = static_cast<int>(c.g * k);
      c.b = static_cast<int>(c.b * k);
      px = Pack(c);
    }
  }
}

void Vignette(Picture& pic, double strength, Rgba edgeColor) {
  const double cx = pic.width / 2.0, cy = pic.height / 2.0;
  for (int y = 0; y < pic.height; ++y) {
    for (int x = 0; x < pic.width; ++x) {
      const double dx = (x - cx) / cx, dy = (y - cy) / cy;
      // The squared distance is normalised so the edge midpoints sit at 1 and the corners at 2.
      // Below 0.45 nothing changes, an edge midpoint gets (1 − 0.45) / 1.55 ≈ 0.35, and only the
      // corners reach 1.
      const double d = std::clamp((dx * dx + dy * dy - 0.45) / 1.55, 0.0, 1.0);
      if (d <= 0.0) continue;
      auto& px = pic.pixels[static_cast<std::size_t>(y) * pic.width + x];
      const Rgba c = Unpack(px);
      // Squaring d keeps the falloff gentle where it starts. The pixel's own alpha is put back
      // below, so the vignette never changes coverage.
      Rgba out = Mix(c, edgeColor, d * d * strength);
      out.a = c.a;
      px = Pack(out);
    }
  }
}

void SoftDisc(Picture& pic, double cx, double cy, double radius, double feather, Rgba color) {
  const double reach = radius + feather;
  // The scan box is the disc's full reach clipped to the picture, so a disc partly or wholly
  // outside the picture only touches pixels that exist.
  const int x0 = std::max(0, static_cast<int>(std::floor(cx - reach)));
  const int x1 = std::min(pic.width - 1, static_cast<int>(std::ceil(cx + reach)));
  const int y0 = std::max(0, static_cast<int>(std::floor(cy - reach)));
  const int y1 = std::min(pic.height - 1, static_cast<int>(std::ceil(cy + reach)));
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
      // Cover is 1 within radius of the pixel centre and falls linearly to 0 at radius + feather.
      // A feather below 0.5 counts as 0.5, which keeps a half-pixel edge and avoids dividing by
      // zero. Radius 2 and feather 2 give cover 0.5 at distance 3.
      const double cover = std::clamp((reach - d) / std::max(feather, 0.5), 0.0, 1.0);
      if (cover <= 0.0) continue;
      const double sa = cover * color.a / 255.0;
      auto& px = pic.pixels[static_cast<std::size_t>(y) * pic.width + x];
      const Rgba d0 = Unpack(px);
      const double da = d0.a / 255.0;
      // Source-over compositing on straight colours: the output alpha combines both alphas, and
      // each channel is the alpha-weighted sum divided by that output alpha.
      const double oa = sa + da * (1.0 - sa);
      auto mix = [&](int s, int t) { return static_cast<int>(std::lround((s * sa + t * da * (1.0 - sa)) / oa)); };
      px = Pack({mix(color.r, d0.r), mix(color.g, d0.g), mix(color.b, d0.b),
                 static_cast<int>(std::lround(oa * 255.0))});
    }
  }
}

void DrawSnow(Picture& pic, const SnowLayer& layer, double phase) {
  const double tau = 2.0 * std::numbers::pi;
  for (int i = 0; i < layer.flakes; ++i) {
    // Each flake's position, size, sway phase and opacity come from the hash of its index and a
    // distinct slot number. The same seed therefore gives the same flakes on every frame.
    const double fx = Hash01(i, 1, layer.seed) * layer.tileWidth;
    const double fy = Hash01(i, 2, layer.seed) * layer.tileHeight;
    const double size = layer.radius * (0.6 + 0.8 * Hash01(i, 3, layer.seed));
    const double swayPhase = Hash01(i, 4, layer.seed) * tau;
    const int alpha = static_cast<int>(layer.color.a * (0.55 + 0.45 * Hash01(i, 5, layer.seed)));
    // Whole-tile travel per loop plus a sway with a whole number of periods keeps the loop exact.
    const double x = fx + phase * layer.driftTiles * layer.tileWidth + layer.wobble * std::sin(tau * phase + swayPhase);
    const double y = fy + phase * layer.tileHeight;
    // The double fmod wraps a negative x from the sway back into 0..tileWidth. y only grows, so
    // one fmod suffices. At phase 1 the drift adds exactly driftTiles tile widths, which the wrap
    // removes.
    const double px = std::fmod(std::fmod(x, layer.tileWidth) + layer.tileWidth, layer.tileWidth);
    const double py = std::fmod(y, layer.tileHeight);
    // The trail points back along the flake's travel: a fading row of discs.
    const double travelX = static_cast<double>(layer.driftTiles) * layer.tileWidth;
    const double travelLength = std::hypot(travelX, static_cast<double>(layer.tileHeight));
    // Unit vector along the per-loop travel, driftTiles tiles across and one tile down. The trail
    // discs are placed behind the flake along it.
    const double ux = travelX / travelLength, uy = layer.tileHeight / travelLength;
    const int trail = layer.streak > 0.0 ? 4 : 1;
    // Copies start one tile before the wrapped position and run past the picture by twice the size
    // plus the streak. This draws flakes entering from the top or left edge, together with their
    // trails.
    for (double ty = py - layer.tileHeight; ty < pic.height + size * 2 + layer.streak; ty += layer.tileHeight) {
      for (double tx = px - layer.tileWidth; tx < pic.width + size * 2 + layer.streak; tx += layer.tileWidth) {
        // Trail discs are drawn from the farthest back to the flake itself, so the brightest lands
        // on top. With streak 6 they sit 4.5, 3, 1.5 and 0 px back at alpha × 1/4, 2/4, 3/4 and
        // 4/4, using integer division. Without a streak only the flake is drawn.
        for (int k = trail - 1; k >= 0; --k) {
          const double back = layer.streak * k / trail;
          Rgba color = layer.color;
          color.a = alpha * (trail - k) / trail;
          SoftDisc(pic, tx - ux * back, ty - uy * back, size * 0.6, size * 0.6, color);
        }
      }
    }
  }
}

}  // namespace GameData::SceneKit
