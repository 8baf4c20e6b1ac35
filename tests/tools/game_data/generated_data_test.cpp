// The generated data folder as the game loads it: the manifest through our
// resource manager, every picture with the cell grid the screens rely on,
// both fonts, the loading screen's pictures by file name, and every audio
// file of the cue table through the audio layer.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "framework/graphics/font.h"
#include "framework/graphics/image_loader.h"
#include "framework/platform/ogg_info.h"
#include "framework/platform/sdl_audio.h"
#include "framework/resources/resource_manager.h"
#include "framework/resources/shared_image_cache.h"
#include "framework/resources/silent_sound_loader.h"
#include "game/screens/audio_cues.h"
#include "tools/game_data/image_catalog.h"

namespace {

namespace fs = std::filesystem;

// The manifest names files relative to the working directory, as the game
// runs from its own folder.
class DataFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    previous = fs::current_path();
    fs::current_path(OXTREKKA_DATA_DIR);
    ASSERT_TRUE(manager.LoadManifest("properties\\resources.xml")) << manager.ErrorText();
  }
  void TearDown() override { fs::current_path(previous); }

  fs::path previous;
  Kit::SharedImageCache cache;
  Kit::SilentSoundLoader sounds;
  Kit::ResourceManager manager{cache, sounds};
};

TEST_F(DataFolder, GroupsHoldTheCatalog) {
  int game = 0, title = 0;
  for (const GameData::ImageEntry& entry : GameData::ImageCatalog()) {
    (entry.group == "Game" ? game : title) += 1;
  }
  EXPECT_EQ(game, 135);
  EXPECT_EQ(manager.GroupSize("Game"), game);
  EXPECT_EQ(manager.GroupSize("TitleScreen"), title);
  EXPECT_EQ(manager.GroupSize("Init"), 2);
}

TEST_F(DataFolder, EveryPictureLoadsWithItsGrid) {
  for (const char* group : {"TitleScreen", "Game"}) {
    ASSERT_TRUE(manager.LoadGroup(group)) << manager.ErrorText();
  }
  for (const GameData::ImageEntry& entry : GameData::ImageCatalog()) {
    SCOPED_TRACE(std::string(entry.id));
    const Kit::SharedImageRef image = manager.RequireImage(std::string(entry.id));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetWidth(), entry.width());
    EXPECT_EQ(image->GetHeight(), entry.height());
    EXPECT_EQ(image->GetCellWidth(), entry.cellWidth);
    EXPECT_EQ(image->GetCellHeight(), entry.cellHeight);
  }
}

// Labels of the fixed-size buttons must fit inside their frames.
TEST_F(DataFolder, FontsLoadAndFitTheButtons) {
  ASSERT_TRUE(manager.LoadGroup("Init")) << manager.ErrorText();
  Kit::Font* normal = manager.RequireFont("FONT_DEFAULT");
  Kit::Font* small = manager.RequireFont("FONT_SMALL");
  ASSERT_NE(normal, nullptr);
  ASSERT_NE(small, nullptr);
  EXPECT_GE(normal->GetHeight(), 15);
  EXPECT_LE(normal->GetHeight(), 19);
  EXPECT_GE(small->GetHeight(), 10);
  EXPECT_LE(small->GetHeight(), 13);
  EXPECT_LE(2 * small->GetHeight(), 28) << "two hint lines fit the hint box";
  struct Label {
    const char* text;
    int frameWidth;
  };
  for (const Label& label : {Label{"Winter Here", 124}, Label{"Sell Wagon", 105}, Label{"Leave Settlers", 133},
                             Label{"View Territories", 311}, Label{"Recruit", 72}, Label{"Return", 72}}) {
    EXPECT_LE(normal->TextWidth(label.text), label.frameWidth - 8) << label.text;
  }
  EXPECT_GT(normal->TextWidth("Wagons"), normal->TextWidth("Wagon"));
  EXPECT_GT(normal->TextWidth("\xE9"), 0) << "Latin-1 letters are covered";
  EXPECT_GT(small->TextWidth("Mini-map"), 0);
}

TEST_F(DataFolder, LoadingPicturesLoadByFileName) {
  for (const char* name : {"images/vendor00", "images/vendor01", "images/splash", "images/loading"}) {
    const auto picture = Kit::LoadPicture(name, true);
    ASSERT_TRUE(picture) << name;
    EXPECT_EQ(picture->width, 800) << name;
    EXPECT_EQ(picture->height, 600) << name;
  }
}

std::vector<std::uint8_t> ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every cue decodes through the audio layer and lasts as long as its use
// needs: stingers and the hooves under 3 s, underscores and the theme 20-60 s.
TEST_F(DataFolder, EverySoundDecodesWithItsLength) {
  auto device = Kit::OpenSdlAudioDevice();
  struct Sound {
    std::string_view path;
    Kit::CueKind kind;
  };
  std::vector<Sound> all;
  for (const Kit::CueFile& cue : Kit::kCueFiles) all.push_back({cue.path, cue.kind});
  all.push_back({Kit::kThemeFile, Kit::CueKind::Music});
  for (const Sound& sound : all) {
    SCOPED_TRACE(std::string(sound.path));
    const auto bytes = ReadBytes(std::string(sound.path));
    ASSERT_FALSE(bytes.empty());
    const auto info = Kit::ReadOggVorbisInfo(bytes);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->sampleRate, 44100);
    EXPECT_TRUE(info->channels == 1 || info->channels == 2);
    const auto ms = info->durationMs();
    if (sound.kind == Kit::CueKind::Music) {
      EXPECT_GE(ms, 20000u);
      EXPECT_LE(ms, 60000u);
    } else {
      EXPECT_GE(ms, 100u);
      EXPECT_LT(ms, 3000u);
    }
    if (device->IsOpen()) {
      EXPECT_NE(device->OpenSound(fs::path(sound.path)), nullptr);
    }
  }
}

}  // namespace
