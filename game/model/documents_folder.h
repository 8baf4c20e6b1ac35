// Where the player file and the log live: the folder "OxtrekkaPC" inside the
// user's documents folder. The documents folder is XDG_DOCUMENTS_DIR from
// $XDG_CONFIG_HOME/user-dirs.dirs (default ~/.config), else $HOME/Documents
// when it exists, else $HOME. An empty path means no folder can be found.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Kit {

inline constexpr std::string_view kGameFolderName = "OxtrekkaPC";

// Reads one environment variable; nullopt when it is not set.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;

// The process environment.
std::optional<std::string> processEnvironment(const char* name);

// The value of XDG_DOCUMENTS_DIR in the text of a user-dirs.dirs file, with
// $HOME expanded; nullopt when the file does not set it usefully.
std::optional<std::filesystem::path> parseUserDirsDocuments(std::string_view text,
                                                            const std::filesystem::path& home);

// The user's documents folder, or an empty path.
std::filesystem::path documentsFolder(const EnvironmentLookup& environment = processEnvironment);

// <documents>/OxtrekkaPC, or an empty path when there is no documents folder.
std::filesystem::path gameDataFolder(const EnvironmentLookup& environment = processEnvironment);

}  // namespace Kit
