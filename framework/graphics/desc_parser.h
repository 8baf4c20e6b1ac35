// Reader of the small command language used by descriptor files (fonts):
// semicolon-separated commands of tokens and nested lists, "Define"d names,
// and typed parameter access. A subclass runs the commands. The first failing
// command stops the load; every error goes through Error(), which a subclass
// may extend to tell the user. Hostile input gives an error, never a crash:
// nesting, expansion of definitions and numbers are bounded.
#pragma once

#include "framework/graphics/color.h"
#include "framework/graphics/data_element.h"

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Kit {

// The parser's own error texts, word for word as users see them.
namespace DescError {
inline constexpr std::string_view kUnknownCommand = "Unknown Command";
inline constexpr std::string_view kInvalidNumberOfParameters = "Invalid Number of Parameters";
inline constexpr std::string_view kInvalidParameterType = "Invalid Paramater Type";
inline constexpr std::string_view kListSizeMismatch = "List Size Mismatch";
inline constexpr std::string_view kMissingCommand = "Missing Command";
inline constexpr std::string_view kUnexpectedListStart = "Unexpected List Start";
inline constexpr std::string_view kUnexpectedListEnd = "Unexpected List End";
inline constexpr std::string_view kUnterminatedSingleQuotes = "Unterminated Single Quotes";
inline constexpr std::string_view kUnterminatedDoubleQuotes = "Unterminated Double Quotes";
inline constexpr std::string_view kUnterminatedList = "Unterminated List";
// Followed by a space and the name in double quotes.
inline constexpr std::string_view kUnableToDereference = "Unable to Dereference";
// A list nested or expanded beyond what any real descriptor needs.
inline constexpr std::string_view kListTooLarge = "List Too Large";
// The descriptor file cannot be read at all.
inline constexpr std::string_view kUnableToOpenFile = "Unable to Open File";
}  // namespace DescError

// Text from a descriptor as an error message may show it: at most maxChars
// characters, then "..." when it goes on; every byte that is not printable
// ASCII (line feeds of a command that spans lines aside) as \xHH, so a
// garbage file can neither flood a message nor put control bytes in it.
inline constexpr std::size_t kErrorExcerptChars = 80;
std::string PrintableExcerpt(std::string_view text, std::size_t maxChars = kErrorExcerptChars);

class DescParser {
 public:
  // How commands are separated; semicolons are the only form in use.
  enum class CommandSeparator { Semicolon };

  // Bounds that keep a damaged or hostile file from exhausting the stack or memory.
  static constexpr int kMaxListDepth = 32;
  static constexpr std::size_t kMaxValueNodes = 16384;

  DescParser() = default;
  DescParser(const DescParser&) = delete;
  DescParser& operator=(const DescParser&) = delete;
  virtual ~DescParser();

  // Reads the file through the package layer (falling back to the file
  // system) and runs its commands. False on the first error or when the
  // file cannot be read.
  bool LoadDescriptor(std::string_view fileName);
  // The same for a descriptor already in memory.
  bool LoadDescriptorText(std::string_view text);

  // Text of the first error of the last load (no file or line), or empty.
  const std::string& GetError() const { return mError; }
  // Line and text of the command being run (or that failed); 0 and empty
  // outside commands.
  int GetCurrentLineNum() const { return mCurrentLineNum; }
  const std::string& GetCurrentLine() const { return mCurrentLine; }
  CommandSeparator GetCommandSeparator() const { return mCommandSeparator; }

  // The definition of name (case-insensitive), or null.
  const DataElement* FindDefine(std::string_view name) const;

  // Token helpers, also useful to callers: a literal starts with a digit,
  // "-", "+" or a quote; a quoted literal loses its quotes and doubled quotes.
  static bool IsLiteral(std::string_view token);
  static std::string Unquote(std::string_view token);
  // Optional "-" and decimal digits, or "0x"/"0X" and up to 8 hex digits
  // (wrapping to the signed value). False for anything else or overflow.
  static bool ParseInt(std::string_view text, int& value);
  // Decimal with an optional fraction (and optional "-").
  static bool ParseNumber(std::string_view text, double& value);
  static std::string ToUpper(std::string_view text);

 protected:
  // Runs one tokenized command (element 0 is its name, a single token).
  // Returns false after reporting an error.
  virtual bool HandleCommand(const ListDataElement& params) = 0;
  // Records an error and returns false. Subclasses extend it to tell the
  // user, and must call this base.
  virtual bool Error(std::string_view text);
  bool InCommand() const { return mInCommand; }

  // "Define name value".
  bool HandleDefine(const ListDataElement& params);

  // Typed access to a parameter, names dereferenced; each reports its own
  // error ("Invalid Paramater Type" when the value is of the wrong kind).
  bool DataToString(const DataElement& param, std::string& value);
  bool DataToInt(const DataElement& param, int& value);
  bool DataToColor(const DataElement& param, Color& value);
  // A list with every name inside it replaced by its definition.
  std::unique_ptr<ListDataElement> DataToList(const DataElement& param);
  bool DataToStringVector(const DataElement& param, std::vector<std::string>& values);
  bool DataToIntVector(const DataElement& param, std::vector<int>& values);

  // Tokens only (no dereferencing); null after an error.
  std::unique_ptr<ListDataElement> Tokenize(std::string_view command);
  // A copy with names replaced by their definitions; null after an error.
  std::unique_ptr<DataElement> Dereference(const DataElement& element);
  void SetDefine(std::string_view name, std::unique_ptr<DataElement> value);

 private:
  bool RunCommand(const std::string& text, int lineNum);
  std::unique_ptr<DataElement> Resolve(const DataElement& element, int depth, std::size_t& budget);
  std::unique_ptr<DataElement> ResolveName(const std::string& name, int depth, std::size_t& budget);

  std::string mError;
  int mCurrentLineNum = 0;
  std::string mCurrentLine;
  bool mInCommand = false;
  CommandSeparator mCommandSeparator = CommandSeparator::Semicolon;
  std::map<std::string, std::unique_ptr<DataElement>> mDefineMap;  // upper-case names
};

}  // namespace Kit
