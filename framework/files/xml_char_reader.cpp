// Encoding detection and decoding for the XML reader.
#include "framework/files/xml_char_reader.h"

#include <array>
#include <utility>

namespace Kit {
namespace {

// Pairs a byte-order mark with the encoding it selects; no mark in the table is a prefix of
// another, so the constructor's first match is the only possible match.
struct ByteOrderMark {
  std::string_view bytes;
  XMLEncoding encoding;
};

constexpr std::array kMarks = {
    ByteOrderMark{.bytes = "\xFF\xFE", .encoding = XMLEncoding::Utf16LE},
    ByteOrderMark{.bytes = "\xFE\xFF", .encoding = XMLEncoding::Utf16BE},
    ByteOrderMark{.bytes = "\xEF\xBB\xBF", .encoding = XMLEncoding::Utf8},
};

// Shape of a UTF-8 lead byte: how many continuation bytes follow and the
// smallest value the whole sequence may encode (anything less is overlong).
struct Utf8Lead {
  unsigned char mask;
  unsigned char pattern;
  int continuations;
  char32_t minimum;
};

// A lead byte matches the first entry where lead & mask equals pattern; for example, 0xE2 & 0xF0
// is 0xE0, so it takes two continuation bytes, and 0x02 gives its payload bits.
constexpr std::array kUtf8Leads = {
    Utf8Lead{.mask = 0xE0, .pattern = 0xC0, .continuations = 1, .minimum = 0x80},
    Utf8Lead{.mask = 0xF0, .pattern = 0xE0, .continuations = 2, .minimum = 0x800},
    Utf8Lead{.mask = 0xF8, .pattern = 0xF0, .continuations = 3, .minimum = 0x10000},
};

// UTF-16 surrogate code points; in UTF-8 they are rejected, and in UTF-16 they must come as a high
// unit followed by a low unit.
constexpr bool isSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }
constexpr bool isHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
constexpr bool isLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Encodes by the size of c; for example, U+20AC gives 0xE0|2, 0x80|0x02 and 0x80|0x2C, which is E2
// 82 AC. Values of 0x10000 and above take the four-byte form.
void appendUtf8(std::string& out, char32_t c) {
  const auto byte = [](char32_t v) { return static_cast<char>(static_cast<unsigned char>(v)); };
  if (c < 0x80) {
    out += byte(c);
  } else if (c < 0x800) {
    out += byte(0xC0 | (c >> 6));
    out += byte(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += byte(0xE0 | (c >> 12));
    out += byte(0x80 | ((c >> 6) & 0x3F));
    out += byte(0x80 | (c & 0x3F));
  } else {
    out += byte(0xF0 | (c >> 18));
    out += byte(0x80 | ((c >> 12) & 0x3F));
    out += byte(0x80 | ((c >> 6) & 0x3F));
    out += byte(0x80 | (c & 0x3F));
  }
}

}  // namespace

// With no mark, the encoding stays SingleByte and reading starts at byte 0. With a mark, pos_
// skips past it, so Next never returns it.
XMLCharReader::XMLCharReader(std::string bytes) : bytes_(std::move(bytes)) {
  for (const ByteOrderMark& mark : kMarks) {
    if (std::string_view(bytes_).starts_with(mark.bytes)) {
      encoding_ = mark.encoding;
      pos_ = mark.bytes.size();
      return;
    }
  }
}

// The end check comes first, so the decoders may read bytes_[pos_] without checking the size;
// SingleByte falls out of the switch and returns the raw byte.
char32_t XMLCharReader::Next() {
  if (pos_ >= bytes_.size()) return kXMLEndOfInput;
  switch (encoding_) {
    case XMLEncoding::Utf8:
      return nextUtf8();
    case XMLEncoding::Utf16LE:
    case XMLEncoding::Utf16BE:
      return nextUtf16();
    case XMLEncoding::SingleByte:
      break;
  }
  return static_cast<unsigned char>(bytes_[pos_++]);
}

char32_t XMLCharReader::nextUtf8() {
  const auto lead = static_cast<unsigned char>(bytes_[pos_++]);
  if (lead < 0x80) return lead;
  for (const Utf8Lead& shape : kUtf8Leads) {
    if ((lead & shape.mask) != shape.pattern) continue;
    // The payload bits of the lead byte start the value; each continuation shifts it left by 6.
    char32_t c = lead & static_cast<unsigned char>(~shape.mask);
    for (int i = 0; i < shape.continuations; ++i) {
      // Running out, or meeting a byte that is not of the form 10xxxxxx, stops here. The offending
      // byte is not consumed, so it starts the next character.
      if (pos_ >= bytes_.size()) return kXMLIllegalInput;
      const auto next = static_cast<unsigned char>(bytes_[pos_]);
      if ((next & 0xC0) != 0x80) return kXMLIllegalInput;
      ++pos_;
      c = (c << 6) | (next & 0x3F);
    }
    // Rejects overlong forms; for example, C0 80 decodes to 0, below the minimum 0x80. Also
    // rejects values above U+10FFFF, surrogates, and the two noncharacters.
    if (c < shape.minimum || c > 0x10FFFF || isSurrogate(c) || c == 0xFFFE || c == 0xFFFF) {
      return kXMLIllegalInput;
    }
    return c;
  }
  return kXMLIllegalInput;  // a continuation byte or F8..FF where a character starts
}

bool XMLCharReader::takeUnit(char32_t& unit) {
  // A lone trailing byte is dropped by moving pos_ to the end, so this call reports illegal input
  // and the next call reports end of input.
  if (bytes_.size() - pos_ < 2) {
    pos_ = bytes_.size();
    return false;
  }
  const auto first = static_cast<unsigned char>(bytes_[pos_]);
  const auto second = static_cast<unsigned char>(bytes_[pos_ + 1]);
  pos_ += 2;
  // Little endian takes the first byte as the low half; big endian takes it as the high half.
  unit = encoding_ == XMLEncoding::Utf16LE ? char32_t{first} | char32_t{second} << 8
                                           : char32_t{first} << 8 | char32_t{second};
  return true;
}

char32_t XMLCharReader::nextUtf16() {
  char32_t unit = 0;
  if (!takeUnit(unit)) return kXMLIllegalInput;  // an odd byte left at the end
  // A low surrogate with no high one before it is consumed and reported as illegal.
  if (isLowSurrogate(unit)) return kXMLIllegalInput;
  if (!isHighSurrogate(unit)) return unit;
  char32_t low = 0;
  // If the second unit is not a low surrogate, both units are still consumed.
  if (!takeUnit(low) || !isLowSurrogate(low)) return kXMLIllegalInput;
  // For example, D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200, which is U+1F600.
  return 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
}

void XMLCharReader::Append(std::string& out, char32_t c) const {
  if (encoding_ == XMLEncoding::SingleByte) {
    // Only the low byte of c is kept; in single-byte files, Next never yields more than 0xFF.
    out += static_cast<char>(static_cast<unsigned char>(c));
  } else {
    appendUtf8(out, c);
  }
}

}  // namespace Kit
