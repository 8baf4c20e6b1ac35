// Writing SVG in code for the scene and territory art: a tiny "{}" formatter
// with compact numbers, the document wrapper and symbol libraries kept as
// SVG files under assets/.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <type_traits>

namespace GameData::SceneKit {

// Numbers with at most two decimals and no trailing zeros keep documents short.
std::string SvgNum(double value);

namespace SvgDetail {
inline std::string Piece(std::string_view s) { return std::string(s); }
inline std::string Piece(const std::string& s) { return s; }
inline std::string Piece(const char* s) { return s; }
template <typename T>
  requires std::is_arithmetic_v<T>
std::string Piece(T v) {
  return SvgNum(static_cast<double>(v));
}
std::string Substitute(std::string_view pattern, const std::string* pieces, std::size_t count);
}  // namespace SvgDetail

// Replaces each "{}" of `pattern` by the next argument, in order.
template <typename... Args>
std::string SvgF(std::string_view pattern, const Args&... args) {
  if constexpr (sizeof...(Args) == 0) {
    return std::string(pattern);
  } else {
    const std::string pieces[] = {SvgDetail::Piece(args)...};
    return SvgDetail::Substitute(pattern, pieces, sizeof...(Args));
  }
}

// A complete document whose viewBox is `width` x `height`.
std::string SvgDocument(double width, double height, std::string_view defs, std::string_view body);
// The inside of the <defs> element of a symbol library file, ready to paste
// into the defs of a generated document.
std::string SvgLibraryDefs(const std::filesystem::path& file);
// A <use> of a library symbol scaled into the box (x, y, w, h).
std::string SvgUse(std::string_view symbol, double x, double y, double w, double h, std::string_view attributes = {});

}  // namespace GameData::SceneKit
