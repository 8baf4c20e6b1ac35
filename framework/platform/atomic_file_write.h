// Replacing a small file so that a crash or power loss leaves either the old
// or the new contents, never a torn mix (settings and similar files).
#pragma once

#include <filesystem>
#include <string_view>

namespace Kit {

// Writes `contents` to a new temporary file in the same folder, flushes it to
// the disk, renames it over `path` and flushes the folder. The folder must
// exist. Returns false on any failure, leaving `path` as it was and no
// temporary file behind.
bool ReplaceFileAtomically(const std::filesystem::path& path, std::string_view contents);

}  // namespace Kit
