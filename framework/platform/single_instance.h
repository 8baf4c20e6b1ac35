// One running copy of the game per user. Contract: the first start holds an
// advisory lock on "<productName>Mutex" in the runtime folder for its whole
// life and listens on the socket "<productName>Notify" beside it; a later
// start finds the lock taken, sends the first a notification (which its
// event pump reports as WM_INSTANCE_NOTIFY) and is told it is already
// running. When the lock cannot be made at all the check is skipped.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/platform/platform_messages.h"
#include "framework/platform/user_folders.h"

namespace Kit {

enum class InstanceStatus { First, AlreadyRunning, Unavailable };

struct InstancePaths {
  std::filesystem::path lock;
  std::filesystem::path socket;
};

// $XDG_RUNTIME_DIR/<name>Mutex and .../<name>Notify; without a runtime folder
// /tmp/<name>Mutex-<uid> and /tmp/<name>Notify-<uid>, so users of one machine
// do not block each other. A '/' in the name becomes '_'.
InstancePaths InstancePathsFor(std::string_view productName, const EnvironmentLookup& environment);

class SingleInstance {
 public:
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  struct Result {
    InstanceStatus status = InstanceStatus::Unavailable;
    std::unique_ptr<SingleInstance> held;  // set when First
    std::string detail;                    // why, when Unavailable
  };
  // AlreadyRunning also means the notification (wParam, lParam) was sent.
  static Result Acquire(const InstancePaths& paths, std::uintptr_t wParam = 0, std::intptr_t lParam = 0);

  // The notifications received since the last call, as queued messages;
  // never blocks.
  std::vector<PlatformMessage> TakeNotifications();

 private:
  SingleInstance(int lockFd, int socketFd, std::filesystem::path socketPath);

  int lockFd_ = -1;
  int socketFd_ = -1;
  std::filesystem::path socketPath_;
};

}  // namespace Kit
