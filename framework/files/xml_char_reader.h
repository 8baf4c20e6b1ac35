// Turns the bytes of an XML file into characters, choosing the encoding from
// the byte-order mark, and turns characters back into the bytes callers get.
//
// FF FE / FE FF: UTF-16 little / big endian; EF BB BF: UTF-8; anything else:
// one byte per character. The mark itself is never returned.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Kit {

enum class XMLEncoding { SingleByte, Utf8, Utf16LE, Utf16BE };

// Values outside the Unicode range that Next() uses to say "no character".
inline constexpr char32_t kXMLEndOfInput = 0x110000;
inline constexpr char32_t kXMLIllegalInput = 0x110001;

class XMLCharReader {
 public:
  XMLCharReader() = default;
  explicit XMLCharReader(std::string bytes);

  XMLEncoding Encoding() const { return encoding_; }

  // The next character, kXMLEndOfInput after the last one, or
  // kXMLIllegalInput for a sequence the encoding forbids (overlong, surrogate,
  // U+FFFE/U+FFFF or cut short in UTF-8; an unpaired surrogate or a dangling
  // odd byte in UTF-16).
  char32_t Next();

  // Appends c as callers see it: the byte itself for single-byte files,
  // UTF-8 for the Unicode encodings.
  void Append(std::string& out, char32_t c) const;

 private:
  char32_t nextUtf8();
  char32_t nextUtf16();
  bool takeUnit(char32_t& unit);

  std::string bytes_;
  std::size_t pos_ = 0;
  XMLEncoding encoding_ = XMLEncoding::SingleByte;
};

}  // namespace Kit
