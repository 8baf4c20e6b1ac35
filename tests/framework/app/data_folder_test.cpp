/*
 * Tests FindDataFolder, which looks for the game data first in the program's own folder and then
 * in an install folder relative to it. A folder only counts when one of the marker files exists
 * inside it. Each case builds a temporary prefix with a bin folder and touches its listed files
 * there. A second test checks the text DescribeMissingData gives when nothing was found.
 */
#include "framework/app/data_folder.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <string>

#include "tests/framework/app/temp_folder.h"

namespace Kit::testing {
namespace {

namespace fs = std::filesystem;

// Either marker is enough: BuildTree has only resources.xml, PortablePackage only main.pak.
constexpr std::array<std::string_view, 2> kMarkers = {"properties/resources.xml", "main.pak"};
// Relative to the program folder, so the install folder is bin/../share/game.
const fs::path kInstalled = "../share/game";

// Parent folders are created first; one byte is written so the marker exists as a real file.
void Touch(const fs::path& file) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << "x";
}

struct DataCase {
  const char* name;
  std::vector<std::string> files;  // relative to the prefix; the program is in bin/
  std::optional<std::string> found;  // relative to the prefix
  // Whether the hit came from the install folder rather than the program's folder.
  bool installed;
};

class DataFolderTest : public ::testing::TestWithParam<DataCase> {};

TEST_P(DataFolderTest, FindsTheDataBesideTheProgramFirstThenUnderItsPrefix) {
  TempFolder prefix;
  const fs::path bin = prefix.path() / "bin";
  fs::create_directories(bin);
  for (const std::string& file : GetParam().files) Touch(prefix.path() / file);

  const DataFolderSearch search = FindDataFolder(bin, kInstalled, kMarkers);

  ASSERT_EQ(search.folder.has_value(), GetParam().found.has_value());
  if (GetParam().found) {
    // The expected path is normalised, so the found folder must come back without the bin/.. step.
    EXPECT_EQ(*search.folder, (prefix.path() / *GetParam().found).lexically_normal());
    EXPECT_EQ(search.installed, GetParam().installed);
  }
  // The program folder is always listed first among the searched folders, whether or not the data
  // was found there.
  ASSERT_FALSE(search.searched.empty());
  EXPECT_EQ(search.searched.front(), bin);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, DataFolderTest,
    ::testing::Values(
        DataCase{"BuildTree", {"bin/properties/resources.xml"}, "bin", false},
        DataCase{"PortablePackage", {"bin/main.pak"}, "bin", false},
        DataCase{"Installed", {"share/game/properties/resources.xml"}, "share/game", true},
        DataCase{"BesideWins", {"bin/main.pak", "share/game/main.pak"}, "bin", false},
        // A folder of that name is not data: the marker file must be there.
        DataCase{"FolderWithoutMarker", {"share/game/images/a.png", "bin/properties/other.xml"}, std::nullopt, false},
        DataCase{"Nothing", {}, std::nullopt, false}),
    [](const ::testing::TestParamInfo<DataCase>& info) { return std::string(info.param.name); });

// The bin folder is never created here, yet two folders are still searched. The text joins the
// markers with " or " and puts each searched folder on its own line, indented two spaces.
TEST(DataFolderText, NamesWhatIsMissingAndEveryFolderSearched) {
  TempFolder prefix;
  const fs::path bin = prefix.path() / "bin";
  const DataFolderSearch search = FindDataFolder(bin, kInstalled, kMarkers);
  ASSERT_FALSE(search.folder);
  ASSERT_EQ(search.searched.size(), 2u);
  const std::string text = DescribeMissingData(search, kMarkers);
  EXPECT_NE(text.find("properties/resources.xml or main.pak"), std::string::npos) << text;
  EXPECT_NE(text.find("\n  " + bin.string()), std::string::npos) << text;
  EXPECT_NE(text.find("\n  " + (prefix.path() / "share/game").string()), std::string::npos) << text;
}

}  // namespace
}  // namespace Kit::testing
