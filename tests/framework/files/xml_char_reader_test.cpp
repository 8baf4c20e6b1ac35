// Encoding detection and decoding of the XML reader's character source.
#include "framework/files/xml_char_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Kit {
namespace {

// Collects characters until kXMLEndOfInput. kXMLIllegalInput is kept as the last entry when it
// appears, and the 64 limit stops a reader that never ends.
std::vector<char32_t> readAll(XMLCharReader& reader) {
  std::vector<char32_t> out;
  for (char32_t c = reader.Next(); c != kXMLEndOfInput; c = reader.Next()) {
    out.push_back(c);
    if (c == kXMLIllegalInput || out.size() > 64) break;
  }
  return out;
}

// bytes is the raw input, encoding is what the reader must detect, and chars are the code points
// Next must return.
struct DecodeCase {
  const char* name;
  std::string bytes;
  XMLEncoding encoding;
  std::vector<char32_t> chars;
};

// Code points worked out by hand from the byte patterns (e.g. C3 A9 =
// 110.00011 10.101001 -> 0xE9; F0 9F 98 80 -> 0x1F600; D83D DE00 ->
// 0x10000 + (0x3D << 10) + 0x200 = 0x1F600).
TEST(XMLCharReaderTest, ChoosesEncodingFromMarkAndDecodes) {
  // Without a mark, every byte is its own code point, UTF-8 included. Only the full three-byte
  // mark selects UTF-8, and FF FE or FE FF select the UTF-16 orders. The mark itself is never
  // returned.
  const std::vector<DecodeCase> cases = {
      {"empty", "", XMLEncoding::SingleByte, {}},
      {"one byte FF", "\xFF", XMLEncoding::SingleByte, {0xFF}},
      {"plain bytes", "a\xE9", XMLEncoding::SingleByte, {'a', 0xE9}},
      {"UTF-8 without mark is bytes", "\xC3\xA9", XMLEncoding::SingleByte, {0xC3, 0xA9}},
      {"half a UTF-8 mark", "\xEF\xBB", XMLEncoding::SingleByte, {0xEF, 0xBB}},
      {"UTF-8 mark only", "\xEF\xBB\xBF", XMLEncoding::Utf8, {}},
      {"UTF-8", "\xEF\xBB\xBF" "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", XMLEncoding::Utf8,
       {'a', 0xE9, 0x20AC, 0x1F600}},
      {"UTF-8 largest", "\xEF\xBB\xBF\xF4\x8F\xBF\xBF", XMLEncoding::Utf8, {0x10FFFF}},
      {"UTF-16 LE", std::string("\xFF\xFE" "A\0\xE9\0\xAC\x20", 8), XMLEncoding::Utf16LE, {'A', 0xE9, 0x20AC}},
      {"UTF-16 BE", std::string("\xFE\xFF\0A\0\xE9\x20\xAC", 8), XMLEncoding::Utf16BE, {'A', 0xE9, 0x20AC}},
      {"UTF-16 LE pair", std::string("\xFF\xFE\x3D\xD8\x00\xDE", 6), XMLEncoding::Utf16LE, {0x1F600}},
      {"UTF-16 BE pair", std::string("\xFE\xFF\xD8\x3D\xDE\x00", 6), XMLEncoding::Utf16BE, {0x1F600}},
      {"UTF-16 mark only", "\xFF\xFE", XMLEncoding::Utf16LE, {}},
  };
  for (const DecodeCase& c : cases) {
    XMLCharReader reader(c.bytes);
    EXPECT_EQ(reader.Encoding(), c.encoding) << c.name;
    EXPECT_EQ(readAll(reader), c.chars) << c.name;
    // After the end, further Next calls keep returning kXMLEndOfInput.
    EXPECT_EQ(reader.Next(), kXMLEndOfInput) << c.name << ": the end repeats";
  }
}

TEST(XMLCharReaderTest, RejectsForbiddenSequences) {
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"overlong two bytes", "\xC0\x80"},
      {"overlong C1", "\xC1\xBF"},
      {"overlong three bytes", "\xE0\x80\x80"},
      {"overlong four bytes", "\xF0\x8F\xBF\xBF"},
      {"surrogate D800", "\xED\xA0\x80"},
      {"surrogate DFFF", "\xED\xBF\xBF"},
      {"FFFE", "\xEF\xBF\xBE"},
      {"FFFF", "\xEF\xBF\xBF"},
      {"above 10FFFF", "\xF4\x90\x80\x80"},
      {"lone continuation", "\x80"},
      {"five-byte lead", "\xF8\x88\x80\x80\x80"},
      {"byte FF", "\xFF"},
      {"cut short at the end", "\xE2\x82"},
      {"continuation missing", "\xC3" "A"},
  };
  for (const auto& [name, body] : cases) {
    // The UTF-8 mark and a plain 'a' come first, so the first Next proves decoding started and the
    // second must flag the bad sequence itself.
    XMLCharReader reader("\xEF\xBB\xBF" "a" + body);
    EXPECT_EQ(reader.Next(), U'a') << name;
    EXPECT_EQ(reader.Next(), kXMLIllegalInput) << name;
  }
}

TEST(XMLCharReaderTest, RejectsBrokenUtf16) {
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"lone low surrogate", std::string("\xFF\xFE\x00\xDC", 4)},
      {"high surrogate then letter", std::string("\xFF\xFE\x3D\xD8" "A\0", 6)},
      {"high surrogate at the end", std::string("\xFE\xFF\xD8\x3D", 4)},
      {"odd byte at the end", std::string("\xFE\xFF\0A\0", 5)},
  };
  for (const auto& [name, bytes] : cases) {
    XMLCharReader reader(bytes);
    // Decoding may return good characters first; the check is only that it ends on
    // kXMLIllegalInput.
    std::vector<char32_t> chars = readAll(reader);
    ASSERT_FALSE(chars.empty()) << name;
    EXPECT_EQ(chars.back(), kXMLIllegalInput) << name;
  }
}

TEST(XMLCharReaderTest, AppendsBytesForSingleByteFilesAndUtf8Otherwise) {
  std::string single;
  // A reader without a mark appends the code point as one byte. The reader built on the UTF-8 mark
  // appends UTF-8, up to four bytes for 0x1F600.
  XMLCharReader("x").Append(single, 0xE9);
  EXPECT_EQ(single, "\xE9");

  std::string unicode;
  // Append is callable on a const reader.
  const XMLCharReader utf8("\xEF\xBB\xBF");
  for (const char32_t c : {char32_t{'A'}, char32_t{0xE9}, char32_t{0x20AC}, char32_t{0x1F600}}) {
    utf8.Append(unicode, c);
  }
  EXPECT_EQ(unicode, "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
}

}  // namespace
}  // namespace Kit
