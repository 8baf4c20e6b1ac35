// Atomic file replacement on POSIX: temporary file, fsync, rename, fsync of
// the folder; and the removal of temporaries a killed process left behind.
#include "framework/platform/atomic_file_write.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <string>
#include <system_error>

#include "framework/platform/file_descriptor.h"

namespace Kit {
namespace {

bool WriteAll(int fd, std::string_view contents) {
  while (!contents.empty()) {
    const ssize_t written = ::write(fd, contents.data(), contents.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    contents.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

constexpr std::string_view kTemporaryMark = ".tmp";

std::filesystem::path TemporaryBeside(const std::filesystem::path& path) {
  static std::atomic<unsigned> counter{0};
  std::filesystem::path temporary = path;
  temporary += std::string(kTemporaryMark) + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1));
  return temporary;
}

// The process id of a name "<file name>.tmp<pid>-<n>", or 0 for any other name.
pid_t TemporaryOwner(std::string_view name, std::string_view fileName) {
  if (!name.starts_with(fileName)) return 0;
  name.remove_prefix(fileName.size());
  if (!name.starts_with(kTemporaryMark)) return 0;
  name.remove_prefix(kTemporaryMark.size());
  const std::size_t dash = name.find('-');
  if (dash == std::string_view::npos || dash == 0 || dash + 1 == name.size()) return 0;
  const auto digits = [](std::string_view part) {
    return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  if (!digits(name.substr(0, dash)) || !digits(name.substr(dash + 1))) return 0;
  pid_t owner = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + dash, owner);
  return error == std::errc() && end == name.data() + dash ? owner : 0;
}

// Any process of that id, ours included, may still be writing its file; a
// process we may not signal (EPERM) is alive too.
bool ProcessRuns(pid_t owner) { return ::kill(owner, 0) == 0 || errno != ESRCH; }

bool WriteAndSync(const std::filesystem::path& temporary, std::string_view contents, FileReplaceResult& failure) {
  FileDescriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
  if (file.get() < 0) {
    failure = FileReplaceResult::CannotCreate;
    return false;
  }
  failure = FileReplaceResult::WriteFailed;
  const bool ok = WriteAll(file.get(), contents) && ::fsync(file.get()) == 0;
  return file.Close() && ok;
}

// Makes the rename itself durable; a folder that cannot be opened or synced
// (some file systems refuse) does not undo the replacement.
void SyncFolder(const std::filesystem::path& folder) {
  const std::filesystem::path name = folder.empty() ? std::filesystem::path(".") : folder;
  FileDescriptor dir(::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() >= 0) ::fsync(dir.get());
}

}  // namespace

void RemoveStaleTemporaries(const std::filesystem::path& path) {
  if (path.empty() || !path.has_filename()) return;
  const std::string fileName = path.filename().string();
  const std::filesystem::path folder = path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path();
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const pid_t owner = TemporaryOwner(it->path().filename().string(), fileName);
    std::error_code ignored;
    if (owner <= 0 || !it->is_regular_file(ignored) || it->is_symlink(ignored) || ProcessRuns(owner)) continue;
    std::filesystem::remove(it->path(), ignored);
  }
}

FileReplaceResult ReplaceFile(const std::filesystem::path& path, std::string_view contents) {
  if (path.empty() || !path.has_filename()) return FileReplaceResult::CannotCreate;
  RemoveStaleTemporaries(path);
  const std::filesystem::path temporary = TemporaryBeside(path);
  FileReplaceResult failure = FileReplaceResult::WriteFailed;
  if (!WriteAndSync(temporary, contents, failure)) {
    if (failure != FileReplaceResult::CannotCreate) ::unlink(temporary.c_str());
    return failure;
  }
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return FileReplaceResult::WriteFailed;
  }
  SyncFolder(path.parent_path());
  return FileReplaceResult::Replaced;
}

bool ReplaceFileAtomically(const std::filesystem::path& path, std::string_view contents) {
  return ReplaceFile(path, contents) == FileReplaceResult::Replaced;
}

}  // namespace Kit
