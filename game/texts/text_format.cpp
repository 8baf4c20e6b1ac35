// Safe formatting of message texts.
#include "game/texts/text_format.h"

#include <cstdio>
#include <vector>

namespace Kit {
namespace {

// Formats like printf's %.2f, so 2.5 gives "2.50"; snprintf stops at the 64-byte buffer instead of
// running past it.
std::string twoDecimals(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.2f", value);
  return buffer;
}

// Length of the conversion at format[pos] (which is '%'), or 0 if the text
// there is not one the formatter fills.
std::size_t conversionLength(std::string_view format, std::size_t pos, char& kind) {
  // Only these exact spellings match: "%5d", "%f" or "%.3f" give 0, and the caller then copies
  // that '%' as plain text.
  const std::string_view rest = format.substr(pos);
  if (rest.starts_with("%d") || rest.starts_with("%i")) {
    kind = 'd';
    return 2;
  }
  if (rest.starts_with("%s")) {
    kind = 's';
    return 2;
  }
  if (rest.starts_with("%.2f")) {
    kind = 'f';
    return 4;
  }
  return 0;
}

}  // namespace

std::string FormatArg::render(char kind) const {
  if (const int* number = std::get_if<int>(&value_)) {
    return kind == 'f' ? twoDecimals(*number) : std::to_string(*number);
  }
  if (const double* real = std::get_if<double>(&value_)) {
    return kind == 'd' ? std::to_string(static_cast<long long>(*real)) : twoDecimals(*real);
  }
  return std::get<std::string>(value_);
}

std::string FormatText(std::string_view format, std::initializer_list<FormatArg> args) {
  std::string out;
  out.reserve(format.size() + 16);
  auto next = args.begin();
  // `next` moves on only when a conversion takes a value, so values fill conversions left to right
  // and any values left over are ignored.
  for (std::size_t pos = 0; pos < format.size();) {
    if (format[pos] != '%') {
      out += format[pos++];
      continue;
    }
    // Tested before conversions, so "%%d" yields a literal "%d" and takes no value.
    if (format.substr(pos).starts_with("%%")) {
      out += '%';
      pos += 2;
      continue;
    }
    char kind = 0;
    const std::size_t length = conversionLength(format, pos, kind);
    // Only the '%' is copied and the scan moves one character on, so the rest of an unknown
    // conversion is copied as text: "%d%%" with no values gives "%d%".
    if (length == 0 || next == args.end()) {
      out += format[pos++];
      continue;
    }
    out += next->render(kind);
    ++next;
    pos += length;
  }
  return out;
}

}  // namespace Kit
