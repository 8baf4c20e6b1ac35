// Conversions between the 8-bit texts of the layers above (UTF-8 or
// Latin-1) and the UTF-8 / code points that SDL and FreeType want.
#pragma once

#include <string>
#include <string_view>

namespace Kit {

enum class TextEncoding { Utf8, Latin1 };

// Code points of `text`. In UTF-8 mode a byte that does not start a valid
// sequence is taken as a Latin-1 character, so damaged text still shows.
std::u32string DecodeText(std::string_view text, TextEncoding encoding);

std::string EncodeUtf8(std::u32string_view codePoints);
bool IsValidUtf8(std::string_view text);

// `text` unchanged when it is valid UTF-8, else read as Latin-1; "\r\n" becomes "\n".
std::string ToDisplayUtf8(std::string_view text);

}  // namespace Kit
