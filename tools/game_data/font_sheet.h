// A bitmap font made from a FontFace: the glyph sheet (white glyphs whose
// alpha is their coverage, so the game's draw colour tints them), where each
// character sits in it, the line metrics and the kerning pairs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/game_data/font_face.h"
#include "tools/game_data/picture.h"

namespace GameData {

struct PlacedGlyph {
  std::uint8_t code = 0;  // Latin-1
  int x = 0, y = 0;       // in the sheet
  int width = 0, height = 0;
  int offsetX = 0;        // ink's left edge from the pen
  int offsetY = 0;        // ink's top edge below the line's top (ascent - top)
  int advance = 0;
};

struct KerningPair {
  std::uint8_t first = 0, second = 0;
  int offset = 0;  // pixels, non-zero
};

struct BitmapFont {
  Picture sheet;
  std::vector<PlacedGlyph> glyphs;  // every character with an advance, by code
  std::vector<KerningPair> kerning;
  int ascent = 0;  // baseline below the line's top
  int height = 0;  // line height
};

// Renders printable ASCII (32-126) and Latin-1 (160-255). The line's ascent
// and descent are the ink extents of ASCII, plus `leading` pixels below;
// accented capitals may rise above the line. Coverage is raised to the power
// `coverageGamma` (below 1 darkens thin stems a little).
BitmapFont RasteriseFont(const FontFace& face, int leading, double coverageGamma);

}  // namespace GameData
