// How manifest attribute values are read: numbers, lists, colours, tags,
// animation names and the id a path gives. Values never fail to read: text
// that is not a number reads as the stated fallback.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Kit {

// Leading decimal integer (optional blanks and sign), clamped to the int
// range; 0 when there are no digits.
int ParseDecimalAttribute(std::string_view text);
// A real number (optional blanks before it); none when it does not start
// with one.
std::optional<double> ParseRealAttribute(std::string_view text);
// Hexadecimal RGB, optionally after "0x" or "#", keeping the low 24 bits;
// none without hexadecimal digits.
std::optional<std::uint32_t> ParseHexColorAttribute(std::string_view text);
// Comma-separated decimal integers, one per comma-separated piece; empty
// for a blank value.
std::vector<int> ParseIntListAttribute(std::string_view text);
// Font tags: pieces between commas, blanks, carriage returns, line feeds
// and tabs; empty pieces dropped.
std::vector<std::string> SplitTagsAttribute(std::string_view text);
// The animation type of an "anim" value in any letter case: "none", "once",
// "loop" or "pingpong"; none for anything else.
std::optional<int> ParseAnimType(std::string_view text);
// The file name of a path without folder and extension ("images/title_bg.png"
// gives "title_bg"); both slashes separate folders.
std::string FileTitle(std::string_view path);
// The value without one trailing slash or backslash.
std::string_view WithoutTrailingSeparator(std::string_view text);

}  // namespace Kit
