// Descriptor reading: file to commands, commands to tokens, tokens to values.
#include "framework/graphics/desc_parser.h"

#include "framework/files/package_interface.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>

namespace Kit {
namespace {

// Names that refer to each other are followed this many steps at most.
constexpr int kMaxDereferenceSteps = 32;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
// Line feeds, carriage returns and commas split tokens just like blanks, so one command may span
// lines.
bool IsSeparator(char c) { return c == ' ' || c == '\t' || c == '\n' || c == ',' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// -1 marks a non-hex character, which makes ParseInt fail.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Leading blanks never reach a command, so only the end needs trimming for the text shown in
// errors.
std::string TrimmedEnd(const std::string& text) {
  std::size_t end = text.size();
  while (end > 0 && (IsBlank(text[end - 1]) || text[end - 1] == '\n')) --end;
  return text.substr(0, end);
}

// Callers must have checked IsList() first; the cast is unchecked.
const std::string& TokenOf(const DataElement& element) {
  return static_cast<const SingleDataElement&>(element).GetString();
}

}  // namespace

// Each non-printable byte takes four characters. Truncation happens before an entry would pass
// maxChars, so with maxChars 3, "ab" followed by byte 0x01 gives "ab..." (2 + 4 > 3). Text that
// fits exactly gets no "...".
std::string PrintableExcerpt(std::string_view text, std::size_t maxChars) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    const bool plain = byte == '\n' || (byte >= 0x20 && byte < 0x7F);
    const std::size_t width = plain ? 1 : 4;
    if (out.size() + width > maxChars) return out + "...";
    if (plain) {
      out += static_cast<char>(byte);
    } else {
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    }
  }
  return out;
}

DescParser::~DescParser() = default;

// ---- Tokens and numbers ----

bool DescParser::IsLiteral(std::string_view token) {
  // Empty tokens are not literals; the tokenizer never produces them.
  if (token.empty()) return false;
  const char c = token.front();
  return IsDigit(c) || c == '-' || c == '+' || c == '\'' || c == '"';
}

// Without a matching closing quote only the opening one is removed. Doubled quotes collapse: after
// stripping, it''s has the first quote copied and the second skipped, giving it's. A lone quote
// yields an empty string.
std::string DescParser::Unquote(std::string_view token) {
  if (token.empty() || (token.front() != '\'' && token.front() != '"')) return std::string(token);
  const char quote = token.front();
  token.remove_prefix(1);
  if (!token.empty() && token.back() == quote) token.remove_suffix(1);
  std::string out;
  out.reserve(token.size());
  for (std::size_t i = 0; i < token.size(); ++i) {
    out += token[i];
    if (token[i] == quote && i + 1 < token.size() && token[i + 1] == quote) ++i;
  }
  return out;
}

bool DescParser::ParseInt(std::string_view text, int& value) {
  // "0x" alone is too short for this branch and then fails the decimal path. The value is checked,
  // not the digit count: any hex string whose value fits in 32 bits is accepted.
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    std::uint64_t v = 0;
    for (const char c : text.substr(2)) {
      const int digit = HexDigit(c);
      if (digit < 0) return false;
      v = v * 16 + static_cast<std::uint64_t>(digit);
      if (v > 0xFFFFFFFFu) return false;
    }
    // Wraps to the signed value, so 0x80000000 gives INT32_MIN and 0xFFFFFFFF gives -1.
    value = static_cast<int>(static_cast<std::int32_t>(static_cast<std::uint32_t>(v)));
    return true;
  }
  // Only "-" is accepted as a sign; a leading "+" fails as a non-digit.
  const bool negative = !text.empty() && text.front() == '-';
  if (negative) text.remove_prefix(1);
  if (text.empty()) return false;
  std::int64_t v = 0;
  for (const char c : text) {
    if (!IsDigit(c)) return false;
    v = v * 10 + (c - '0');
    // The bound is 2^31, not INT32_MAX, so "-2147483648" survives the loop and is negated into
    // range, while "2147483648" also survives but is refused after the loop.
    if (v > std::int64_t{1} << 31) return false;
  }
  if (negative) v = -v;
  if (v > INT32_MAX) return false;
  value = static_cast<int>(v);
  return true;
}

// The shape is checked first because from_chars would also accept exponents, "inf" and "nan"; only
// digits, at most one point and a leading "-" pass, and at least one digit is required.
bool DescParser::ParseNumber(std::string_view text, double& value) {
  std::string_view digits = text;
  if (!digits.empty() && digits.front() == '-') digits.remove_prefix(1);
  bool seenDigit = false;
  bool seenPoint = false;
  for (const char c : digits) {
    if (IsDigit(c)) {
      seenDigit = true;
    } else if (c == '.' && !seenPoint) {
      seenPoint = true;
    } else {
      return false;
    }
  }
  if (!seenDigit) return false;
  double parsed = 0;
  // The whole text must be consumed; from_chars parses the "-" itself.
  const auto result = std::from_chars(text.data(), text.data() + text.size(), parsed);
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return false;
  value = parsed;
  return true;
}

std::string DescParser::ToUpper(std::string_view text) {
  std::string out(text);
  // Converted through unsigned char because std::toupper needs a non-negative argument for bytes
  // above 0x7F.
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// ---- Reading the file ----

bool DescParser::LoadDescriptor(std::string_view fileName) {
  // Error() keeps only the first message, so it must be cleared for this load's first error to be
  // recorded, including a failure to read the file.
  mError.clear();
  const std::optional<std::vector<std::uint8_t>> bytes = PakReadFile(fileName);
  if (!bytes) return Error(DescError::kUnableToOpenFile);
  return LoadDescriptorText(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

// Splits the text into commands at unquoted semicolons while tracking quotes, backslash escapes,
// '#' comments and line numbers. Definitions from an earlier load are dropped. commandLine is the
// line of a command's first non-blank character.
bool DescParser::LoadDescriptorText(std::string_view text) {
  mError.clear();
  mDefineMap.clear();
  mCurrentLine.clear();
  mCurrentLineNum = 0;
  std::string command;
  int lineNum = 1;
  int commandLine = 0;
  bool inSingle = false;
  bool inDouble = false;
  bool escaped = false;
  bool lineStart = true;  // only blanks so far on this line
  bool comment = false;
  for (const char c : text) {
    // Carriage returns are dropped everywhere, even inside quotes, so CRLF files read like LF
    // files.
    if (c == '\r') continue;
    // The rest of a comment line is dropped up to its line feed, which ends the comment.
    if (comment) {
      if (c == '\n') {
        comment = false;
        lineStart = true;
        ++lineNum;
      }
      continue;
    }
    // Quote state is not reset here, so quoted text may span lines; a pending escape is, so an
    // escaped line feed is not marked.
    if (c == '\n') {
      // A line feed inside a command separates tokens (or is quoted text).
      if (!command.empty()) command += c;
      escaped = false;
      lineStart = true;
      ++lineNum;
      continue;
    }
    if (escaped) {
      command += c;
      escaped = false;
      lineStart = false;
      continue;
    }
    const bool quoted = inSingle || inDouble;
    // '#' opens a comment only as the first non-blank character of a line and outside quotes;
    // elsewhere it is ordinary text. Blanks at a line start are kept only inside a command, where
    // they separate tokens.
    if (lineStart && !quoted) {
      if (IsBlank(c)) {
        if (!command.empty()) command += c;
        continue;
      }
      if (c == '#') {
        comment = true;
        continue;
      }
    }
    lineStart = false;
    // Outside quotes a backslash is not marked as an escape here, so a following ';' still ends
    // the command.
    if (quoted && c == '\\') {
      // Kept for the tokenizer, which drops it; the next character cannot
      // close the quotes or end the command.
      escaped = true;
    } else if (c == '\'' && !inDouble) {
      inSingle = !inSingle;
    } else if (c == '"' && !inSingle) {
      inDouble = !inDouble;
    } else if (c == ';' && !quoted) {
      if (!command.empty() && !RunCommand(command, commandLine)) return false;
      command.clear();
      continue;
    }
    // Leading blanks are dropped, and the first real character fixes the command's line number.
    if (command.empty()) {
      if (IsBlank(c)) continue;
      commandLine = lineNum;
    }
    command += c;
  }
  // A last command without its semicolon still runs (and reports an open
  // quote or list).
  if (!command.empty() && !RunCommand(command, commandLine)) return false;
  return true;
}

// The line and its number are set before tokenizing so that any error, in the parser or in the
// subclass's HandleCommand and Error, can be placed. They stay set after a failure and are cleared
// only on success.
bool DescParser::RunCommand(const std::string& text, int lineNum) {
  mCurrentLine = TrimmedEnd(text);
  mCurrentLineNum = lineNum;
  mInCommand = true;
  bool ok = false;
  if (const std::unique_ptr<ListDataElement> params = Tokenize(text)) {
    // "()" or a command that is only commas tokenizes to a leading list or to nothing.
    if (params->Empty() || params->At(0).IsList()) {
      Error(DescError::kMissingCommand);
    } else {
      ok = HandleCommand(*params);
    }
  }
  mInCommand = false;
  if (ok) {
    mCurrentLine.clear();
    mCurrentLineNum = 0;
  }
  return ok;
}

// ---- Tokenizing ----

std::unique_ptr<ListDataElement> DescParser::Tokenize(std::string_view command) {
  // stack[0] is the command itself; '(' pushes a new list and ')' moves the finished one into its
  // parent. Quotes stay in the tokens so that IsLiteral and Unquote can see them. A backslash
  // anywhere takes the next character literally, and a trailing one is dropped.
  std::vector<ListDataElement> stack(1);
  std::string token;
  bool inSingle = false;
  bool inDouble = false;
  // Only non-empty tokens are added, so runs of separators create nothing; a quoted empty string
  // keeps its quotes and is added.
  auto flush = [&] {
    if (!token.empty()) stack.back().Add(std::make_unique<SingleDataElement>(std::move(token)));
    token.clear();
  };
  for (std::size_t i = 0; i < command.size(); ++i) {
    const char c = command[i];
    if (c == '\\') {
      if (i + 1 < command.size()) token += command[++i];
      continue;
    }
    // Inside quotes, separators and parentheses are text. In 'it''s' the second quote closes and
    // the third reopens, and without a flush the token continues as 'it''s', which Unquote
    // collapses.
    if (inSingle || inDouble) {
      token += c;
      if (c == '\'' && inSingle) inSingle = false;
      if (c == '"' && inDouble) inDouble = false;
      continue;
    }
    if (c == '\'' || c == '"') {
      (c == '\'' ? inSingle : inDouble) = true;
      token += c;
    } else if (IsSeparator(c)) {
      flush();
    } else if (c == '(') {
      // A list may not follow token text directly, as in "a(b)".
      if (!token.empty()) {
        Error(DescError::kUnexpectedListStart);
        return nullptr;
      }
      // The stack includes the command level, so at most 31 parentheses can be open at once.
      if (static_cast<int>(stack.size()) >= kMaxListDepth) {
        Error(DescError::kListTooLarge);
        return nullptr;
      }
      stack.emplace_back();
    } else if (c == ')') {
      // Flushes first so that in "(a b)" the b belongs to the inner list.
      flush();
      if (stack.size() == 1) {
        Error(DescError::kUnexpectedListEnd);
        return nullptr;
      }
      // The finished list is moved out before pop_back destroys its slot.
      auto list = std::make_unique<ListDataElement>(std::move(stack.back()));
      stack.pop_back();
      stack.back().Add(std::move(list));
    } else {
      token += c;
    }
  }
  // Quotes are checked before lists, so an unclosed quote inside a list reports the quote.
  if (inSingle) {
    Error(DescError::kUnterminatedSingleQuotes);
    return nullptr;
  }
  if (inDouble) {
    Error(DescError::kUnterminatedDoubleQuotes);
    return nullptr;
  }
  flush();
  if (stack.size() > 1) {
    Error(DescError::kUnterminatedList);
    return nullptr;
  }
  return std::make_unique<ListDataElement>(std::move(stack.front()));
}

// ---- Definitions and values ----

const DataElement* DescParser::FindDefine(std::string_view name) const {
  // Names are upper-cased both when stored and when looked up, so "abc" finds "ABC".
  const auto found = mDefineMap.find(ToUpper(name));
  return found == mDefineMap.end() ? nullptr : found->second.get();
}

void DescParser::SetDefine(std::string_view name, std::unique_ptr<DataElement> value) {
  mDefineMap[ToUpper(name)] = std::move(value);
}

// Each call gets a fresh budget, shared by the whole tree it resolves.
std::unique_ptr<DataElement> DescParser::Dereference(const DataElement& element) {
  std::size_t budget = kMaxValueNodes;
  return Resolve(element, 0, budget);
}

// A list costs one node of budget and its leaves are charged in ResolveName. depth counts nesting
// in the source element, so it bounds recursion.
std::unique_ptr<DataElement> DescParser::Resolve(const DataElement& element, int depth,
                                                 std::size_t& budget) {
  if (!element.IsList()) return ResolveName(TokenOf(element), depth, budget);
  if (depth >= kMaxListDepth || budget == 0) {
    Error(DescError::kListTooLarge);
    return nullptr;
  }
  --budget;
  const auto& list = static_cast<const ListDataElement&>(element);
  auto out = std::make_unique<ListDataElement>();
  for (std::size_t i = 0; i < list.Size(); ++i) {
    std::unique_ptr<DataElement> resolved = Resolve(list.At(i), depth + 1, budget);
    if (!resolved) return nullptr;
    out->Add(std::move(resolved));
  }
  return out;
}

// Follows a chain of single-name definitions. With "Define A B" before B exists, A stores "B";
// after "Define B 5", resolving A steps A to "B" to "5". A literal is copied, a stored list is
// duplicated and charged its whole NodeCount, and an undefined name or an over-long chain, such as
// a name that reaches itself, gives an error naming the token.
std::unique_ptr<DataElement> DescParser::ResolveName(const std::string& name, int depth,
                                                     std::size_t& budget) {
  const std::string* token = &name;
  for (int step = 0; step <= kMaxDereferenceSteps; ++step) {
    if (IsLiteral(*token)) {
      if (budget == 0) {
        Error(DescError::kListTooLarge);
        return nullptr;
      }
      --budget;
      return std::make_unique<SingleDataElement>(*token);
    }
    const DataElement* definition = FindDefine(*token);
    if (definition == nullptr) break;
    if (definition->IsList()) {
      // Lists are stored with their names already replaced.
      if (definition->NodeCount() > budget || depth + definition->Depth() > kMaxListDepth) {
        Error(DescError::kListTooLarge);
        return nullptr;
      }
      budget -= definition->NodeCount();
      return definition->Duplicate();
    }
    // A name defined as a name that was undefined when it was defined.
    token = &TokenOf(*definition);
  }
  Error(std::string(DescError::kUnableToDereference) + " \"" + PrintableExcerpt(name) + "\"");
  return nullptr;
}

// params must hold at least three elements, since At is unchecked; anything beyond is ignored. A
// list value is fully dereferenced now, so later uses just duplicate it, and a defined name is
// copied one level, which may itself be a name.
bool DescParser::HandleDefine(const ListDataElement& params) {
  const DataElement& name = params.At(1);
  if (name.IsList() || IsLiteral(TokenOf(name))) return Error(DescError::kInvalidParameterType);
  const DataElement& value = params.At(2);
  std::unique_ptr<DataElement> stored;
  if (value.IsList()) {
    stored = Dereference(value);
    if (!stored) return false;
  } else if (const DataElement* definition = IsLiteral(TokenOf(value)) ? nullptr : FindDefine(TokenOf(value))) {
    stored = definition->Duplicate();
  } else {
    // A literal, or a name that may be defined later: kept as written.
    stored = value.Duplicate();
  }
  // A redefinition replaces the old value; values already stored as copies keep the old one.
  SetDefine(TokenOf(name), std::move(stored));
  return true;
}

bool DescParser::DataToString(const DataElement& param, std::string& value) {
  const std::unique_ptr<DataElement> resolved = Dereference(param);
  if (!resolved) return false;
  if (resolved->IsList()) return Error(DescError::kInvalidParameterType);
  // Quoted or not, the token is returned without quotes, so "'5'" and "5" give the same text.
  value = Unquote(TokenOf(*resolved));
  return true;
}

bool DescParser::DataToInt(const DataElement& param, int& value) {
  std::string text;
  if (!DataToString(param, text)) return false;
  if (!ParseInt(text, value)) return Error(DescError::kInvalidParameterType);
  return true;
}

bool DescParser::DataToColor(const DataElement& param, Color& value) {
  const std::unique_ptr<DataElement> resolved = Dereference(param);
  if (!resolved) return false;
  if (!resolved->IsList()) {
    int packed = 0;
    // A single value is a packed integer, where an alpha byte of 0 means opaque: 0xFF0000 is
    // opaque red and -1 is opaque white.
    if (!ParseInt(Unquote(TokenOf(*resolved)), packed)) return Error(DescError::kInvalidParameterType);
    value = Color(static_cast<std::uint32_t>(packed));
    return true;
  }
  const auto& list = static_cast<const ListDataElement&>(*resolved);
  if (list.Size() != 4) return Error(DescError::kInvalidParameterType);
  int channels[4] = {};
  // Four numbers from 0 to 1 in red, green, blue, alpha order, scaled by 255, clamped and
  // truncated: 0.5 gives 127.
  for (std::size_t i = 0; i < 4; ++i) {
    double fraction = 0;
    if (list.At(i).IsList() || !ParseNumber(Unquote(TokenOf(list.At(i))), fraction)) {
      return Error(DescError::kInvalidParameterType);
    }
    channels[i] = static_cast<int>(std::clamp(fraction * 255.0, 0.0, 255.0));
  }
  value = Color(channels[0], channels[1], channels[2], channels[3]);
  return true;
}

std::unique_ptr<ListDataElement> DescParser::DataToList(const DataElement& param) {
  std::unique_ptr<DataElement> resolved = Dereference(param);
  if (!resolved) return nullptr;
  if (!resolved->IsList()) {
    Error(DescError::kInvalidParameterType);
    return nullptr;
  }
  // IsList() has just been checked, so the downcast matches the object.
  return std::unique_ptr<ListDataElement>(static_cast<ListDataElement*>(resolved.release()));
}

bool DescParser::DataToStringVector(const DataElement& param, std::vector<std::string>& values) {
  const std::unique_ptr<ListDataElement> list = DataToList(param);
  if (!list) return false;
  values.clear();
  // values is cleared only once a list is obtained; on a nested list it keeps the elements before
  // it.
  for (std::size_t i = 0; i < list->Size(); ++i) {
    if (list->At(i).IsList()) return Error(DescError::kInvalidParameterType);
    values.push_back(Unquote(TokenOf(list->At(i))));
  }
  return true;
}

bool DescParser::DataToIntVector(const DataElement& param, std::vector<int>& values) {
  std::vector<std::string> texts;
  if (!DataToStringVector(param, texts)) return false;
  // On a failed parse, values keeps the numbers before it and zeros after.
  values.assign(texts.size(), 0);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (!ParseInt(texts[i], values[i])) return Error(DescError::kInvalidParameterType);
  }
  return true;
}

// Only the first error of a load is kept, so callers that return false after a nested failure
// cannot overwrite its cause; overrides still see every call.
bool DescParser::Error(std::string_view text) {
  if (mError.empty()) mError = text;
  return false;
}

}  // namespace Kit
