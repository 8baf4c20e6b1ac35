// The user's documents folder and the game's folder inside it.
#include "game/model/documents_folder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace Kit {
namespace {

constexpr std::string_view kDocumentsKey = "XDG_DOCUMENTS_DIR";
constexpr std::string_view kHomePrefix = "$HOME";

// Drops spaces, tabs and carriage returns at both ends, so a file with CRLF line ends parses like
// one with LF; an all-blank line becomes empty.
std::string_view trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// A shell-style value: quoted or not, with backslash escapes inside quotes.
std::string unquote(std::string_view value) {
  // A value that is unquoted, or is a single quote character, is kept as it is. A quoted value
  // ends at the first unescaped quote, or at the end if no closing quote follows: for example
  // "a\"b" gives a"b.
  if (value.size() < 2 || value.front() != '"') return std::string(value);
  std::string out;
  for (std::size_t i = 1; i < value.size(); ++i) {
    const char c = value[i];
    if (c == '"') break;
    // A backslash with nothing after it is not an escape; it falls through and is kept as a
    // literal character.
    if (c == '\\' && i + 1 < value.size()) {
      out += value[++i];
      continue;
    }
    out += c;
  }
  return out;
}

std::optional<std::filesystem::path> expandDocuments(const std::string& value, const std::filesystem::path& home) {
  if (value.empty()) return std::nullopt;
  std::string_view rest = value;
  // "$HOME/Documents" becomes home/Documents, and "$HOME" or "$HOME/" becomes home itself. Leading
  // slashes are removed first because operator/ with an absolute right side would replace home
  // entirely.
  if (rest.starts_with(kHomePrefix)) {
    // With no home to expand into, the value cannot be used.
    if (home.empty()) return std::nullopt;
    rest.remove_prefix(kHomePrefix.size());
    if (!rest.empty() && rest.front() != '/') return std::nullopt;  // e.g. $HOMEWORK
    while (rest.starts_with('/')) rest.remove_prefix(1);
    return rest.empty() ? home : home / std::filesystem::path(rest);
  }
  const std::filesystem::path path(value);
  if (path.is_absolute()) return path;
  // xdg-user-dirs reads a relative value as relative to the home folder.
  if (home.empty()) return std::nullopt;
  return home / path;
}

bool isDirectory(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_directory(path, error);
}

std::optional<std::string> readText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::filesystem::path nonEmptyPath(const std::optional<std::string>& value) {
  return value && !value->empty() ? std::filesystem::path(*value) : std::filesystem::path{};
}

}  // namespace

// An unset variable gives nullopt and a set but empty one gives an empty string; nonEmptyPath
// treats the two the same.
std::optional<std::string> processEnvironment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

std::optional<std::filesystem::path> parseUserDirsDocuments(std::string_view text, const std::filesystem::path& home) {
  std::optional<std::filesystem::path> found;
  // Goes line by line, and a last line without a newline is still read.
  while (!text.empty()) {
    const auto end = text.find('\n');
    const std::string_view line = trim(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (line.empty() || line.front() == '#') continue;
    const auto equals = line.find('=');
    // The key is compared after trimming, so "XDG_DOCUMENTS_DIR = ..." matches too; lines without
    // '=' and lines with other keys are skipped.
    if (equals == std::string_view::npos || trim(line.substr(0, equals)) != kDocumentsKey) continue;
    // Like the shell that sources this file, the last assignment wins.
    found = expandDocuments(unquote(trim(line.substr(equals + 1))), home);
  }
  return found;
}

std::filesystem::path documentsFolder(const EnvironmentLookup& environment) {
  // An unset or empty HOME counts as no home, and the ~/.config default then depends on it.
  const std::filesystem::path home = nonEmptyPath(environment("HOME"));
  std::filesystem::path config = nonEmptyPath(environment("XDG_CONFIG_HOME"));
  if (config.empty() && !home.empty()) config = home / ".config";
  if (!config.empty()) {
    // If the file is missing or unreadable, or has no usable entry, the Documents check below
    // decides.
    if (const auto text = readText(config / "user-dirs.dirs")) {
      if (auto documents = parseUserDirsDocuments(*text, home)) return *documents;
    }
  }
  if (home.empty()) return {};
  const std::filesystem::path documents = home / "Documents";
  // If the directory check fails with an error, it counts as no Documents folder, so home is used.
  return isDirectory(documents) ? documents : home;
}

std::filesystem::path gameDataFolder(const EnvironmentLookup& environment) {
  const std::filesystem::path documents = documentsFolder(environment);
  // An empty documents path stays empty rather than becoming the relative path "OxtrekkaPC".
  return documents.empty() ? std::filesystem::path{} : documents / kGameFolderName;
}

}  // namespace Kit
