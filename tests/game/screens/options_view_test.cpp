/*
 * Drives the options screen through a headless board and checks what the player sees and what
 * changes in the model and audio. Each fixture starts on the options screen, then finds an item's
 * row with ItemRect to send keys, clicks and pointer moves to it. The cases cover how the cursor
 * skips a Reset Scores that is disabled while the score table is empty, how Enter and clicks
 * toggle screen mode, sound and tips, and how leaving asks for one display-mode change. They also
 * check that the drawn check boxes and row colours match the state text.
 */
#include "game/screens/options_view.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <tuple>

#include "framework/platform/headless_audio.h"
#include "framework/widgets/input_codes.h"
#include "game/screens/confirmation_view.h"
#include "tests/game/screens/board_test_support.h"
#include "tests/game/screens/screen_test_pixels.h"

namespace Kit::testing {
namespace {

class OptionsScreen : public BoardTest {
 protected:
  // OptionsLeaving navigates again from About, so it can check which screen the history leads back
  // to.
  OptionsScreen() { board.GoTo(BoardScreen::Options); }

  OptionsView& View() { return board.Options(); }
  void EnableResetScores() {
    host.model.bestScores[0] = BestScore{.slot = 0, .score = 500};
    // Reset Scores stays disabled until an update runs, even after the score table changes, so the
    // single update is needed before the check.
    Updates(1);  // the Board notices the score table is no longer empty
    // In a void helper, a failed ASSERT only returns from the helper; the calling test still goes
    // on.
    ASSERT_FALSE(board.ResetScoresDisabled());
  }
  // The centre of an item's row.
  std::pair<int, int> Centre(int item) {
    // Integer division rounds the centre down: a row at x 100 with width 51 gives x 125.
    const Rect r = View().ItemRect(item);
    return {r.mX + r.mWidth / 2, r.mY + r.mHeight / 2};
  }
  void ClickItem(int item) {
    const auto [x, y] = Centre(item);
    Click(x, y);
  }
  void MoveTo(int item) {
    const auto [x, y] = Centre(item);
    Move(x, y);
  }
};

// ---- the cursor ---------------------------------------------------------

struct CursorCase {
  bool resetScoresExists;
  // The cursor index set directly before the key is pressed.
  int from;
  int key;
  // The cursor index expected after the single key press.
  int expected;
};

class OptionsCursor : public OptionsScreen, public ::testing::WithParamInterface<CursorCase> {};

TEST_P(OptionsCursor, MovesOverTheItemsThatExist) {
  const CursorCase& c = GetParam();
  if (c.resetScoresExists) EnableResetScores();
  // Setting the cursor directly means only the one key under test moves it.
  View().SetCursor(c.from);
  Key(c.key);
  EXPECT_EQ(View().Cursor(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Keys, OptionsCursor,
                         ::testing::Values(
                             // Reset Scores is skipped both ways while the score table is empty.
                             CursorCase{false, OptionsView::kTips, KeyCode::Down, OptionsView::kBack},
                             CursorCase{false, OptionsView::kTips, KeyCode::Tab, OptionsView::kBack},
                             CursorCase{false, OptionsView::kBack, KeyCode::Up, OptionsView::kTips},
                             CursorCase{true, OptionsView::kTips, KeyCode::Down, OptionsView::kResetScores},
                             CursorCase{true, OptionsView::kBack, KeyCode::Up, OptionsView::kResetScores},
                             // Both ends wrap.
                             CursorCase{false, OptionsView::kScreenMode, KeyCode::Up, OptionsView::kBack},
                             CursorCase{false, OptionsView::kBack, KeyCode::Down, OptionsView::kScreenMode},
                             CursorCase{true, OptionsView::kBack, KeyCode::Tab, OptionsView::kScreenMode},
                             // Left and Right are not the options' keys.
                             CursorCase{true, OptionsView::kSound, KeyCode::Right, OptionsView::kSound}));

// The pointer over an item it may select reads host.cursor 1, and over a disabled Reset Scores it
// reads 0; the click there does nothing.
TEST_F(OptionsScreen, TheMouseMovesTheCursorButNotOntoADisabledResetScores) {
  MoveTo(OptionsView::kTips);
  EXPECT_EQ(View().Cursor(), OptionsView::kTips);
  EXPECT_EQ(host.cursor, 1);
  MoveTo(OptionsView::kResetScores);
  EXPECT_EQ(View().Cursor(), OptionsView::kTips);
  EXPECT_EQ(host.cursor, 0);
  ClickItem(OptionsView::kResetScores);
  EXPECT_EQ(Screen(), BoardScreen::Options);

  EnableResetScores();
  // Moving off to a corner first makes the next move arrive at Reset Scores from outside its row.
  Move(5, 5);
  MoveTo(OptionsView::kResetScores);
  EXPECT_EQ(View().Cursor(), OptionsView::kResetScores);
  EXPECT_EQ(host.cursor, 1);
}

TEST_F(OptionsScreen, ResetScoresAsksWithNoSelectedAndComesBackToTheOptions) {
  EnableResetScores();
  View().SetCursor(OptionsView::kResetScores);
  Key(KeyCode::Enter);
  EXPECT_EQ(Screen(), BoardScreen::ClearScoresConfirm);
  // The confirmation opens with its cursor on 1, the No choice, so a stray Enter does not clear
  // the scores.
  EXPECT_EQ(board.Confirmation().Cursor(), 1);
  board.Back();
  EXPECT_EQ(Screen(), BoardScreen::Options);
}

// ---- toggles ------------------------------------------------------------

TEST_F(OptionsScreen, EnterAndClickToggleScreenModeAndTips) {
  View().SetCursor(OptionsView::kScreenMode);
  // Screen mode starts at 0 here, so Enter sets it to 1 and the click sets it back.
  Key(KeyCode::Enter);
  EXPECT_EQ(host.model.options.optFullScreen, 1);
  ClickItem(OptionsView::kScreenMode);
  EXPECT_EQ(host.model.options.optFullScreen, 0);
  // Tips start on, so this click turns them off and also moves the cursor onto the tips.
  ClickItem(OptionsView::kTips);
  EXPECT_EQ(host.model.options.optTips, 0);
  Key(KeyCode::Enter);  // the click moved the cursor onto the tips
  EXPECT_EQ(host.model.options.optTips, 1);
  EXPECT_EQ(Screen(), BoardScreen::Options);
  // Toggling only records the choice; no display mode is requested until the screen is left.
  EXPECT_TRUE(host.displayModes.empty());
}

class OptionsSound : public OptionsScreen {
 protected:
  OptionsSound() {
    // The audio object takes ownership of both sounds; the raw pointers are kept so tests can read
    // their state afterwards.
    auto theme = std::make_unique<HeadlessSound>(host.platform.GetClock(), 600000);
    themeSound = theme.get();
    host.audio.SetTheme(std::move(theme));
    auto cue = std::make_unique<HeadlessSound>(host.platform.GetClock(), 1000);
    cueSound = cue.get();
    host.audio.SetCue(3, std::move(cue));
    // The theme is playing from the start, so each test can see whether a toggle stops it.
    themeSound->Play();
  }
  HeadlessSound* themeSound = nullptr;
  HeadlessSound* cueSound = nullptr;
};

TEST_F(OptionsSound, EnterSwitchesTheMasterVolumeAndSilencesTheTitleMusic) {
  View().SetCursor(OptionsView::kSound);
  Key(KeyCode::Enter);
  EXPECT_EQ(host.model.options.optSound, 0);
  // With sound off the master volume is 0, and the cue in slot 3 follows it down.
  EXPECT_DOUBLE_EQ(host.audio.MasterVolume(), 0.0);
  EXPECT_DOUBLE_EQ(cueSound->GetVolume(), 0.0);
  EXPECT_FALSE(themeSound->IsPlaying());

  Key(KeyCode::Enter);
  EXPECT_EQ(host.model.options.optSound, 1);
  // Turning sound back on restores a master volume of 0.75, and the cue follows it.
  EXPECT_DOUBLE_EQ(host.audio.MasterVolume(), 0.75);
  EXPECT_DOUBLE_EQ(cueSound->GetVolume(), 0.75);
}

TEST_F(OptionsSound, AClickSwitchesTheVolumeButLeavesTheTitleMusicPlaying) {
  // A click changes the volume like Enter does, but unlike Enter it leaves the title music
  // playing.
  ClickItem(OptionsView::kSound);
  EXPECT_EQ(host.model.options.optSound, 0);
  EXPECT_DOUBLE_EQ(host.audio.MasterVolume(), 0.0);
  EXPECT_TRUE(themeSound->IsPlaying());
}

// The plain fixture installs no theme, so this checks that the Enter path works without one.
TEST_F(OptionsScreen, TurningSoundOffWithoutATitleMusicIsHarmless) {
  View().SetCursor(OptionsView::kSound);
  Key(KeyCode::Enter);
  EXPECT_EQ(host.model.options.optSound, 0);
  EXPECT_DOUBLE_EQ(host.audio.MasterVolume(), 0.0);
}

// ---- leaving ------------------------------------------------------------

enum class Leave { EnterOnBack, Escape, ClickOnBack };

class OptionsLeaving : public OptionsScreen, public ::testing::WithParamInterface<std::tuple<Leave, bool>> {};

// The options are reached here from About, so going back and setting the
// main menu end on different screens.
TEST_P(OptionsLeaving, SwitchesTheDisplayToTheChosenModeThenLeaves) {
  // Each of the three ways to leave is combined with both screen modes, giving six cases.
  const auto [how, fullScreen] = GetParam();
  board.Set(BoardScreen::About);
  board.GoTo(BoardScreen::Options);
  host.model.options.optFullScreen = fullScreen ? 1 : 0;
  switch (how) {
    case Leave::EnterOnBack:
      View().SetCursor(OptionsView::kBack);
      Key(KeyCode::Enter);
      break;
    case Leave::Escape: Key(KeyCode::Escape); break;
    case Leave::ClickOnBack: ClickItem(OptionsView::kBack); break;
  }
  ASSERT_EQ(host.displayModes.size(), 1u);
  // The recorded flag is true for a window, so it must be the opposite of the full-screen option.
  EXPECT_EQ(host.displayModes[0], !fullScreen);  // true asks for a window
  if (how == Leave::ClickOnBack) {
    // Clicking Back goes to the main menu without popping the history, so Back afterwards still
    // reaches About.
    EXPECT_EQ(Screen(), BoardScreen::MainMenu);
    board.Back();
    EXPECT_EQ(Screen(), BoardScreen::About);  // the history was left alone
  } else {
    EXPECT_EQ(Screen(), BoardScreen::About);
  }
}

INSTANTIATE_TEST_SUITE_P(Ways, OptionsLeaving,
                         ::testing::Combine(::testing::Values(Leave::EnterOnBack, Leave::Escape, Leave::ClickOnBack),
                                            ::testing::Bool()));

// ---- drawing ------------------------------------------------------------

class OptionsCheckBoxes : public OptionsScreen, public ::testing::WithParamInterface<int> {};

// Every combination of the three options: a ticked box exactly where the
// state line says the option is on ("Windowed" ticked with "Mode: Windowed").
TEST_P(OptionsCheckBoxes, AgreeWithTheStateLines) {
  const int bits = GetParam();
  // Bit 0 is full screen, bit 1 is sound and bit 2 is tips; bits 5, for example, means full screen
  // and tips on and sound off.
  host.model.options.optFullScreen = (bits & 1) != 0 ? 1 : 0;
  host.model.options.optSound = (bits & 2) != 0 ? 1 : 0;
  host.model.options.optTips = (bits & 4) != 0 ? 1 : 0;
  const MemoryImage& frame = Frame();
  const MemoryImage& strip = *SharedGameImages().Get(ImageId::IDB_CHECKBOX);
  const std::array<std::string, OptionsView::kToggleCount> onLines = {"Mode: Windowed", "Sound is on.",
                                                                      "In game tips pop up."};
  for (int item = 0; item < OptionsView::kToggleCount; ++item) {
    SCOPED_TRACE(item);
    // The box state comes from the state line, not from the option itself; for screen mode, ticked
    // means Windowed, so full screen shows an empty box.
    const bool on = View().StateLineText(item) == onLines[static_cast<std::size_t>(item)];
    const Rect box = View().CheckBoxRect(item);
    // Cell 0 of the check-box strip is the ticked box and cell 1 the empty one.
    EXPECT_TRUE(ShowsCell(frame, strip, on ? 0 : 1, box.mX, box.mY));
    EXPECT_FALSE(ShowsCell(frame, strip, on ? 1 : 0, box.mX, box.mY));
  }
  EXPECT_EQ(View().StateLineText(0), (bits & 1) != 0 ? "Mode: Fullscreen" : "Mode: Windowed");
  EXPECT_EQ(View().StateLineText(1), (bits & 2) != 0 ? "Sound is on." : "Sound is off.");
  EXPECT_EQ(View().StateLineText(2), (bits & 4) != 0 ? "In game tips pop up." : "In game tips don't pop up.");
}

INSTANTIATE_TEST_SUITE_P(AllStates, OptionsCheckBoxes, ::testing::Range(0, 8));

TEST_F(OptionsScreen, HighlightsTheCursorAndGreysADisabledResetScores) {
  View().SetCursor(OptionsView::kSound);
  const MemoryImage& frame = Frame();
  // Only the cursor's row uses the lit colour; other rows that are enabled use the plain item
  // colour.
  EXPECT_GT(CountColour(frame, View().ItemRect(OptionsView::kSound), menu_colors::kItemLit), 0);
  EXPECT_EQ(CountColour(frame, View().ItemRect(OptionsView::kTips), menu_colors::kItemLit), 0);
  EXPECT_GT(CountColour(frame, View().ItemRect(OptionsView::kTips), menu_colors::kItem), 0);
  // The fixture's score table is empty, so Reset Scores is drawn only in the disabled colour.
  EXPECT_GT(CountColour(frame, View().ItemRect(OptionsView::kResetScores), menu_colors::kItemOff), 0);
  EXPECT_EQ(CountColour(frame, View().ItemRect(OptionsView::kResetScores), menu_colors::kItem), 0);
}

}  // namespace
}  // namespace Kit::testing
