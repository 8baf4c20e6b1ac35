// The XML pull reader: tags, attributes, text, instructions and comments,
// one element per call.
#include "framework/files/xml_parser.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "framework/files/package_interface.h"

namespace Kit {
namespace {

constexpr bool isSpace(char32_t c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
constexpr bool isControl(char32_t c) { return c < 32 && !isSpace(c); }
constexpr bool isEnd(char32_t c) { return c >= kXMLEndOfInput; }
constexpr bool endsName(char32_t c) {
  return isSpace(c) || c == '=' || c == '/' || c == '>' || c == '<' || isEnd(c);
}

struct Entity {
  std::string_view name;
  char text;
};

constexpr std::array kEntities = {
    Entity{.name = "lt", .text = '<'},    Entity{.name = "amp", .text = '&'},
    Entity{.name = "gt", .text = '>'},    Entity{.name = "quot", .text = '"'},
    Entity{.name = "apos", .text = '\''}, Entity{.name = "nbsp", .text = ' '},
    Entity{.name = "cr", .text = '\n'},
};

constexpr bool isEntityNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '#' ||
         c == '_' || c == '-' || c == '.' || c == ':';
}

// Drops leading and trailing whitespace and turns every inner run into one
// space. Runs before entity decoding so that "&nbsp;" and "&cr;" survive.
std::string collapseWhitespace(std::string_view raw) {
  std::string out;
  bool spacePending = false;
  for (const char ch : raw) {
    if (isSpace(static_cast<unsigned char>(ch))) {
      spacePending = !out.empty();
      continue;
    }
    if (spacePending) out += ' ';
    spacePending = false;
    out += ch;
  }
  return out;
}

// "&name;" for a known name gives its character, for any other name a lone
// "&"; an ampersand not followed by a name and ";" stays as it is.
std::string decodeEntities(std::string_view text) {
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] != '&') {
      out += text[i++];
      continue;
    }
    std::size_t end = i + 1;
    while (end < text.size() && isEntityNameChar(text[end])) ++end;
    if (end == i + 1 || end == text.size() || text[end] != ';') {
      out += text[i++];
      continue;
    }
    const std::string_view name = text.substr(i + 1, end - i - 1);
    const auto* const entity =
        std::find_if(kEntities.begin(), kEntities.end(), [&](const Entity& e) { return e.name == name; });
    out += entity != kEntities.end() ? entity->text : '&';
    i = end + 1;
  }
  return out;
}

// Through the package layer, so a manifest inside main.pak reads like one on
// disk; the layer refuses folders, which the C library would open.
std::optional<std::string> readWholeFile(const std::string& path) {
  std::optional<std::vector<std::uint8_t>> bytes = PakReadFile(path);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

}  // namespace

bool XMLParser::Open(const std::string& path) {
  std::optional<std::string> bytes = readWholeFile(path);
  if (!bytes) {
    start({}, path);
    opened_ = false;
    lineNumber_ = 0;
    fail("Unable to open file " + path);
    return false;
  }
  return start(std::move(*bytes), path);
}

bool XMLParser::OpenBuffer(std::string_view bytes, std::string fileName) {
  return start(std::string(bytes), std::move(fileName));
}

bool XMLParser::start(std::string bytes, std::string fileName) {
  reader_ = XMLCharReader(std::move(bytes));
  pushBack_.clear();
  fileName_ = std::move(fileName);
  section_.clear();
  sectionMarks_.clear();
  endPending_ = false;
  errorText_.clear();
  lineNumber_ = 1;
  opened_ = true;
  failed_ = false;
  return true;
}

char32_t XMLParser::get() {
  if (failed_) return kXMLIllegalInput;  // nothing is read after an error
  if (!pushBack_.empty()) {
    const char32_t c = pushBack_.back();
    pushBack_.pop_back();
    return c;
  }
  const char32_t c = reader_.Next();
  // Counted here only, so a character read again from the push-back buffer
  // does not move the line on twice.
  if (c == '\n') ++lineNumber_;
  if (c == kXMLIllegalInput) fail("Illegal Character");
  return c;
}

void XMLParser::unget(char32_t c) { pushBack_.push_back(c); }

void XMLParser::fail(std::string text) {
  if (failed_) return;  // the first problem is the one worth reporting
  failed_ = true;
  errorText_ = std::move(text);
}

bool XMLParser::failEndOfFile() {
  fail("Unexpected End of File");
  return false;
}

bool XMLParser::matchAhead(std::u32string_view word) {
  std::u32string taken;
  for (const char32_t expected : word) {
    taken += get();
    if (taken.back() != expected) {
      for (auto it = taken.rbegin(); it != taken.rend(); ++it) unget(*it);
      return false;
    }
  }
  return true;
}

bool XMLParser::ReadElement(XMLElement& element) {
  element.type = XMLElementType::None;
  element.section.clear();
  element.value.clear();
  element.attributes.clear();
  if (!opened_ || failed_) return false;
  if (endPending_) {
    endPending_ = false;
    element.type = XMLElementType::End;
    element.value = popSection();
    element.section = section_;
    return true;
  }
  std::string raw;
  bool blank = true;
  for (;;) {
    const char32_t c = get();
    if (c == '<') {
      if (!blank) {
        unget(c);
        return finishText(element, raw);
      }
      const Step step = readTag(element);
      if (step == Step::Element) return true;
      if (step == Step::Stop) return false;
      continue;
    }
    if (isEnd(c)) {
      if (failed_) return false;
      if (!section_.empty()) return failEndOfFile();
      return !blank && finishText(element, raw);
    }
    if (c == '>') {
      fail("Unexpected '>'");
      return false;
    }
    if (blank && isSpace(c)) continue;  // leading whitespace is dropped anyway
    blank = false;
    reader_.Append(raw, c);
  }
}

bool XMLParser::finishText(XMLElement& element, std::string_view raw) const {
  element.type = XMLElementType::Text;
  element.section = section_;
  element.value = decodeEntities(collapseWhitespace(raw));
  return true;
}

XMLParser::Step XMLParser::readTag(XMLElement& element) {
  const char32_t c = get();
  if (c == '/') return readEndTag(element);
  if (c == '?') return readDelimited(element, XMLElementType::Instruction, U"?>");
  if (c == '!') return readBang(element);
  unget(c);
  return readStartTag(element);
}

// A name where one is expected: whitespace before it is skipped; it ends at
// whitespace, "=", "/", ">" or "<", which is left for the caller.
bool XMLParser::readName(std::string& name) {
  char32_t c = get();
  while (isSpace(c)) c = get();
  if (isEnd(c)) return failEndOfFile();
  if (c == '<' || c == '>') {
    fail(c == '<' ? "Unexpected '<'" : "Unexpected '>'");
    return false;
  }
  for (; !endsName(c) && !isControl(c); c = get()) reader_.Append(name, c);
  if (isControl(c) || name.empty()) {
    fail("Illegal Character");  // also "=" or "/" where a name must start
    return false;
  }
  unget(c);
  return true;
}

XMLParser::Step XMLParser::readStartTag(XMLElement& element) {
  std::string name;
  bool selfClosing = false;
  if (!readName(name) || !readAttributes(element, selfClosing)) return Step::Stop;
  element.type = XMLElementType::Start;
  element.section = section_;
  pushSection(name);
  element.value = std::move(name);
  endPending_ = selfClosing;
  return Step::Element;
}

bool XMLParser::readAttributes(XMLElement& element, bool& selfClosing) {
  for (;;) {
    char32_t c = get();
    while (isSpace(c)) c = get();
    if (isEnd(c)) return failEndOfFile();
    if (c == '>') return true;
    if (c == '/') {
      const char32_t next = get();
      if (next == '>') {
        selfClosing = true;
        return true;
      }
      if (isEnd(next)) return failEndOfFile();
      // A "/" that does not close the tag is a misplaced name character.
      fail(next == '<' ? "Unexpected '<'" : "Illegal Character");
      return false;
    }
    unget(c);
    std::string name;
    if (!readName(name)) return false;
    c = get();
    while (isSpace(c)) c = get();
    std::string value;
    if (c == '=') {
      if (!readValue(value)) return false;
    } else {
      unget(c);  // a bare name: present with an empty value
    }
    element.attributes.insert_or_assign(std::move(name), std::move(value));
  }
}

bool XMLParser::readValue(std::string& value) {
  char32_t c = get();
  while (isSpace(c)) c = get();
  if (c == '"') {
    for (c = get(); c != '"'; c = get()) {
      if (isEnd(c)) return failEndOfFile();
      if (c == '<') {
        fail("Unexpected '<'");
        return false;
      }
      reader_.Append(value, c);
    }
    return true;
  }
  // Unquoted: up to whitespace or ">"; a "/" directly before ">" closes the
  // tag and is not part of the value. Single quotes are ordinary characters.
  for (;; c = get()) {
    if (isEnd(c)) return failEndOfFile();
    if (c == '<') {
      fail("Unexpected '<'");
      return false;
    }
    if (isSpace(c)) return true;
    if (c == '>') {
      unget(c);
      return true;
    }
    if (c == '/') {
      const char32_t next = get();
      unget(next);
      if (next == '>') {
        unget(c);
        return true;
      }
    }
    reader_.Append(value, c);
  }
}

XMLParser::Step XMLParser::readEndTag(XMLElement& element) {
  std::string name;
  if (!readName(name)) return Step::Stop;
  for (char32_t c = get(); c != '>'; c = get()) {
    if (isEnd(c)) {
      failEndOfFile();
      return Step::Stop;
    }
    if (c == '<') {
      fail("Unexpected '<'");
      return Step::Stop;
    }
  }
  if (section_.empty()) {
    fail("Unexpected End");
    return Step::Stop;
  }
  if (name != lastSectionName()) {
    fail("End '" + name + "' Doesn't Match Start '" + std::string(lastSectionName()) + "'");
    return Step::Stop;
  }
  element.type = XMLElementType::End;
  element.value = popSection();
  element.section = section_;
  return Step::Element;
}

// Everything up to the terminator `end`, which is dropped. Comments are
// skipped unless visible; an empty CDATA section gives no element.
XMLParser::Step XMLParser::readDelimited(XMLElement& element, XMLElementType type, std::u32string_view end) {
  std::string body;
  std::u32string tail;
  for (;;) {
    const char32_t c = get();
    if (isEnd(c)) {
      failEndOfFile();
      return Step::Stop;
    }
    tail += c;
    if (tail.size() > end.size()) tail.erase(0, 1);
    if (tail == end) break;
    reader_.Append(body, c);
  }
  body.resize(body.size() - (end.size() - 1));  // terminators are ASCII: one byte each
  if (type == XMLElementType::Comment && !commentsVisible_) return Step::Skipped;
  if (type == XMLElementType::Text && body.empty()) return Step::Skipped;
  element.type = type;
  element.section = section_;
  element.value = std::move(body);
  return Step::Element;
}

// After "<!": a comment, a CDATA section (text taken as written) or a
// declaration such as <!DOCTYPE ...>, which is skipped.
XMLParser::Step XMLParser::readBang(XMLElement& element) {
  if (matchAhead(U"--")) return readDelimited(element, XMLElementType::Comment, U"-->");
  if (matchAhead(U"[CDATA[")) return readDelimited(element, XMLElementType::Text, U"]]>");
  return skipDeclaration();
}

// An internal subset [ ... ] may hold ">" of its own, quoted literals and
// comments or instructions with any text in them (an apostrophe in "don't"
// is no quote), so those are passed over whole before quotes are looked at.
XMLParser::Step XMLParser::skipDeclaration() {
  int depth = 0;
  char32_t quote = 0;
  for (;;) {
    const char32_t c = get();
    if (isEnd(c)) {
      failEndOfFile();
      return Step::Stop;
    }
    if (quote != 0) {
      if (c == quote) quote = 0;
    } else if (c == '<' && !skipMarkupInDeclaration()) {
      return Step::Stop;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '[') {
      ++depth;
    } else if (c == ']') {
      depth = std::max(0, depth - 1);
    } else if (c == '>' && depth == 0) {
      return Step::Skipped;
    }
  }
}

// After a "<" inside a declaration: a comment or an instruction is read to
// its end; anything else (such as <!ENTITY) is left to the caller.
bool XMLParser::skipMarkupInDeclaration() {
  if (matchAhead(U"!--")) return skipPast(U"-->");
  if (matchAhead(U"?")) return skipPast(U"?>");
  return true;
}

bool XMLParser::skipPast(std::u32string_view end) {
  std::u32string tail;
  for (;;) {
    const char32_t c = get();
    if (isEnd(c)) return failEndOfFile();
    tail += c;
    if (tail.size() > end.size()) tail.erase(0, 1);
    if (tail == end) return true;
  }
}

void XMLParser::pushSection(const std::string& name) {
  sectionMarks_.push_back(section_.size());
  if (!section_.empty()) section_ += '/';
  section_ += name;
}

std::string_view XMLParser::lastSectionName() const {
  if (sectionMarks_.empty()) return {};
  const std::size_t mark = sectionMarks_.back();
  return std::string_view(section_).substr(mark == 0 ? 0 : mark + 1);
}

std::string XMLParser::popSection() {
  std::string name(lastSectionName());
  if (!sectionMarks_.empty()) {
    section_.resize(sectionMarks_.back());
    sectionMarks_.pop_back();
  }
  return name;
}

}  // namespace Kit
