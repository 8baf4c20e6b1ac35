// The route's turn count: cream digits with a dark rim and the hourglass
// that stands beside them at the end of the planned path.
#include <string>
#include <vector>

#include "tools/game_data/map_sprite_effects.h"
#include "tools/game_data/map_sprite_parts.h"
#include "tools/game_data/svg_render.h"

namespace GameData::MapSprite {

namespace {

constexpr int kDigitWidth = 10, kDigitHeight = 14, kDigitCount = 10;

}  // namespace

Picture MakeDigits(const SpriteSources& sources) {
  const Picture row = RenderSvgFile(sources.folder / "digits.svg", kDigitWidth * kDigitCount, kDigitHeight);
  std::vector<Picture> cells;
  for (int digit = 0; digit < kDigitCount; ++digit) {
    const Picture glyph = Crop(row, digit * kDigitWidth, 0, kDigitWidth, kDigitHeight);
    RequireClearBorder(glyph, "digit " + std::to_string(digit));
    cells.push_back(Outlined(glyph, 0.9));
  }
  return MakeStrip(cells, kDigitCount, 1);
}

Picture MakePathHourglass(const SpriteSources& sources) {
  // The shared hourglass symbol is drawn within x 5..19 of its 24 px square,
  // so cutting the middle 16 columns keeps the same drawing as the notices.
  constexpr int kSide = 24, kWidth = 16;
  const Picture square = RenderSymbol(sources, "hourglass", kSide);
  return Outlined(Crop(square, (kSide - kWidth) / 2, 0, kWidth, kSide));
}

Picture MakePathFood(const SpriteSources& sources) {
  // The status bar's grain sack, cut to the middle 20 columns of its square.
  constexpr int kSide = 24, kWidth = 20;
  const Picture square = RenderSymbol(sources, "grain_sack", kSide);
  return Outlined(Crop(square, (kSide - kWidth) / 2, 0, kWidth, kSide));
}

}  // namespace GameData::MapSprite
