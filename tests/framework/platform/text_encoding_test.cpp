// UTF-8 and Latin-1 conversions.
#include "framework/platform/text_encoding.h"

#include <gtest/gtest.h>

namespace Kit {
namespace {

// Valid sequences of one to four bytes decode to their code point. Any byte that is not part of a
// valid sequence becomes the Latin-1 character of the same value; this covers every byte of a
// rejected overlong or surrogate sequence and a lead byte with nothing after it.
TEST(DecodeText, Utf8WithLatin1ForBrokenBytes) {
  EXPECT_EQ(DecodeText("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x90\x82", TextEncoding::Utf8), U"a\u00E9\u20AC\U0001F402");
  // A lone Latin-1 é, an overlong slash and a UTF-16 surrogate are not UTF-8.
  EXPECT_EQ(DecodeText("caf\xE9", TextEncoding::Utf8), U"caf\u00E9");
  EXPECT_EQ(DecodeText("\xC0\xAF", TextEncoding::Utf8), U"\u00C0\u00AF");
  EXPECT_EQ(DecodeText("\xED\xA0\x80", TextEncoding::Utf8), U"\u00ED\u00A0\u0080");
  EXPECT_EQ(DecodeText("\xC3", TextEncoding::Utf8), U"\u00C3");  // cut short
}

// Latin1 never combines bytes, so even a valid UTF-8 pair decodes as two characters.
TEST(DecodeText, Latin1TakesEveryByteAsItsCharacter) {
  EXPECT_EQ(DecodeText("\xC3\xA9", TextEncoding::Latin1), U"\u00C3\u00A9");
}

TEST(EncodeUtf8, RoundTripsEveryLength) {
  const std::u32string text = U"a\u00E9\u20AC\U0001F402";
  EXPECT_EQ(EncodeUtf8(text), "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x90\x82");
  EXPECT_EQ(DecodeText(EncodeUtf8(text), TextEncoding::Utf8), text);
}

// Valid UTF-8 is kept, and anything else is re-encoded as Latin-1. Only CRLF pairs become LF; a
// lone CR is left as it is. An empty string counts as valid UTF-8.
TEST(ToDisplayUtf8, KeepsUtf8ConvertsLatin1AndLineEnds) {
  EXPECT_EQ(ToDisplayUtf8("caf\xC3\xA9"), "caf\xC3\xA9");
  EXPECT_EQ(ToDisplayUtf8("caf\xE9"), "caf\xC3\xA9");
  EXPECT_EQ(ToDisplayUtf8("one\r\ntwo\r"), "one\ntwo\r");
  EXPECT_TRUE(IsValidUtf8(""));
  EXPECT_FALSE(IsValidUtf8("\xFF"));
}

}  // namespace
}  // namespace Kit
