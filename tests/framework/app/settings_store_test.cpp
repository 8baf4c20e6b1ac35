/*
 * Tests the file-backed settings store. A backslash-separated key becomes a folder path holding
 * settings.ini under the XDG configuration folder, and backslash names inside it become sections.
 * Typed values written through one store are read back by a new store for the same key. Each write
 * replaces the whole file by way of a temporary file, and leftover temporaries from dead processes
 * are cleaned up. A damaged file is read as far as possible and written back clean. An unreadable
 * path (a FIFO, a folder, or a file without read permission) fails both read and write without
 * blocking and is left in place.
 */
#include "framework/app/settings_store.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "temp_folder.h"
#include "tests/support/finishes_within.h"

namespace Kit::testing {
namespace {

using namespace std::string_literals;

// As in the settings fixture, declaration order sets XDG_CONFIG_HOME before any store is made and
// restores it before the folder is deleted.
class SettingsStoreTest : public ::testing::Test {
 protected:
  TempFolder config;
  ScopedEnvironment xdg{"XDG_CONFIG_HOME", config.path().string()};
  std::filesystem::path File() const { return config.path() / "OxtrekkaPC" / "settings.ini"; }
};

TEST_F(SettingsStoreTest, LivesInTheConfigurationFolderUnderTheKey) {
  EXPECT_EQ(SettingsStore::FileForKey("OxtrekkaPC"), File());
  EXPECT_EQ(SettingsStore::FileForKey("Maker\\Product"), config.path() / "Maker" / "Product" / "settings.ini");
  // Rejected keys: an empty key, '.' or '..' components, an empty component between backslashes,
  // and an absolute path.
  for (const char* unusable : {"", "..", "a\\..\\b", "a\\\\b", "/etc", "."}) {
    EXPECT_FALSE(SettingsStore::FileForKey(unusable)) << unusable;
  }
  {
    const ScopedEnvironment relative("XDG_CONFIG_HOME", "relative/dir");  // ignored, as XDG asks
    const ScopedEnvironment home("HOME", "/home/player");
    // With the relative XDG_CONFIG_HOME ignored, the file falls back to HOME/.config. With no HOME
    // set, no path can be formed.
    EXPECT_EQ(SettingsStore::FileForKey("OxtrekkaPC"), "/home/player/.config/OxtrekkaPC/settings.ini");
    const ScopedEnvironment noHome("HOME", std::nullopt);
    EXPECT_FALSE(SettingsStore::FileForKey("OxtrekkaPC"));
  }
}

TEST_F(SettingsStoreTest, ValuesSurviveARestartWithTheirTypes) {
  {
    // The inner scope destroys the first store before the new one reads, so the values must come
    // from the file itself.
    SettingsStore store = SettingsStore::ForKey("OxtrekkaPC");
    EXPECT_TRUE(store.WriteSettingInt("MusicVolume", 85));
    EXPECT_TRUE(store.WriteSettingInt("PreferredX", -1));
    EXPECT_TRUE(store.WriteSettingBool("WaitForVSync", true));
    EXPECT_TRUE(store.WriteSettingString("Test3D\\RuntimeError", "lost surface"));
    EXPECT_TRUE(store.WriteSettingString("ScreenMode", "1"));
  }
  const SettingsStore restarted = SettingsStore::ForKey("OxtrekkaPC");
  int value = 0;
  bool flag = false;
  std::string text;
  EXPECT_TRUE(restarted.ReadSettingInt("MusicVolume", value));
  EXPECT_EQ(value, 85);
  // Lookups ignore case, so "preferredx" finds PreferredX.
  EXPECT_TRUE(restarted.ReadSettingInt("preferredx", value));
  EXPECT_EQ(value, -1);
  EXPECT_TRUE(restarted.ReadSettingBool("WaitForVSync", flag));
  EXPECT_TRUE(flag);
  EXPECT_TRUE(restarted.ReadSettingString("Test3D\\RuntimeError", text));
  EXPECT_EQ(text, "lost surface");
  value = 7;
  // A failed read leaves the output argument untouched, which is why value is still 7.
  EXPECT_FALSE(restarted.ReadSettingInt("ScreenMode", value));  // a string is not an integer
  EXPECT_EQ(value, 7);
  EXPECT_FALSE(restarted.ReadSettingString("MusicVolume", text));
  EXPECT_FALSE(restarted.ReadSettingInt("RuntimeError", value));  // lives in the subkey only
  // The subkey is a section of the file.
  EXPECT_NE(ReadWholeFile(File()).find("[Test3D]\nRuntimeError=\"lost surface\"\n"), std::string::npos);
}

TEST_F(SettingsStoreTest, EmptyKeyFailsEveryReadAndWriteWithoutTouchingFiles) {
  // A store with an empty key is disabled. Every read and write fails, erase does nothing, and no
  // file or folder is created.
  SettingsStore store = SettingsStore::ForKey("");
  int value = 0;
  EXPECT_FALSE(store.enabled());
  EXPECT_FALSE(store.WriteSettingInt("MusicVolume", 85));
  EXPECT_FALSE(store.ReadSettingInt("MusicVolume", value));
  store.EraseSetting("MusicVolume");
  EXPECT_TRUE(std::filesystem::is_empty(config.path()));
}

TEST_F(SettingsStoreTest, EraseRemovesOnlyThatValue) {
  SettingsStore store = SettingsStore::ForKey("OxtrekkaPC");
  store.WriteSettingInt("Is3D", 1);
  store.WriteSettingInt("Muted", 0);
  store.EraseSetting("Is3D");
  // Erasing a name that was never written is allowed and disturbs nothing else.
  store.EraseSetting("NeverWritten");
  int value = 0;
  EXPECT_FALSE(store.ReadSettingInt("Is3D", value));
  EXPECT_TRUE(store.ReadSettingInt("Muted", value));
}

TEST_F(SettingsStoreTest, WritesReplaceTheFileWholeAndLeaveNoTemporaryFiles) {
  SettingsStore store = SettingsStore::ForKey("OxtrekkaPC");
  // Twenty successive writes must leave only settings.ini in the folder, holding the last value,
  // 19.
  for (int i = 0; i < 20; ++i) ASSERT_TRUE(store.WriteSettingInt("Counter", i));
  const std::vector<std::filesystem::directory_entry> entries(
      std::filesystem::directory_iterator(File().parent_path()), {});
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].path(), File());
  EXPECT_EQ(ReadWholeFile(File()).find("Counter=19\n") != std::string::npos, true);
}

TEST_F(SettingsStoreTest, UnwritableLocationReportsFailure) {
  // A file sits where the key's folder should be, so reads and writes both fail, including an
  // oversized string.
  WriteWholeFile(config.path() / "OxtrekkaPC", "a file where the folder should be");
  SettingsStore store = SettingsStore::ForKey("OxtrekkaPC");
  int value = 0;
  EXPECT_FALSE(store.WriteSettingInt("MusicVolume", 85));
  EXPECT_FALSE(store.ReadSettingInt("MusicVolume", value));
  EXPECT_FALSE(store.WriteSettingString("Long", std::string(100'000, 'x')));
}

// A damaged file gives defaults where it cannot be read, and the next write
// leaves a clean file behind.
TEST_F(SettingsStoreTest, DamagedFilesAreReadAsFarAsPossibleThenRewrittenClean) {
  // Four damaged texts: binary bytes including NULs; 3 << 20 = 3,145,728 bytes of 'A'; values
  // under the broken headers "[Test3D" and "[\]"; and MusicVolume stored as a string. In none of
  // them are MusicVolume or SfxVolume readable as integers.
  const std::vector<std::string> damaged{
      "\x7f" "ELF\x02\x01\x01\x00\x00\x00 binary junk \xff\xfe\n\x00\x00=\x01"s,
      std::string(3 << 20, 'A'),
      "[Test3D\nMusicVolume=40\n[\\]\nSfxVolume=40\n",
      "MusicVolume=\"85\"\n",
  };
  for (const std::string& text : damaged) {
    WriteWholeFile(File(), text);
    SettingsStore store = SettingsStore::ForKey("OxtrekkaPC");
    int value = -5;
    EXPECT_FALSE(store.ReadSettingInt("MusicVolume", value));
    EXPECT_FALSE(store.ReadSettingInt("SfxVolume", value));
    EXPECT_EQ(value, -5);
    ASSERT_TRUE(store.WriteSettingInt("SfxVolume", 30));
    EXPECT_TRUE(store.ReadSettingInt("SfxVolume", value));
    EXPECT_EQ(value, 30);
    // The rewritten file stays small, which shows the damaged content was not carried over.
    EXPECT_LT(ReadWholeFile(File()).size(), 200u);
  }
  std::filesystem::remove(File());
  // A folder at the file's path makes both the read and the write fail.
  std::filesystem::create_directory(File());  // a folder where the file should be
  SettingsStore store = SettingsStore::ForKey("OxtrekkaPC");
  int value = 0;
  EXPECT_FALSE(store.ReadSettingInt("SfxVolume", value));
  EXPECT_FALSE(store.WriteSettingInt("SfxVolume", 30));
}

// A settings file the store cannot read finds nothing and is never replaced
// (a write would drop every value it holds); a FIFO never blocks.
TEST_F(SettingsStoreTest, AnUnreadableFileIsNeitherWaitedForNorReplaced) {
  // Root passes permission checks, so the no-read-permission case is skipped when running as root.
  const bool root = ::geteuid() == 0;
  const struct {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
    std::filesystem::file_type type;
    bool needsNonRoot;
  } cases[] = {
      {"a FIFO", [](const std::filesystem::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); },
       std::filesystem::file_type::fifo, false},
      {"a folder", [](const std::filesystem::path& f) { std::filesystem::create_directory(f); },
       std::filesystem::file_type::directory, false},
      {"no read permission",
       [](const std::filesystem::path& f) {
         WriteWholeFile(f, "MusicVolume=85\nSfxVolume=40\n");
         std::filesystem::permissions(f, std::filesystem::perms::owner_write);
       },
       std::filesystem::file_type::regular, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.needsNonRoot && root) continue;  // root reads any file
    std::filesystem::remove_all(File().parent_path());
    std::filesystem::create_directories(File().parent_path());
    c.make(File());
    const std::filesystem::path file = File();
    // FinishesWithin runs the lambda under a deadline and returns nullopt if it has not finished.
    // Opening a FIFO for reading with no writer would otherwise block.
    const auto results = testing_support::FinishesWithin<std::pair<bool, bool>>(
        testing_support::kHangDeadline, [file] {
          // The store is built straight from the file path rather than from a key.
          SettingsStore store(file);
          int value = 0;
          const bool read = store.ReadSettingInt("MusicVolume", value);
          return std::pair{read, store.WriteSettingInt("MusicVolume", 10)};
        });
    ASSERT_TRUE(results.has_value()) << "the store blocked";
    EXPECT_FALSE(results->first);
    EXPECT_FALSE(results->second);
    // symlink_status looks at the path itself, so keeping the original type shows the write did
    // not replace it.
    EXPECT_EQ(std::filesystem::symlink_status(File()).type(), c.type);
    const std::vector<std::filesystem::directory_entry> entries(
        std::filesystem::directory_iterator(File().parent_path()), {});
    EXPECT_EQ(entries.size(), 1u);  // no temporary file either
  }
  if (!root) {
    // With read permission restored, the original text shows the failed write left the file's
    // content unchanged.
    std::filesystem::permissions(File(), std::filesystem::perms::owner_read, std::filesystem::perm_options::add);
    EXPECT_EQ(ReadWholeFile(File()), "MusicVolume=85\nSfxVolume=40\n");
  }
}

// Temporary files of a write killed before its rename are removed by the
// next write; those of a running process (this one) stay.
TEST_F(SettingsStoreTest, TemporaryFilesOfKilledWritesAreRemoved) {
  // The child exits at once and is reaped, so its pid stands for a process that is no longer
  // running.
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  int status = 0;
  ::waitpid(child, &status, 0);
  std::filesystem::create_directories(File().parent_path());
  // Temporary names follow settings.ini.tmp<pid>-<n>. The stale one carries the reaped child's
  // pid, and the live one carries this process's pid, which is still running.
  const auto stale = File().parent_path() / ("settings.ini.tmp" + std::to_string(child) + "-4");
  const auto live = File().parent_path() / ("settings.ini.tmp" + std::to_string(::getpid()) + "-999");
  WriteWholeFile(stale, "MusicVolume=1\n");
  WriteWholeFile(live, "MusicVolume=2\n");
  SettingsStore store = SettingsStore::ForKey("OxtrekkaPC");
  ASSERT_TRUE(store.WriteSettingInt("MusicVolume", 85));
  EXPECT_FALSE(std::filesystem::exists(stale));
  EXPECT_TRUE(std::filesystem::exists(live));
}

}  // namespace
}  // namespace Kit::testing
