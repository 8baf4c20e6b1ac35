// The loading screen inside the whole application: the logo timings and the
// skips, when loading starts and when the screen leaves, the progress bar,
// the tip, the title theme and an inactive window.
#include "game/screens/title_screen.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "game/model/random_sources.h"
#include "game_app_test_support.h"

namespace Kit::game_app_testing {
namespace {

constexpr std::uint32_t kProgressPixel = 0xFFFFA020;  // (255, 160, 32)

class TitleScreenTest : public ::testing::Test {
 protected:
  GameTestFolders folders;
};

TEST_F(TitleScreenTest, EachLogoLastsSixHundredUpdatesThenLoadingStarts) {
  TestGameApp app(folders);
  app.Start();
  const TitleScreen* title = app.GetTitleScreen();
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->State(), TitleState::SecondLogo);

  struct Checkpoint {
    int update;
    TitleState state;
    bool loadingStarted;
  };
  const Checkpoint checkpoints[] = {
      {1, TitleState::SecondLogo, false},  {600, TitleState::SecondLogo, false},
      {601, TitleState::FirstLogo, false}, {1201, TitleState::FirstLogo, false},
      {1202, TitleState::Loading, false},  {1203, TitleState::Loading, true},
  };
  for (const Checkpoint& checkpoint : checkpoints) {
    ASSERT_TRUE(app.StepToTitleUpdate(checkpoint.update));
    ASSERT_EQ(title->GetUpdateCount(), checkpoint.update);
    EXPECT_EQ(title->State(), checkpoint.state) << "update " << checkpoint.update;
    EXPECT_EQ(app.IsLoadingThreadStarted(), checkpoint.loadingStarted) << "update " << checkpoint.update;
  }
}

// A skip never restarts the timing: the logo after a skipped one runs out
// 600 updates after the last timed change.
TEST_F(TitleScreenTest, KeysAndClicksSkipLogosWithoutRestartingTheirTime) {
  enum class Input { Key, Click };
  struct Case {
    const char* name;
    int at;        // the loading screen's update count at the input
    int presses;
    Input input;
    TitleState after;
    int loadingAt;  // the update that shows the loading screen
  };
  const Case cases[] = {
      {"key on the second logo", 100, 1, Input::Key, TitleState::FirstLogo, 601},
      {"click on the second logo", 100, 1, Input::Click, TitleState::FirstLogo, 601},
      {"two keys skip both logos", 100, 2, Input::Key, TitleState::Loading, 100},
      {"key on the first logo", 700, 1, Input::Key, TitleState::Loading, 700},
      {"click on the first logo", 700, 1, Input::Click, TitleState::Loading, 700},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameTestFolders caseFolders;
    TestGameApp app(caseFolders);
    app.Start();
    const TitleScreen* title = app.GetTitleScreen();
    ASSERT_TRUE(app.StepToTitleUpdate(c.at));
    for (int i = 0; i < c.presses; ++i) {
      if (c.input == Input::Key) {
        app.PressKey(VK_SPACE);
      } else {
        app.Click(400, 300);
      }
    }
    EXPECT_EQ(title->State(), c.after);
    if (c.loadingAt > c.at) {
      ASSERT_TRUE(app.StepToTitleUpdate(c.loadingAt - 1));
      EXPECT_EQ(title->State(), c.after);
      ASSERT_TRUE(app.StepToTitleUpdate(c.loadingAt));
    }
    EXPECT_EQ(title->State(), TitleState::Loading);
    EXPECT_FALSE(app.IsLoadingThreadStarted());  // the next update starts it
    ASSERT_TRUE(app.StepToTitleUpdate(title->GetUpdateCount() + 1));
    EXPECT_TRUE(app.IsLoadingThreadStarted());
  }
}

TEST_F(TitleScreenTest, WithoutTheSecondLogoTheFirstOneComesFirst) {
  TestGameApp app(folders, folders.MakeDataFolder({}, {"vendor01.png"}));
  app.Start();
  const TitleScreen* title = app.GetTitleScreen();
  EXPECT_EQ(title->State(), TitleState::FirstLogo);
  ASSERT_TRUE(app.StepToTitleUpdate(600));
  EXPECT_EQ(title->State(), TitleState::FirstLogo);
  ASSERT_TRUE(app.StepToTitleUpdate(601));
  EXPECT_EQ(title->State(), TitleState::Loading);
}

TEST_F(TitleScreenTest, InputDuringLoadingIsIgnoredAndAfterItLeavesAtTheNextUpdate) {
  TestGameApp app(folders);
  app.Start();
  app.PressKey(VK_SPACE);
  app.PressKey(VK_SPACE);
  ASSERT_TRUE(app.StepUntil([&] { return app.IsLoadingThreadStarted(); }, 5));
  // Loading cannot have finished yet: the main thread has not looked.
  app.PressKey(VK_SPACE);
  app.Click(400, 300);
  ASSERT_TRUE(app.StepUntilLoaded());
  ASSERT_TRUE(app.GetTitleScreen()->IsLoadFinished());
  const int finishedAt = app.TitleUpdates();
  ASSERT_TRUE(app.StepToTitleUpdate(finishedAt + 50));
  EXPECT_FALSE(app.IsBoardShown()) << "a key during loading must not be kept for later";

  app.PressKey(VK_SPACE);
  EXPECT_NE(app.GetTitleScreen(), nullptr);
  ASSERT_TRUE(app.StepOneUpdate());
  EXPECT_TRUE(app.IsBoardShown());
  EXPECT_EQ(app.GetTitleScreen(), nullptr);
}

TEST_F(TitleScreenTest, WithoutInputItLeavesOneHundredUpdatesAfterLoadingFinished) {
  TestGameApp app(folders);
  app.Start();
  app.PressKey(VK_SPACE);
  app.PressKey(VK_SPACE);
  ASSERT_TRUE(app.StepUntilLoaded());
  // Loading was seen to finish just before the update that brought the
  // count to this value.
  const int mark = app.TitleUpdates() - 1;
  ASSERT_TRUE(app.StepToTitleUpdate(mark + 100));
  ASSERT_TRUE(app.StepOneUpdate());
  EXPECT_EQ(app.TitleUpdates(), mark + 101);  // the pause is over: leave next time
  EXPECT_FALSE(app.IsBoardShown());
  ASSERT_TRUE(app.StepOneUpdate());
  EXPECT_TRUE(app.IsBoardShown());
}

TEST_F(TitleScreenTest, ProgressBarIsEmptyBeforeLoadingAndFullAfterIt) {
  TestGameApp app(folders);
  app.Start();
  const auto drawnPixel = [&](int x, int y) {
    app.GetWidgetManager().InvalidateAll();
    app.GetWidgetManager().DrawScreen();
    return app.GetBackBuffer().GetPixel(x, y);
  };
  // The bar spans x 209..590 and y 412..425 on the 800 x 600 screen.
  app.PressKey(VK_SPACE);
  app.PressKey(VK_SPACE);
  ASSERT_EQ(app.GetTitleScreen()->State(), TitleState::Loading);
  EXPECT_FALSE(app.IsLoadingThreadStarted());
  EXPECT_EQ(app.GetTitleScreen()->ProgressWidth(), 0);
  EXPECT_NE(drawnPixel(210, 418), kProgressPixel);

  ASSERT_TRUE(app.StepUntilLoaded());
  EXPECT_EQ(app.GetTitleScreen()->ProgressWidth(), TitleScreen::kProgressBarWidth);
  EXPECT_EQ(drawnPixel(209, 412), kProgressPixel);
  EXPECT_EQ(drawnPixel(590, 425), kProgressPixel);
  EXPECT_NE(drawnPixel(591, 418), kProgressPixel);
  EXPECT_NE(drawnPixel(400, 426), kProgressPixel);
}

TEST_F(TitleScreenTest, TipIsOneOfTheNineTipsChosenByTheAuxiliaryGenerator) {
  TestGameApp app(folders);
  app.Start();
  AuxRandom fresh;  // the game's generator has not been drawn from before
  const int tip = 57 + static_cast<int>(fresh.draw() % 9);
  EXPECT_EQ(app.GetTitleScreen()->TipText(), app.Messages().text(56) + " " + app.Messages().text(tip));
}

TEST_F(TitleScreenTest, TitleThemeStartsOnTheLoadingScreenOnlyWithSoundOn) {
  for (const bool soundOn : {true, false}) {
    SCOPED_TRACE(soundOn ? "sound on" : "sound off");
    GameTestFolders caseFolders;
    TestGameApp app(caseFolders);
    app.Model().options.optSound = soundOn ? 1 : 0;
    app.Start();
    // The theme decodes on a thread of its own; the loading screen starts it
    // once it is there.
    const Sound* theme = nullptr;
    for (int tries = 0; tries < 1000 && theme == nullptr; ++tries) {
      theme = app.Audio().Theme();
      if (theme == nullptr) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_NE(theme, nullptr);
    ASSERT_TRUE(app.StepToTitleUpdate(10));
    EXPECT_FALSE(theme->IsPlaying()) << "the logos are silent";
    app.PressKey(VK_SPACE);
    app.PressKey(VK_SPACE);
    ASSERT_TRUE(app.StepToTitleUpdate(12));
    EXPECT_EQ(theme->IsPlaying(), soundOn);
    if (soundOn) {
      EXPECT_DOUBLE_EQ(theme->GetVolume(), TitleScreen::kThemeVolume);
    }
  }
}

TEST_F(TitleScreenTest, NothingAdvancesWhileTheWindowIsInactive) {
  TestGameApp app(folders);
  app.Start();
  const TitleScreen* title = app.GetTitleScreen();
  ASSERT_TRUE(app.StepToTitleUpdate(590));
  app.Deliver({WM_ACTIVATEAPP, 0u, 0});
  ASSERT_TRUE(app.IsAppInactive());
  for (int i = 0; i < 100; ++i) ASSERT_TRUE(app.StepOneUpdate());
  EXPECT_EQ(title->GetUpdateCount(), 590);
  EXPECT_EQ(title->State(), TitleState::SecondLogo);

  app.Deliver({WM_ACTIVATEAPP, 1u, 0});
  EXPECT_FALSE(app.IsAppInactive());
  ASSERT_TRUE(app.StepToTitleUpdate(601));
  EXPECT_EQ(title->State(), TitleState::FirstLogo);
}

}  // namespace
}  // namespace Kit::game_app_testing
