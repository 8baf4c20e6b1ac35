// The command-line splitter, character by character.
#include "framework/app/command_line.h"

namespace Kit {
namespace {

// Reads characters one at a time into a name, then after the first unquoted-or-quoted "=" into a
// value; End hands the pair to the handler and resets for the next parameter.
class ParameterReader {
 public:
  explicit ParameterReader(const CommandLineHandler& handler) : handler_(handler) {}

  void Take(char c) {
    if (c == '"') {
      insideQuotes_ = !insideQuotes_;
      // Only the closing quote ends the parameter, so `"-c=x y"` gives (-c, "x y"), with the blank
      // kept.
      if (!insideQuotes_) End();
    } else if (c == ' ' && !insideQuotes_) {
      End();
    } else if (c == '=' && !readingValue_) {
      readingValue_ = true;
    } else {
      (readingValue_ ? value_ : name_) += c;
    }
  }

  void End() {
    // Consecutive blanks or "=x" leave an empty name and are dropped.
    if (!name_.empty()) handler_(name_, value_);
    name_.clear();
    value_.clear();
    readingValue_ = false;
  }

 private:
  const CommandLineHandler& handler_;
  bool insideQuotes_ = false;
  bool readingValue_ = false;
  std::string name_;
  std::string value_;
};

}  // namespace

void SplitCommandLine(std::string_view text, const CommandLineHandler& handler) {
  ParameterReader reader(handler);
  for (const char c : text) reader.Take(c);
  // Flushes the last parameter, which has no trailing blank; an unclosed quote's text is still
  // delivered.
  reader.End();
}

void ReadCommandLine(const std::vector<std::string>& arguments, const CommandLineHandler& handler) {
  // Index 0 is the program itself and is skipped.
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    const std::size_t equals = argument.find('=');
    const std::string name = argument.substr(0, equals);
    if (name.empty()) continue;
    handler(name, equals == std::string::npos ? std::string() : argument.substr(equals + 1));
  }
}

}  // namespace Kit
