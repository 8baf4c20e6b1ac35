// Writes a BitmapFont as font descriptor text for the game's font loader:
// one layer over the glyph sheet, with its rectangles, offsets, advances,
// metrics and kerning pairs. Characters are written as Latin-1 bytes.
#pragma once

#include <string>

#include "tools/game_data/font_sheet.h"

namespace GameData {

struct FontDescription {
  std::string sheetFile;  // relative to the descriptor's folder
  int pointSize = 0;      // the size the metrics are given at
  std::string about;      // one comment line at the top
};

std::string DescribeFont(const BitmapFont& font, const FontDescription& description);

// A one- or two-character string as a descriptor literal: quoted so that the
// loader reads back exactly these bytes.
std::string QuoteChars(const std::string& chars);

}  // namespace GameData
