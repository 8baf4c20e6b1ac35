// The overlay over discovered hostile land: a translucent reddish tint with
// a fine diagonal hatch and scorched patches; it repeats seamlessly.
#include "tools/game_data/terrain_noise.h"
#include "tools/game_data/terrain_paint.h"
#include "tools/game_data/terrain_pieces.h"

namespace GameData::Terrain {

namespace {

constexpr std::uint32_t kSeed = 0x4057;
constexpr int kHatch = 8;  // divides the tile so the lines run on seamlessly

Canvas HostileCell() {
  Canvas canvas(kTile, kTile);
  for (int y = 0; y < kTile; ++y) {
    for (int x = 0; x < kTile; ++x) {
      const double scorch = SmoothStep(0.1, 0.7, TileFbm(x + 0.5, y + 0.5, kTile, kSeed, 16, 3));
      const int along = Wrap(x + y, kHatch);
      const double line = along == 0 ? 1.0 : along == 1 ? 0.35 : 0.0;  // soft falling edge
      double alpha = 0.44 + 0.06 * scorch;
      Colour c = Mix(Hex(0xe8281a), Hex(0x8a1810), scorch * 0.45);
      if (line > 0.0) {
        c = Mix(c, Hex(0x5a1a10), line);
        alpha += 0.16 * line;
      }
      canvas.Set(x, y, c, alpha);
    }
  }
  return canvas;
}

}  // namespace

Picture MakeHostile() { return TileStrip(1, [](int) { return HostileCell(); }); }

}  // namespace GameData::Terrain
