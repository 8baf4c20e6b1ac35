// The prairie ground and its small details.
#include "tools/game_data/terrain_ground.h"

#include <cmath>

#include "tools/game_data/terrain_noise.h"
#include "tools/game_data/terrain_palette.h"

namespace GameData::Terrain {

namespace {

constexpr std::uint32_t kSeed = 0x51A1;

// The ground's tones: broad light and dark swathes between two greens,
// patches of a third colour, and a fine grain.
struct GroundTone {
  // These are indices given to SubSeed with kSeed, not seeds themselves. Lush uses 1 to 3 and dry
  // uses 11 to 13, so the two grasses share no noise.
  std::uint32_t broadSeed, patchSeed, grainSeed;
  std::uint32_t dark, light, patch;
  double patchShare, patchFrom, grainShare;
};
constexpr GroundTone kLushTone{.broadSeed = 1, .patchSeed = 2, .grainSeed = 3, .dark = 0x8aa24a, .light = 0xa0b45c,
                               .patch = 0xb2a866, .patchShare = 0.32, .patchFrom = 0.0, .grainShare = 0.035};
// Late-summer grass: the same light and grain, yellower, with bare patches.
constexpr GroundTone kDryTone{.broadSeed = 11, .patchSeed = 12, .grainSeed = 13, .dark = 0x98a450, .light = 0xaaae5e,
                              .patch = 0xbfa970, .patchShare = 0.38, .patchFrom = 0.1, .grainShare = 0.04};

// Samples at pixel centres. Broad noise moves the colour around the dark-light midpoint, and patch
// noise above patchFrom eases in up to patchShare of the patch colour. Grain then scales the
// brightness by grainShare times the signed hash.
Colour GroundAt(int x, int y, const GroundTone& tone) {
  const double px = x + 0.5, py = y + 0.5;
  const double broad = TileFbm(px, py, kTile, SubSeed(kSeed, tone.broadSeed), 16, 2);
  const double patch = TileNoise(px, py, 8, kTile, SubSeed(kSeed, tone.patchSeed));
  const double grain = HashSigned(x, y, SubSeed(kSeed, tone.grainSeed));
  Colour c = Mix(Hex(tone.dark), Hex(tone.light), 0.5 + 0.45 * broad);
  c = Mix(c, Hex(tone.patch), tone.patchShare * SmoothStep(tone.patchFrom, 0.8, patch));
  return Scale(c, 1.0 + tone.grainShare * grain);
}

// Short grass blades on a jittered lattice; wrapped so the tile repeats.
void DrawBlades(Canvas& canvas, std::uint32_t seed, Colour blade, Colour tip) {
  // Eight by eight cells of four pixels span 32 pixels. Every position passes through Wrap, so
  // blades and tips that cross an edge reappear on the far side.
  for (int gy = 0; gy < 8; ++gy) {
    for (int gx = 0; gx < 8; ++gx) {
      // One hash per cell decides everything: one residue in five skips the cell, bits 4 to 7 give
      // the offset, bit 8 gives a length of 1 or 2, and bits 9 to 10 give a darkness of 0.10 to
      // 0.28.
      const std::uint32_t h = Hash(gx, gy, seed);
      if (h % 5 == 0) continue;
      const int x = gx * 4 + static_cast<int>(h >> 4 & 3), y = gy * 4 + static_cast<int>(h >> 6 & 3);
      const int length = 1 + static_cast<int>(h >> 8 & 1);
      const double darkness = 0.10 + 0.06 * ((h >> 9) & 3);
      for (int i = 0; i < length; ++i) {
        const int px = Wrap(x, kTile), py = Wrap(y - i, kTile);
        // The alpha is 2.2 times the darkness, from 0.22 to about 0.62.
        canvas.Blend(px, py, blade, darkness * 2.2);
      }
      // A sunlit tip above and to the left of the blade.
      canvas.Blend(Wrap(x - 1 + static_cast<int>(h >> 10 & 1), kTile), Wrap(y - length, kTile), tip, 0.45);
    }
  }
}

void DrawStone(Canvas& canvas, double x, double y, double r) {
  // The shadow sits one pixel right and 0.8 down. In the fill, light grows as (px - x) + (py - y)
  // falls, so the top-left is brightest.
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
    // The fixed seed 77 keys the speckle to absolute pixel position.
    const double speck = HashSigned(static_cast<int>(px), static_cast<int>(py), 77) * 0.15;
    return Lit(Palette::kSage, light * 0.8 + speck);
  });
}

void DrawFlower(Canvas& canvas, int x, int y, Colour petal) {
  // A dark pixel down-right serves as the shadow, followed by the petal, a fainter left petal and
  // a lit one above.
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
    // With four blades and size 1, the tips lean -1.35, -0.45, 0.45 and 1.35 pixels; the two left
    // blades take the light colour.
    const double lean = (i - (blades - 1) / 2.0) * 0.9 * size;
    const Colour c = i < blades / 2 ? Hex(0xb4c46a) : Palette::kGrassDark;
    StrokeLine(canvas, {x + i * 0.4 - 0.6, y}, {x + lean, y - 3.2 * size}, 0.9, c, 0.9);
  }
}

Canvas GroundCell(Grass grass) {
  Canvas canvas(kTile, kTile);
  const bool dry = grass == Grass::Dry;
  for (int y = 0; y < kTile; ++y) {
    for (int x = 0; x < kTile; ++x) canvas.Set(x, y, GroundAt(x, y, dry ? kDryTone : kLushTone));
  }
  // Dry grass uses sub-seed 14 and lush grass 4, so their blade layouts differ.
  if (dry) {
    DrawBlades(canvas, SubSeed(kSeed, 14), Hex(0x6e6a30), Hex(0xd8cc8a));
  } else {
    DrawBlades(canvas, SubSeed(kSeed, 4), Palette::kGrassDark, Hex(0xc2d07e));
  }
  return canvas;
}

// Fixed positions, so pictures 1 and 2 always look the same; any other variant stays bare.
void DrawPlainsDetails(Canvas& canvas, int variant) {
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
}

void ScatterPlainsDetails(Canvas& canvas, int variant, std::uint32_t seed) {
  // Kept six pixels from the sides so nothing crosses into a neighbour.
  const auto spot = [&](int n) {
    // Spots fall within x 7..25 and y 8..25 when Hash01 lies in [0, 1]. Each detail has its own
    // index n, so one seed gives stable, separate positions.
    return Point{7.0 + 18.0 * Hash01(n, 0, seed), 8.0 + 17.0 * Hash01(n, 1, seed)};
  };
  const Colour petals[] = {Palette::kGold, Palette::kParchment, Hex(0xb87a90)};
  switch (variant) {
    case 1:
      for (int n = 0; n < 3; ++n) {
        const Point p = spot(n);
        // Hash(n, 2, seed) % 3 picks one of the three petal colours for each flower.
        DrawFlower(canvas, static_cast<int>(p.x), static_cast<int>(p.y), petals[Hash(n, 2, seed) % 3]);
      }
      DrawTuft(canvas, spot(3).x, spot(3).y, 0.8);
      break;
    case 2: {
      const Point bush = spot(4), stone = spot(5);
      DrawSageBush(canvas, bush.x, bush.y, 1.8 + 0.6 * Hash01(4, 2, seed));
      // The stone is left out if it would land within 6 pixels of the bush.
      if (std::hypot(stone.x - bush.x, stone.y - bush.y) > 6.0) DrawStone(canvas, stone.x, stone.y, 1.3);
      DrawTuft(canvas, spot(6).x, spot(6).y, 0.8);
      break;
    }
    // Two of the three residues draw the tuft; the third leaves the ground bare.
    default:
      // One small tuft at most: enough to tell neighbouring fields apart.
      if (Hash(7, 0, seed) % 3 != 0) DrawTuft(canvas, spot(7).x, spot(7).y, 0.7);
      break;
  }
}

Canvas PlainsCell(int variant) {
  Canvas canvas = GroundCell(Grass::Lush);
  DrawPlainsDetails(canvas, variant);
  return canvas;
}

// The cell is rendered once and stamped at every multiple of kTile from the origin; a zero width
// or height draws nothing.
Canvas PlainsField(int width, int height) {
  const Canvas cell = PlainsCell(0);
  Canvas field(width, height);
  for (int y = 0; y < height; y += kTile) {
    for (int x = 0; x < width; x += kTile) field.Draw(cell, x, y);
  }
  return field;
}

}  // namespace GameData::Terrain
