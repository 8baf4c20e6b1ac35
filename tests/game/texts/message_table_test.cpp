/*
 * Tests the message table's built-in defaults and its game.dat file. The file is a run of entries,
 * each a four-byte little-endian length followed by the text with every byte XORed with
 * kMessageScrambleKey. The helpers here build that layout on their own, so file contents can be
 * compared byte for byte. LoadFromDirectory returns 0 when it takes a complete file, 2 when it
 * replaces a damaged file with the defaults, and 1 in the other cases shown, where the defaults
 * are used. Each MessageFileTest works in its own temporary directory, removed afterwards.
 */
#include "game/texts/message_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <utility>

#include "tests/support/finishes_within.h"

namespace Kit {
namespace {

namespace fs = std::filesystem;
using testing_support::FinishesWithin;
using testing_support::kHangDeadline;

// Reads the whole file. A missing file gives an empty string.
std::string readBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void writeBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Writes the low byte first. A negative length goes in as two's complement, so -5 becomes FB FF FF
// FF.
std::string lengthField(std::int32_t length) {
  const auto raw = static_cast<std::uint32_t>(length);
  return {static_cast<char>(raw), static_cast<char>(raw >> 8), static_cast<char>(raw >> 16),
          static_cast<char>(raw >> 24)};
}

// XORs every byte with the key, so applying it twice gives back the text.
std::string scrambled(const std::string& text) {
  std::string out = text;
  for (char& c : out) c = static_cast<char>(c ^ kMessageScrambleKey);
  return out;
}

// The file a correct writer produces for the default table, built here from
// the format's definition rather than by the code under test.
std::string expectedDefaultFile() {
  std::string bytes;
  for (std::string_view text : kDefaultMessages) {
    bytes += lengthField(static_cast<std::int32_t>(text.size()));
    bytes += scrambled(std::string(text));
  }
  return bytes;
}

class MessageFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The random seed and the test name keep runs and tests apart, and remove_all clears anything
    // a failed run left behind.
    dir = fs::temp_directory_path() /
          ("oxtrekka_messages_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    file = dir / "game.dat";
  }
  void TearDown() override {
    // Gives back owner permissions that the read-only test took away, so that remove_all can
    // delete the directory.
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(dir);
  }

  void expectDefaults(const MessageTable& table) {
    for (int n = 0; n < static_cast<int>(kMessageCount); ++n) {
      ASSERT_EQ(table.text(n), kDefaultMessages[static_cast<std::size_t>(n)]) << "entry " << n;
    }
  }

  fs::path dir, file;
};

TEST(MessageDefaults, TableShape) {
  // There are 402 entries, indices 0 to 401, so 402 is the first index out of range.
  EXPECT_EQ(kMessageCount, 402u);
  EXPECT_TRUE(kDefaultMessages[0].empty());
  EXPECT_TRUE(kDefaultMessages[36].empty());
  EXPECT_TRUE(kDefaultMessages[116].empty());
  EXPECT_EQ(kDefaultMessages[1], "Exit");
  EXPECT_EQ(kDefaultMessages[30], "Please choose a skill level to the left.  ");
  EXPECT_EQ(kDefaultMessages[109], "You're accosted by theives and in the process lose - \n");
  EXPECT_EQ(kDefaultMessages[283], "Click \"OK\" or any key to continue.");
  EXPECT_EQ(kDefaultMessages[401].substr(0, 18), "When you leave the");
  EXPECT_TRUE(kDefaultMessages[27].starts_with("About - Page 1\n\n"));
  EXPECT_TRUE(kDefaultMessages[28].starts_with("About - Page 2\n\n"));
  EXPECT_TRUE(kDefaultMessages[28].ends_with("Version 0.8.3\n"));
  EXPECT_TRUE(kDefaultMessages[29].starts_with("About - Page 3\n\n"));
  std::size_t longest = 0;
  for (std::string_view text : kDefaultMessages) longest = std::max(longest, text.size());
  // Every default fits within kMessageMaxLength. The file tests show that 1023 bytes is read and a
  // 1024-byte length is rejected.
  EXPECT_LE(longest, static_cast<std::size_t>(kMessageMaxLength));
  // A nonzero key makes the scrambled bytes differ from the plain text.
  EXPECT_NE(kMessageScrambleKey, 0);
}

TEST_F(MessageFileTest, MissingFileGivesDefaultsAndWritesAReadableFile) {
  MessageTable table;
  // With no file, the load returns 1, fills the defaults and writes the default file.
  EXPECT_EQ(table.LoadFromDirectory(dir), 1);
  expectDefaults(table);
  EXPECT_EQ(readBytes(file), expectedDefaultFile());

  MessageTable second;
  // The second load reads that file and returns 0.
  EXPECT_EQ(second.LoadFromDirectory(dir), 0);
  expectDefaults(second);
  EXPECT_EQ(readBytes(file), expectedDefaultFile());  // a good file is not rewritten
}

TEST_F(MessageFileTest, ReadBackIsByteForByte) {
  MessageTable table;
  // ResetMessagesToDefaults returns 0 after writing. Reading that file and writing it to another
  // name must give the same bytes.
  ASSERT_EQ(table.ResetMessagesToDefaults(file), 0);
  MessageTable copy;
  ASSERT_EQ(copy.ReadMessageOverrides(file), 0);
  ASSERT_EQ(copy.WriteMessageOverrides(dir / "again.dat"), 0);
  EXPECT_EQ(readBytes(dir / "again.dat"), readBytes(file));
}

TEST_F(MessageFileTest, DamagedFilesGiveDefaultsAndARewrittenFile) {
  const std::string good = expectedDefaultFile();
  const std::size_t secondEntry = 4;  // entry 0 is empty: just its length
  struct Case {
    const char* name;
    std::string bytes;
  };
  // Entry 1 declares 1024 bytes and has all of them, so only the size of its length makes the file
  // bad.
  std::string oversized = lengthField(0) + lengthField(1024) + std::string(1024, 'x') + good.substr(8);
  // Offset 10 is two bytes into entry 1's text. Offset 12 comes right after it: 4 length bytes for
  // entry 0, 4 for entry 1, and the 4 bytes of "Exit".
  const Case cases[] = {
      {"cut inside a text", good.substr(0, secondEntry + 4 + 2)},
      {"cut between entries", good.substr(0, secondEntry + 4 + 4)},
      {"cut inside a length", good.substr(0, good.size() - 40)},
      {"empty", ""},
      {"length above 1023", oversized},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writeBytes(file, c.bytes);
    MessageTable table;
    // Every damaged file gives 2, the defaults, and a file rewritten to the good default bytes.
    EXPECT_EQ(table.LoadFromDirectory(dir), 2);
    expectDefaults(table);
    EXPECT_EQ(readBytes(file), good);
  }
}

// Things other than a file under the name game.dat: the game starts at once
// with the defaults and leaves them where they are.
TEST_F(MessageFileTest, SomethingElseThanAFileGivesDefaultsWithoutWaitingAndStays) {
  const struct {
    const char* name;
    std::function<void(const fs::path&)> make;
    fs::file_type type;
  } cases[] = {
      {"a FIFO", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }, fs::file_type::fifo},
      {"a folder", [](const fs::path& f) { fs::create_directories(f / "inside"); }, fs::file_type::directory},
      {"an empty folder", [](const fs::path& f) { fs::create_directory(f); }, fs::file_type::directory},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(file);
    c.make(file);
    // FinishesWithin gives an empty optional if the load does not finish by the deadline. Opening
    // a FIFO for reading with no writer blocks, which the test guards against.
    const auto loaded = FinishesWithin<std::pair<int, MessageTable>>(kHangDeadline, [folder = dir] {
      MessageTable table;
      const int result = table.LoadFromDirectory(folder);
      return std::pair{result, table};
    });
    ASSERT_TRUE(loaded.has_value()) << "reading game.dat blocked";
    EXPECT_EQ(loaded->first, 1);
    expectDefaults(loaded->second);
    // symlink_status looks at the name itself, showing that the FIFO or folder is left in place
    // and not replaced.
    EXPECT_EQ(fs::symlink_status(file).type(), c.type);
  }
}

// The file is replaced whole, never rewritten in place: a kill in the middle
// of writing leaves the old file, and a name linked to the old file keeps
// its bytes.
TEST_F(MessageFileTest, RewritingReplacesTheFileWhole) {
  writeBytes(file, "short");
  // A hard link shares the file's data, so an in-place rewrite would change translator.dat too.
  fs::create_hard_link(file, dir / "translator.dat");
  MessageTable table;
  EXPECT_EQ(table.LoadFromDirectory(dir), 2);
  EXPECT_EQ(readBytes(file), expectedDefaultFile());
  EXPECT_EQ(readBytes(dir / "translator.dat"), "short");
  // A link count of 1 means game.dat is a new file, no longer linked to translator.dat.
  EXPECT_EQ(fs::hard_link_count(file), 1u);
}

// Temporary files a killed rewrite left behind are removed by the next one.
TEST_F(MessageFileTest, TemporaryFilesOfKilledRewritesAreRemoved) {
  // Forks a child that exits at once and reaps it, giving the pid of a process that has ended. The
  // stale file is named as a temporary of a rewrite by that pid.
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  int status = 0;
  ::waitpid(child, &status, 0);
  const std::string stale = "game.dat.tmp" + std::to_string(child) + "-0";
  writeBytes(dir / stale, "half a file");
  // A .tmp file that does not follow that name is kept.
  writeBytes(dir / "notes.tmp", "kept");
  MessageTable table;
  ASSERT_EQ(table.ResetMessagesToDefaults(file), 0);
  EXPECT_FALSE(fs::exists(dir / stale));
  EXPECT_TRUE(fs::exists(dir / "notes.tmp"));
}

TEST_F(MessageFileTest, ACompleteFileIsTakenAsItIs) {
  // Entry 1 empty, entry 2 replaced, entry 3 cut short by a zero byte,
  // entry 4 exactly 1023 bytes, then trailing garbage.
  std::string bytes;
  const std::string longText(1023, 'L');
  for (int n = 0; n < static_cast<int>(kMessageCount); ++n) {
    std::string text(kDefaultMessages[static_cast<std::size_t>(n)]);
    if (n == 1) text.clear();
    if (n == 2) text = "Neues Spiel";
    // Seven bytes with a zero inside. The table keeps only the text before the zero, "Wei".
    if (n == 3) text = std::string("Wei\0ter", 7);
    if (n == 4) text = longText;
    bytes += lengthField(static_cast<std::int32_t>(text.size())) + scrambled(text);
  }
  // Bytes after the last entry are ignored, and the file still counts as complete.
  bytes += "trailing bytes";
  writeBytes(file, bytes);

  MessageTable table;
  EXPECT_EQ(table.LoadFromDirectory(dir), 0);
  EXPECT_EQ(table.text(1), "");
  EXPECT_EQ(table.text(2), "Neues Spiel");
  EXPECT_EQ(table.text(3), "Wei");
  EXPECT_EQ(table.text(4), longText);
  EXPECT_EQ(table.text(5), kDefaultMessages[5]);
  EXPECT_EQ(readBytes(file), bytes);  // never rewritten after a good read

  // A 1023-byte text survives writing and reading back.
  ASSERT_EQ(table.WriteMessageOverrides(dir / "out.dat"), 0);
  MessageTable again;
  ASSERT_EQ(again.ReadMessageOverrides(dir / "out.dat"), 0);
  EXPECT_EQ(again.text(4), longText);
}

TEST_F(MessageFileTest, NegativeLengthKeepsThePreviousText) {
  std::string bytes;
  for (int n = 0; n < static_cast<int>(kMessageCount); ++n) {
    // Entry 7 has a length of -5 and no text bytes, and every other entry has one "x". The reader
    // keeps the previous text and reads entry 8 right after that length.
    bytes += n == 7 ? lengthField(-5) : lengthField(1) + scrambled("x");
  }
  writeBytes(file, bytes);
  MessageTable table;
  table.set(7, "kept");
  EXPECT_EQ(table.ReadMessageOverrides(file), 0);
  EXPECT_EQ(table.text(7), "kept");
  EXPECT_EQ(table.text(8), "x");
}

TEST_F(MessageFileTest, ReadOnlyFileFallsBackAndTheRewriteFailsQuietly) {
  // Root ignores permission bits, so the test cannot fail the write as root.
  if (::geteuid() == 0) GTEST_SKIP() << "root can write any file";
  writeBytes(file, expectedDefaultFile());
  fs::permissions(file, fs::perms::owner_read);
  // Without write permission on the directory, no new file can be made there.
  fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
  MessageTable table;
  EXPECT_EQ(table.LoadFromDirectory(dir), 1);
  expectDefaults(table);
  // A failed write returns 1.
  EXPECT_EQ(table.WriteMessageOverrides(file), 1);
}

TEST_F(MessageFileTest, UnwritableLocationReportsFailure) {
  MessageTable table;
  // The parent folder is missing, so the write fails with 1 and the table still holds the
  // defaults.
  EXPECT_EQ(table.ResetMessagesToDefaults(dir / "no such folder" / "game.dat"), 1);
  expectDefaults(table);
}

TEST(MessageTableLookup, OutOfRangeIsEmpty) {
  MessageTable table;
  // Indices below 0 or past the last entry give an empty text.
  EXPECT_EQ(table.text(-1), "");
  EXPECT_EQ(table.text(402), "");
}

}  // namespace
}  // namespace Kit
