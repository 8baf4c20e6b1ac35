/*
 * Tests the main menu view on a test board: keys that move the cursor over the items that exist in
 * each state, activation of items, the save slot row, hovering and clicking, and the drawn colours
 * and sizes. States come from fixture helpers. PauseJourney builds a journey paused over the map,
 * and GiveProgress marks territories in a save slot, which brings up Reset progress. ClickItem
 * moves the pointer, runs one update, then clicks, because the slot row uses the pointer position
 * from the last update.
 */
#include "game/screens/main_menu_view.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/widgets/input_codes.h"
#include "game/screens/confirmation_view.h"
#include "game/screens/how_to_play_animation.h"
#include "game/screens/menu_style.h"
#include "game/screens/skill_level_view.h"
#include "tests/game/screens/board_test_support.h"
#include "tests/game/screens/menu_pixel_support.h"

namespace Kit::testing {
namespace {

// Shown by PauseJourney over the map panel that was pushed before it.
constexpr int kPanelPaused = 52;

class MainMenu : public BoardTest {
 protected:
  MainMenuView& Menu() { return board.MainMenu(); }

  // A journey that was paused on the map: the Board shows the main menu.
  void PauseJourney() {
    // The map is shown and pushed before the paused panel is shown, so Resume can go back to the
    // map. After one update in the Journey screen the board shows the main menu.
    GameModel& model = host.model;
    model.startJourney();
    model.showPanel(kPanelMap);
    model.pushPanel(kPanelMap);
    model.showPanel(kPanelPaused);
    model.playState = PlayState::Paused;
    board.GoTo(BoardScreen::Journey);
    Updates(1);
    ASSERT_EQ(Screen(), BoardScreen::MainMenu);
  }
  void GiveProgress(int slot, std::initializer_list<int> territories) {
    // Only sets the territory flags to 1 in the chosen slot; it does not select that slot.
    SaveSlot& saved = host.model.slots[static_cast<std::size_t>(slot)];
    for (int t : territories) saved.territories[static_cast<std::size_t>(t)] = 1;
  }
  void ClickItem(int item) {
    const Rect r = Menu().ItemRect(item);
    // The slot row answers to the pointer position the last update saw.
    Move(r.mX + r.mWidth / 2, r.mY + r.mHeight / 2);
    Updates(1);
    Click(r.mX + r.mWidth / 2, r.mY + r.mHeight / 2);
  }
};

// ---- cursor ----------------------------------------------------------------

enum class State { NoProgress, Progress, Paused };

// One cursor case: the state to set up, the starting item, the keys pressed in order and the item
// expected at the end; `name` becomes the test's name.
struct CursorCase {
  const char* name;
  State state;
  int start;
  std::vector<int> keys;
  int expected;
};

class MainMenuCursor : public MainMenu, public ::testing::WithParamInterface<CursorCase> {};

// SetCursor comes after the state is set up, because PauseJourney runs an update that could move
// the cursor.
TEST_P(MainMenuCursor, KeysMoveTheCursorOverExistingItemsOnly) {
  const CursorCase& c = GetParam();
  if (c.state == State::Progress) GiveProgress(0, {0});
  if (c.state == State::Paused) PauseJourney();
  Menu().SetCursor(c.start);
  for (int key : c.keys) Key(key);
  EXPECT_EQ(Menu().Cursor(), c.expected);
}

using namespace KeyCode;
// Items are numbered as the case names show: 5 Territories, 6 Quit Current Game, 7 Exit, 8 and 9
// the two slot arrows, 10 Reset progress. Quit exists only while paused and Reset only with
// progress, so Down from 9 wraps to 0 without progress but reaches 10 with it. Nine Downs from 0
// go round the nine items back to 0. Tab switches between the column and the slot row.
INSTANTIATE_TEST_SUITE_P(
    Table, MainMenuCursor,
    ::testing::Values(
        CursorCase{"DownFromTerritoriesSkipsQuit", State::NoProgress, 5, {Down}, 7},
        CursorCase{"RightFromTerritoriesSkipsQuit", State::NoProgress, 5, {Right}, 7},
        CursorCase{"UpFromExitSkipsQuit", State::NoProgress, 7, {Up}, 5},
        CursorCase{"LeftFromExitSkipsQuit", State::NoProgress, 7, {Left}, 5},
        CursorCase{"DownFromNextSlotWrapsWithoutProgress", State::NoProgress, 9, {Down}, 0},
        CursorCase{"UpFromNewGameLandsOnNextSlot", State::NoProgress, 0, {Up}, 9},
        CursorCase{"DownWalksTheSlotRow", State::NoProgress, 7, {Down, Down}, 9},
        CursorCase{"DownReachesResetWithProgress", State::Progress, 9, {Down}, 10},
        CursorCase{"DownFromResetWraps", State::Progress, 10, {Down}, 0},
        CursorCase{"UpFromNewGameLandsOnReset", State::Progress, 0, {Up}, 10},
        CursorCase{"TabJumpsToTheSlotRow", State::NoProgress, 3, {Tab}, 8},
        CursorCase{"TabFromExitJumpsToTheSlotRow", State::NoProgress, 7, {Tab}, 8},
        CursorCase{"TabTwiceReturnsToNewGame", State::NoProgress, 5, {Tab, Tab}, 0},
        CursorCase{"TabFromResetReturnsToNewGame", State::Progress, 10, {Tab}, 0},
        CursorCase{"PausedDownFromTerritoriesReachesQuit", State::Paused, 5, {Down}, 6},
        CursorCase{"PausedUpFromExitReachesQuit", State::Paused, 7, {Up}, 6},
        // While paused the slot row is hidden: the cursor stays in the column.
        CursorCase{"PausedDownFromExitWraps", State::Paused, 7, {Down}, 0},
        CursorCase{"PausedUpFromResumeWraps", State::Paused, 0, {Up}, 7},
        CursorCase{"PausedTabStaysInTheColumn", State::Paused, 3, {Tab}, 3},
        CursorCase{"FullCircleDown", State::NoProgress, 0, {Down, Down, Down, Down, Down, Down, Down, Down, Down}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- keys and activation -----------------------------------------------------

TEST_F(MainMenu, EscAsksAboutExitWithNoAndEnterReturns) {
  // Escape opens the exit question with No selected, whatever item the cursor was on, so Enter
  // answers No and nothing is confirmed.
  Menu().SetCursor(3);
  Key(Escape);
  EXPECT_EQ(Screen(), BoardScreen::ExitConfirm);
  EXPECT_EQ(board.Confirmation().Cursor(), ConfirmationView::kNo);
  Key(Enter);
  EXPECT_EQ(Screen(), BoardScreen::MainMenu);
  EXPECT_EQ(host.exitsConfirmed, 0);
}

TEST_F(MainMenu, NewGameLeadsThroughEasyToTheWagonMasterChoice) {
  // The cursor starts on New Game. Play is already Running on the skill level menu and goes back
  // to None when the wagon master choice is left with Escape.
  Key(Enter);
  ASSERT_EQ(Screen(), BoardScreen::SkillLevel);
  EXPECT_EQ(host.model.playState, PlayState::Running);
  board.SkillLevel().SetCursor(SkillLevelView::kEasy);
  Key(Enter);
  EXPECT_EQ(Screen(), BoardScreen::Journey);
  EXPECT_EQ(host.model.panelState, kPanelWagonMaster);
  EXPECT_EQ(host.model.difficulty, Difficulty::Easy);
  EXPECT_FALSE(host.model.tutorialOn);
  // Backing out of the choice returns to the skill level menu.
  Key(Escape);
  EXPECT_EQ(Screen(), BoardScreen::SkillLevel);
  EXPECT_EQ(host.model.playState, PlayState::None);
}

TEST_F(MainMenu, ItemsOpenTheirScreens) {
  const struct {
    int item;
    BoardScreen screen;
  } cases[] = {{MainMenuView::kHelp, BoardScreen::HowToPlay},     {MainMenuView::kAbout, BoardScreen::About},
               {MainMenuView::kBestScores, BoardScreen::BestScores}, {MainMenuView::kOptions, BoardScreen::Options},
               {MainMenuView::kTerritories, BoardScreen::Territories}, {MainMenuView::kExit, BoardScreen::ExitConfirm}};
  // Every case starts again from the main menu. The how-to-play animation is finished first, so a
  // phase of 0 after entering shows that the menu reset it.
  for (const auto& c : cases) {
    board.Set(BoardScreen::MainMenu);
    board.HowToPlayState().Finish();
    Menu().SetCursor(c.item);
    Key(Enter);
    EXPECT_EQ(Screen(), c.screen) << "item " << c.item;
    if (c.screen == BoardScreen::HowToPlay) {
      EXPECT_EQ(board.HowToPlayState().Phase(), 0) << "animation not reset";
    }
    // Reached with "go to": back returns to the menu.
    board.Back();
    EXPECT_EQ(Screen(), BoardScreen::MainMenu) << "item " << c.item;
  }
}

// PauseJourney pushed the map, so Resume, the item at kNewGame while paused, goes back to it.
TEST_F(MainMenu, ResumeReturnsToThePanelBeforeThePause) {
  PauseJourney();
  Menu().SetCursor(MainMenuView::kNewGame);
  Key(Enter);
  EXPECT_EQ(Screen(), BoardScreen::Journey);
  EXPECT_EQ(host.model.playState, PlayState::Running);
  EXPECT_EQ(host.model.panelState, kPanelMap);
}

TEST_F(MainMenu, QuitCurrentGameWithYesDiscardsTheJourney) {
  PauseJourney();
  // While paused, Down from Territories (5) reaches Quit. The question starts on No, and Up moves
  // to Yes before Enter.
  Menu().SetCursor(5);
  Key(Down);
  ASSERT_EQ(Menu().Cursor(), MainMenuView::kQuitGame);
  Key(Enter);
  ASSERT_EQ(Screen(), BoardScreen::QuitConfirm);
  EXPECT_EQ(board.Confirmation().Cursor(), ConfirmationView::kNo);
  Key(Up);
  Key(Enter);
  EXPECT_EQ(Screen(), BoardScreen::MainMenu);
  // Quitting ends play and moves the cursor back to the first item, which is now New Game again.
  EXPECT_EQ(host.model.playState, PlayState::None);
  EXPECT_EQ(Menu().Cursor(), MainMenuView::kNewGame);
  // The menu now starts a new game instead of resuming.
  Key(Enter);
  EXPECT_EQ(Screen(), BoardScreen::SkillLevel);
}

TEST_F(MainMenu, QuitCurrentGameIsInertWithoutAJourney) {
  // Without a journey, neither Activate nor a click inside Quit's rectangle changes the screen.
  Menu().Activate(MainMenuView::kQuitGame);
  EXPECT_EQ(Screen(), BoardScreen::MainMenu);
  const Rect quit = Menu().ItemRect(MainMenuView::kQuitGame);
  Click(quit.mX + 5, quit.mY + 5);
  EXPECT_EQ(Screen(), BoardScreen::MainMenu);
}

// ---- save slots --------------------------------------------------------------

TEST_F(MainMenu, SlotArrowsWrapAndFollowTheUnlocks) {
  // Slot 2 gets four territories, which unlock Medium but not Hard. Previous from slot 0 wraps to
  // 2, and Next from 2 wraps back to 0, where the unlocks follow the slot. Two Enters on the Next
  // arrow go 0 → 1 → 2.
  GiveProgress(2, {0, 1, 2, 3});
  ClickItem(MainMenuView::kPreviousSlot);
  EXPECT_EQ(host.model.currentSlot, 2);
  EXPECT_EQ(board.SelectedSlot(), 2);
  EXPECT_TRUE(host.model.mediumUnlocked);
  EXPECT_FALSE(host.model.hardUnlocked);
  ClickItem(MainMenuView::kNextSlot);
  EXPECT_EQ(host.model.currentSlot, 0);
  EXPECT_EQ(board.SelectedSlot(), 0);
  EXPECT_FALSE(host.model.mediumUnlocked);
  Menu().SetCursor(MainMenuView::kNextSlot);
  Key(Enter);
  Key(Enter);
  EXPECT_EQ(host.model.currentSlot, 2);
}

TEST_F(MainMenu, SlotArrowsDoNothingWhilePaused) {
  // While paused, the slot arrows do nothing whether clicked or activated, and the screen stays
  // the same.
  PauseJourney();
  const int before = host.model.currentSlot;
  ClickItem(MainMenuView::kPreviousSlot);
  Menu().Activate(MainMenuView::kNextSlot);
  EXPECT_EQ(host.model.currentSlot, before);
  EXPECT_EQ(Screen(), BoardScreen::MainMenu);
}

TEST_F(MainMenu, ResetProgressClearsTheSlotAfterYes) {
  // Five territories and Easy money in slot 0, then selectSlot so the unlocks are read from it.
  // The question names the slot, and the menu cursor is back on New Game behind it.
  GiveProgress(0, {0, 1, 2, 3, 4});
  host.model.slots[0].easyMoney = 1200;
  host.model.selectSlot(0);
  ASSERT_TRUE(host.model.mediumUnlocked);
  ClickItem(MainMenuView::kResetProgress);
  ASSERT_EQ(Screen(), BoardScreen::ResetProgressConfirm);
  EXPECT_EQ(board.Confirmation().QuestionText(), "Do you really want to reset your progress in Washington?");
  EXPECT_EQ(Menu().Cursor(), MainMenuView::kNewGame);
  const Rect yes = board.Confirmation().AnswerRect(ConfirmationView::kYes);
  // Yes clears the territories and the money but keeps the slot's name, and Medium locks again.
  Click(yes.mX + 10, yes.mY + 5);
  EXPECT_EQ(Screen(), BoardScreen::MainMenu);
  for (auto flag : host.model.slots[0].territories) EXPECT_EQ(flag, 0);
  EXPECT_EQ(host.model.slots[0].easyMoney, 0);
  EXPECT_STREQ(host.model.slots[0].name.data(), "Washington");
  EXPECT_FALSE(host.model.mediumUnlocked);
  // Without progress Reset progress no longer answers.
  ClickItem(MainMenuView::kResetProgress);
  EXPECT_EQ(Screen(), BoardScreen::MainMenu);
}

// ---- pointer ---------------------------------------------------------------

TEST_F(MainMenu, HoverMovesTheCursorAndShowsTheHand) {
  // Hovering an item moves the cursor to it and shows the hand. Moving off every item hides the
  // hand but leaves the cursor where it was.
  const Rect options = Menu().ItemRect(MainMenuView::kOptions);
  Move(options.mX + 3, options.mY + 3);
  EXPECT_EQ(Menu().Cursor(), MainMenuView::kOptions);
  EXPECT_EQ(host.cursor, 1);
  Move(5, 5);
  EXPECT_EQ(host.cursor, 0);
  EXPECT_EQ(Menu().Cursor(), MainMenuView::kOptions);
  // Quit Current Game is not there without a journey.
  const Rect quit = Menu().ItemRect(MainMenuView::kQuitGame);
  Move(quit.mX + 3, quit.mY + 3);
  EXPECT_EQ(host.cursor, 0);
  EXPECT_EQ(Menu().Cursor(), MainMenuView::kOptions);
  const Rect next = Menu().ItemRect(MainMenuView::kNextSlot);
  Move(next.mX + 3, next.mY + 3);
  EXPECT_EQ(host.cursor, 1);
  EXPECT_EQ(Menu().Cursor(), MainMenuView::kNextSlot);
}

TEST_F(MainMenu, ClickOnExitAsksAboutExit) {
  // A click two pixels below Exit's top edge already counts.
  const Rect exit = Menu().ItemRect(MainMenuView::kExit);
  Click(exit.mX + exit.mWidth / 2, exit.mY + 2);
  EXPECT_EQ(Screen(), BoardScreen::ExitConfirm);
}

// ---- drawing ---------------------------------------------------------------

TEST_F(MainMenu, TheItemUnderTheCursorIsHighlighted) {
  // Each of the three cursor positions lights only its own row; every other row up to Exit is in
  // the plain colour. Quit is skipped because nothing is drawn there without a journey.
  for (int item : {MainMenuView::kNewGame, MainMenuView::kBestScores, MainMenuView::kExit}) {
    Menu().SetCursor(item);
    const MemoryImage& frame = Frame();
    for (int row = 0; row <= MainMenuView::kExit; ++row) {
      if (row == MainMenuView::kQuitGame) continue;
      const Rect r = Menu().ItemRect(row);
      if (row == item) {
        EXPECT_GT(CountMenuColour(frame, r, menu_colors::kItemLit), 10) << "row " << row;
        EXPECT_EQ(CountMenuColour(frame, r, menu_colors::kItem), 0) << "row " << row;
      } else {
        EXPECT_EQ(CountMenuColour(frame, r, menu_colors::kItemLit), 0) << "row " << row << " cursor " << item;
        EXPECT_GT(CountMenuColour(frame, r, menu_colors::kItem), 10) << "row " << row;
      }
    }
  }
}

TEST_F(MainMenu, PausedMenuShowsResumeAndQuitAndTheNoteInsteadOfTheSlotBox) {
  Menu().SetCursor(MainMenuView::kHelp);
  Font* font = host.Images().Default();
  const Rect row0 = Menu().ItemRect(MainMenuView::kNewGame);
  const Rect quitRow = Menu().ItemRect(MainMenuView::kQuitGame);
  const MainMenuView::SlotBox& slots = Menu().Slots();

  // Idle, row 0 spans about the width of "New Game" within 8 pixels, the Quit row is empty, the
  // slot box is drawn and the note is not. After the pause, row 0 fits "Resume", Quit is written,
  // and the note replaces the slot box.
  const MemoryImage& idle = Frame();
  EXPECT_NEAR(ColourSpan(idle, row0, menu_colors::kItem), font->TextWidth("New Game"), 8);
  EXPECT_EQ(CountMenuColour(idle, quitRow, menu_colors::kItem), 0);
  EXPECT_GT(CountMenuColour(idle, slots.label, menu_colors::kSlotLabel), 10);
  EXPECT_GT(CountMenuColour(idle, slots.line, menu_colors::kSlotLit), 10);
  EXPECT_EQ(CountMenuColour(idle, board.Menu().NoteBox(), menu_colors::kNote), 0);

  PauseJourney();
  const MemoryImage& paused = Frame();
  EXPECT_NEAR(ColourSpan(paused, row0, menu_colors::kItem), font->TextWidth("Resume"), 8);
  EXPECT_NEAR(ColourSpan(paused, quitRow, menu_colors::kItem), font->TextWidth("Quit Current Game"), 8);
  EXPECT_EQ(CountMenuColour(paused, slots.label, menu_colors::kSlotLabel), 0);
  EXPECT_EQ(CountMenuColour(paused, slots.line, menu_colors::kSlotLit), 0);
  EXPECT_GT(CountMenuColour(paused, board.Menu().NoteBox(), menu_colors::kNote), 100);
}

TEST_F(MainMenu, ResetProgressIsGreyWithoutProgress) {
  // Without progress Reset progress is drawn only in the greyed colour; one territory in slot 0
  // changes it to the label colour.
  const Rect reset = Menu().Slots().reset;
  const MemoryImage& none = Frame();
  EXPECT_GT(CountMenuColour(none, reset, menu_colors::kSlotOff), 10);
  EXPECT_EQ(CountMenuColour(none, reset, menu_colors::kSlotLabel), 0);
  GiveProgress(0, {0});
  const MemoryImage& some = Frame();
  EXPECT_EQ(CountMenuColour(some, reset, menu_colors::kSlotOff), 0);
  EXPECT_GT(CountMenuColour(some, reset, menu_colors::kSlotLabel), 10);
}

TEST_F(MainMenu, SlotBoxFitsItsTextsAndTheBoard) {
  Font* font = host.Images().Default();
  const MainMenuView::SlotBox& s = Menu().Slots();
  // Each part of the slot box stays inside the 800-pixel board and to the right of the scroll.
  for (const Rect& r : {s.label, s.name, s.reset, s.line}) {
    EXPECT_LE(r.Right(), 800);
    EXPECT_GE(r.mX, board.Menu().Scroll().Right());
  }
  // Text message 285 and a sample status line must each fit within their boxes.
  EXPECT_LT(font->TextWidth(host.messages.text(285)), s.label.mWidth);
  EXPECT_LT(font->TextWidth("California has unlocked 12 territories."), s.line.mWidth);
  // The arrows sit inside the name box, clear of the name.
  EXPECT_GE(s.previous.mX, s.name.mX);
  EXPECT_LE(s.next.Right(), s.name.Right());
  EXPECT_LT(s.previous.Right() + font->TextWidth("WASHINGTON"), s.next.mX);
}

}  // namespace
}  // namespace Kit::testing
