/*
 * Tests PakInterface, which serves files from registered packages ahead of the disk. AddPackage
 * reads a package file, and AddPackageData registers bytes already in memory. FOpen returns a
 * PakFilePtr whose Read, GetC, GetS, Seek, Tell and UnGetC work on an entry's unscrambled
 * contents. FindFirstFile, FindNextFile and FindClose walk packed matches and then disk matches.
 * The last test covers the published interface that the free functions PakOpen, PakReadFile and
 * PakFindFirst route through.
 */
#include "framework/files/package_interface.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "framework/files/package_format.h"
#include "framework/files/scratch_folder.h"
#include "tests/support/finishes_within.h"

namespace Kit {
namespace {

using testing_support::Bytes;
using testing_support::FinishesWithin;
using testing_support::kHangDeadline;
using testing_support::ReadFileBytes;
using testing_support::ScratchFolder;
using testing_support::WriteFileBytes;

// Encodes the files into package bytes. If encoding is refused, it records a test failure and
// returns an empty vector instead.
std::vector<std::uint8_t> package(const std::vector<PakSourceFile>& files) {
  const auto bytes = EncodePak(files);
  EXPECT_TRUE(bytes);
  return bytes.value_or(std::vector<std::uint8_t>{});
}

// Reads in chunks of seven one-byte elements, so longer contents take several Read calls. The loop
// ends on the first call that returns zero.
std::string readAll(PakFile& file) {
  std::string text;
  char buffer[7];
  std::size_t got = 0;
  while ((got = file.Read(buffer, 1, sizeof buffer)) > 0) text.append(buffer, got);
  return text;
}

class PackageInterfaceTest : public ::testing::Test {
 protected:
  // Declared before pak, so the scratch folder is current while the interface is built, and it is
  // removed only after the interface is destroyed.
  ScratchFolder folder;
  PakInterface pak;
};

TEST_F(PackageInterfaceTest, ServesPackedFilesUnscrambled) {
  WriteFileBytes("main.pak", package({{.name = "properties\\resources.xml", .contents = Bytes("<xml/>"), .fileTime = 5},
                                      {.name = "images\\logo.png", .contents = Bytes("PNGDATA"), .fileTime = 6}}));
  ASSERT_TRUE(pak.AddPackage("main.pak"));
  // Lookups normalise names, so the forward-slash name finds the entry stored with a backslash.
  EXPECT_TRUE(pak.HasPackedFile("properties/resources.xml"));
  PakFilePtr file = pak.FOpen("properties\\resources.xml", "rb");
  ASSERT_TRUE(file);
  EXPECT_TRUE(file->IsPacked());
  EXPECT_EQ(readAll(*file), "<xml/>");
  file = pak.FOpen("images/logo.png", "r");
  ASSERT_TRUE(file);
  EXPECT_EQ(readAll(*file), "PNGDATA");
}

TEST_F(PackageInterfaceTest, ThePackageItselfReadsUnscrambledThroughTheInterface) {
  WriteFileBytes("main.pak", package({{.name = "a", .contents = Bytes("x"), .fileTime = 0}}));
  ASSERT_TRUE(pak.AddPackage("main.pak"));
  // The upper-case name still opens the registered package. The first bytes read back are the
  // plain header starting 0xC0 and ending 0xBA, not the XORed bytes written to disk.
  PakFilePtr file = pak.FOpen("MAIN.PAK", "rb");
  ASSERT_TRUE(file);
  std::uint8_t magic[4] = {};
  ASSERT_EQ(file->Read(magic, 4, 1), 1u);
  EXPECT_EQ(magic[0], 0xC0);
  EXPECT_EQ(magic[3], 0xBA);
}

// A FIFO in place of the package would block a plain read for ever.
TEST_F(PackageInterfaceTest, AFifoInPlaceOfThePackageIsRefusedWithoutWaiting) {
  // The FIFO takes the package's name, so AddPackage meets it where it expects a file.
  const std::filesystem::path fifo = folder.path() / "main.pak";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // FinishesWithin gives no value if the call is still running at kHangDeadline. The lambda copies
  // the path and builds its own interface, so it depends on nothing in the fixture.
  const auto added = FinishesWithin<bool>(kHangDeadline, [fifo] {
    PakInterface own;
    return own.AddPackage(fifo.string());
  });
  ASSERT_TRUE(added.has_value()) << "registering the package blocked";
  EXPECT_FALSE(*added);
}

TEST_F(PackageInterfaceTest, MissingOrMalformedPackageRegistersNothing) {
  EXPECT_FALSE(pak.AddPackage("missing.pak"));
  std::vector<std::uint8_t> bad = package({{.name = "a", .contents = Bytes("x"), .fileTime = 0}});
  // Flipping one bit of the first byte spoils the magic, so the whole package is rejected.
  bad[0] ^= 0x01;  // magic
  WriteFileBytes("bad.pak", bad);
  EXPECT_FALSE(pak.AddPackage("bad.pak"));
  EXPECT_FALSE(pak.HasPackedFile("a"));
  EXPECT_FALSE(pak.HasPackedFile("bad.pak"));
  // The damaged file itself is still an ordinary file.
  PakFilePtr file = pak.FOpen("bad.pak", "rb");
  ASSERT_TRUE(file);
  EXPECT_FALSE(file->IsPacked());
}

TEST_F(PackageInterfaceTest, EmptyEntryIsAnEmptyFile) {
  // AddPackageData registers in-memory bytes under the given name, with no file on disk.
  ASSERT_TRUE(pak.AddPackageData("main.pak", package({{.name = "empty.txt", .contents = {}, .fileTime = 0}})));
  PakFilePtr file = pak.FOpen("empty.txt", "rb");
  ASSERT_TRUE(file);
  // With zero bytes the file is at its end from the start. GetC gives -1, GetS gives nullptr, and
  // Read gives zero elements.
  EXPECT_TRUE(file->Eof());
  EXPECT_EQ(file->GetC(), -1);
  char line[8];
  EXPECT_EQ(file->GetS(line, sizeof line), nullptr);
  std::uint8_t byte = 0;
  EXPECT_EQ(file->Read(&byte, 1, 1), 0u);
}

TEST_F(PackageInterfaceTest, WriteModesGoToDiskAndOtherNamesFallBack) {
  ASSERT_TRUE(
      pak.AddPackageData("main.pak", package({{.name = "save.txt", .contents = Bytes("packed"), .fileTime = 0}})));
  {
    // out lives in its own block so it is closed before the file is read back from disk.
    PakFilePtr out = pak.FOpen("save.txt", "w");
    ASSERT_TRUE(out);
    // A write mode never uses the package, even though save.txt is packed.
    EXPECT_FALSE(out->IsPacked());
    ASSERT_EQ(out->Write("disk", 1, 4), 4u);
  }
  EXPECT_EQ(ReadFileBytes("save.txt"), Bytes("disk"));
  // Reading still prefers the package; "r+" is not a package read mode.
  EXPECT_EQ(readAll(*pak.FOpen("save.txt", "RB")), "packed");
  EXPECT_EQ(readAll(*pak.FOpen("save.txt", "rt")), "packed");
  EXPECT_EQ(readAll(*pak.FOpen("save.txt", "r+")), "disk");
  WriteFileBytes("sub/only_on_disk.txt", Bytes("plain"));
  // A name missing from every package falls back to the disk, with backslashes turned into the
  // disk separator.
  EXPECT_EQ(readAll(*pak.FOpen("sub\\only_on_disk.txt", "r")), "plain");
  EXPECT_FALSE(pak.FOpen("nowhere.txt", "rb"));
  EXPECT_FALSE(pak.FOpen("sub", "rb"));  // a folder is not a file
  EXPECT_FALSE(pak.FOpen("save.txt", "q"));
}

TEST_F(PackageInterfaceTest, CharactersSkipCarriageReturnsButBlockReadsDoNot) {
  ASSERT_TRUE(pak.AddPackageData("main.pak", package({{.name = "crlf", .contents = Bytes("\r\n"), .fileTime = 0}})));
  PakFilePtr file = pak.FOpen("crlf", "rb");
  // GetC drops the '\r' of "\r\n", so the two bytes give one '\n' and then -1. After the seek,
  // Read copies both raw bytes.
  EXPECT_EQ(file->GetC(), '\n');
  EXPECT_EQ(file->GetC(), -1);
  file->Seek(0, SeekOrigin::Start);
  char both[2] = {};
  ASSERT_EQ(file->Read(both, 1, 2), 2u);
  EXPECT_EQ(both[0], '\r');
  EXPECT_EQ(both[1], '\n');
}

TEST_F(PackageInterfaceTest, LinesHonourCapacityAndSkipCarriageReturns) {
  ASSERT_TRUE(pak.AddPackageData(
      "main.pak", package({{.name = "lines", .contents = Bytes("one\r\ntwo\nlonger line\nend"), .fileTime = 0}})));
  PakFilePtr file = pak.FOpen("lines", "r");
  char line[8];
  // Trace: "one\r\n" gives "one\n". "longer line\n" needs more than seven characters, so it
  // arrives in two calls, "longer " and "line\n". The last line has no newline. After it, and for
  // capacity zero, GetS returns nullptr.
  ASSERT_NE(file->GetS(line, sizeof line), nullptr);
  EXPECT_STREQ(line, "one\n");
  ASSERT_NE(file->GetS(line, sizeof line), nullptr);
  EXPECT_STREQ(line, "two\n");
  ASSERT_NE(file->GetS(line, sizeof line), nullptr);
  EXPECT_STREQ(line, "longer ");  // capacity 8: seven characters and the zero
  ASSERT_NE(file->GetS(line, sizeof line), nullptr);
  EXPECT_STREQ(line, "line\n");
  ASSERT_NE(file->GetS(line, sizeof line), nullptr);
  EXPECT_STREQ(line, "end");
  EXPECT_EQ(file->GetS(line, sizeof line), nullptr);
  EXPECT_EQ(file->GetS(line, 0), nullptr);
}

TEST_F(PackageInterfaceTest, SeeksClampAndTellReportsThePosition) {
  ASSERT_TRUE(
      pak.AddPackageData("main.pak", package({{.name = "ten", .contents = Bytes("0123456789"), .fileTime = 0}})));
  PakFilePtr file = pak.FOpen("ten", "rb");
  struct Step {
    std::int64_t offset;
    SeekOrigin origin;
    std::int64_t position;
  };
  // Trace on ten bytes: End+10 clamps to 10. Start 3 gives 3. Current 3+4 gives 7. End 10-2 gives
  // 8. Current 8-50 clamps to 0. Current 0+INT64_MAX clamps to 10 without overflowing. End plus
  // INT64_MIN clamps to 0. Seek returns 0 every time.
  const Step steps[] = {
      {.offset = 10, .origin = SeekOrigin::End, .position = 10},
      {.offset = 3, .origin = SeekOrigin::Start, .position = 3},
      {.offset = 4, .origin = SeekOrigin::Current, .position = 7},
      {.offset = -2, .origin = SeekOrigin::End, .position = 8},
      {.offset = -50, .origin = SeekOrigin::Current, .position = 0},
      {.offset = INT64_MAX, .origin = SeekOrigin::Current, .position = 10},
      {.offset = INT64_MIN, .origin = SeekOrigin::End, .position = 0},
  };
  for (const Step& step : steps) {
    EXPECT_EQ(file->Seek(step.offset, step.origin), 0);
    EXPECT_EQ(file->Tell(), step.position) << step.offset;
  }
  file->Seek(20, SeekOrigin::End);
  EXPECT_TRUE(file->Eof());
  EXPECT_EQ(file->GetC(), -1);
}

TEST_F(PackageInterfaceTest, ReadCountsWholeElementsAndPushBackReusesTheStoredByte) {
  ASSERT_TRUE(
      pak.AddPackageData("main.pak", package({{.name = "ten", .contents = Bytes("0123456789"), .fileTime = 0}})));
  PakFilePtr file = pak.FOpen("ten", "rb");
  char buffer[12] = {};
  EXPECT_EQ(file->Read(buffer, 4, 3), 2u);  // ten bytes copied, two whole elements
  EXPECT_EQ(file->Tell(), 10);
  EXPECT_EQ(std::string(buffer, 10), "0123456789");
  // UnGetC returns the character passed but only steps the position back one byte. The next GetC
  // reads the byte stored there, not the pushed one.
  EXPECT_EQ(file->UnGetC('x'), 'x');
  EXPECT_EQ(file->GetC(), '9');  // the stored byte, not the pushed one
  file->Seek(0, SeekOrigin::Start);
  // At position 0 there is no byte to step back to, so the position stays at 0.
  file->UnGetC('x');
  EXPECT_EQ(file->Tell(), 0);
}

TEST_F(PackageInterfaceTest, PackageAddedLastWins) {
  ASSERT_TRUE(
      pak.AddPackageData("first.pak", package({{.name = "same.txt", .contents = Bytes("first"), .fileTime = 0},
                                               {.name = "only_first", .contents = Bytes("1"), .fileTime = 0}})));
  // Keys ignore case, so "SAME.TXT" in the later package replaces "same.txt". Entries found only
  // in the earlier package stay reachable.
  ASSERT_TRUE(
      pak.AddPackageData("second.pak", package({{.name = "SAME.TXT", .contents = Bytes("second"), .fileTime = 0}})));
  EXPECT_EQ(readAll(*pak.FOpen("same.txt", "rb")), "second");
  EXPECT_EQ(readAll(*pak.FOpen("only_first", "rb")), "1");
}

TEST_F(PackageInterfaceTest, DetourThroughAnotherFolderFindsTheSameEntryInAnyCase) {
  ASSERT_TRUE(
      pak.AddPackageData("main.pak", package({{.name = "images\\logo.png", .contents = Bytes("L"), .fileTime = 0}})));
  // Each name normalises to the key "IMAGES\LOGO.PNG", with detours and case removed.
  for (const char* name : {"fonts/../images/logo.png", "FONTS\\..\\IMAGES\\LOGO.PNG", "Images/Logo.Png"}) {
    PakFilePtr file = pak.FOpen(name, "rb");
    ASSERT_TRUE(file) << name;
    EXPECT_TRUE(file->IsPacked()) << name;
  }
}

TEST_F(PackageInterfaceTest, FilesOutliveTheInterfaceThatOpenedThem) {
  PakFilePtr file;
  {
    PakInterface other;
    ASSERT_TRUE(other.AddPackageData("p.pak", package({{.name = "f", .contents = Bytes("kept"), .fileTime = 0}})));
    // The file is opened inside the block. Reading it after the interface is destroyed shows it
    // keeps its contents without the interface that opened it.
    file = other.FOpen("f", "rb");
  }
  EXPECT_EQ(readAll(*file), "kept");
}

// FindFirstFile fills data with the first match and returns a search handle, or null when nothing
// matches. The do-while records that first match before each FindNextFile fetches the next one.
// FindClose takes the handle back.
std::vector<PakFindData> findAll(const PakInterface& pak, const char* pattern) {
  std::vector<PakFindData> found;
  PakFindData data;
  PakSearchPtr search = pak.FindFirstFile(pattern, data);
  if (!search) return found;
  do {
    found.push_back(data);
  } while (pak.FindNextFile(*search, data));
  pak.FindClose(std::move(search));
  return found;
}

TEST_F(PackageInterfaceTest, SearchListsPackedFilesInKeyOrderThenDiskFiles) {
  ASSERT_TRUE(
      pak.AddPackageData("main.pak", package({{.name = "images\\b.png", .contents = Bytes("bb"), .fileTime = 77},
                                              {.name = "images\\A.png", .contents = Bytes("a"), .fileTime = 0},
                                              {.name = "images\\sub\\c.png", .contents = {}, .fileTime = 0},
                                              {.name = "images\\d.jpg", .contents = {}, .fileTime = 0},
                                              {.name = "fonts\\e.png", .contents = {}, .fileTime = 0}})));
  WriteFileBytes("images/z_disk.png", Bytes("zzz"));
  // The star also spans separators, so "images\sub\c.png" matches, while d.jpg and the fonts entry
  // do not. Packed matches come in key order (A, then B, then SUB), followed by the disk file.
  // fileName is the part after the last separator, in its stored case.
  const std::vector<PakFindData> found = findAll(pak, "images\\*.png");
  ASSERT_EQ(found.size(), 4u);
  EXPECT_EQ(found[0].fileName, "A.png");
  EXPECT_EQ(found[1].fileName, "b.png");
  EXPECT_EQ(found[1].size, 2u);
  // An entry's single file time fills both the creation and last-write fields.
  EXPECT_EQ(found[1].creationTime, 77u);
  EXPECT_EQ(found[1].lastWriteTime, 77u);
  EXPECT_FALSE(found[1].isDirectory);
  EXPECT_EQ(found[2].fileName, "c.png");
  EXPECT_TRUE(found[2].isDirectory);  // its key still has a separator after "IMAGES\"
  EXPECT_EQ(found[3].fileName, "z_disk.png");
  EXPECT_EQ(found[3].size, 3u);

  EXPECT_EQ(findAll(pak, "images/*").size(), 5u);  // four packed files and the disk file
  EXPECT_EQ(findAll(pak, "images/*.*").size(), 5u);
  EXPECT_TRUE(findAll(pak, "images\\*.gif").empty());
  // Without a star no packed file matches; the disk search finds the named file.
  EXPECT_TRUE(findAll(pak, "images\\b.png").empty());
  ASSERT_EQ(findAll(pak, "images/Z_DISK.PNG").size(), 1u);  // the name part ignores case
}

TEST(PackageInterfacePublication, FirstInterfaceIsPublishedAndRoutesOpens) {
  ScratchFolder folder;
  EXPECT_EQ(PakInterface::Published(), nullptr);
  WriteFileBytes("plain.txt", Bytes("disk"));
  EXPECT_EQ(readAll(*PakOpen("plain.txt", "rb")), "disk");
  {
    PakInterface first;
    PakInterface second;
    // The first interface built becomes the published one, and building a second does not replace
    // it.
    EXPECT_EQ(PakInterface::Published(), &first);
    ASSERT_TRUE(
        first.AddPackageData("main.pak", package({{.name = "plain.txt", .contents = Bytes("pak"), .fileTime = 0}})));
    EXPECT_EQ(readAll(*PakOpen("plain.txt", "rb")), "pak");
    EXPECT_EQ(PakReadFile("PLAIN.TXT"), Bytes("pak"));
    PakFindData data;
    EXPECT_TRUE(PakFindFirst("*.txt", data));
    EXPECT_EQ(data.fileName, "plain.txt");
  }
  // Once both interfaces are destroyed, publication is cleared and the free functions fall back to
  // disk. A missing file there gives no value.
  EXPECT_EQ(PakInterface::Published(), nullptr);
  EXPECT_EQ(PakReadFile("plain.txt"), Bytes("disk"));
  EXPECT_FALSE(PakReadFile("missing.txt"));
}

}  // namespace
}  // namespace Kit
