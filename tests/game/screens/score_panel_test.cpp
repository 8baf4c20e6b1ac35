/*
 * Tests the score panel shown after an arrival once its tally is skipped. Each fixture arrives and
 * presses Enter, leaving the panel before any update. The panel stays inactive until its first
 * update, or, while a win cue is playing, until the cue has faded. While inactive its buttons are
 * grey and ignore keys, clicks and hovering. Tests also cover cursor movement that wraps round the
 * three buttons, where each button leads, a cursor value left over from a store, and the parchment
 * drawn over the arrival background.
 */
#include "game/screens/score_panel.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/widgets/input_codes.h"
#include "game/screens/event_panel_drawing.h"
#include "game/screens/journey_view.h"
#include "tests/game/screens/board_cue_support.h"
#include "tests/game/screens/journey_end_test_support.h"
#include "tests/game/screens/menu_pixel_support.h"
#include "tests/game/screens/screen_test_pixels.h"

namespace Kit::testing {
namespace {

// The cue loaded and started as the win cue; the panel must wait for it to end.
constexpr int kWinCue = 38;

// The score panel after an arrival whose tally was skipped; the buttons
// have not seen an update on the panel yet.
class ScorePanelTest : public JourneyEndTest {
 protected:
  // Every test starts on the score panel before its first update.
  ScorePanelTest() { ShowScore(); }

  void ShowScore() {
    Arrive(300, 150, 20);
    Key(KeyCode::Enter);
  }
  ScorePanel& Panel() { return board.Journey().Panel<ScorePanel>(kPanelScore); }
  // Integer centre of the button's rectangle, rounding down for odd widths; CentreY does the same
  // vertically.
  static int CentreX(int button) { return ScorePanel::Button(button).mX + ScorePanel::Button(button).mWidth / 2; }
  static int CentreY(int button) { return ScorePanel::Button(button).mY + ScorePanel::Button(button).mHeight / 2; }
  void ClickButton(int button) { Click(CentreX(button), CentreY(button)); }
  // Pixels of the label colour inside the button.
  int LabelPixels(const MemoryImage& frame, int button, const Color& colour) {
    return CountMenuColour(frame, ScorePanel::Button(button), colour);
  }
};

TEST_F(ScorePanelTest, ButtonsAreGreyAndInertUntilTheWinCueHasFaded) {
  BoardCues cues(host.audio);
  HeadlessSound& win = cues.Load(kWinCue);
  board.Music().StartWinCue(kWinCue);
  host.model.panelCursor = 0;
  host.cursor = 0;

  // Tries hovering, a cursor key, Enter and a click together: none may do anything while the panel
  // is inactive.
  const auto tryEverything = [&] {
    Move(CentreX(1), CentreY(1));
    Key(KeyCode::Down);
    Key(KeyCode::Enter);
    ClickButton(2);
  };
  Updates(50);  // halfway through the fade
  ASSERT_TRUE(win.IsPlaying());
  EXPECT_FALSE(Panel().Active());
  tryEverything();
  EXPECT_EQ(host.model.panelState, kPanelScore);
  EXPECT_EQ(host.model.playState, PlayState::Running);
  EXPECT_EQ(Screen(), BoardScreen::Journey);
  EXPECT_EQ(host.model.panelCursor, 0);
  EXPECT_EQ(host.cursor, 0);  // no hand
  const MemoryImage& grey = Frame();
  // Every button's label is drawn in the off colour with nothing lit, so the cursor at 0 is not
  // shown either.
  for (int button = 0; button < ScorePanel::kButtonCount; ++button) {
    EXPECT_GT(LabelPixels(grey, button, panel_colors::kLabelOff), 10) << button;
    EXPECT_EQ(LabelPixels(grey, button, panel_colors::kLabelLit), 0) << button;
  }

  int updates = 0;
  // The 200-update bound stops the loop if the panel never activates; the assert after it reports
  // that failure.
  while (!Panel().Active() && updates < 200) {
    Updates(1);
    ++updates;
  }
  EXPECT_FALSE(win.IsPlaying());
  ASSERT_TRUE(Panel().Active());
  const MemoryImage& lit = Frame();
  // Once active, only the button under the cursor (0, "Play Again") is drawn lit.
  EXPECT_GT(LabelPixels(lit, 0, panel_colors::kLabelLit), 10);
  EXPECT_EQ(LabelPixels(lit, 1, panel_colors::kLabelLit), 0);
  EXPECT_EQ(LabelPixels(lit, 0, panel_colors::kLabelOff), 0);
  Key(KeyCode::Enter);
  EXPECT_EQ(Screen(), BoardScreen::SkillLevel);
}

TEST_F(ScorePanelTest, WithoutAWinCueTheButtonsWorkFromTheFirstUpdate) {
  // Before the first update the panel ignores Enter even with no win cue.
  EXPECT_FALSE(Panel().Active());
  Key(KeyCode::Enter);
  EXPECT_EQ(Screen(), BoardScreen::Journey);
  Updates(1);
  EXPECT_TRUE(Panel().Active());
}

TEST_F(ScorePanelTest, EnterOnEachButtonLeadsWhereItSays) {
  struct Case {
    const char* name;
    std::vector<int> keys;  // from the cursor on "Play Again"
    BoardScreen screen;
    bool leavesToMenu;
  };
  // Buttons are 0 "Play Again", 1 "Main Menu" and 2 "View Territories". Down, Right and Tab step
  // forward and Up and Left step back, all wrapping. So Up from 0 reaches 2, Left twice reaches 1,
  // and Down three times returns to 0.
  const Case cases[] = {
      {"Play Again", {}, BoardScreen::SkillLevel, false},
      {"Main Menu", {KeyCode::Down}, BoardScreen::MainMenu, true},
      {"View Territories", {KeyCode::Right, KeyCode::Tab}, BoardScreen::Territories, true},
      {"View Territories, back from Play Again", {KeyCode::Up}, BoardScreen::Territories, true},
      {"round to Play Again", {KeyCode::Down, KeyCode::Down, KeyCode::Down}, BoardScreen::SkillLevel, false},
      {"Main Menu, back twice", {KeyCode::Left, KeyCode::Left}, BoardScreen::MainMenu, true},
  };
  for (const Case& c : cases) {
    // Enter leaves the journey, so each case rebuilds the path from the skill level through a new
    // journey to a fresh score panel.
    board.Set(BoardScreen::SkillLevel);
    host.model.startJourney();
    board.GoTo(BoardScreen::Journey);
    ShowScore();
    Updates(1);
    host.model.panelCursor = 0;
    for (const int key : c.keys) Key(key);
    const MemoryImage& frame = Frame();
    // The button the keys reached is drawn lit before Enter chooses it.
    EXPECT_GT(LabelPixels(frame, host.model.panelCursor, panel_colors::kLabelLit), 10) << c.name;
    Key(KeyCode::Enter);
    EXPECT_EQ(Screen(), c.screen) << c.name;
    // Every choice ends the journey; only "Play Again" leads away without leaving to the menu.
    EXPECT_EQ(host.model.playState, PlayState::None) << c.name;
    EXPECT_EQ(host.model.endChoiceLeavesToMenu, c.leavesToMenu) << c.name;
    host.model.endChoiceViewTerritories = false;  // as the territories screen does on leaving
  }
}

TEST_F(ScorePanelTest, HoverMovesTheCursorWithTheHandAndAClickActivates) {
  Updates(1);
  host.model.panelCursor = 0;
  Move(CentreX(2), CentreY(2));
  EXPECT_EQ(host.model.panelCursor, 2);
  EXPECT_EQ(host.cursor, 1);
  Move(20, 20);  // off the buttons: cursor and pointer shape stay
  EXPECT_EQ(host.model.panelCursor, 2);
  EXPECT_EQ(host.cursor, 1);
  // A click off the buttons does nothing, even with the cursor on a button.
  Click(20, 20);
  EXPECT_EQ(Screen(), BoardScreen::Journey);
  ClickButton(1);
  EXPECT_EQ(Screen(), BoardScreen::MainMenu);
  // A click on "Main Menu" does not set the choice to view the territories.
  EXPECT_FALSE(host.model.endChoiceViewTerritories);
}

TEST_F(ScorePanelTest, MainMenuNeverLeadsToTheTerritoriesLeftOverFromAnEarlierChoice) {
  Updates(1);
  // A true value left from an earlier choice must not send "Main Menu" to the territories.
  host.model.endChoiceViewTerritories = true;
  ClickButton(1);
  EXPECT_EQ(Screen(), BoardScreen::MainMenu);
}

TEST_F(ScorePanelTest, ACursorLeftBeyondTheButtonsByAStoreCountsAsPlayAgain) {
  Updates(1);
  host.model.panelCursor = 6;  // "Recruit" of a settlement store
  // The panel reports any cursor beyond its buttons as 0 and draws "Play Again" lit.
  EXPECT_EQ(Panel().Cursor(), 0);
  EXPECT_GT(LabelPixels(Frame(), 0, panel_colors::kLabelLit), 10);
  // Down moves on from the reported 0, not from 6, giving 1.
  Key(KeyCode::Down);
  EXPECT_EQ(host.model.panelCursor, 1);
  host.model.panelCursor = 5;
  Key(KeyCode::Enter);
  EXPECT_EQ(Screen(), BoardScreen::SkillLevel);
}

TEST_F(ScorePanelTest, TheClosingTextIsWrittenOnTheParchmentOverTheArrivalScene) {
  Updates(1);
  const MemoryImage& frame = Frame();
  const MemoryImage* parchment = host.Images().Get(ImageId::IDB_EVT_BLANK);
  ASSERT_NE(parchment, nullptr);
  // The parchment is centred in the 800 × 600 frame.
  const Rect picture((800 - parchment->GetWidth()) / 2, (600 - parchment->GetHeight()) / 2, parchment->GetWidth(),
                     parchment->GetHeight());
  // The text area is inset 32 pixels on each side, three font lines high.
  const Rect text(picture.mX + 32, picture.mY + 32, picture.mWidth - 64, 3 * board.Journey().Layout().fontHeight);
  EXPECT_GT(CountMenuColour(frame, text, panel_colors::kScoreText), 50);
  // Outside the parchment the arrival's background shows, without the tally.
  const Rect corner(0, 560, 100, 40);
  const MemoryImage scene = [&] {
    MemoryImage image;
    image.Create(800, 600);
    Graphics g(&image);
    g.DrawImage(host.Images().Get(ImageId::IDB_INTERBACK), 0, 0);
    return image;
  }();
  for (int y = corner.mY; y < corner.Bottom(); ++y)
    for (int x = corner.mX; x < corner.Right(); ++x) ASSERT_EQ(frame.GetPixel(x, y), scene.GetPixel(x, y));
  // The band where the tally's lines would stand, three lines high and four lines plus 16 pixels
  // above the bottom, must show no plain text colour.
  const Rect tallyLines(0, 600 - 4 * board.Journey().Layout().fontHeight - 16, 800,
                        3 * board.Journey().Layout().fontHeight);
  EXPECT_EQ(CountMenuColour(frame, tallyLines, panel_colors::kText), 0);
}

}  // namespace
}  // namespace Kit::testing
