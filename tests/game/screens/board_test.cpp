#include "game/screens/board.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "game/screens/audio_cues.h"
#include "tests/framework/app/temp_folder.h"
#include "tests/game/screens/board_cue_support.h"
#include "tests/game/screens/board_test_support.h"

namespace Kit::testing {
namespace {

using BoardRouting = BoardTest;

TEST_F(BoardRouting, AddingTheBoardOpensTheMainMenuWithNoJourney) {
  EXPECT_EQ(Screen(), BoardScreen::MainMenu);
  EXPECT_EQ(host.model.playState, PlayState::None);
}

TEST_F(BoardRouting, AnInactiveWindowStopsEveryUpdate) {
  host.model.endChoiceViewTerritories = true;
  board.Set(BoardScreen::Territories);
  host.inactive = true;
  Updates(100);
  EXPECT_FALSE(board.TerritoriesBlink());
  EXPECT_EQ(board.GetUpdateCount(), 0);
  host.inactive = false;
  Updates(42);
  EXPECT_TRUE(board.TerritoriesBlink());
}

// The log is opened when the Board is added and closed when it is removed,
// each marker written once.
TEST(BoardLog, AddingAndRemovingTheBoardWritesEachMarkerOnce) {
  const TempFolder temp;
  const std::filesystem::path folder = temp.path() / "OxtrekkaPC";
  {
    TestHost host;
    host.model.playerFolder = folder;
    WidgetManager manager{host};
    Board board{host};
    board.SetBounds(0, 0, 800, 600);
    manager.AddChild(&board);
    manager.RemoveChild(&board);
  }
  std::ifstream in(folder / "Oxtrekka_log.txt");
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "Log start\nLog end\n");
}

}  // namespace
}  // namespace Kit::testing

namespace Kit::testing {
namespace {

// The rules ask for their cues through the music rules: a win cue and the
// winter cue, left silent by an earlier fade, play again at full level.
using RuleCues = BoardTest;

TEST_F(RuleCues, WinAndWinterCuesFromTheRulesPlayAtFullLevelFromTheStart) {
  BoardCues cues(host.audio);
  for (const int cue : {38, kCueWinter, 20}) {
    SCOPED_TRACE(cue);
    HeadlessSound& sound = cues.Load(cue);
    host.audio.SetCueVolume(static_cast<unsigned>(cue), 0.0);
    host.model.playCue(cue);
    EXPECT_TRUE(sound.IsPlaying());
    // An ordinary cue keeps the level it was given.
    EXPECT_DOUBLE_EQ(host.audio.GetCueVolume(static_cast<unsigned>(cue)), cue == 20 ? 0.0 : 1.0);
  }
}

}  // namespace
}  // namespace Kit::testing
