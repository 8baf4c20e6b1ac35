// The single-instance lock (flock) and its notification socket.
#include "framework/platform/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "framework/platform/debug_output.h"

namespace Kit {
namespace {

// A notification carries the two message parameters, little-endian.
constexpr std::size_t kNotifySize = 16;

std::string FileStem(std::string_view productName) {
  std::string stem(productName);
  for (char& c : stem) {
    if (c == '/') c = '_';
  }
  return stem;
}

bool SocketAddress(const std::filesystem::path& path, sockaddr_un& address) {
  const std::string text = path.string();
  address = {};
  address.sun_family = AF_UNIX;
  if (text.empty() || text.size() >= sizeof(address.sun_path)) return false;
  std::memcpy(address.sun_path, text.c_str(), text.size() + 1);
  return true;
}

int MakeSocket() { return ::socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0); }

void PutLe(std::array<std::uint8_t, kNotifySize>& bytes, std::size_t at, std::uint64_t value) {
  for (std::size_t i = 0; i < 8; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

std::uint64_t GetLe(const std::array<std::uint8_t, kNotifySize>& bytes, std::size_t at) {
  std::uint64_t value = 0;
  for (std::size_t i = 8; i-- > 0;) value = (value << 8) | bytes[at + i];
  return value;
}

void SendNotification(const std::filesystem::path& socketPath, std::uintptr_t wParam, std::intptr_t lParam) {
  sockaddr_un address{};
  const int fd = MakeSocket();
  if (fd < 0) return;
  if (SocketAddress(socketPath, address)) {
    std::array<std::uint8_t, kNotifySize> bytes{};
    PutLe(bytes, 0, wParam);
    PutLe(bytes, 8, static_cast<std::uint64_t>(lParam));
    if (::sendto(fd, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) < 0) {
      DebugOutput(std::string("instance notify: ") + std::strerror(errno));
    }
  }
  ::close(fd);
}

// The listening socket of the first instance; -1 when none can be made (the
// lock still works then, only the notification is lost).
int Listen(const std::filesystem::path& socketPath) {
  sockaddr_un address{};
  if (!SocketAddress(socketPath, address)) return -1;
  const int fd = MakeSocket();
  if (fd < 0) return -1;
  // We hold the lock, so a socket file left there belongs to a crashed run.
  ::unlink(address.sun_path);
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
    DebugOutput(std::string("instance socket: ") + std::strerror(errno));
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

InstancePaths InstancePathsFor(std::string_view productName, const EnvironmentLookup& environment) {
  const std::string stem = FileStem(productName);
  const std::filesystem::path runtime = RuntimeDirectory(environment);
  if (!runtime.empty()) return {runtime / (stem + "Mutex"), runtime / (stem + "Notify")};
  std::string user = "-";
  user += std::to_string(::getuid());
  return {std::filesystem::path("/tmp") / (stem + "Mutex" + user), std::filesystem::path("/tmp") / (stem + "Notify" + user)};
}

SingleInstance::SingleInstance(int lockFd, int socketFd, std::filesystem::path socketPath)
    : lockFd_(lockFd), socketFd_(socketFd), socketPath_(std::move(socketPath)) {}

SingleInstance::~SingleInstance() {
  if (socketFd_ >= 0) {
    ::close(socketFd_);
    ::unlink(socketPath_.c_str());
  }
  // The lock file stays: removing it would let a third start lock a new file
  // while a second still waits on the old one.
  if (lockFd_ >= 0) ::close(lockFd_);
}

SingleInstance::Result SingleInstance::Acquire(const InstancePaths& paths, std::uintptr_t wParam, std::intptr_t lParam) {
  // Close-on-exec: a browser started from the game must not inherit the lock.
  const int lockFd = ::open(paths.lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (lockFd < 0) return {InstanceStatus::Unavailable, nullptr, paths.lock.string() + ": " + std::strerror(errno)};
  if (::flock(lockFd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(lockFd);
    if (error != EWOULDBLOCK) {
      return {InstanceStatus::Unavailable, nullptr, paths.lock.string() + ": " + std::strerror(error)};
    }
    SendNotification(paths.socket, wParam, lParam);
    return {InstanceStatus::AlreadyRunning, nullptr, {}};
  }
  const int socketFd = Listen(paths.socket);
  return {InstanceStatus::First,
          std::unique_ptr<SingleInstance>(new SingleInstance(lockFd, socketFd, socketFd >= 0 ? paths.socket : "")),
          {}};
}

std::vector<PlatformMessage> SingleInstance::TakeNotifications() {
  std::vector<PlatformMessage> messages;
  if (socketFd_ < 0) return messages;
  for (;;) {
    std::array<std::uint8_t, kNotifySize> bytes{};
    const ssize_t received = ::recv(socketFd_, bytes.data(), bytes.size(), 0);
    if (received < 0) break;
    // Anything shorter than a full notification still asks to come forward.
    const bool full = received == static_cast<ssize_t>(kNotifySize);
    messages.push_back({WM_INSTANCE_NOTIFY, full ? static_cast<std::uintptr_t>(GetLe(bytes, 0)) : 0,
                        full ? static_cast<std::intptr_t>(GetLe(bytes, 8)) : 0});
  }
  return messages;
}

}  // namespace Kit
