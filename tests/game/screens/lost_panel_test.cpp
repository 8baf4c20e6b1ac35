/*
 * Tests the panel shown when a journey is lost, on the Easy journey that JourneyEndTest sets up.
 * The fixture loses the journey when it is built, and Lose can be called again after a fresh
 * start. Panel reaches the panel through the journey view, and Ok and its centre come from the
 * journey layout. The tests check that any key or a click inside OK ends the journey for the main
 * menu, and they check the hover hand and lit label, the timing of the scene animation and where
 * the message is drawn.
 */
#include "game/screens/lost_panel.h"

#include <vector>

#include <gtest/gtest.h>

#include "framework/widgets/input_codes.h"
#include "game/screens/event_panel_drawing.h"
#include "game/screens/journey_view.h"
#include "tests/game/screens/journey_end_test_support.h"
#include "tests/game/screens/menu_pixel_support.h"
#include "tests/game/screens/screen_test_pixels.h"

namespace Kit::testing {
namespace {

// A journey that has just lost its last wagon.
class LostPanelTest : public JourneyEndTest {
 protected:
  LostPanelTest() { Lose(); }

  void Lose() {
    // eventActive is set before loseJourney, so the click test can check that ending the journey
    // clears it.
    host.model.eventActive = true;  // the crossing or event that emptied the train
    host.model.loseJourney();
  }
  LostPanel& Panel() { return board.Journey().Panel<LostPanel>(kPanelLost); }
  Rect Ok() { return board.Journey().Layout().fullScreenOk; }
  int OkX() { return Ok().mX + Ok().mWidth / 2; }
  int OkY() { return Ok().mY + Ok().mHeight / 2; }
};

TEST_F(LostPanelTest, AnyKeyEndsTheJourneyForTheMainMenu) {
  // The unary plus turns each KeyCode constant into an int, so the list has one type next to the
  // character keys. Each key gets its own newly started and lost journey, because the previous key
  // already ended one.
  for (const int key : {+KeyCode::Enter, +KeyCode::Escape, +KeyCode::Left, int{'P'}, int{'A'}}) {
    board.Set(BoardScreen::SkillLevel);
    host.model.startJourney();
    board.GoTo(BoardScreen::Journey);
    Lose();
    host.model.endChoiceViewTerritories = true;  // left over: a lost journey never shows the territories
    Key(key);
    EXPECT_EQ(Screen(), BoardScreen::MainMenu) << key;
    EXPECT_EQ(host.model.playState, PlayState::None) << key;
    EXPECT_TRUE(host.model.endChoiceLeavesToMenu) << key;
  }
}

// A click two pixels above OK and a click one pixel left of it are both outside, so the panel
// stays. A click on OK's top-left corner is inside and ends the journey.
TEST_F(LostPanelTest, OnlyAClickOnOkEndsTheJourney) {
  Click(OkX(), Ok().mY - 2);
  Click(Ok().mX - 1, OkY());
  EXPECT_EQ(host.model.panelState, kPanelLost);
  EXPECT_EQ(Screen(), BoardScreen::Journey);
  EXPECT_TRUE(host.model.eventActive);
  Click(Ok().mX, Ok().mY);
  EXPECT_FALSE(host.model.eventActive);
  EXPECT_EQ(Screen(), BoardScreen::MainMenu);
  EXPECT_TRUE(host.model.endChoiceLeavesToMenu);
}

TEST_F(LostPanelTest, TheHandAndTheLitLabelShowOverOk) {
  // The hand shows only over OK and goes away at Bottom(), so OK's bottom edge is outside. Away
  // from OK the label has text pixels but none in the lit colour.
  Move(100, 100);
  EXPECT_EQ(host.cursor, 0);
  EXPECT_EQ(CountMenuColour(Frame(), Ok(), panel_colors::kFullScreenOkLit), 0);
  EXPECT_GT(CountMenuColour(Frame(), Ok(), panel_colors::kText), 5);
  Move(OkX(), OkY());
  EXPECT_EQ(host.cursor, 1);
  EXPECT_GT(CountMenuColour(Frame(), Ok(), panel_colors::kFullScreenOkLit), 5);
  Move(OkX(), Ok().Bottom());
  EXPECT_EQ(host.cursor, 0);
}

TEST_F(LostPanelTest, TheSceneTurnsEveryFifteenthUpdateThroughItsTwentyCells) {
  const MemoryImage* scene = host.Images().Get(ImageId::IDB_NOWAGONS);
  ASSERT_NE(scene, nullptr);
  // Starts from the cell already shown, so only changes of cell are recorded.
  std::vector<int> cells{Panel().SceneFrame()};
  // 21×15 = 315 updates give 21 changes, each on an update count divisible by 15. Together with
  // the first cell that makes 22 entries, and each one is the previous plus 1 modulo 20, so the
  // sequence wraps once.
  for (int update = 0; update < 21 * 15; ++update) {
    Updates(1);
    const int cell = Panel().SceneFrame();
    if (cell == cells.back()) continue;
    EXPECT_EQ(board.GetUpdateCount() % 15, 0);
    cells.push_back(cell);
  }
  ASSERT_EQ(cells.size(), 22u);
  for (std::size_t i = 1; i < cells.size(); ++i) EXPECT_EQ(cells[i], (cells[i - 1] + 1) % 20) << i;
  // The scene cell is centred across the 800-pixel board at y 32. The frame shows the current cell
  // there and not the next one.
  const int x = (800 - scene->GetCellWidth()) / 2;
  const MemoryImage& frame = Frame();
  EXPECT_TRUE(ShowsCell(frame, *scene, Panel().SceneFrame(), x, 32));
  EXPECT_FALSE(ShowsCell(frame, *scene, (Panel().SceneFrame() + 1) % 20, x, 32));
}

TEST_F(LostPanelTest, TheMessageIsWrittenUnderTheScene) {
  const MemoryImage& frame = Frame();
  // (600 − 64) / 2 = 268, so the band starts at y 316, x 48 and is 704 wide, two font lines tall.
  // It must contain more than 50 text pixels.
  const int half = (600 - 64) / 2;
  EXPECT_GT(CountMenuColour(frame, Rect(48, half + 48, 800 - 96, 2 * board.Journey().Layout().fontHeight),
                        panel_colors::kText),
            50);
}

}  // namespace
}  // namespace Kit::testing
