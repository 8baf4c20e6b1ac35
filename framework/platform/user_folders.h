// Where the program and the user's files live: the program's own folder and
// the XDG folders for settings, state, runtime files and documents. Every
// lookup takes the environment as a function, so tests can give their own.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Kit {

// The value of an environment variable, or nothing when it is not set.
using EnvironmentLookup = std::function<std::optional<std::string>(std::string_view name)>;
EnvironmentLookup ProcessEnvironment();

// The running executable (/proc/self/exe) and its folder; the current
// folder when the link cannot be read.
std::filesystem::path ProgramPath();
std::filesystem::path ProgramDirectory();

// $HOME, else the home folder of the user's account entry, else "/".
std::filesystem::path HomeDirectory(const EnvironmentLookup& environment);
// $XDG_CONFIG_HOME, else ~/.config (relative values are ignored, as XDG says).
std::filesystem::path ConfigHome(const EnvironmentLookup& environment);
// $XDG_STATE_HOME, else ~/.local/state.
std::filesystem::path StateHome(const EnvironmentLookup& environment);
// $XDG_DATA_HOME, else ~/.local/share.
std::filesystem::path DataHome(const EnvironmentLookup& environment);
// $XDG_RUNTIME_DIR when it names an existing folder, else empty.
std::filesystem::path RuntimeDirectory(const EnvironmentLookup& environment);

// The user's documents folder: XDG_DOCUMENTS_DIR from
// <config home>/user-dirs.dirs, else $HOME/Documents if that folder exists,
// else $HOME.
std::filesystem::path DocumentsFolder(const EnvironmentLookup& environment);

// The user's pictures folder: XDG_PICTURES_DIR from
// <config home>/user-dirs.dirs, else $HOME/Pictures (made when needed).
std::filesystem::path PicturesFolder(const EnvironmentLookup& environment);

// The value of one "XDG_<NAME>_DIR" line of a user-dirs.dirs text ("$HOME/x"
// or an absolute path, in double quotes); nothing when absent or malformed.
std::optional<std::filesystem::path> ReadUserDirsEntry(std::string_view fileText, std::string_view key,
                                                       const std::filesystem::path& home);

}  // namespace Kit
