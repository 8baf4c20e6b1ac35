// Reading a file that anyone may have replaced: a FIFO, a device or a folder
// under the expected name never blocks the program and never counts as a
// file. Every file the program reads from the user's folders or its data
// folder goes through here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace Kit {

enum class UserFileStatus {
  Read,        // a regular file, read
  Missing,     // nothing of that name (or a folder on the way is missing)
  Unreadable,  // it exists but cannot be opened or read, or is not a regular file
};

// How the file is opened. ReadWrite reports a file the program could not
// also write (read-only, on a read-only file system) as Unreadable.
enum class UserFileAccess { ReadOnly, ReadWrite };

struct UserFileContents {
  UserFileStatus status = UserFileStatus::Missing;
  std::vector<std::uint8_t> bytes;  // empty unless Read
};

// Opens path without waiting (O_NONBLOCK), takes it only when it is a
// regular file, and reads at most limit bytes; a longer file is cut there
// (ask for one byte more than the largest size taken to tell).
[[nodiscard]] UserFileContents ReadUserFile(const std::filesystem::path& path, std::size_t limit,
                                            UserFileAccess access = UserFileAccess::ReadOnly);

}  // namespace Kit
