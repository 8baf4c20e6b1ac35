// Building packages from a folder, listing them and unpacking them again:
// the work behind the paktool command.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "framework/files/package_format.h"

namespace Kit {

// Every regular file under `folder`, named relative to it with backslashes
// between folders, sorted by name. Files named in `skip` (e.g. the package
// being written into the same folder) are left out. Returns none and sets
// `error` when the folder cannot be read or a name is longer than 255 bytes.
std::optional<std::vector<PakSourceFile>> CollectPakFolder(const std::filesystem::path& folder,
                                                           const std::vector<std::filesystem::path>& skip,
                                                           std::string& error);

// Writes the package; false when the file cannot be written or the files do
// not fit the format.
bool WritePakFile(const std::filesystem::path& path, const std::vector<PakSourceFile>& files);

// Reads and unscrambles a package file and parses its table; none when it
// cannot be read or is not a well-formed package.
struct PakContents {
  std::vector<std::uint8_t> plain;
  std::vector<PakTableEntry> entries;
};
std::optional<PakContents> ReadPakFile(const std::filesystem::path& path);

// The place an entry goes under `folder`, or none for a name that would leave
// the folder (absolute, "..", empty).
std::optional<std::filesystem::path> PakExtractPath(const std::filesystem::path& folder, const std::string& name);

// Writes every entry below `folder`, keeping file times; later entries with
// the same name overwrite earlier ones, as they win when loaded. Returns
// false and sets `error` at the first entry that cannot be written or whose
// name would leave the folder.
bool ExtractPak(const PakContents& contents, const std::filesystem::path& folder, std::string& error);

}  // namespace Kit
