// XMLParser: a small pull reader for the program's XML files (above all the
// resource manifest). It hands out one element at a time and keeps the path
// of open elements and the line number so callers can say where a problem is.
// Not validating, not namespace-aware, no DTD. It never throws: every problem
// sets Failed(), keeps the first ErrorText() and makes ReadElement() false.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "framework/files/xml_char_reader.h"
#include "framework/files/xml_element.h"

namespace Kit {

class XMLParser {
 public:
  // Reads the whole file ('\' and '/' both separate folders). On failure the
  // line number is 0, the error is "Unable to open file <path>" and the
  // result false; on success the encoding is chosen from the first bytes,
  // the section is empty and the line number 1.
  bool Open(const std::string& path);
  // The same from bytes already in memory; fileName is kept for FileName().
  bool OpenBuffer(std::string_view bytes, std::string fileName = {});

  // The next element, or false at the end of the input (Failed() false) or
  // on an error (Failed() true; nothing more is read after it).
  bool ReadElement(XMLElement& element);

  // Comments are skipped unless allowed.
  void AllowComments(bool allow) { commentsVisible_ = allow; }

  bool Failed() const { return failed_; }
  const std::string& ErrorText() const { return errorText_; }
  // 1-based line of the character read last; 0 after a failed Open.
  int LineNumber() const { return lineNumber_; }
  const std::string& FileName() const { return fileName_; }

 private:
  enum class Step { Element, Skipped, Stop };

  bool start(std::string bytes, std::string fileName);
  char32_t get();
  void unget(char32_t c);
  void fail(std::string text);
  bool failEndOfFile();
  bool matchAhead(std::u32string_view word);

  Step readTag(XMLElement& element);
  Step readStartTag(XMLElement& element);
  Step readEndTag(XMLElement& element);
  Step readDelimited(XMLElement& element, XMLElementType type, std::u32string_view end);
  Step readBang(XMLElement& element);
  Step skipDeclaration();
  bool skipMarkupInDeclaration();
  bool skipPast(std::u32string_view end);
  bool readName(std::string& name);
  bool readAttributes(XMLElement& element, bool& selfClosing);
  bool readValue(std::string& value);
  bool finishText(XMLElement& element, std::string_view raw) const;

  void pushSection(const std::string& name);
  std::string_view lastSectionName() const;
  std::string popSection();

  XMLCharReader reader_;
  std::vector<char32_t> pushBack_;
  std::string fileName_;
  std::string section_;
  std::vector<std::size_t> sectionMarks_;  // section_ length before each open name
  bool endPending_ = false;                // a self-closing tag still owes its end tag
  std::string errorText_;
  int lineNumber_ = 0;
  bool opened_ = false;
  bool failed_ = false;
  bool commentsVisible_ = false;
};

}  // namespace Kit
