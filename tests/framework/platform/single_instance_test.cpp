// The single-instance lock and the notification from a second start.
#include "framework/platform/single_instance.h"

#include <stdlib.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "framework/platform/sdl_platform.h"

namespace Kit {
namespace {

// Makes a unique folder with mkdtemp. The path stays empty if creation fails, in which case the
// destructor removes nothing. Otherwise the destructor deletes the whole tree and ignores errors.
class TempFolder {
 public:
  TempFolder() {
    // mkdtemp rewrites the XXXXXX in place, which is why a mutable buffer is passed; afterwards
    // pattern holds the created folder's name.
    std::string pattern = (std::filesystem::temp_directory_path() / "oxtrekka-instance-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data()) != nullptr ? std::filesystem::path(pattern) : std::filesystem::path();
  }
  ~TempFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Answers variable lookups from a fixed map, captured by copy so the lookup outlives the argument.
// A name missing from the map gives nullopt, like an unset variable.
EnvironmentLookup Environment(std::map<std::string, std::string> values) {
  return [values](std::string_view name) -> std::optional<std::string> {
    const auto found = values.find(std::string(name));
    if (found == values.end()) return std::nullopt;
    return found->second;
  };
}

// With XDG_RUNTIME_DIR naming an existing folder, the lock and socket are that folder plus the
// name with Mutex or Notify appended. Otherwise both go to /tmp, with each slash in the name
// turned into an underscore and a dash and the numeric user id appended; for example "a/b" gives
// /tmp/a_bMutex-<uid>.
TEST(InstancePathsFor, RuntimeFolderOrPerUserNamesInTmp) {
  const TempFolder runtime;
  const InstancePaths inRuntime = InstancePathsFor("Oxtrekka!", Environment({{"XDG_RUNTIME_DIR", runtime.path()}}));
  EXPECT_EQ(inRuntime.lock, runtime.path() / "Oxtrekka!Mutex");
  EXPECT_EQ(inRuntime.socket, runtime.path() / "Oxtrekka!Notify");

  const std::string user = std::to_string(::getuid());
  const InstancePaths inTmp = InstancePathsFor("a/b", Environment({}));
  EXPECT_EQ(inTmp.lock, std::filesystem::path("/tmp/a_bMutex-" + user));
  EXPECT_EQ(inTmp.socket, std::filesystem::path("/tmp/a_bNotify-" + user));
  // A runtime folder that does not exist is not used.
  EXPECT_EQ(InstancePathsFor("x", Environment({{"XDG_RUNTIME_DIR", "/no/such/folder"}})).lock.parent_path(), "/tmp");
}

// The first Acquire holds the lock and starts with an empty queue. Each refused Acquire sends one
// notification carrying its two numbers, which default to 0 and 0. TakeNotifications returns them
// in arrival order and empties the queue, so the next call gives nothing.
TEST(SingleInstance, SecondStartIsRefusedAndNotifiesTheFirst) {
  const TempFolder folder;
  const InstancePaths paths{folder.path() / "GameMutex", folder.path() / "GameNotify"};
  SingleInstance::Result first = SingleInstance::Acquire(paths);
  ASSERT_EQ(first.status, InstanceStatus::First);
  ASSERT_TRUE(first.held);
  EXPECT_TRUE(first.held->TakeNotifications().empty());

  const SingleInstance::Result second = SingleInstance::Acquire(paths);
  EXPECT_EQ(second.status, InstanceStatus::AlreadyRunning);
  EXPECT_FALSE(second.held);
  // The numbers 5 and -6 come back as the message's two parameters, sign included.
  EXPECT_EQ(SingleInstance::Acquire(paths, 5, -6).status, InstanceStatus::AlreadyRunning);

  EXPECT_EQ(first.held->TakeNotifications(),
            (std::vector<PlatformMessage>{{WM_INSTANCE_NOTIFY, 0, 0}, {WM_INSTANCE_NOTIFY, 5, -6}}));
  EXPECT_TRUE(first.held->TakeNotifications().empty());
}

TEST(SingleInstance, TheLockIsFreeAgainWhenTheFirstEnds) {
  const TempFolder folder;
  const InstancePaths paths{folder.path() / "GameMutex", folder.path() / "GameNotify"};
  SingleInstance::Result first = SingleInstance::Acquire(paths);
  ASSERT_EQ(first.status, InstanceStatus::First);
  // Resetting held releases the lock. The socket the first holder used does not stop a later
  // Acquire from becoming First again.
  first.held.reset();
  SingleInstance::Result again = SingleInstance::Acquire(paths);
  ASSERT_EQ(again.status, InstanceStatus::First);
  EXPECT_EQ(SingleInstance::Acquire(paths).status, InstanceStatus::AlreadyRunning);
  EXPECT_EQ(again.held->TakeNotifications().size(), 1u);
}

// A folder that cannot be used gives Unavailable rather than AlreadyRunning, with no held object
// and a non-empty explanation in detail.
TEST(SingleInstance, AnUnusableFolderSkipsTheCheck) {
  const SingleInstance::Result result =
      SingleInstance::Acquire({"/no/such/folder/GameMutex", "/no/such/folder/GameNotify"});
  EXPECT_EQ(result.status, InstanceStatus::Unavailable);
  EXPECT_FALSE(result.held);
  EXPECT_FALSE(result.detail.empty());
}

// XDG_RUNTIME_DIR is pointed at a private folder for this test. Restore puts back the saved value,
// or unsets the variable if there was none, when the scope ends, including after an early return
// from a failed ASSERT.
TEST(SingleInstance, TheEventPumpReportsTheNotification) {
  const TempFolder runtime;
  const char* previous = std::getenv("XDG_RUNTIME_DIR");
  const std::optional<std::string> saved = previous != nullptr ? std::optional<std::string>(previous) : std::nullopt;
  ASSERT_EQ(::setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1), 0);
  struct Restore {
    std::optional<std::string> value;
    ~Restore() { value ? ::setenv("XDG_RUNTIME_DIR", value->c_str(), 1) : ::unsetenv("XDG_RUNTIME_DIR"); }
  } restore{saved};
  // Two platform objects in one process play the two starts. The second's refusal reaches the
  // first, whose event pump reports it as a notify message with zero parameters.
  SdlPlatform platform;
  ASSERT_EQ(platform.CheckSingleInstance("Oxtrekka!"), InstanceStatus::First);
  SdlPlatform secondStart;
  EXPECT_EQ(secondStart.CheckSingleInstance("Oxtrekka!"), InstanceStatus::AlreadyRunning);
  std::vector<PlatformMessage> messages;
  platform.GetEvents().Pump([&](const PlatformMessage& m) { messages.push_back(m); });
  // A search rather than an exact list is used because the pump may deliver other events as well.
  EXPECT_NE(std::find(messages.begin(), messages.end(), PlatformMessage{WM_INSTANCE_NOTIFY, 0, 0}), messages.end());
}

}  // namespace
}  // namespace Kit
