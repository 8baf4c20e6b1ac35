// The game application end to end on the headless platform: start-up with
// its files, loading into the main menu, the close question, broken data,
// the end of the program and what it saves, system termination requests,
// the screen mode, the cursor, focus and the command line.
#include "game/screens/game_app.h"

#include <gtest/gtest.h>

#include <csignal>

#include "game/model/player_file.h"
#include "game_app_test_support.h"

namespace Kit::game_app_testing {
namespace {

// Reports whether the text of any message box the headless platform recorded contains the
// fragment. The tests can then check that an error names the missing resource without depending on
// the rest of its wording.
bool ShownTextContains(TestGameApp& app, std::string_view text) {
  for (const RecordedMessageBox& box : app.headless.BoxLog().Shown()) {
    if (box.text.find(text) != std::string::npos) return true;
  }
  return false;
}

class GameAppTest : public ::testing::Test {
 protected:
  // Each test gets its own scratch folders and settings environment. Text, player and settings
  // files therefore start absent, and nothing one test writes is read by the next.
  GameTestFolders folders;
};

// ---- start-up and its files -------------------------------------------------

TEST_F(GameAppTest, MissingTextFileIsWrittenFromTheDefaults) {
  const std::filesystem::path file = folders.TextFolder() / "game.dat";
  // Only the folder is made; game.dat itself does not exist when the app is built, so the app must
  // produce it from its built-in messages.
  std::filesystem::create_directories(folders.TextFolder());
  {
    TestGameApp app(folders);
    EXPECT_EQ(app.Messages().text(56), kDefaultMessages[56]);
  }
  // Checked only once the app is gone, so the test holds whether construction or teardown wrote
  // the file.
  ASSERT_TRUE(std::filesystem::exists(file));
  MessageTable written;
  // A fresh table reading the written file must give back the default text for entry 56, so the
  // file holds the defaults and not an empty set.
  EXPECT_EQ(written.ReadMessageOverrides(file), 0);
  EXPECT_EQ(written.text(56), kDefaultMessages[56]);
}

TEST_F(GameAppTest, TextFileOverridesTheTipsShownOnTheLoadingScreen) {
  std::filesystem::create_directories(folders.TextFolder());
  MessageTable custom;
  // Resetting first fills every entry with its default, so the file written next differs from the
  // defaults only in entry 56.
  ASSERT_EQ(custom.ResetMessagesToDefaults(folders.TextFolder() / "game.dat"), 0);
  custom.set(56, "HINT:");
  ASSERT_EQ(custom.WriteMessageOverrides(folders.TextFolder() / "game.dat"), 0);

  TestGameApp app(folders);
  app.Start();
  // rfind at position 0 is a prefix test: it yields 0 only when the tip begins with the overridden
  // text followed by a space.
  EXPECT_EQ(app.GetTitleScreen()->TipText().rfind("HINT: ", 0), 0u) << app.GetTitleScreen()->TipText();
}

TEST_F(GameAppTest, WithoutAPlayerFileEveryOptionIsOnAndTheGameStartsFullScreen) {
  TestGameApp app(folders);
  // Read before Start, so these values are already set when the app is constructed, not during
  // Init.
  const OptionBytes& options = app.Model().options;
  EXPECT_EQ(options.optFullScreen, 1);
  EXPECT_EQ(options.optSound, 1);
  EXPECT_EQ(options.optTips, 1);
  app.Start();
  EXPECT_FALSE(app.IsWindowed());
}

// The player file is written when the application goes and read when the
// next one is made; the screen mode chosen in the game survives with it.
TEST_F(GameAppTest, DestructionWritesThePlayerFileTheNextStartReads) {
  {
    TestGameApp app(folders);
    app.Start();
    // Switching to a window clears optFullScreen at once; the option is stored in the model, not
    // only in the screen.
    app.SwitchDisplayMode(true);
    EXPECT_EQ(app.Model().options.optFullScreen, 0);
    app.Model().options.optTips = 0;
    app.Model().selectSlot(2);
    // Nothing is written while the app lives; the file appears only after the block's app is
    // destroyed.
    EXPECT_FALSE(std::filesystem::exists(folders.PlayerFolder() / kPlayerFileName));
  }
  ASSERT_TRUE(std::filesystem::exists(folders.PlayerFolder() / kPlayerFileName));
  TestGameApp next(folders);
  EXPECT_EQ(next.Model().options.optTips, 0);
  EXPECT_EQ(next.Model().options.optSound, 1);
  // Options and the selected slot both come back from the saved file, while optSound keeps the 1
  // it had.
  EXPECT_EQ(next.Model().currentSlot, 2);
  next.Start();
  // The saved optFullScreen of 0 makes the next Start open a window instead of the full screen.
  EXPECT_TRUE(next.IsWindowed());
}

TEST_F(GameAppTest, ScreenModeOptionFollowsEveryModeSwitch) {
  TestGameApp app(folders);
  app.Start();
  ASSERT_FALSE(app.IsWindowed());
  app.SwitchDisplayMode(true);
  EXPECT_TRUE(app.IsWindowed());
  EXPECT_EQ(app.Model().options.optFullScreen, 0);
  // The game asks for real vertical sync, in a window too.
  EXPECT_TRUE(app.headless.Screen().VSync());
  // Alt+Enter is the framework's own switch; the game must remember it too.
  app.Deliver({WM_SYSKEYDOWN, static_cast<std::uintptr_t>(VK_RETURN), KEY_ALT_HELD});
  // The system-key message flips the mode back to full screen, and the model's option follows even
  // though the game did not start the switch.
  EXPECT_FALSE(app.IsWindowed());
  EXPECT_EQ(app.Model().options.optFullScreen, 1);
}

TEST_F(GameAppTest, CommandLineParametersNeitherStopTheGameNorDisableTheFrameworkOptions) {
  {
    // The first argument is the program name. Neither an unknown option nor a plain word may throw
    // or stop the loading screen. Without -changedir, the directory the app asks for is its own
    // program directory.
    TestGameApp app(folders, GeneratedDataFolder(), {"oxtrekka", "-play", "-nosuchoption=1", "plain"});
    EXPECT_NO_THROW(app.Start());
    EXPECT_NE(app.GetTitleScreen(), nullptr);
    EXPECT_EQ(app.requestedDirectory, app.programDirectory);
  }
  // The value after -changedir= reaches OverrideWorkingDirectory, which records it; the test
  // override still moves into the data folder.
  TestGameApp moved(folders, GeneratedDataFolder(), {"oxtrekka", "-changedir=/somewhere/else"});
  moved.Start();
  EXPECT_EQ(moved.requestedDirectory, "/somewhere/else");
}

TEST_F(GameAppTest, GameCursorIsTheHandOrTheArrow) {
  TestGameApp app(folders);
  app.Start();
  // 1 selects the hand cursor and 0 the arrow.
  app.SetGameCursor(1);
  EXPECT_EQ(app.GetCursor(), CURSOR_HAND);
  app.SetGameCursor(0);
  EXPECT_EQ(app.GetCursor(), CURSOR_ARROW);
}

TEST_F(GameAppTest, FocusLossMakesTheApplicationInactiveUntilItReturns) {
  TestGameApp app(folders);
  app.Start();
  EXPECT_FALSE(app.IsAppInactive());
  // A WM_ACTIVATEAPP wParam of 0 means the application lost activation, and 1 means it regained
  // it.
  app.Deliver({WM_ACTIVATEAPP, 0u, 0});
  EXPECT_TRUE(app.IsAppInactive());
  app.Deliver({WM_ACTIVATEAPP, 1u, 0});
  EXPECT_FALSE(app.IsAppInactive());
}

// ---- loading into the main menu ---------------------------------------------

TEST_F(GameAppTest, FinishedLoadingLeadsToTheMainMenuWithEverythingLoaded) {
  TestGameApp app(folders);
  app.Start();
  // ReachMainMenu skips both logos with Space, waits for the loading thread and its end, then
  // presses Space to continue.
  ASSERT_TRUE(app.ReachMainMenu());
  EXPECT_EQ(app.GetTitleScreen(), nullptr);
  EXPECT_EQ(app.GetBoard().Screen(), BoardScreen::MainMenu);
  EXPECT_EQ(app.GetBoard().GetManager(), &app.GetWidgetManager());
  EXPECT_EQ(app.GetWidgetManager().GetFocusWidget(), &app.GetBoard());
  EXPECT_DOUBLE_EQ(app.GetLoadingProgress(), 1.0);
  EXPECT_DOUBLE_EQ(app.Audio().MasterVolume(), 1.0);
  // Every cue slot and every image id must be filled after loading, and no message box may have
  // been shown.
  for (unsigned cue = 0; cue < kCueCount; ++cue) EXPECT_TRUE(app.Audio().HasCue(cue)) << "cue " << cue;
  for (int id = 0; id < kImageIdCount; ++id) {
    EXPECT_NE(app.Images().Get(static_cast<ImageId>(id)), nullptr) << ImageIdName(static_cast<ImageId>(id));
  }
  EXPECT_TRUE(app.headless.BoxLog().Shown().empty());
  EXPECT_FALSE(app.IsShuttingDown());
}

TEST_F(GameAppTest, LeavingTheLoadingScreenWithSoundOffSilencesTheCues) {
  TestGameApp app(folders);
  // Set before Start; the volumes follow the option only when the loading screen is left, so the
  // master and cue 41 are both 0.
  app.Model().options.optSound = 0;
  app.Start();
  ASSERT_TRUE(app.ReachMainMenu());
  EXPECT_DOUBLE_EQ(app.Audio().MasterVolume(), 0.0);
  EXPECT_DOUBLE_EQ(app.Audio().GetCueVolume(41), 0.0);
}

// ---- closing the window ------------------------------------------------------

TEST_F(GameAppTest, CloseDuringTheLoadingScreenExitsWithoutAQuestion) {
  // Each moment is before the board exists. Every case uses fresh folders, so no player file
  // carries over between cases.
  enum class Moment { SecondLogo, WhileLoading, AfterLoading };
  for (const Moment moment : {Moment::SecondLogo, Moment::WhileLoading, Moment::AfterLoading}) {
    SCOPED_TRACE(static_cast<int>(moment));
    GameTestFolders caseFolders;
    TestGameApp app(caseFolders);
    app.Start();
    // Five title updates keep the app on the logos for the SecondLogo case.
    ASSERT_TRUE(app.StepToTitleUpdate(5));
    if (moment != Moment::SecondLogo) {
      app.PressKey(VK_SPACE);
      app.PressKey(VK_SPACE);
      ASSERT_TRUE(app.StepUntil([&] { return app.IsLoadingThreadStarted(); }, 5));
    }
    if (moment == Moment::AfterLoading) {
      ASSERT_TRUE(app.StepUntilLoaded());
    }
    app.Close();
    EXPECT_TRUE(app.CloseRequestSeen());
    // The close is noticed but leaves closeRequested false: during loading the game ends itself
    // instead of asking.
    EXPECT_FALSE(app.closeRequested);
    // A single update is enough to begin the shutdown.
    app.StepOneUpdate();
    EXPECT_TRUE(app.IsShuttingDown());
    EXPECT_TRUE(app.ExitConfirmed());
    EXPECT_FALSE(app.IsBoardShown());
  }
}

TEST_F(GameAppTest, CloseInTheMenuAsksAndOnlyAConfirmedExitEndsTheProgram) {
  TestGameApp app(folders);
  app.Start();
  ASSERT_TRUE(app.ReachMainMenu());
  app.Close();
  // Once the menu is up, a close opens the exit question instead of ending the program.
  EXPECT_EQ(app.GetBoard().Screen(), BoardScreen::ExitConfirm);
  EXPECT_FALSE(app.closeRequested);
  EXPECT_FALSE(app.ExitConfirmed());
  // Three hundred updates with the question open must neither end the loop nor start a shutdown.
  for (int i = 0; i < 300; ++i) ASSERT_TRUE(app.StepOneUpdate());
  EXPECT_FALSE(app.IsShuttingDown());

  // A second close leaves the open question as it is: one answer is enough.
  app.Close();
  EXPECT_EQ(app.GetBoard().Screen(), BoardScreen::ExitConfirm);
  // The entry before the question is still the main menu, so the second close did not push another
  // question.
  EXPECT_EQ(app.GetBoard().History().Previous(0), BoardScreen::MainMenu);
  EXPECT_FALSE(app.IsShuttingDown());

  app.ConfirmExit();
  EXPECT_TRUE(app.IsShuttingDown());
  // Step now returns false: the loop has ended.
  EXPECT_FALSE(app.StepOneUpdate());
}

// ---- broken data -------------------------------------------------------------

TEST_F(GameAppTest, MissingManifestOrFontEndsTheProgramRightAfterTheWindowOpens) {
  struct Case {
    const char* name;
    std::vector<std::string> removedLines;
    bool removeManifest;
    std::string_view errorMentions;
  };
  // The quoted names match only the manifest lines for those fonts. The last case drops the whole
  // manifest instead.
  const Case cases[] = {
      {"no FONT_SMALL", {"\"FONT_SMALL\""}, false, "FONT_SMALL"},
      {"no FONT_DEFAULT", {"\"FONT_DEFAULT\""}, false, "FONT_DEFAULT"},
      {"no manifest", {}, true, "resources.xml"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameTestFolders caseFolders;
    const std::filesystem::path data = caseFolders.MakeDataFolder(c.removedLines);
    if (c.removeManifest) std::filesystem::remove(data / "properties" / "resources.xml");
    TestGameApp app(caseFolders, data);
    // Stays -1 unless ExitProgram threw GameExit; expecting 0 means the program ended with code 0.
    int exitCode = -1;
    try {
      app.Start();
    } catch (const GameExit& exit) {
      exitCode = exit.code;
    }
    EXPECT_EQ(exitCode, 0);
    // The window was already open when the error box appeared, and no loading screen was made.
    EXPECT_TRUE(app.headless.Screen().IsOpen());
    EXPECT_TRUE(ShownTextContains(app, c.errorMentions));
    EXPECT_EQ(app.GetTitleScreen(), nullptr);
  }
}

// IDB_SCALES_RED is drawn by no screen, but the image table needs it.
TEST_F(GameAppTest, MissingImageLeavesTheLoadingScreenWithoutAWayOn) {
  // Only this image's manifest entry is removed. The fonts still load, so the failure comes later,
  // on the loading thread.
  TestGameApp app(folders, folders.MakeDataFolder({"\"IDB_SCALES_RED\""}));
  app.Start();
  app.PressKey(VK_SPACE);
  app.PressKey(VK_SPACE);
  ASSERT_TRUE(app.StepUntilLoaded());
  EXPECT_TRUE(ShownTextContains(app, "IDB_SCALES_RED"));
  EXPECT_TRUE(app.IsShutdownRequestedOffThread());

  // Return is pressed on every 50th update, six times in all, and still never moves past the
  // loading screen.
  for (int i = 0; i < 300; ++i) {
    if (i % 50 == 0) app.PressKey(VK_RETURN);
    ASSERT_TRUE(app.StepOneUpdate());
  }
  ASSERT_NE(app.GetTitleScreen(), nullptr);
  EXPECT_FALSE(app.GetTitleScreen()->IsLoadFinished());
  EXPECT_FALSE(app.IsBoardShown());
  EXPECT_FALSE(app.IsShuttingDown());

  // Only a close leads out, and it does so without showing the board.
  app.Close();
  app.StepOneUpdate();
  EXPECT_TRUE(app.IsShuttingDown());
  EXPECT_FALSE(app.IsBoardShown());
}

// ---- a request from the system to end ------------------------------------------

TEST_F(GameAppTest, TerminationSignalsEndTheProgramAtAnyTimeAndThePlayerFileIsSaved) {
  enum class Moment { Logos, Loading, MainMenu, ExitQuestion };
  struct Case {
    const char* name;
    int signal;
    Moment moment;
  };
  const Case cases[] = {
      {"SIGTERM on the logos", SIGTERM, Moment::Logos},
      {"SIGTERM while loading", SIGTERM, Moment::Loading},
      {"SIGTERM in the menu", SIGTERM, Moment::MainMenu},
      {"SIGINT in the menu", SIGINT, Moment::MainMenu},
      {"SIGTERM over the exit question", SIGTERM, Moment::ExitQuestion},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameTestFolders caseFolders;
    {
      TestGameApp app(caseFolders);
      // A marker: the next app reads 0 only if the player file was saved during the shutdown.
      app.Model().options.optTips = 0;
      app.Start();
      ASSERT_TRUE(app.StepToTitleUpdate(3));
      if (c.moment == Moment::Loading) {
        app.PressKey(VK_SPACE);
        app.PressKey(VK_SPACE);
        ASSERT_TRUE(app.StepUntil([&] { return app.IsLoadingThreadStarted(); }, 5));
      } else if (c.moment != Moment::Logos) {
        ASSERT_TRUE(app.ReachMainMenu());
      }
      // For the ExitQuestion case, a close in the menu opens the question the signal must cut
      // through.
      if (c.moment == Moment::ExitQuestion) app.Close();

      // std::raise runs the handler synchronously and returns 0 on success; the shutdown itself
      // waits for the loop.
      ASSERT_EQ(std::raise(c.signal), 0);
      EXPECT_FALSE(app.IsShuttingDown()) << "the handler only notes the request";
      // Within three updates the noted request must have become a confirmed shutdown.
      EXPECT_TRUE(app.StepUntil([&] { return app.IsShuttingDown(); }, 3));
      EXPECT_TRUE(app.ExitConfirmed());
    }
    TestGameApp next(caseFolders);
    // The app's destructor has run by now, so this reads what it saved.
    EXPECT_EQ(next.Model().options.optTips, 0) << "the player file was not saved";
  }
}

}  // namespace
}  // namespace Kit::game_app_testing
