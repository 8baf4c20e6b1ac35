// Glyph coverage from FreeType composited in the label colour.
#include "tools/game_data/status_bar_text.h"

namespace GameData::StatusBar {

namespace {

// Going through unsigned char keeps Latin-1 bytes above 127 as codes 128 to 255 rather than
// negative numbers.
std::uint32_t Code(char c) { return static_cast<unsigned char>(c); }

}  // namespace

int LabelWidth(const FontFace& face, std::string_view text) {
  int width = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (const auto glyph = face.Render(Code(text[i]))) width += glyph->advance;
    // Kerning with the next character is added even when this glyph did not render.
    if (i + 1 < text.size()) width += face.Kerning(Code(text[i]), Code(text[i + 1]));
  }
  return width;
}

void DrawLabel(Picture& pic, const FontFace& face, std::string_view text, int x, int y, Rgba colour) {
  int pen = x;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto glyph = face.Render(Code(text[i]));
    if (!glyph) continue;
    Picture ink = MakePicture(glyph->width, glyph->height);
    for (std::size_t p = 0; p < ink.pixels.size(); ++p) {
      Rgba c = colour;
      // Coverage scales the label colour's alpha: alpha 255 with coverage 128 gives 128.
      c.a = colour.a * glyph->coverage[p] / 255;
      ink.pixels[p] = Pack(c);
    }
    // The glyph's left bearing shifts it from the pen, and its top bearing raises it above the
    // baseline.
    DrawOver(pic, ink, pen + glyph->left, y - glyph->top);
    pen += glyph->advance;
    if (i + 1 < text.size()) pen += face.Kerning(Code(text[i]), Code(text[i + 1]));
  }
}

}  // namespace GameData::StatusBar
