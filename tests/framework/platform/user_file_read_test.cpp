// Reading user files: what each kind of thing under a file's name gives, and
// that nothing blocks.
#include "framework/platform/user_file_read.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <random>
#include <string>

#include "tests/support/finishes_within.h"

namespace Kit {
namespace {

namespace fs = std::filesystem;
using testing_support::FinishesWithin;
using testing_support::kHangDeadline;

// Each test gets its own folder under the temp directory, named with a random number, and removes
// it afterwards, ignoring errors.
class UserFileRead : public ::testing::Test {
 protected:
  UserFileRead() {
    folder = fs::temp_directory_path() / ("oxtrekka_user_file_" + std::to_string(std::random_device()()));
    fs::create_directories(folder);
  }
  ~UserFileRead() override {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }
  void Write(const fs::path& path, const std::string& bytes) const {
    // The temporary stream is flushed and closed at the end of the statement, so the file is
    // complete before the next line reads it.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  }
  fs::path folder;
};

std::string Text(const UserFileContents& contents) { return {contents.bytes.begin(), contents.bytes.end()}; }

TEST_F(UserFileRead, EachKindOfThingUnderTheName) {
  // Root ignores permission bits, so cases that rely on a refused permission are skipped when the
  // effective user id is 0.
  const bool root = ::geteuid() == 0;
  const fs::path file = folder / "file";
  // Makes a FIFO at the shared path. Opening a FIFO for reading can wait for a writer
  // indefinitely, which is why every read here runs under a deadline.
  const auto fifo = [file] {
    EXPECT_EQ(::mkfifo(file.c_str(), 0600), 0);
    return file;
  };
  // Each case makes something and names the path to read.
  const struct {
    const char* name;
    std::function<fs::path()> make;
    UserFileAccess access;
    UserFileStatus status;
    bool needsNonRoot;
  } cases[] = {
      {"nothing", [file] { return file; }, UserFileAccess::ReadOnly, UserFileStatus::Missing, false},
      {"a missing folder on the way", [this] { return folder / "gone" / "file"; }, UserFileAccess::ReadOnly,
       UserFileStatus::Missing, false},
      {"a FIFO", fifo, UserFileAccess::ReadOnly, UserFileStatus::Unreadable, false},
      {"a FIFO opened for updating", fifo, UserFileAccess::ReadWrite, UserFileStatus::Unreadable, false},
      {"a folder",
       [file] {
         fs::create_directory(file);
         return file;
       },
       UserFileAccess::ReadOnly, UserFileStatus::Unreadable, false},
      {"a device",
       [file] {
         // The link makes the name resolve to a character device, whose reads never reach end of
         // file.
         fs::create_symlink("/dev/zero", file);
         return file;
       },
       UserFileAccess::ReadOnly, UserFileStatus::Unreadable, false},
      {"no read permission",
       [this, file] {
         Write(file, "secret");
         fs::permissions(file, fs::perms::none);
         return file;
       },
       UserFileAccess::ReadOnly, UserFileStatus::Unreadable, true},
      {"read-only, opened for updating",
       [this, file] {
         Write(file, "text");
         fs::permissions(file, fs::perms::owner_read);
         return file;
       },
       UserFileAccess::ReadWrite, UserFileStatus::Unreadable, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.needsNonRoot && root) continue;  // root reads and writes any file
    // All cases share one path, so whatever the previous case left there is removed first.
    fs::remove_all(file);
    const fs::path path = c.make();
    const UserFileAccess access = c.access;
    // FinishesWithin gives an empty optional if the read has not returned by kHangDeadline. The
    // path and access mode are handed to the worker as copies.
    const auto read = FinishesWithin<UserFileContents>(kHangDeadline, [path, access] {
      return ReadUserFile(path, 100, access);
    });
    ASSERT_TRUE(read.has_value()) << "the read blocked";
    EXPECT_EQ(read->status, c.status);
    // Every failing case yields no bytes, whatever its status.
    EXPECT_TRUE(read->bytes.empty());
  }
}

TEST_F(UserFileRead, ARegularFileIsReadUpToTheLimit) {
  const fs::path file = folder / "file";
  Write(file, "0123456789");
  // The limit caps how many bytes come back: a limit of 4 gives the first four bytes. ReadWrite on
  // a writable file reads the same bytes as ReadOnly. A limit of 0 still reports Read.
  const UserFileContents whole = ReadUserFile(file, 100);
  EXPECT_EQ(whole.status, UserFileStatus::Read);
  EXPECT_EQ(Text(whole), "0123456789");
  EXPECT_EQ(Text(ReadUserFile(file, 4)), "0123");
  EXPECT_EQ(Text(ReadUserFile(file, 10, UserFileAccess::ReadWrite)), "0123456789");
  EXPECT_EQ(ReadUserFile(file, 0).status, UserFileStatus::Read);

  const fs::path link = folder / "link";
  fs::create_symlink(file, link);  // a link to a file is the file
  EXPECT_EQ(Text(ReadUserFile(link, 100)), "0123456789");

  const std::string large(300 * 1024, 'x');  // beyond the first read's guess
  Write(file, large);
  // With a limit one past the size, the read keeps going past its first buffer and stops at end of
  // file, returning exactly 307200 bytes. A limit of 1000 then cuts the same file to 1000 bytes.
  EXPECT_EQ(ReadUserFile(file, large.size() + 1).bytes.size(), large.size());
  EXPECT_EQ(ReadUserFile(file, 1000).bytes.size(), 1000u);
}

}  // namespace
}  // namespace Kit
