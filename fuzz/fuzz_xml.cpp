// libFuzzer target: the XML reader on arbitrary bytes must end every input
// without crashing, looping or breaking its own promises.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "framework/files/xml_parser.h"

namespace {

void check(bool condition) {
  if (!condition) __builtin_trap();
}

void readAll(std::string_view bytes, bool comments) {
  Kit::XMLParser parser;
  parser.AllowComments(comments);
  check(parser.OpenBuffer(bytes, "fuzz.xml"));
  Kit::XMLElement element;
  std::size_t count = 0;
  long depth = 0;
  while (parser.ReadElement(element)) {
    // Each element takes at least one byte, self-closing tags owe one more.
    check(++count <= 2 * bytes.size() + 2);
    check(element.type != Kit::XMLElementType::None);
    if (element.type == Kit::XMLElementType::Start) ++depth;
    if (element.type == Kit::XMLElementType::End) check(--depth >= 0);
    if (!comments) check(element.type != Kit::XMLElementType::Comment);
  }
  check(element.type == Kit::XMLElementType::None);
  check(parser.LineNumber() >= 1);
  // A clean end means every start tag was closed; a failure always says why.
  check(parser.Failed() ? !parser.ErrorText().empty() : depth == 0);
  check(!parser.ReadElement(element));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  readAll(bytes, false);
  readAll(bytes, true);
  return 0;
}
