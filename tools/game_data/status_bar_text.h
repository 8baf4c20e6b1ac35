// Small hinted labels drawn straight from a font face onto a picture, for
// text too small for SVG to keep crisp (the minimap legend).
#pragma once

#include <string_view>

#include "tools/game_data/font_face.h"
#include "tools/game_data/picture.h"

namespace GameData::StatusBar {

// Width of `text` in pixels (advances plus kerning).
int LabelWidth(const FontFace& face, std::string_view text);
// Draws `text` (Latin-1) with its left end at x and its baseline at y.
void DrawLabel(Picture& pic, const FontFace& face, std::string_view text, int x, int y, Rgba colour);

}  // namespace GameData::StatusBar
