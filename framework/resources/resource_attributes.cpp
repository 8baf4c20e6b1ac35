// Reading manifest attribute values.
#include "framework/resources/resource_attributes.h"

#include <array>
#include <charconv>
#include <climits>
#include <cstddef>

#include "framework/graphics/image_animation.h"

namespace Kit {
namespace {

// Only these four count as blanks; a form feed or vertical tab does not.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view skipBlanks(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  return text;
}

// ASCII only, so the result does not depend on the locale.
char lowerCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (lowerCase(a[i]) != lowerCase(b[i])) return false;
  }
  return true;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  const char lower = lowerCase(c);
  if (lower >= 'a' && lower <= 'f') return lower - 'a' + 10;
  // -1 marks a non-hex character and ends the digit loops of the callers.
  return -1;
}

struct AnimName {
  std::string_view name;
  int type;
};

// Looked up in this order with letter case ignored, so "LOOP" gives AnimLoop.
constexpr std::array kAnimNames = {
    AnimName{.name = "none", .type = AnimNone},
    AnimName{.name = "once", .type = AnimOnce},
    AnimName{.name = "loop", .type = AnimLoop},
    AnimName{.name = "pingpong", .type = AnimPingPong},
};

}  // namespace

// " -12abc" gives -12, "-" or "abc" gives 0, and "99999999999" gives INT_MAX.
int ParseDecimalAttribute(std::string_view text) {
  text = skipBlanks(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  long long value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') break;
    // Saturate well before the long long range so the sign still fits.
    if (value <= static_cast<long long>(INT_MAX) + 1) value = value * 10 + (c - '0');
  }
  if (negative) value = -value;
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

std::optional<double> ParseRealAttribute(std::string_view text) {
  text = skipBlanks(text);
  // from_chars accepts no leading '+', so it is removed here; an out-of-range value such as 1e999
  // gives result_out_of_range and so none.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double value = 0.0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end == text.data()) return std::nullopt;
  return value;
}

std::optional<std::uint32_t> ParseHexColorAttribute(std::string_view text) {
  text = skipBlanks(text);
  if (text.starts_with('#')) {
    text.remove_prefix(1);
  } else if (text.size() > 2 && text[0] == '0' && lowerCase(text[1]) == 'x' && hexDigit(text[2]) >= 0) {
    text.remove_prefix(2);
  }
  std::uint32_t value = 0;
  bool any = false;
  for (const char c : text) {
    const int digit = hexDigit(c);
    if (digit < 0) break;
    // The mask keeps the last six digits: "#12345678" gives 0x345678.
    value = (value << 4 | static_cast<std::uint32_t>(digit)) & 0xFFFFFFu;
    any = true;
  }
  if (!any) return std::nullopt;
  return value;
}

std::vector<int> ParseIntListAttribute(std::string_view text) {
  std::vector<int> values;
  // A blank value gives an empty list, but each piece is then parsed as it stands: "1, 2,,x,"
  // gives 1, 2, 0, 0, 0.
  if (skipBlanks(text).empty()) return values;
  while (true) {
    const std::size_t comma = text.find(',');
    values.push_back(ParseDecimalAttribute(text.substr(0, comma)));
    if (comma == std::string_view::npos) return values;
    text.remove_prefix(comma + 1);
  }
}

// "a, b,,c" gives a, b, c; clear() is needed because a moved-from string has no guaranteed
// contents.
std::vector<std::string> SplitTagsAttribute(std::string_view text) {
  std::vector<std::string> tags;
  std::string current;
  for (const char c : text) {
    if (c == ',' || isBlank(c)) {
      if (!current.empty()) tags.push_back(std::move(current));
      current.clear();
    } else {
      current += c;
    }
  }
  if (!current.empty()) tags.push_back(std::move(current));
  return tags;
}

std::optional<int> ParseAnimType(std::string_view text) {
  for (const AnimName& anim : kAnimNames) {
    if (equalsIgnoringCase(text, anim.name)) return anim.type;
  }
  return std::nullopt;
}

// "a\\b.tar.gz" gives "b.tar" (only the last extension goes) and "dir/.hidden" gives an empty
// title.
std::string FileTitle(std::string_view path) {
  const std::size_t slash = path.find_last_of("/\\");
  if (slash != std::string_view::npos) path.remove_prefix(slash + 1);
  const std::size_t dot = path.rfind('.');
  if (dot != std::string_view::npos) path = path.substr(0, dot);
  return std::string(path);
}

std::string_view WithoutTrailingSeparator(std::string_view text) {
  // Only one separator goes: "x//" gives "x/".
  if (!text.empty() && (text.back() == '/' || text.back() == '\\')) text.remove_suffix(1);
  return text;
}

}  // namespace Kit
