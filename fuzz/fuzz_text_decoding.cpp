// Feeds arbitrary bytes to the UTF-8 / Latin-1 decoder used for window
// titles, message boxes and system-font text: every decoded text must encode
// back to UTF-8 that decodes to the same characters.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "framework/platform/text_encoding.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const Kit::TextEncoding encoding : {Kit::TextEncoding::Utf8, Kit::TextEncoding::Latin1}) {
    const std::u32string decoded = Kit::DecodeText(text, encoding);
    const std::string utf8 = Kit::EncodeUtf8(decoded);
    if (!Kit::IsValidUtf8(utf8) || Kit::DecodeText(utf8, Kit::TextEncoding::Utf8) != decoded) __builtin_trap();
  }
  if (!Kit::IsValidUtf8(Kit::ToDisplayUtf8(text))) __builtin_trap();
  return 0;
}
