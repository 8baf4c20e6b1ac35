/*
 * Finds the application's data folder by testing, in a fixed order, the program's own folder and
 * then the installed path resolved from it, stopping at the first that holds any of the marker
 * files. Each tried folder is recorded in the result, so when none matches DescribeMissingData can
 * list every place searched from that same result.
 */
#include "framework/app/data_folder.h"

namespace Kit {
namespace {

bool HoldsData(const std::filesystem::path& folder, std::span<const std::string_view> markers) {
  std::error_code error;
  for (const std::string_view marker : markers) {
    // The error_code overload makes an unreadable or missing path count as no marker instead of
    // throwing.
    if (std::filesystem::is_regular_file(folder / marker, error)) return true;
  }
  return false;
}

}  // namespace

DataFolderSearch FindDataFolder(const std::filesystem::path& programDirectory,
                                const std::filesystem::path& installedData,
                                std::span<const std::string_view> markers) {
  DataFolderSearch search;
  const std::filesystem::path beside = programDirectory;
  const std::filesystem::path installed = (programDirectory / installedData).lexically_normal();
  // The folder beside the program wins over the installed one when both hold data; `installed` is
  // set only by the second candidate.
  for (const auto& [candidate, isInstalled] : {std::pair{beside, false}, std::pair{installed, true}}) {
    // Recorded before testing, so the matching folder is also in `searched`.
    search.searched.push_back(candidate);
    if (HoldsData(candidate, markers)) {
      search.folder = candidate;
      search.installed = isInstalled;
      return search;
    }
  }
  return search;
}

std::string DescribeMissingData(const DataFolderSearch& search, std::span<const std::string_view> markers) {
  std::string text = "The game's data was not found (looked for";
  // Markers {"a", "b"} give " a or b".
  for (std::size_t i = 0; i < markers.size(); ++i) text += (i == 0 ? " " : " or ") + std::string(markers[i]);
  text += ") in:";
  for (const std::filesystem::path& folder : search.searched) text += "\n  " + folder.string();
  return text;
}

}  // namespace Kit
