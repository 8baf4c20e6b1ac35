// Runs the XML reader over a whole buffer for the reader's tests.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/files/xml_parser.h"

namespace Kit::xml_test {

struct ParseResult {
  std::vector<XMLElement> elements;
  bool failed = false;
  std::string error;
  int line = 0;
};

inline ParseResult parseAll(std::string_view bytes, bool comments = false) {
  XMLParser parser;
  parser.AllowComments(comments);
  parser.OpenBuffer(bytes, "test.xml");
  ParseResult result;
  XMLElement element;
  // Every element consumes input, so more than one per byte (plus the owed
  // end tags) would mean the reader stopped making progress.
  while (result.elements.size() <= 2 * bytes.size() + 2 && parser.ReadElement(element)) {
    result.elements.push_back(element);
  }
  result.failed = parser.Failed();
  result.error = parser.ErrorText();
  result.line = parser.LineNumber();
  return result;
}

// Bytes of a UTF-16 text with a byte-order mark, in either order.
inline std::string utf16Bytes(std::u16string_view text, bool littleEndian) {
  std::string bytes = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
  for (const char16_t unit : text) {
    const char low = static_cast<char>(unit & 0xFF);
    const char high = static_cast<char>(unit >> 8);
    bytes += littleEndian ? low : high;
    bytes += littleEndian ? high : low;
  }
  return bytes;
}

}  // namespace Kit::xml_test
