// Reading user files on POSIX: open without blocking, fstat, read.
#include "framework/platform/user_file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "framework/platform/file_descriptor.h"

namespace Kit {
namespace {

// A FIFO opened for reading would wait for a writer, and a read from it for
// data; O_NONBLOCK makes both return at once, and O_NOCTTY keeps a terminal
// from becoming ours.
int OpenWithoutWaiting(const std::filesystem::path& path, UserFileAccess access) {
  const int mode = access == UserFileAccess::ReadWrite ? O_RDWR : O_RDONLY;
  for (;;) {
    const int fd = ::open(path.c_str(), mode | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd >= 0 || errno != EINTR) return fd;
  }
}

// Reads until the end or the limit; the size fstat gave is only a first
// guess, since the file may grow or shrink meanwhile.
bool ReadUpTo(int fd, std::size_t limit, std::size_t sizeHint, std::vector<std::uint8_t>& bytes) {
  constexpr std::size_t kChunk = 64 * 1024;
  bytes.resize(std::min(limit, sizeHint + 1));
  std::size_t done = 0;
  while (done < limit) {
    if (done == bytes.size()) bytes.resize(std::min(limit, done + std::max(done, kChunk)));
    const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
    if (got < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  bytes.resize(done);
  return true;
}

}  // namespace

UserFileContents ReadUserFile(const std::filesystem::path& path, std::size_t limit, UserFileAccess access) {
  if (path.empty()) return {.status = UserFileStatus::Missing, .bytes = {}};
  const FileDescriptor file(OpenWithoutWaiting(path, access));
  if (file.get() < 0) {
    const bool missing = errno == ENOENT || errno == ENOTDIR;
    return {.status = missing ? UserFileStatus::Missing : UserFileStatus::Unreadable, .bytes = {}};
  }
  struct stat info {};
  if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
    return {.status = UserFileStatus::Unreadable, .bytes = {}};
  }
  UserFileContents contents{.status = UserFileStatus::Read, .bytes = {}};
  const auto sizeHint = static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 0);
  if (!ReadUpTo(file.get(), limit, sizeHint, contents.bytes)) {
    return {.status = UserFileStatus::Unreadable, .bytes = {}};
  }
  return contents;
}

}  // namespace Kit
