// UTF-8 and Latin-1 decoding and encoding.
#include "framework/platform/text_encoding.h"

#include <cstdint>

namespace Kit {
namespace {

// Length and value of the UTF-8 sequence at text[i]; 0 when it is not a
// valid, shortest-form sequence of a code point outside the surrogates.
std::size_t DecodeOne(std::string_view text, std::size_t i, char32_t& out) {
  const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(text[k]); };
  const std::uint8_t lead = byte(i);
  if (lead < 0x80) {
    out = lead;
    return 1;
  }
  std::size_t length = 0;
  char32_t value = 0;
  char32_t minimum = 0;
  // The lead byte's top bits give the sequence length and its payload bits. A stray continuation
  // byte or a lead from 0xF8 up returns 0.
  if ((lead & 0xE0) == 0xC0) {
    length = 2, value = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, value = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, value = lead & 0x07, minimum = 0x10000;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text is invalid.
  if (i + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    value = (value << 6) | (byte(i + k) & 0x3F);
  }
  // The minimum rejects overlong forms. Worked: C0 80 decodes to 0, below 0x80, so it fails.
  if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  out = value;
  return length;
}

}  // namespace

std::u32string DecodeText(std::string_view text, TextEncoding encoding) {
  std::u32string result;
  result.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    char32_t c = 0;
    // In Latin-1 mode length stays 0, so each byte becomes the code point of its own value.
    const std::size_t length = encoding == TextEncoding::Utf8 ? DecodeOne(text, i, c) : 0;
    if (length == 0) {
      // Only one byte is consumed after a failure, so decoding tries again from the very next
      // byte.
      result.push_back(static_cast<std::uint8_t>(text[i]));
      ++i;
    } else {
      result.push_back(c);
      i += length;
    }
  }
  return result;
}

std::string EncodeUtf8(std::u32string_view codePoints) {
  std::string out;
  out.reserve(codePoints.size());
  for (const char32_t c : codePoints) {
    // Each code point takes the shortest form for its range. Worked: U+00E9 gives 0xC0 | 3 = C3
    // and 0x80 | 0x29 = A9.
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (c >> 18)));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

bool IsValidUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    char32_t c = 0;
    const std::size_t length = DecodeOne(text, i, c);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

std::string ToDisplayUtf8(std::string_view text) {
  // The whole text is checked first, so one invalid byte makes the entire text read as Latin-1.
  std::string utf8 = IsValidUtf8(text) ? std::string(text) : EncodeUtf8(DecodeText(text, TextEncoding::Latin1));
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    // Only a CR directly followed by LF is dropped; a lone CR is kept.
    if (utf8[i] == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n') continue;
    out.push_back(utf8[i]);
  }
  return out;
}

}  // namespace Kit
