// Where an application's data is: beside the program (a build tree or a
// portable folder), or installed under the program's prefix (e.g.
// <prefix>/share/<name> next to <prefix>/bin). Both are found from the
// program's own location, so any prefix works, a DESTDIR staging included.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Kit {

struct DataFolderSearch {
  std::optional<std::filesystem::path> folder;  // empty: no candidate holds the data
  bool installed = false;  // found under the prefix's share folder, not beside the program
  std::vector<std::filesystem::path> searched;  // every candidate, in the order tried
};

// The first candidate holding one of the marker files (paths relative to the
// data folder, e.g. the manifest or the package file): the program's folder,
// then `installedData` taken from it (e.g. "../share/oxtrekka").
DataFolderSearch FindDataFolder(const std::filesystem::path& programDirectory,
                                const std::filesystem::path& installedData,
                                std::span<const std::string_view> markers);

// The text shown when nothing was found: what is missing and every folder
// that was searched, one per line.
std::string DescribeMissingData(const DataFolderSearch& search, std::span<const std::string_view> markers);

}  // namespace Kit
