// Writing SVG in code: formatter, document wrapper and symbol libraries.
#include "tools/game_data/scene_svg.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "tools/game_data/svg_render.h"

namespace GameData::SceneKit {

std::string SvgNum(double value) {
  // NaN or infinity would print text that is not an SVG number, so both throw.
  if (!std::isfinite(value)) throw std::invalid_argument("SvgNum: not a finite number");
  const double rounded = std::round(value * 100.0) / 100.0;
  char text[40];
  // Values are rounded to hundredths before printing. Any value that rounds to zero, negative zero
  // included, prints as plain 0 rather than -0.
  std::snprintf(text, sizeof text, "%.2f", rounded == 0.0 ? 0.0 : rounded);
  std::string out = text;
  while (out.back() == '0') out.pop_back();
  // Trailing zeros are stripped first, then a bare point: 1.50 gives 1.5, 2.00 gives 2 and 3.14159
  // gives 3.14.
  if (out.back() == '.') out.pop_back();
  return out;
}

namespace SvgDetail {

std::string Substitute(std::string_view pattern, const std::string* pieces, std::size_t count) {
  std::string out;
  out.reserve(pattern.size() + count * 6);
  std::size_t used = 0;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    // Only an adjacent "{}" pair is a placeholder; a lone brace is copied unchanged.
    if (pattern[i] == '{' && i + 1 < pattern.size() && pattern[i + 1] == '}') {
      // Placeholders and arguments must match one for one. Too many of either throws, here or
      // after the loop.
      if (used == count) throw std::invalid_argument("SvgF: more {} than arguments");
      out += pieces[used++];
      ++i;
    } else {
      out += pattern[i];
    }
  }
  if (used != count) throw std::invalid_argument("SvgF: more arguments than {}");
  return out;
}

}  // namespace SvgDetail

std::string SvgDocument(double width, double height, std::string_view defs, std::string_view body) {
  std::string out = SvgF(
      "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
      "viewBox='0 0 {} {}' width='{}' height='{}'>\n<defs>",
      width, height, width, height);
  out += defs;
  out += "</defs>\n";
  out += body;
  out += "\n</svg>\n";
  return out;
}

std::string SvgLibraryDefs(const std::filesystem::path& file) {
  const std::string text = ReadTextFile(file);
  const auto open = text.find("<defs>");
  // The text between the first opening tag and the last closing tag is kept whole. The offset 6
  // skips the length of "<defs>".
  const auto close = text.rfind("</defs>");
  if (open == std::string::npos || close == std::string::npos || close < open) {
    throw std::runtime_error(file.string() + ": no <defs> element");
  }
  return text.substr(open + 6, close - open - 6);
}

std::string SvgUse(std::string_view symbol, double x, double y, double w, double h, std::string_view attributes) {
  // The attributes follow a space; when they are empty, the tag ends with a space before "/>".
  return SvgF("<use href='#{}' x='{}' y='{}' width='{}' height='{}' {}/>", symbol, x, y, w, h, attributes);
}

}  // namespace GameData::SceneKit
