// File-name keys and wildcard matching for the package layer.
#include "framework/files/package_name.h"

#include <filesystem>
#include <vector>

namespace Kit {
namespace {

bool isSeparator(char c) { return c == '/' || c == '\\'; }

// Only ASCII letters change; every other byte, including the bytes of multibyte names, is kept.
char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Upper-case with every run of separators turned into one backslash.
std::string collapse(std::string_view name) {
  // For example, "a//b\c/" becomes A\B\C\, and a leading run of separators leaves one leading
  // backslash.
  std::string out;
  out.reserve(name.size());
  for (const char c : name) {
    if (!isSeparator(c)) {
      out.push_back(upper(c));
    } else if (out.empty() || out.back() != '\\') {
      out.push_back('\\');
    }
  }
  return out;
}

// An absolute name inside the current folder becomes relative to it, as the
// keys of packaged files are.
std::string stripCurrentFolder(std::string key) {
  // Only keys that start with a separator are considered. The current folder is collapsed the same
  // way, so the comparison ignores case. The size test keeps the folder itself from becoming an
  // empty key.
  if (key.empty() || key.front() != '\\') return key;
  std::error_code error;
  const std::filesystem::path current = std::filesystem::current_path(error);
  if (error) return key;
  std::string prefix = collapse(current.string());
  if (prefix.empty() || prefix.back() != '\\') prefix.push_back('\\');
  if (key.size() > prefix.size() && key.starts_with(prefix)) key.erase(0, prefix.size());
  return key;
}

}  // namespace

std::string NormalisePakName(std::string_view name) {
  const std::string collapsed = stripCurrentFolder(collapse(name));
  const bool leading = !collapsed.empty() && collapsed.front() == '\\';
  const bool trailing = collapsed.size() > 1 && collapsed.back() == '\\';
  std::vector<std::string_view> parts;
  const std::string_view text = collapsed;
  std::size_t start = leading ? 1 : 0;
  bool afterSeparator = leading;
  // A ".." removes the previous part unless there is none or that part is also "..", so leading
  // ".." parts are kept; "." parts are dropped. For example, "./a/b/../c" gives A\C.
  while (start < text.size()) {
    std::size_t end = text.find('\\', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view part = text.substr(start, end - start);
    if (part == "..") {
      if (afterSeparator && !parts.empty() && parts.back() != "..") {
        parts.pop_back();
      } else {
        parts.push_back(part);
      }
    } else if (part != ".") {
      parts.push_back(part);
    }
    afterSeparator = true;
    start = end + 1;
  }
  std::string key = leading ? "\\" : "";
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) key.push_back('\\');
    key.append(parts[i]);
  }
  // The trailing separator is kept only when some part remains, so "a/../" gives an empty key.
  if (trailing && !parts.empty()) key.push_back('\\');
  return key;
}

std::string PakDiskName(std::string_view name) {
  std::string out(name);
  for (char& c : out) {
    // Only separators change here; letter case is left as given.
    if (c == '\\') c = '/';
  }
  return out;
}

bool PakWildcardMatch(std::string_view key, std::string_view pattern) {
  const std::size_t star = pattern.find('*');
  // Only the first '*' acts as a wildcard. The text after it must end the key literally, except
  // ".*", which accepts anything. The size test stops the prefix and suffix from overlapping, so
  // key AB does not match AB*B.
  if (star == std::string_view::npos) return false;
  const std::string_view prefix = pattern.substr(0, star);
  const std::string_view rest = pattern.substr(star + 1);
  if (!key.starts_with(prefix)) return false;
  if (rest.empty() || rest == ".*") return true;
  return key.size() >= prefix.size() + rest.size() && key.ends_with(rest);
}

bool PakDiskNameMatch(std::string_view fileName, std::string_view pattern) {
  const std::string name = collapse(fileName);
  const std::string upperPattern = collapse(pattern);
  // Both sides are upper-cased and collapsed, so a pattern without '*' becomes a case-insensitive
  // exact comparison.
  if (upperPattern.find('*') == std::string::npos) return name == upperPattern;
  return PakWildcardMatch(name, upperPattern);
}

}  // namespace Kit
