// How package lookups compare file names: one key per file whatever the
// separators, letter case or ".." detours, and the search wildcard rule.
#pragma once

#include <string>
#include <string_view>

namespace Kit {

// The lookup key of a file name: a leading current-folder prefix on an
// absolute name is removed, letters are upper-cased, every run of slashes and
// backslashes becomes one backslash, "." folders vanish and a ".." after a
// separator removes the folder before it.
std::string NormalisePakName(std::string_view name);

// The name as the file system wants it: backslashes become slashes.
std::string PakDiskName(std::string_view name);

// The package search rule on an upper-cased key and pattern: the key starts
// with the pattern's text before "*" and then either nothing follows the "*",
// ".*" follows it, or the key ends with what follows it. A pattern without
// "*" matches nothing.
bool PakWildcardMatch(std::string_view key, std::string_view pattern);

// The same rule for names found on disk, where a pattern without "*" names
// one file; both sides compare without regard to letter case.
bool PakDiskNameMatch(std::string_view fileName, std::string_view pattern);

}  // namespace Kit
