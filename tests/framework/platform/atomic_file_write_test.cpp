#include "framework/platform/atomic_file_write.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

namespace Kit {
namespace {

class AtomicFileWrite : public ::testing::Test {
 protected:
  AtomicFileWrite() {
    folder = std::filesystem::temp_directory_path() / ("oxtrekka_atomic_" + std::to_string(std::random_device()()));
    std::filesystem::create_directories(folder);
  }
  ~AtomicFileWrite() override { std::filesystem::remove_all(folder); }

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
  EXPECT_FALSE(ReplaceFileAtomically("", "x"));
}

}  // namespace
}  // namespace Kit
