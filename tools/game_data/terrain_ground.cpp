// The prairie ground and its small details.
#include "tools/game_data/terrain_ground.h"

#include <cmath>

#include "tools/game_data/terrain_noise.h"
#include "tools/game_data/terrain_palette.h"

namespace GameData::Terrain {

namespace {

constexpr std::uint32_t kSeed = 0x51A1;

Colour GroundAt(int x, int y) {
  const double px = x + 0.5, py = y + 0.5;
  const double broad = TileFbm(px, py, kTile, SubSeed(kSeed, 1), 16, 2);
  const double dry = TileNoise(px, py, 8, kTile, SubSeed(kSeed, 2));
  const double grain = HashSigned(x, y, SubSeed(kSeed, 3));
  Colour c = Mix(Hex(0x8aa24a), Hex(0xa0b45c), 0.5 + 0.45 * broad);
  c = Mix(c, Hex(0xb2a866), 0.32 * SmoothStep(0.0, 0.8, dry));
  return Scale(c, 1.0 + 0.035 * grain);
}

// Short grass blades on a jittered lattice; wrapped so the tile repeats.
void DrawBlades(Canvas& canvas) {
  for (int gy = 0; gy < 8; ++gy) {
    for (int gx = 0; gx < 8; ++gx) {
      const std::uint32_t h = Hash(gx, gy, SubSeed(kSeed, 4));
      if (h % 5 == 0) continue;
      const int x = gx * 4 + static_cast<int>(h >> 4 & 3), y = gy * 4 + static_cast<int>(h >> 6 & 3);
      const int length = 1 + static_cast<int>(h >> 8 & 1);
      const double darkness = 0.10 + 0.06 * ((h >> 9) & 3);
      for (int i = 0; i < length; ++i) {
        const int px = Wrap(x, kTile), py = Wrap(y - i, kTile);
        canvas.Blend(px, py, Palette::kGrassDark, darkness * 2.2);
      }
      // A sunlit tip above and to the left of the blade.
      canvas.Blend(Wrap(x - 1 + static_cast<int>(h >> 10 & 1), kTile), Wrap(y - length, kTile), Hex(0xc2d07e), 0.45);
    }
  }
}

void DrawStone(Canvas& canvas, double x, double y, double r) {
  FillEllipse(canvas, x + 1.0, y + 0.8, r, r * 0.7, Palette::kShadow, 0.25);
  FillEllipse(canvas, x, y, r, r * 0.7, [&](double px, double py) {
    const double light = -((px - x) + (py - y)) / (r * 1.4);
    return Lit(Palette::kRockLight, light * 0.9);
  });
}

void DrawSageBush(Canvas& canvas, double x, double y, double r) {
  FillEllipse(canvas, x + 1.2, y + 1.0, r, r * 0.75, Palette::kShadow, 0.28);
  FillEllipse(canvas, x, y, r, r * 0.8, [&](double px, double py) {
    const double light = -((px - x) + (py - y)) / (r * 1.5);
    const double speck = HashSigned(static_cast<int>(px), static_cast<int>(py), 77) * 0.15;
    return Lit(Palette::kSage, light * 0.8 + speck);
  });
}

void DrawFlower(Canvas& canvas, int x, int y, Colour petal) {
  canvas.Blend(x + 1, y + 1, Palette::kGrassDark, 0.5);
  canvas.Blend(x, y, petal, 1.0);
  canvas.Blend(x - 1, y, petal, 0.55);
  canvas.Blend(x, y - 1, Lit(petal, 0.5), 0.6);
}

}  // namespace

void DrawTuft(Canvas& canvas, double x, double y, double size) {
  // A fan of blades rooted at (x, y), lit on the left.
  const int blades = 4;
  for (int i = 0; i < blades; ++i) {
    const double lean = (i - (blades - 1) / 2.0) * 0.9 * size;
    const Colour c = i < blades / 2 ? Hex(0xb4c46a) : Palette::kGrassDark;
    StrokeLine(canvas, {x + i * 0.4 - 0.6, y}, {x + lean, y - 3.2 * size}, 0.9, c, 0.9);
  }
}

Canvas PlainsCell(int variant) {
  Canvas canvas(kTile, kTile);
  for (int y = 0; y < kTile; ++y) {
    for (int x = 0; x < kTile; ++x) canvas.Set(x, y, GroundAt(x, y));
  }
  DrawBlades(canvas);
  switch (variant) {
    case 1:
      DrawTuft(canvas, 8.5, 20.0, 0.8);
      DrawFlower(canvas, 10, 17, Palette::kGold);
      DrawFlower(canvas, 22, 8, Palette::kParchment);
      DrawFlower(canvas, 25, 23, Hex(0xb87a90));
      break;
    case 2:
      DrawSageBush(canvas, 21.0, 13.0, 2.3);
      DrawStone(canvas, 9.0, 24.0, 1.4);
      DrawTuft(canvas, 12.5, 9.0, 0.8);
      break;
    default:
      break;  // the plain ground: it repeats over whole fields, so no detail
  }
  return canvas;
}

Canvas PlainsField(int width, int height) {
  const Canvas cell = PlainsCell(0);
  Canvas field(width, height);
  for (int y = 0; y < height; y += kTile) {
    for (int x = 0; x < width; x += kTile) field.Draw(cell, x, y);
  }
  return field;
}

}  // namespace GameData::Terrain
