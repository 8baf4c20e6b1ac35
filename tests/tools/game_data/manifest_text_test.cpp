// The manifest the generator writes, read by the game's own resource
// manager: its groups hold the catalog's pictures and fonts, and every image
// record carries the file and cell grid of its catalog entry.
#include <gtest/gtest.h>

#include <string>

#include "framework/resources/resource_manager.h"
#include "framework/resources/shared_image_cache.h"
#include "framework/resources/silent_sound_loader.h"
#include "tools/game_data/image_catalog.h"
#include "tools/game_data/manifest_writer.h"

namespace GameData {
namespace {

// Parses the generator's text from memory, so no data folder or working directory is needed.
class Manifest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A failing parse here stops every test of the fixture before it reads the manager.
    ASSERT_TRUE(manager.LoadManifestBuffer(GameData::ManifestText(), "resources.xml")) << manager.ErrorText();
  }

  Kit::SharedImageCache cache;
  Kit::SilentSoundLoader sounds;
  Kit::ResourceManager manager{cache, sounds};
};

TEST_F(Manifest, GroupsHoldTheCatalog) {
  int game = 0, title = 0;
  // Every entry not in "Game" is counted as a title-screen picture.
  for (const ImageEntry& entry : ImageCatalog()) (entry.group == "Game" ? game : title) += 1;
  EXPECT_EQ(manager.GroupSize("Init"), 2);
  EXPECT_EQ(manager.GroupSize("TitleScreen"), 4);
  EXPECT_EQ(manager.GroupSize("TitleScreen"), title);
  EXPECT_EQ(manager.GroupSize("Game"), 135);
  EXPECT_EQ(manager.GroupSize("Game"), game);
  // An empty group name is expected to count every record, so with 4 title and 135 game pictures
  // this is 2 + 4 + 135 = 141.
  EXPECT_EQ(manager.GroupSize(""), 2 + title + game) << "no records outside the three groups";
}

TEST_F(Manifest, ImageRecordsCarryTheirFileAndGrid) {
  for (const ImageEntry& entry : ImageCatalog()) {
    SCOPED_TRACE(std::string(entry.id));
    const Kit::ImageRes* record = manager.GetImageRes(std::string(entry.id));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->group, entry.group);
    // The catalog stores bare file names, so "splash" must appear as "images/splash".
    EXPECT_EQ(record->path, "images/" + std::string(entry.file));
    EXPECT_EQ(record->rows, entry.rows);
    EXPECT_EQ(record->cols, entry.cols);
    EXPECT_FALSE(record->fromProgram);
  }
}

TEST_F(Manifest, FontRecordsNameTheirDescriptors) {
  for (const FontEntry& font : FontCatalog()) {
    SCOPED_TRACE(std::string(font.id));
    const Kit::FontRes* record = manager.GetFontRes(std::string(font.id));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->group, "Init");
    // Font files sit under "fonts/" in the same way that pictures sit under "images/".
    EXPECT_EQ(record->path, "fonts/" + std::string(font.file));
    EXPECT_FALSE(record->sysFont);
  }
}

}  // namespace
}  // namespace GameData
