// Font descriptor text: lists are wrapped a few entries per line so the file
// stays readable.
#include "tools/game_data/font_descriptor_writer.h"

#include <functional>
#include <initializer_list>
#include <string>

namespace GameData {

namespace {

constexpr std::size_t kPerLine = 12;
constexpr const char* kLayer = "Main";

// "(a b c ...)" over `count` items, wrapped, each written by `item`.
std::string List(std::size_t count, const std::function<std::string(std::size_t)>& item) {
  std::string out = "(";
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) out += (i % kPerLine == 0) ? "\n  " : " ";
    out += item(i);
  }
  return out + ")";
}

// "(a b c)". Built by appending: prepending "(" to a temporary string makes
// GCC's optimiser warn of overlapping copies that cannot happen.
std::string Tuple(std::initializer_list<int> values) {
  std::string out = "(";
  for (const int value : values) {
    if (out.size() > 1) out += ' ';
    out += std::to_string(value);
  }
  out += ')';
  return out;
}

std::string Char(std::uint8_t code) { return QuoteChars(std::string(1, static_cast<char>(code))); }

std::string Command(const std::string& name, const std::string& chars, const std::string& values) {
  return name + " " + kLayer + "\n  " + chars + "\n  " + values + ";\n";
}

}  // namespace

std::string QuoteChars(const std::string& chars) {
  // Doubled quote characters would read back as one, so a text holding the
  // single quote goes in double quotes; the loader's backslash escapes the
  // quote and the backslash itself.
  const char quote = chars.find('\'') == std::string::npos ? '\'' : '"';
  std::string out(1, quote);
  for (const char c : chars) {
    if (c == quote || c == '\\') out += '\\';
    out += c;
  }
  return out + quote;
}

std::string DescribeFont(const BitmapFont& font, const FontDescription& d) {
  std::vector<const PlacedGlyph*> inked;
  for (const PlacedGlyph& g : font.glyphs) {
    if (g.width > 0) inked.push_back(&g);
  }
  const auto& all = font.glyphs;
  std::string out = "# " + d.about + "\n";
  out += "SetDefaultPointSize " + std::to_string(d.pointSize) + ";\n";
  out += std::string("CreateLayer ") + kLayer + ";\n";
  out += std::string("LayerSetPointSize ") + kLayer + " " + std::to_string(d.pointSize) + ";\n";
  out += std::string("LayerSetImage ") + kLayer + " " + QuoteChars(d.sheetFile) + ";\n";
  out += std::string("LayerSetAscent ") + kLayer + " " + std::to_string(font.ascent) + ";\n";
  out += std::string("LayerSetHeight ") + kLayer + " " + std::to_string(font.height) + ";\n";
  out += Command("LayerSetImageMap", List(inked.size(), [&](std::size_t i) { return Char(inked[i]->code); }),
                 List(inked.size(), [&](std::size_t i) {
                   const PlacedGlyph& g = *inked[i];
                   return Tuple({g.x, g.y, g.width, g.height});
                 }));
  out += Command("LayerSetCharOffsets", List(inked.size(), [&](std::size_t i) { return Char(inked[i]->code); }),
                 List(inked.size(), [&](std::size_t i) {
                   return Tuple({inked[i]->offsetX, inked[i]->offsetY});
                 }));
  out += Command("LayerSetCharWidths", List(all.size(), [&](std::size_t i) { return Char(all[i].code); }),
                 List(all.size(), [&](std::size_t i) { return std::to_string(all[i].advance); }));
  if (!font.kerning.empty()) {
    const auto& pairs = font.kerning;
    out += Command("LayerSetKerningPairs", List(pairs.size(), [&](std::size_t i) {
                     return QuoteChars(std::string{static_cast<char>(pairs[i].first), static_cast<char>(pairs[i].second)});
                   }),
                   List(pairs.size(), [&](std::size_t i) { return std::to_string(pairs[i].offset); }));
  }
  return out;
}

}  // namespace GameData
