/*
 * Tests replacing a file's whole contents through ReplaceFileAtomically, which returns success as
 * a bool, and ReplaceFile, which names the step that failed. Each test gets a fresh, randomly
 * named folder under the system temp directory, and the fixture deletes it afterwards.
 * EntriesInFolder counts what is left there to show that no temporary file stays behind. The last
 * test plants leftover temporaries named after ended and running process ids and checks which ones
 * a write clears away.
 */
#include "framework/platform/atomic_file_write.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>

namespace Kit {
namespace {

class AtomicFileWrite : public ::testing::Test {
 protected:
  AtomicFileWrite() {
    // A number from std::random_device makes it unlikely that concurrent test runs share a folder.
    folder = std::filesystem::temp_directory_path() / ("oxtrekka_atomic_" + std::to_string(std::random_device()()));
    std::filesystem::create_directories(folder);
  }
  ~AtomicFileWrite() override { std::filesystem::remove_all(folder); }

  // Reads in binary mode so that embedded NUL bytes come back intact.
  static std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  std::size_t EntriesInFolder() const {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
  }

  std::filesystem::path folder;
};

TEST_F(AtomicFileWrite, CreatesThenReplacesTheWholeFile) {
  const std::filesystem::path file = folder / "settings.ini";
  ASSERT_TRUE(ReplaceFileAtomically(file, "a much longer first version\n"));
  EXPECT_EQ(Read(file), "a much longer first version\n");
  // The second write is shorter and holds a NUL, passed with an explicit length of 12; the read
  // must show no tail of the longer first version.
  ASSERT_TRUE(ReplaceFileAtomically(file, std::string("short\0binary", 12)));
  EXPECT_EQ(Read(file), std::string("short\0binary", 12));
  EXPECT_EQ(EntriesInFolder(), 1u);  // no temporary file left behind
}

TEST_F(AtomicFileWrite, FailsWithoutSideEffectsWhenTheTargetCannotBeReplaced) {
  EXPECT_FALSE(ReplaceFileAtomically(folder / "missing" / "settings.ini", "x"));
  const std::filesystem::path occupied = folder / "a-folder";
  std::filesystem::create_directories(occupied / "inside");
  EXPECT_FALSE(ReplaceFileAtomically(occupied, "x"));  // a non-empty folder is not overwritten
  EXPECT_TRUE(std::filesystem::is_directory(occupied / "inside"));
  EXPECT_EQ(EntriesInFolder(), 1u);
  // An empty path must also fail rather than write anywhere.
  EXPECT_FALSE(ReplaceFileAtomically("", "x"));
}

TEST_F(AtomicFileWrite, ReportsWhichStepFailed) {
  EXPECT_EQ(ReplaceFile(folder / "missing" / "file", "x"), FileReplaceResult::CannotCreate);
  EXPECT_EQ(ReplaceFile("", "x"), FileReplaceResult::CannotCreate);
  std::filesystem::create_directories(folder / "a-folder" / "inside");
  EXPECT_EQ(ReplaceFile(folder / "a-folder", "x"), FileReplaceResult::WriteFailed);  // the rename
  EXPECT_EQ(ReplaceFile(folder / "file", "x"), FileReplaceResult::Replaced);
}

// The id of a process that has ended.
pid_t EndedProcess() {
  // The child exits at once and the parent reaps it, so the returned id names a process that has
  // already finished.
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  int status = 0;
  ::waitpid(child, &status, 0);
  return child;
}

std::set<std::string> Names(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

// Only names made of the target name, .tmp, an ended process id, a dash and a digit counter count
// as stale. A running id, a missing dash, an empty or non-digit counter, an extra dash, another
// file name or a prefix before the name all keep the entry. Every entry is also copied into a
// subfolder.
TEST_F(AtomicFileWrite, RemovesOnlyTheTemporariesOfEndedProcessesOfThatFile) {
  const std::string ended = std::to_string(EndedProcess());
  const std::string running = std::to_string(::getpid());
  const std::filesystem::path other = folder / "sub";
  std::filesystem::create_directories(other);
  const struct {
    std::string name;
    bool stale;
  } entries[] = {
      {"settings.ini.tmp" + ended + "-0", true},
      {"settings.ini.tmp" + ended + "-17", true},
      {"settings.ini.tmp" + running + "-3", false},  // a write in flight
      {"settings.ini.tmp1", false},
      {"settings.ini.tmp" + ended + "-", false},
      {"settings.ini.tmp" + ended + "-1x", false},
      {"settings.ini.tmp-" + ended + "-1", false},
      {"settings.ini.bak", false},
      {"other.ini.tmp" + ended + "-0", false},
      {"xsettings.ini.tmp" + ended + "-0", false},
  };
  for (const auto& entry : entries) {
    std::ofstream(folder / entry.name) << "left behind";
    std::ofstream(other / entry.name) << "left behind";
  }
  // A folder with a stale-looking name must survive, because only files are cleared.
  std::filesystem::create_directory(folder / ("settings.ini.tmp" + ended + "-5"));  // not a file

  ASSERT_TRUE(ReplaceFileAtomically(folder / "settings.ini", "new"));

  std::set<std::string> expected = {"settings.ini", "sub", "settings.ini.tmp" + ended + "-5"};
  for (const auto& entry : entries) {
    if (!entry.stale) expected.insert(entry.name);
  }
  EXPECT_EQ(Names(folder), expected);
  EXPECT_EQ(Names(other).size(), std::size(entries));  // another folder is not looked at
  EXPECT_EQ(Read(folder / "settings.ini"), "new");
}

}  // namespace
}  // namespace Kit
