/*
 * Tests turning a folder into a package and back. CollectPakFolder gathers files under relative,
 * backslash-separated names, and WritePakFile or EncodePak writes them as package bytes.
 * PakInterface then serves the entries, and ReadPakFile with ExtractPak restores them to disk.
 * Each test runs inside a ScratchFolder, so every relative path lands in a fresh temporary folder.
 */
#include "framework/files/package_builder.h"

#include <gtest/gtest.h>

#include "framework/files/package_interface.h"
#include "framework/files/scratch_folder.h"

namespace Kit {
namespace {

using testing_support::Bytes;
using testing_support::ReadFileBytes;
using testing_support::ScratchFolder;
using testing_support::WriteFileBytes;

TEST(PackageBuilder, FolderRoundTripsThroughAPackage) {
  ScratchFolder folder;
  WriteFileBytes("data/properties/resources.xml", Bytes("<ResourceManifest/>"));
  WriteFileBytes("data/images/logo.png", Bytes("png"));
  WriteFileBytes("data/empty.txt", {});
  std::string error;
  // The second argument lists files to leave out. It is empty here, so all three files come back
  // sorted by name, and the empty file is included.
  const auto files = CollectPakFolder("data", {}, error);
  ASSERT_TRUE(files) << error;
  ASSERT_EQ(files->size(), 3u);
  EXPECT_EQ((*files)[0].name, "empty.txt");
  EXPECT_EQ((*files)[1].name, "images\\logo.png");
  EXPECT_EQ((*files)[2].name, "properties\\resources.xml");
  ASSERT_TRUE(WritePakFile("main.pak", *files));

  PakInterface pak;
  ASSERT_TRUE(pak.AddPackage("main.pak"));
  // The source folder is deleted before the read, so the contents can only come from the
  // registered package. The forward-slash name still finds the entry stored with backslashes.
  std::filesystem::remove_all("data");
  EXPECT_EQ(PakReadFile("properties/resources.xml"), Bytes("<ResourceManifest/>"));

  const auto contents = ReadPakFile("main.pak");
  ASSERT_TRUE(contents);
  ASSERT_TRUE(ExtractPak(*contents, "out", error)) << error;
  EXPECT_EQ(ReadFileBytes("out/images/logo.png"), Bytes("png"));
  EXPECT_TRUE(std::filesystem::exists("out/empty.txt"));
  // Both times are cut to whole seconds before comparing, so a sub-second difference in the
  // restored write time does not fail the test.
  EXPECT_EQ(ToPakFileTime(std::filesystem::last_write_time("out/images/logo.png")) / 10'000'000,
            (*files)[1].fileTime / 10'000'000);
}

TEST(PackageBuilder, SkipsThePackageBeingWrittenIntoTheFolder) {
  ScratchFolder folder;
  WriteFileBytes("a.txt", Bytes("a"));
  WriteFileBytes("main.pak", Bytes("old"));
  std::string error;
  const auto files = CollectPakFolder(".", {"main.pak"}, error);
  ASSERT_TRUE(files) << error;
  ASSERT_EQ(files->size(), 1u);
  EXPECT_EQ((*files)[0].name, "a.txt");
}

TEST(PackageBuilder, ExtractionNeverLeavesTheTargetFolder) {
  // Each of these gives no path: a name climbing out with "..", a name rooted at either separator,
  // an empty name, or a bare separator.
  for (const char* name : {"..\\evil.txt", "a\\..\\..\\evil.txt", "\\abs.txt", "/abs.txt", "", "\\"}) {
    EXPECT_FALSE(PakExtractPath("out", name)) << name;
  }
  EXPECT_EQ(PakExtractPath("out", "images\\.\\logo.png"), std::filesystem::path("out/images/logo.png"));

  ScratchFolder folder;
  // Encoding accepts the escaping name, so the refusal has to come from extraction itself.
  const auto bytes = EncodePak({{.name = "..\\evil.txt", .contents = Bytes("x"), .fileTime = 0}});
  ASSERT_TRUE(bytes);
  WriteFileBytes("evil.pak", *bytes);
  const auto contents = ReadPakFile("evil.pak");
  ASSERT_TRUE(contents);
  std::string error;
  EXPECT_FALSE(ExtractPak(*contents, "out", error));
  // "out\..\evil.txt" would resolve to evil.txt in the scratch folder. Its absence shows nothing
  // was written outside "out".
  EXPECT_FALSE(std::filesystem::exists("evil.txt"));
}

TEST(PackageBuilder, ReportsUnreadableFoldersAndPackages) {
  ScratchFolder folder;
  std::string error;
  EXPECT_FALSE(CollectPakFolder("no_such_folder", {}, error));
  EXPECT_FALSE(error.empty());
  WriteFileBytes("junk.pak", Bytes("not a package"));
  EXPECT_FALSE(ReadPakFile("junk.pak"));
  EXPECT_FALSE(ReadPakFile("missing.pak"));
}

}  // namespace
}  // namespace Kit
