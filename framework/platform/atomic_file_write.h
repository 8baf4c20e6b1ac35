// Replacing a small file so that a crash or power loss leaves either the old
// or the new contents, never a torn mix (settings, texts, the player file).
#pragma once

#include <filesystem>
#include <string_view>

namespace Kit {

enum class FileReplaceResult {
  Replaced,
  CannotCreate,  // no file name, or the temporary file cannot be created
  WriteFailed,   // writing, flushing or the final rename failed
};

// Writes `contents` to a new temporary file "<name>.tmp<pid>-<n>" in the same
// folder, flushes it to the disk, renames it over `path` and flushes the
// folder. The folder must exist. Temporary files of `path` left by a process
// that has ended (killed between writing and renaming) are removed first. On
// failure `path` is as it was and no temporary file is left behind.
[[nodiscard]] FileReplaceResult ReplaceFile(const std::filesystem::path& path, std::string_view contents);

// ReplaceFile, true when it replaced the file.
bool ReplaceFileAtomically(const std::filesystem::path& path, std::string_view contents);

// Removes the regular files "<name>.tmp<pid>-<n>" beside `path` whose process
// no longer runs; nothing else, and nothing outside that folder.
void RemoveStaleTemporaries(const std::filesystem::path& path);

}  // namespace Kit
