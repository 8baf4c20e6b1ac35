// Parsing and writing the settings file's text form.
#include "framework/app/settings_file.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace Kit {
namespace {

// Written as the first line of every serialized file; Parse skips it as a comment since it starts
// with ';'.
constexpr std::string_view kHeader = "; Oxtrekka settings: integers as numbers, strings in quotes.\n";
// '=' splits name from value, brackets mark headers, the quote opens strings, ';' and '#' start
// comments and the backslash separates subkeys, so none may appear in a name.
constexpr std::string_view kReserved = "=[]\";#\\";
constexpr char kHexDigits[] = "0123456789ABCDEF";

// ASCII only, so names compare without case regardless of locale; bytes above 0x7f are compared as
// they are.
char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// A name or one subkey of a path: printable ASCII the format does not
// reserve, no blank at either end.
bool IsValidPart(std::string_view part) {
  if (part.empty() || IsBlank(part.front()) || IsBlank(part.back())) return false;
  return std::all_of(part.begin(), part.end(), [](char c) {
    return c >= 0x20 && c < 0x7f && kReserved.find(c) == std::string_view::npos;
  });
}

// "" (the key itself) or parts joined by single backslashes.
bool IsValidSectionPath(std::string_view path) {
  if (path.empty()) return true;
  for (;;) {
    const std::size_t slash = path.find('\\');
    // Every backslash-separated part must be valid, so a doubled or trailing backslash, which
    // leaves an empty part, fails.
    if (!IsValidPart(path.substr(0, slash))) return false;
    if (slash == std::string_view::npos) return true;
    path.remove_prefix(slash + 1);
  }
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  const char lower = LowerAscii(c);
  if (lower >= 'a' && lower <= 'f') return lower - 'a' + 10;
  return -1;
}

// Reads one escape after a backslash and advances rest past it; \xHH needs exactly two hex digits
// of either case, and any other code, or a backslash at the very end, fails the whole string.
std::optional<char> Unescape(std::string_view& rest) {
  if (rest.empty()) return std::nullopt;
  const char code = rest.front();
  rest.remove_prefix(1);
  switch (code) {
    case '\\': return '\\';
    case '"': return '"';
    case 'n': return '\n';
    case 'r': return '\r';
    case 't': return '\t';
    case 'x': {
      if (rest.size() < 2) return std::nullopt;
      const int high = HexValue(rest[0]);
      const int low = HexValue(rest[1]);
      if (high < 0 || low < 0) return std::nullopt;
      rest.remove_prefix(2);
      return static_cast<char>(high * 16 + low);
    }
    default: return std::nullopt;
  }
}

bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7f; }

std::optional<SettingValue> ParseString(std::string_view text) {
  // The opening quote was checked by ParseValue; a lone quote or a missing closing quote fails.
  if (text.size() < 2 || text.back() != '"') return std::nullopt;
  std::string_view rest = text.substr(1, text.size() - 2);
  std::string value;
  while (!rest.empty()) {
    const char c = rest.front();
    rest.remove_prefix(1);
    // An unescaped quote inside the string or a raw control character makes the whole value
    // invalid; bytes above 0x7f pass through.
    if (c == '"' || IsControl(static_cast<unsigned char>(c))) return std::nullopt;
    if (c != '\\') {
      value += c;
      continue;
    }
    const std::optional<char> escaped = Unescape(rest);
    if (!escaped) return std::nullopt;
    value += *escaped;
  }
  return SettingValue::String(value);
}

// Decimal, optionally negative. Values above the signed range up to 2^32 - 1
// are read as the same 32 bits, as a registry double word would be.
std::optional<SettingValue> ParseInteger(std::string_view text) {
  const bool negative = !text.empty() && text.front() == '-';
  const std::string_view digits = negative ? text.substr(1) : text;
  // Only an optional minus followed by digits passes: "+5", "-" and an empty value are rejected.
  if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  // Example: 3000000000 is kept as the same 32 bits, -1294967296; 4294967296 and -2147483649 are
  // rejected.
  if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::uint32_t>::max()) {
    return std::nullopt;
  }
  return SettingValue::Integer(static_cast<std::int32_t>(static_cast<std::uint32_t>(value)));
}

std::optional<SettingValue> ParseValue(std::string_view text) {
  if (!text.empty() && text.front() == '"') return ParseString(text);
  return ParseInteger(text);
}

std::string Quote(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    switch (c) {
      case '\\': quoted += "\\\\"; break;
      case '"': quoted += "\\\""; break;
      case '\n': quoted += "\\n"; break;
      case '\r': quoted += "\\r"; break;
      case '\t': quoted += "\\t"; break;
      default:
        // Other control bytes become \xHH with uppercase digits (byte 0x01 gives \x01), which
        // Unescape reads back; bytes above 0x7f are written raw.
        if (IsControl(static_cast<unsigned char>(c))) {
          const auto byte = static_cast<unsigned char>(c);
          quoted += "\\x";
          quoted += kHexDigits[byte >> 4];
          quoted += kHexDigits[byte & 15];
        } else {
          quoted += c;
        }
    }
  }
  return quoted + "\"";
}

std::string Line(std::string_view name, const SettingValue& value) {
  std::string line(name);
  line += '=';
  line += value.type == SettingValue::Type::Integer ? std::to_string(value.integer) : Quote(value.text);
  return line;
}

}  // namespace

SettingsFile SettingsFile::Parse(std::string_view text) {
  SettingsFile file;
  // An oversized file is ignored whole and yields an empty file.
  if (text.size() > kMaxFileBytes) return file;
  std::string section;
  bool sectionUsable = true;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    // Length is measured before the carriage return and blanks are removed; Set refuses entries
    // whose line would be this long.
    if (line.size() > kMaxLineBytes) continue;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    line = Trim(line);
    if (line.empty() || line.front() == ';' || line.front() == '#') continue;
    if (line.front() == '[') {
      const std::string_view path = line.substr(1, line.size() - 1 - (line.back() == ']' ? 1 : 0));
      // While the last header was malformed or held an invalid path, its entries are skipped up to
      // the next header; "[]" returns to the unnamed top section.
      sectionUsable = line.size() >= 2 && line.back() == ']' && IsValidSectionPath(path);
      if (sectionUsable) section = path;
      continue;
    }
    const std::size_t equals = line.find('=');
    if (!sectionUsable || equals == std::string_view::npos) continue;
    const std::string_view name = Trim(line.substr(0, equals));
    const std::optional<SettingValue> value = ParseValue(Trim(line.substr(equals + 1)));
    // An invalid name or value drops only that line; a repeated name, in any case, replaces the
    // earlier value through Set.
    if (IsValidPart(name) && value) file.Set({.section = section, .value = std::string(name)}, *value);
  }
  return file;
}

std::string SettingsFile::Serialize() const {
  std::string text(kHeader);
  for (const Section& section : sections_) {
    // The unnamed section has no header and Set keeps it first, so its entries come before any
    // header; written after one, they would be read back into that section.
    if (!section.path.empty()) text += "\n[" + section.path + "]\n";
    for (const Entry& entry : section.entries) text += Line(entry.name, entry.value) + "\n";
  }
  return text;
}

std::optional<SettingName> SettingsFile::SplitName(std::string_view name) {
  const std::size_t slash = name.rfind('\\');
  SettingName split;
  if (slash != std::string_view::npos) {
    // Splits at the last backslash: "Video\Modes\Width" gives section "Video\Modes" and value
    // "Width"; a name without a backslash lands in the unnamed section.
    split.section = name.substr(0, slash);
    name.remove_prefix(slash + 1);
    if (split.section.empty()) return std::nullopt;  // "\Name": an empty subkey
  }
  split.value = name;
  if (!IsValidPart(split.value) || !IsValidSectionPath(split.section)) return std::nullopt;
  return split;
}

SettingsFile::Section* SettingsFile::FindSection(std::string_view path) {
  const auto it = std::find_if(sections_.begin(), sections_.end(),
                               [&](const Section& section) { return EqualsNoCase(section.path, path); });
  return it == sections_.end() ? nullptr : &*it;
}

const SettingsFile::Section* SettingsFile::FindSection(std::string_view path) const {
  return const_cast<SettingsFile*>(this)->FindSection(path);
}

const SettingValue* SettingsFile::Find(const SettingName& name) const {
  const Section* section = FindSection(name.section);
  if (section == nullptr) return nullptr;
  for (const Entry& entry : section->entries) {
    if (EqualsNoCase(entry.name, name.value)) return &entry.value;
  }
  return nullptr;
}

bool SettingsFile::Set(const SettingName& name, const SettingValue& value) {
  // Refused when the written line would be too long for Parse to read back; the length counts
  // name, '=' and the decimal or quoted value, not the section.
  if (Line(name.value, value).size() > kMaxLineBytes) return false;
  Section* section = FindSection(name.section);
  if (section == nullptr) {
    // A new unnamed section goes first so Serialize writes its entries before any header; other
    // new sections go last.
    const auto where = name.section.empty() ? sections_.begin() : sections_.end();
    section = &*sections_.insert(where, Section{.path = name.section, .entries = {}});
  }
  for (Entry& entry : section->entries) {
    if (EqualsNoCase(entry.name, name.value)) {
      // An existing entry keeps its stored spelling; only its value changes.
      entry.value = value;
      return true;
    }
  }
  section->entries.push_back({.name = name.value, .value = value});
  return true;
}

bool SettingsFile::Erase(const SettingName& name) {
  Section* section = FindSection(name.section);
  if (section == nullptr) return false;
  auto& entries = section->entries;
  const auto it = std::find_if(entries.begin(), entries.end(),
                               [&](const Entry& entry) { return EqualsNoCase(entry.name, name.value); });
  if (it == entries.end()) return false;
  entries.erase(it);
  // A section left empty is removed so Serialize writes no bare header for it; its index comes
  // from the pointer's offset in sections_.
  if (entries.empty()) {
    sections_.erase(sections_.begin() + (section - sections_.data()));
  }
  return true;
}

}  // namespace Kit
