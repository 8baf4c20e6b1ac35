// Program, home, XDG and documents folders.
#include "framework/platform/user_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <system_error>
#include <vector>

#include "framework/platform/user_file_read.h"

namespace Kit {
namespace {

// Gives the variable only when it is set, non-empty and begins with '/'; an unset, empty or
// relative value gives nothing, so each caller falls back to its own default
// (XDG_CONFIG_HOME="cfg" counts as unset).
std::optional<std::filesystem::path> AbsoluteVariable(const EnvironmentLookup& environment, std::string_view name) {
  const std::optional<std::string> value = environment(name);
  if (!value || value->empty() || value->front() != '/') return std::nullopt;
  return std::filesystem::path(*value);
}

// Any error (missing path, no permission) is swallowed and reads as false, so callers treat it as
// "no folder" instead of throwing.
bool IsDirectory(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_directory(path, error);
}

std::filesystem::path AccountHome() {
  // sysconf gives -1 when the system sets no limit; a 16384-byte buffer is used then.
  long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(static_cast<std::size_t>(size > 0 ? size : 16384));
  passwd entry{};
  passwd* found = nullptr;
  // getpwuid_r returns 0 with found left null when the uid has no entry, so both are checked; a
  // missing or relative home falls through to "/".
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
      found->pw_dir != nullptr && found->pw_dir[0] == '/') {
    return found->pw_dir;
  }
  return "/";
}

// The text between the double quotes, with the shell escapes \" \\ \$ \` undone.
std::optional<std::string> Unquote(std::string_view value) {
  // Only a value that opens with a quote is taken, and text after the closing quote is ignored:
  // "$HOME/Docs" # note gives $HOME/Docs.
  if (value.size() < 2 || value.front() != '"') return std::nullopt;
  std::string out;
  for (std::size_t i = 1; i < value.size(); ++i) {
    const char c = value[i];
    if (c == '"') return out;
    // A backslash takes the next character as it is, so \n gives n; a backslash at the very end is
    // kept, and the missing closing quote then gives nothing.
    if (c == '\\' && i + 1 < value.size()) {
      out.push_back(value[++i]);
    } else {
      out.push_back(c);
    }
  }
  return std::nullopt;  // no closing quote
}

}  // namespace

EnvironmentLookup ProcessEnvironment() {
  return [](std::string_view name) -> std::optional<std::string> {
    // The name is copied because a string_view need not end in a null; each call reads the
    // environment at that moment, not a snapshot.
    const char* value = std::getenv(std::string(name).c_str());
    if (value == nullptr) return std::nullopt;
    return std::string(value);
  };
}

std::filesystem::path ProgramPath() {
  std::error_code error;
  const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
  // Empty when the link cannot be read, for example without /proc.
  return error ? std::filesystem::path() : path;
}

std::filesystem::path ProgramDirectory() {
  const std::filesystem::path path = ProgramPath();
  if (!path.empty()) return path.parent_path();
  std::error_code error;
  // If the current folder cannot be found either, the error_code overload gives an empty path.
  return std::filesystem::current_path(error);
}

std::filesystem::path HomeDirectory(const EnvironmentLookup& environment) {
  // value_or takes its argument evaluated, so the account database is queried even when HOME is
  // set.
  return AbsoluteVariable(environment, "HOME").value_or(AccountHome());
}

std::filesystem::path ConfigHome(const EnvironmentLookup& environment) {
  return AbsoluteVariable(environment, "XDG_CONFIG_HOME").value_or(HomeDirectory(environment) / ".config");
}

std::filesystem::path StateHome(const EnvironmentLookup& environment) {
  return AbsoluteVariable(environment, "XDG_STATE_HOME").value_or(HomeDirectory(environment) / ".local" / "state");
}

std::filesystem::path DataHome(const EnvironmentLookup& environment) {
  return AbsoluteVariable(environment, "XDG_DATA_HOME").value_or(HomeDirectory(environment) / ".local" / "share");
}

std::filesystem::path RuntimeDirectory(const EnvironmentLookup& environment) {
  const std::optional<std::filesystem::path> runtime = AbsoluteVariable(environment, "XDG_RUNTIME_DIR");
  // Empty when the variable is unset, relative, or names something that is not a folder.
  return runtime && IsDirectory(*runtime) ? *runtime : std::filesystem::path();
}

std::optional<std::filesystem::path> ReadUserDirsEntry(std::string_view fileText, std::string_view key,
                                                       const std::filesystem::path& home) {
  std::optional<std::filesystem::path> result;
  // The result is kept across lines, so a later matching line replaces an earlier one and a line
  // in an unknown form leaves the earlier value. With home /home/u, XDG_DOCUMENTS_DIR="$HOME/Docs"
  // gives /home/u/Docs.
  std::istringstream lines{std::string(fileText)};
  for (std::string line; std::getline(lines, line);) {
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line[start] == '#') continue;
    const std::string_view text = std::string_view(line).substr(start);
    // The size test keeps text[key.size()] in range; the key must be followed directly by '=', so
    // "KEY =" does not match.
    if (text.size() <= key.size() || text.substr(0, key.size()) != key || text[key.size()] != '=') continue;
    const std::optional<std::string> value = Unquote(text.substr(key.size() + 1));
    if (!value) continue;
    // As the shell reads the file, the last assignment wins.
    if (*value == "$HOME") {
      result = home;
    } else if (value->starts_with("$HOME/")) {
      // substr(6) drops the "$HOME/" prefix before joining the rest to home.
      result = home / value->substr(6);
    } else if (value->starts_with("/")) {
      result = std::filesystem::path(*value);
    }
  }
  return result;
}

namespace {

// Far more than the few lines the file holds; the rest is never looked at.
constexpr std::size_t kLargestUserDirs = 64 * 1024;

std::optional<std::filesystem::path> UserDirsEntry(const EnvironmentLookup& environment, std::string_view key) {
  // The file is read again on each call; a longer file is cut at kLargestUserDirs, and a missing,
  // unreadable or non-regular file gives nothing so the caller falls back.
  const UserFileContents file = ReadUserFile(ConfigHome(environment) / "user-dirs.dirs", kLargestUserDirs);
  if (file.status != UserFileStatus::Read) return std::nullopt;
  const std::string text(file.bytes.begin(), file.bytes.end());
  return ReadUserDirsEntry(text, key, HomeDirectory(environment));
}

}  // namespace

std::filesystem::path DocumentsFolder(const EnvironmentLookup& environment) {
  // A folder named in user-dirs.dirs is returned without checking that it exists; only the
  // Documents fallback is checked.
  if (auto documents = UserDirsEntry(environment, "XDG_DOCUMENTS_DIR")) return *documents;
  const std::filesystem::path home = HomeDirectory(environment);
  if (IsDirectory(home / "Documents")) return home / "Documents";
  return home;
}

std::filesystem::path PicturesFolder(const EnvironmentLookup& environment) {
  if (auto pictures = UserDirsEntry(environment, "XDG_PICTURES_DIR")) return *pictures;
  // The fallback is returned whether or not that folder exists.
  return HomeDirectory(environment) / "Pictures";
}

}  // namespace Kit
