// Rendering the character set, packing glyphs into shelves of a sheet and
// collecting kerning between the ASCII characters.
#include "tools/game_data/font_sheet.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace GameData {

namespace {

// Every sheet has this width; PackShelves only grows the height.
constexpr int kSheetWidth = 256;
constexpr int kGap = 1;  // transparent pixels between glyphs, so none bleeds into its neighbour
// Fully transparent white, so background and glyph pixels share a colour and differ only in alpha.
constexpr std::uint32_t kClearWhite = 0x00FFFFFFu;

struct Rendered {
  std::uint8_t code;
  GlyphBitmap glyph;
};

// The 95 printable ASCII codes plus the 96 Latin-1 codes. Codes 0 to 31 and 127 to 159 are never
// rendered.
bool InCharacterSet(int code) { return (code >= 32 && code <= 126) || (code >= 160 && code <= 255); }
bool IsAscii(int code) { return code >= 32 && code <= 126; }

// Results come in ascending code order. Codes whose Render gives no glyph are left out, so a
// position in the result is not its code.
std::vector<Rendered> RenderAll(const FontFace& face) {
  std::vector<Rendered> out;
  for (int code = 0; code < 256; ++code) {
    if (!InCharacterSet(code)) continue;
    if (auto glyph = face.Render(static_cast<std::uint32_t>(code))) {
      out.push_back({static_cast<std::uint8_t>(code), std::move(*glyph)});
    }
  }
  return out;
}

// Lookup table from raw coverage to alpha. For any positive gamma, 0 stays 0 and 255 stays 255.
// With gamma 0.8, 128 becomes round(255 * (128/255)^0.8) = 147.
std::array<std::uint8_t, 256> CoverageCurve(double gamma) {
  std::array<std::uint8_t, 256> curve{};
  for (int i = 0; i < 256; ++i) {
    curve[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(std::lround(255.0 * std::pow(i / 255.0, gamma)));
  }
  return curve;
}

// Shelf packing in code order; returns the sheet height used.
int PackShelves(const std::vector<Rendered>& glyphs, std::vector<PlacedGlyph>& placed, int ascent) {
  // Starting at kGap leaves a transparent border along the sheet's left and top edges.
  int x = kGap, y = kGap, shelf = 0;
  for (const Rendered& r : glyphs) {
    const GlyphBitmap& g = r.glyph;
    PlacedGlyph p{.code = r.code, .x = 0, .y = 0, .width = g.width, .height = g.height,
                  .offsetX = g.left, .offsetY = ascent - g.top, .advance = g.advance};
    if (g.width > 0 && g.height > 0) {
      // A glyph moves to a new shelf when it and its trailing gap would pass the sheet width. At x
      // 240, a 15-pixel glyph plus gap ends at 256 and fits. A 16-pixel one wraps to x 1, below
      // the tallest glyph of the current shelf.
      if (x + g.width + kGap > kSheetWidth) {
        x = kGap;
        y += shelf + kGap;
        shelf = 0;
      }
      p.x = x;
      p.y = y;
      x += g.width + kGap;
      shelf = std::max(shelf, g.height);
    } else {
      // Inkless glyphs such as space keep their advance and offsets but take no room on the sheet.
      p.width = p.height = 0;
    }
    // There is one entry per rendered glyph, in the same order. RasteriseFont relies on this when
    // it pairs font.glyphs[i] with glyphs[i].
    placed.push_back(p);
  }
  // The height is the bottom of the last shelf plus a bottom gap.
  return y + shelf + kGap;
}

void Blit(Picture& sheet, const PlacedGlyph& p, const GlyphBitmap& g, const std::array<std::uint8_t, 256>& curve) {
  for (int row = 0; row < g.height; ++row) {
    for (int col = 0; col < g.width; ++col) {
      // Coverage is row-major with a stride of the glyph width. Pixels whose curved alpha is 0
      // keep the background.
      const std::uint8_t a = curve[g.coverage[static_cast<std::size_t>(row) * g.width + col]];
      if (a == 0) continue;
      sheet.pixels[static_cast<std::size_t>(p.y + row) * sheet.width + p.x + col] =
          std::uint32_t{a} << 24 | 0x00FFFFFFu;
    }
  }
}

// Every ordered pair of rendered non-space ASCII glyphs is queried, at most 94 * 94 pairs, and
// only non-zero offsets are kept.
std::vector<KerningPair> AsciiKerning(const FontFace& face, const std::vector<Rendered>& glyphs) {
  std::vector<KerningPair> pairs;
  for (const Rendered& first : glyphs) {
    if (!IsAscii(first.code) || first.code == ' ') continue;
    for (const Rendered& second : glyphs) {
      if (!IsAscii(second.code) || second.code == ' ') continue;
      // The game keeps kerning in a signed byte.
      const int offset = std::clamp(face.Kerning(first.code, second.code), -128, 127);
      if (offset != 0) pairs.push_back({first.code, second.code, offset});
    }
  }
  return pairs;
}

}  // namespace

BitmapFont RasteriseFont(const FontFace& face, int leading, double coverageGamma) {
  std::vector<Rendered> glyphs = RenderAll(face);
  BitmapFont font;
  int descent = 0;
  for (const Rendered& r : glyphs) {
    // Only inked ASCII glyphs set the line metrics, so Latin-1 glyphs may extend beyond them.
    if (!IsAscii(r.code) || r.glyph.height == 0) continue;
    font.ascent = std::max(font.ascent, r.glyph.top);
    descent = std::max(descent, r.glyph.height - r.glyph.top);
  }
  // For example, 'A' with top 12 and height 12 adds descent 0, and 'g' with top 9 and height 13
  // adds 4. Ascent 12 with leading 2 then gives a height of 12 + 4 + 2 = 18.
  font.height = font.ascent + descent + leading;
  const int sheetHeight = PackShelves(glyphs, font.glyphs, font.ascent);
  font.sheet = MakePicture(kSheetWidth, sheetHeight, kClearWhite);
  const auto curve = CoverageCurve(coverageGamma);
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    // Blank glyphs have nothing to copy.
    if (font.glyphs[i].width > 0) Blit(font.sheet, font.glyphs[i], glyphs[i].glyph, curve);
  }
  font.kerning = AsciiKerning(face, glyphs);
  return font;
}

}  // namespace GameData
