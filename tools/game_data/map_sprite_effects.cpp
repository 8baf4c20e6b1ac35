// Outline, shadow and glow effects for the map sprites.
#include "tools/game_data/map_sprite_effects.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace GameData::MapSprite {

namespace {

constexpr Rgba kInk{59, 36, 20, 255};
constexpr Rgba kShadow{40, 24, 10, 255};

// Row-major offset, widened to size_t before multiplying so a large picture cannot overflow int.
std::size_t Index(const Picture& pic, int x, int y) {
  return static_cast<std::size_t>(y) * static_cast<std::size_t>(pic.width) + static_cast<std::size_t>(x);
}

// Alpha sits in the top byte of a packed pixel. Anything outside the picture counts as clear, so
// the effects can sample past the edges without their own bounds checks.
int AlphaAt(const Picture& pic, int x, int y) {
  if (x < 0 || y < 0 || x >= pic.width || y >= pic.height) return 0;
  return static_cast<int>(pic.pixels[Index(pic, x, y)] >> 24);
}

// The sprite composited over a backing layer of the same size.
Picture Over(Picture backing, const Picture& sprite) {
  DrawOver(backing, sprite, 0, 0);
  return backing;
}

}  // namespace

Picture Outlined(const Picture& sprite, double darkness) {
  struct Tap {
    int dx, dy;
    double weight;
  };
  // Diagonals count less, so corners round off instead of growing square.
  constexpr Tap kTaps[] = {{-1, 0, 1.0},  {1, 0, 1.0},  {0, -1, 1.0}, {0, 1, 1.0},
                           {-1, -1, 0.6}, {1, -1, 0.6}, {-1, 1, 0.6}, {1, 1, 0.6}};
  Picture rim = MakePicture(sprite.width, sprite.height);
  for (int y = 0; y < sprite.height; ++y) {
    for (int x = 0; x < sprite.width; ++x) {
      double alpha = 0, r = 0, g = 0, b = 0, total = 0;
      for (const Tap& tap : kTaps) {
        const int nx = x + tap.dx, ny = y + tap.dy;
        const int a = AlphaAt(sprite, nx, ny);
        if (a == 0) continue;
        const Rgba c = Unpack(sprite.pixels[Index(sprite, nx, ny)]);
        const double w = a * tap.weight;
        alpha = std::max(alpha, w);
        r += c.r * w;
        g += c.g * w;
        b += c.b * w;
        total += w;
      }
      // With no visible neighbour, the rim pixel stays as MakePicture made it.
      if (total <= 0) continue;
      // Darken the neighbours' own colour, then lean it towards ink.
      auto dark = [&](double sum, int ink) {
        const double own = sum / total * (1.0 - darkness);
        return static_cast<int>(std::lround(own * 0.65 + ink * 0.35));
      };
      rim.pixels[Index(rim, x, y)] =
          Pack({dark(r, kInk.r), dark(g, kInk.g), dark(b, kInk.b), static_cast<int>(std::lround(alpha))});
    }
  }
  return Over(std::move(rim), sprite);
}

void RequireClearBorder(const Picture& sprite, std::string_view what) {
  auto clear = [&](int x, int y) { return AlphaAt(sprite, x, y) == 0; };
  bool ok = true;
  for (int x = 0; x < sprite.width; ++x) ok = ok && clear(x, 0) && clear(x, sprite.height - 1);
  for (int y = 0; y < sprite.height; ++y) ok = ok && clear(0, y) && clear(sprite.width - 1, y);
  // Every pixel of the four edge rows and columns must have alpha 0; once one fails, the remaining
  // checks short-circuit.
  if (!ok) throw std::runtime_error(std::string(what) + " touches the edge of its cell");
}

// Each shadow pixel averages a 3×3 block of sprite alpha read dx, dy back, so the blur lands dx
// right and dy down. Deep inside the silhouette with opacity 0.45, that gives 255 × 0.45 ≈ 115.
// The shadow is clipped to the sprite's own size.
Picture WithShadow(const Picture& sprite, int dx, int dy, double opacity) {
  Picture shade = MakePicture(sprite.width, sprite.height);
  for (int y = 0; y < sprite.height; ++y) {
    for (int x = 0; x < sprite.width; ++x) {
      int sum = 0;
      for (int oy = -1; oy <= 1; ++oy) {
        for (int ox = -1; ox <= 1; ++ox) sum += AlphaAt(sprite, x - dx + ox, y - dy + oy);
      }
      const int a = static_cast<int>(std::lround(sum / 9.0 * opacity));
      if (a > 0) shade.pixels[Index(shade, x, y)] = Pack({kShadow.r, kShadow.g, kShadow.b, a});
    }
  }
  return Over(std::move(shade), sprite);
}

// Each halo pixel keeps the best sprite alpha within radius + 0.5, scaled by 1 − distance /
// (radius + 1). With radius 2, a pixel 1 px away counts 2/3 and one 2 px away counts 1/3, while
// the (2,2) corner at 2.83 is skipped.
Picture WithGlow(const Picture& sprite, Rgba colour, int radius, double opacity) {
  Picture halo = MakePicture(sprite.width, sprite.height);
  for (int y = 0; y < sprite.height; ++y) {
    for (int x = 0; x < sprite.width; ++x) {
      double best = 0;
      for (int oy = -radius; oy <= radius; ++oy) {
        for (int ox = -radius; ox <= radius; ++ox) {
          const double distance = std::hypot(ox, oy);
          if (distance > radius + 0.5) continue;
          const double falloff = 1.0 - distance / (radius + 1.0);
          best = std::max(best, AlphaAt(sprite, x + ox, y + oy) * falloff);
        }
      }
      const int a = static_cast<int>(std::lround(best * opacity));
      if (a > 0) halo.pixels[Index(halo, x, y)] = Pack({colour.r, colour.g, colour.b, a});
    }
  }
  return Over(std::move(halo), sprite);
}

}  // namespace GameData::MapSprite
