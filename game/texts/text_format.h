// Fills a message text's printf-style conversions from typed values.
//
// Message texts may come from game.dat, so they are untrusted: only %d, %i,
// %s and %.2f (and %% for a percent sign) are conversions; anything else is
// copied literally. A value whose type differs from its conversion is shown
// in its own form, and a conversion with no value left is copied literally,
// so no text can make the formatter read what it was not given.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace Kit {

class FormatArg {
 public:
  FormatArg(int value) : value_(value) {}
  FormatArg(double value) : value_(value) {}
  FormatArg(const char* value) : value_(std::string(value)) {}
  FormatArg(std::string_view value) : value_(std::string(value)) {}
  FormatArg(const std::string& value) : value_(value) {}

  // The value as a conversion of kind 'd' (also 'i'), 's' or 'f' shows it.
  std::string render(char kind) const;

 private:
  std::variant<int, double, std::string> value_;
};

std::string FormatText(std::string_view format, std::initializer_list<FormatArg> args = {});

}  // namespace Kit
