// Writing and reading the message table as a gettext PO catalogue.
#include "game/texts/po_file.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <vector>

namespace Kit {
namespace {

// gettext's tools wrap at 79 columns; msgfmt reads any width.
constexpr std::size_t kLineWidth = 79;

// ---- conversions -------------------------------------------------------------

// Calls visit(text, kind) for each conversion the message formatter fills,
// scanning exactly as it does: "%%" is a percent sign, any other '%' that
// does not start %d, %i, %s or %.2f is an ordinary character.
template <typename Visit>
void forEachConversion(std::string_view text, Visit visit) {
  for (std::size_t pos = 0; pos < text.size();) {
    const std::string_view rest = text.substr(pos);
    if (rest[0] != '%') {
      ++pos;
    } else if (rest.starts_with("%%")) {
      pos += 2;
    } else if (rest.starts_with("%d") || rest.starts_with("%i")) {
      visit(rest.substr(0, 2), 'd');
      pos += 2;
    } else if (rest.starts_with("%s")) {
      visit(rest.substr(0, 2), 's');
      pos += 2;
    } else if (rest.starts_with("%.2f")) {
      visit(rest.substr(0, 4), 'f');
      pos += 4;
    } else {
      ++pos;
    }
  }
}

// "(%i, %s)" or "(none)", for error messages.
std::string listConversions(std::string_view text) {
  std::string list;
  forEachConversion(text, [&](std::string_view conversion, char) {
    list += list.empty() ? "(" : ", ";
    list += conversion;
  });
  return list.empty() ? "(none)" : list + ")";
}

// ---- writing -------------------------------------------------------------------

// Length of the well-formed UTF-8 sequence at text[pos], 0 if there is none.
std::size_t utf8SequenceLength(std::string_view text, std::size_t pos) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[pos + i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // overlong
    if (lead == 0xED) high = 0x9F;  // surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;   // overlong
    if (lead == 0xF4) high = 0x8F;  // above U+10FFFF
  } else {
    return 0;
  }
  if (pos + length > text.size()) return 0;
  if (byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
  }
  return length;
}

// The characters written as a backslash and the letter at the same place.
constexpr std::string_view kNamedEscapeCharacters = "\"\\\n\t\r\a\b\f\v";
constexpr std::string_view kNamedEscapeLetters = "\"\\ntrabfv";
static_assert(kNamedEscapeCharacters.size() == kNamedEscapeLetters.size());

std::string octalEscape(unsigned char c) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "\\%03o", static_cast<unsigned>(c));
  return buffer;
}

// The text as the inside of a PO string. Octal escapes always have three
// digits, so a digit after one is never read as part of it; bytes that are
// not UTF-8 are escaped too, so the file stays valid UTF-8 whatever game.dat
// holds.
std::string escapeText(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 8);
  for (std::size_t pos = 0; pos < text.size();) {
    const auto c = static_cast<unsigned char>(text[pos]);
    if (c >= 0x80) {
      const std::size_t length = utf8SequenceLength(text, pos);
      if (length == 0) {
        out += octalEscape(c);
        ++pos;
      } else {
        out += text.substr(pos, length);
        pos += length;
      }
      continue;
    }
    if (const std::size_t named = kNamedEscapeCharacters.find(static_cast<char>(c)); named != std::string_view::npos) {
      out += '\\';
      out += kNamedEscapeLetters[named];
    } else if (c < 0x20 || c == 0x7F) {
      out += octalEscape(c);
    } else {
      out += static_cast<char>(c);
    }
    ++pos;
  }
  return out;
}

// Characters, not bytes: a UTF-8 sequence fills one column.
std::size_t columns(std::string_view text) {
  std::size_t count = 0;
  for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Whether a line may break after escaped[i], as gettext's tools break: after
// the last of a run of spaces, or after a hyphen between two letters.
bool breaksAfter(std::string_view escaped, std::size_t i) {
  if (i + 1 >= escaped.size() || escaped[i + 1] == ' ') return false;
  if (escaped[i] == ' ') return true;
  return escaped[i] == '-' && i > 0 && isLetter(escaped[i - 1]) && isLetter(escaped[i + 1]);
}

// Pieces of an escaped line of at most `width` columns; a word longer than
// the width stays whole.
std::vector<std::string_view> wrapLine(std::string_view escaped, std::size_t width) {
  std::vector<std::string_view> pieces;
  while (true) {
    std::size_t used = 0, lastBreak = std::string_view::npos, i = 0;
    for (; i < escaped.size(); ++i) {
      used += (static_cast<unsigned char>(escaped[i]) & 0xC0) != 0x80;
      if (used > width && lastBreak != std::string_view::npos) break;
      if (breaksAfter(escaped, i)) lastBreak = i;
    }
    if (i == escaped.size()) break;
    pieces.push_back(escaped.substr(0, lastBreak + 1));
    escaped.remove_prefix(lastBreak + 1);
  }
  if (!escaped.empty()) pieces.push_back(escaped);
  return pieces;
}

// keyword "text", or, for a text with inner line breaks or too long for one
// line, keyword "" followed by one string per line of the text.
void writeString(std::string& out, std::string_view keyword, std::string_view text) {
  const std::string escaped = escapeText(text);
  const std::size_t firstBreak = text.find('\n');
  const bool innerBreak = firstBreak != std::string_view::npos && firstBreak + 1 < text.size();
  if (!innerBreak && keyword.size() + columns(escaped) + 3 <= kLineWidth) {
    out.append(keyword).append(" \"").append(escaped).append("\"\n");
    return;
  }
  out.append(keyword).append(" \"\"\n");
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size() - 1) + 1;
    const std::string line = escapeText(text.substr(0, end));
    text.remove_prefix(end);
    for (std::string_view piece : wrapLine(line, kLineWidth - 2)) {
      out.append("\"").append(piece).append("\"\n");
    }
  }
}

std::string headerText(const PoHeader& header) {
  return "Project-Id-Version: Oxtrekka\n"
         "PO-Revision-Date: \n"
         "Last-Translator: \n"
         "Language-Team: \n"
         "Language: " +
         header.language +
         "\n"
         "MIME-Version: 1.0\n"
         "Content-Type: text/plain; charset=UTF-8\n"
         "Content-Transfer-Encoding: 8bit\n";
}

constexpr std::string_view kFileComment =
    "# Oxtrekka's message texts. msgctxt is the message number, msgid the\n"
    "# game's English text, msgstr the text shown. An empty msgstr shows the\n"
    "# English text; to show nothing, leave msgstr empty under the comment\n"
    "# \"# oxtrekka: empty text\". Keep the conversions %d (or %i), %s and %.2f\n"
    "# of the English text in their order; write %% for a percent sign.\n";

// ---- reading -------------------------------------------------------------------

// Reading stops at the first error, thrown as a PoError and caught at the top.
[[noreturn]] void fail(int line, int entry, std::string message) {
  throw PoError{.line = line, .entry = entry, .message = std::move(message)};
}

std::string_view trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

bool isOctal(char c) { return c >= '0' && c <= '7'; }

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The escape after the backslash at text[pos]; advances pos past it.
char readEscape(std::string_view text, std::size_t& pos, int line) {
  const std::size_t start = pos;
  ++pos;  // the backslash
  if (pos >= text.size()) fail(line, -1, "a backslash ends the line inside a string");
  const char c = text[pos++];
  if (c == '\'' || c == '?') return c;  // C's escapes, which gettext reads too
  if (const std::size_t named = kNamedEscapeLetters.find(c); named != std::string_view::npos) {
    return kNamedEscapeCharacters[named];
  }
  int value = 0;
  if (isOctal(c)) {
    value = c - '0';
    for (int digits = 1; digits < 3 && pos < text.size() && isOctal(text[pos]); ++digits) {
      value = value * 8 + (text[pos++] - '0');
    }
  } else if (c == 'x' && pos < text.size() && hexValue(text[pos]) >= 0) {
    while (pos < text.size() && hexValue(text[pos]) >= 0 && value <= 0xFF) value = value * 16 + hexValue(text[pos++]);
  } else {
    fail(line, -1, "bad escape \"" + std::string(text.substr(start, pos - start)) + "\" in a string");
  }
  if (value > 0xFF) {
    fail(line, -1, "bad escape \"" + std::string(text.substr(start, pos - start)) + "\": above one byte");
  }
  return static_cast<char>(value);
}

// The strings of a line from its first quote to its end: "a" "b" reads as ab.
std::string readStrings(std::string_view text, int line) {
  std::string value;
  while (true) {
    std::size_t pos = 1;  // past the opening quote
    while (true) {
      if (pos >= text.size()) fail(line, -1, "unterminated string");
      if (text[pos] == '"') break;
      if (text[pos] == '\\') {
        value += readEscape(text, pos, line);
      } else {
        value += text[pos++];
      }
    }
    text = trim(text.substr(pos + 1));
    if (text.empty()) return value;
    if (text[0] != '"') fail(line, -1, "unexpected \"" + std::string(text) + "\" after a string");
  }
}

struct Field {
  bool present = false;
  int line = 0;
  std::string text;
};

struct Entry {
  bool fuzzy = false;
  bool markedEmpty = false;
  Field context, id, translation;

  bool Started() const { return context.present || id.present; }
};

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// The entry number a msgctxt holds, -1 if it holds none.
int numberIn(const Field& context) {
  const std::string& text = context.text;
  int number = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  const bool whole = context.present && error == std::errc() && end == text.data() + text.size();
  return whole && number >= 0 && number < static_cast<int>(kMessageCount) ? number : -1;
}

class CatalogueReader {
 public:
  CatalogueReader() { table_.UseDefaults(); }

  void Read(std::string_view catalogue) {
    int line = 0;
    while (!catalogue.empty()) {
      const std::size_t end = catalogue.find('\n');
      std::string_view text = catalogue.substr(0, end);
      catalogue.remove_prefix(end == std::string_view::npos ? catalogue.size() : end + 1);
      if (text.ends_with('\r')) text.remove_suffix(1);
      try {
        readLine(trim(text), ++line);
      } catch (PoError& error) {
        // A broken string or keyword inside an entry names the entry too.
        if (error.entry < 0) error.entry = numberIn(entry_.context);
        throw;
      }
    }
    if (entry_.Started()) finishEntry();
  }

  const MessageTable& Table() const { return table_; }

 private:
  void readLine(std::string_view text, int line) {
    if (text.empty()) return;
    if (text[0] == '#') {
      readComment(text);
      return;
    }
    if (text[0] == '"') {
      if (last_ == nullptr) fail(line, -1, "a string with no keyword before it");
      last_->text += readStrings(text, line);
      return;
    }
    const std::size_t end = text.find_first_of(" \t\"");
    const std::string_view keyword = text.substr(0, end);
    const std::string_view rest = end == std::string_view::npos ? std::string_view() : trim(text.substr(end));
    if (keyword == "msgid_plural" || keyword.starts_with("msgstr[")) {
      fail(line, -1, "plural forms (" + std::string(keyword) + ") are not used by the game's texts");
    }
    if (keyword != "msgctxt" && keyword != "msgid" && keyword != "msgstr") {
      fail(line, -1, "unknown keyword \"" + std::string(keyword) + "\"");
    }
    if (rest.empty() || rest[0] != '"') fail(line, -1, std::string(keyword) + " has no string");
    Field& field = fieldFor(keyword, line);
    field = Field{.present = true, .line = line, .text = readStrings(rest, line)};
    last_ = &field;
  }

  // The field the keyword starts, ending the entry before it when complete.
  Field& fieldFor(std::string_view keyword, int line) {
    if (keyword == "msgstr") {
      if (!entry_.id.present) fail(line, -1, "msgstr without a msgid before it");
      if (entry_.translation.present) fail(line, -1, "a second msgstr in one entry");
      return entry_.translation;
    }
    if (entry_.translation.present) finishEntry();
    if (entry_.id.present) fail(entry_.id.line, -1, "the entry has no msgstr");
    if (keyword == "msgid") return entry_.id;
    if (entry_.context.present) fail(line, -1, "a second msgctxt in one entry");
    return entry_.context;
  }

  void readComment(std::string_view text) {
    if (entry_.translation.present) finishEntry();
    last_ = nullptr;
    if (text.starts_with("#,")) {
      std::string_view flags = text.substr(2);
      while (!flags.empty()) {
        const std::size_t comma = flags.find(',');
        if (trim(flags.substr(0, comma)) == "fuzzy") entry_.fuzzy = true;
        flags.remove_prefix(comma == std::string_view::npos ? flags.size() : comma + 1);
      }
    } else if (text.size() == 1 || text[1] == ' ' || text[1] == '\t') {
      if (trim(text.substr(1)) == kPoEmptyTextComment) entry_.markedEmpty = true;
    }
    // "#." "#:" "#|" and obsolete "#~" entries carry nothing the game uses.
  }

  void finishEntry() {
    const Entry entry = std::move(entry_);
    entry_ = Entry{};
    last_ = nullptr;
    if (!entry.id.present) fail(entry.context.line, numberIn(entry.context), "msgctxt without a msgid after it");
    if (!entry.translation.present) fail(entry.id.line, numberIn(entry.context), "the entry has no msgstr");
    if (!entry.context.present) {
      if (!entry.id.text.empty()) fail(entry.id.line, -1, "an entry without msgctxt: every text needs its number");
      readHeader(entry);
      return;
    }
    const int number = entryNumber(entry.context);
    if (entry.id.text != kDefaultMessages[static_cast<std::size_t>(number)]) {
      fail(entry.id.line, number,
           "msgid is not the game's text of this entry: the catalogue is stale or numbered for another version");
    }
    table_.set(number, chosenText(entry, number));
  }

  int entryNumber(const Field& context) {
    const std::string& text = context.text;
    const bool digitsOnly = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
    const int number = digitsOnly ? numberIn(context) : -1;
    if (number < 0) {
      fail(context.line, -1,
           "msgctxt \"" + escapeText(text) + "\" is not an entry number (0 to " + std::to_string(kMessageCount - 1) +
               ")");
    }
    int& seen = seenOnLine_[static_cast<std::size_t>(number)];
    if (seen != 0) {
      fail(context.line, number, "a second entry with this number (the first is on line " + std::to_string(seen) + ")");
    }
    seen = context.line;
    return number;
  }

  // The text the table takes: the translation, checked, or the default for
  // an untranslated or fuzzy entry, or nothing where asked for.
  static std::string chosenText(const Entry& entry, int number) {
    const std::string_view original = kDefaultMessages[static_cast<std::size_t>(number)];
    const std::string& text = entry.translation.text;
    const int line = entry.translation.line;
    if (entry.fuzzy) return std::string(original);
    if (text.empty()) return entry.markedEmpty ? std::string() : std::string(original);
    if (text.find('\0') != std::string::npos) fail(line, number, "a zero byte would end the text there");
    if (text.size() > static_cast<std::size_t>(kMessageMaxLength)) {
      fail(line, number,
           "the text is " + std::to_string(text.size()) + " bytes long; the game holds at most " +
               std::to_string(kMessageMaxLength));
    }
    if (ConversionKinds(text) != ConversionKinds(original)) {
      fail(line, number,
           "the conversions " + listConversions(text) + " differ from the game text's " + listConversions(original) +
               ": keep the same kinds (%d or %i, %s, %.2f) in the same order");
    }
    return text;
  }

  void readHeader(const Entry& entry) {
    if (headerLine_ != 0) {
      fail(entry.id.line, -1, "a second header (the first is on line " + std::to_string(headerLine_) + ")");
    }
    headerLine_ = entry.id.line;
    constexpr std::string_view kCharset = "charset=";
    std::string_view fields = entry.translation.text;
    while (!fields.empty()) {
      const std::size_t end = fields.find('\n');
      const std::string_view field = fields.substr(0, end);
      fields.remove_prefix(end == std::string_view::npos ? fields.size() : end + 1);
      if (!field.starts_with("Content-Type:")) continue;
      const std::size_t at = field.find(kCharset);
      if (at == std::string_view::npos) continue;
      const std::string_view charset = trim(field.substr(at + kCharset.size()));
      if (!equalsIgnoringCase(charset, "UTF-8") && !equalsIgnoringCase(charset, "ASCII")) {
        fail(entry.translation.line, -1, "the catalogue's charset is " + std::string(charset) + "; it must be UTF-8");
      }
    }
  }

  MessageTable table_;
  Entry entry_;
  Field* last_ = nullptr;  // the field a continuation string extends
  std::array<int, kMessageCount> seenOnLine_{};
  int headerLine_ = 0;
};

}  // namespace

std::string ConversionKinds(std::string_view text) {
  std::string kinds;
  forEachConversion(text, [&](std::string_view, char kind) { kinds += kind; });
  return kinds;
}

std::string WritePoCatalogue(const MessageTable& table, const PoHeader& header) {
  std::string out(kFileComment);
  writeString(out, "msgid", "");
  writeString(out, "msgstr", headerText(header));
  for (std::size_t n = 0; n < kMessageCount; ++n) {
    const std::string_view original = kDefaultMessages[n];
    const std::string& text = table.text(static_cast<int>(n));
    out += '\n';
    if (text.empty() && !original.empty()) out.append("# ").append(kPoEmptyTextComment).append("\n");
    if (!ConversionKinds(original).empty()) out += "#, c-format\n";
    writeString(out, "msgctxt", std::to_string(n));
    writeString(out, "msgid", original);
    writeString(out, "msgstr", text);
  }
  return out;
}

std::optional<PoError> ReadPoCatalogue(std::string_view catalogue, MessageTable& table) {
  CatalogueReader reader;
  try {
    reader.Read(catalogue);
  } catch (PoError& error) {
    return std::move(error);
  }
  table = reader.Table();
  return std::nullopt;
}

std::string PoError::Describe() const {
  std::string text;
  if (line > 0) text += "line " + std::to_string(line) + ": ";
  if (entry >= 0) text += "entry " + std::to_string(entry) + ": ";
  return text + message;
}

}  // namespace Kit
