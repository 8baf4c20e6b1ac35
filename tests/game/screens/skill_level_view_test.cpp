/*
 * Tests the skill level menu that Enter on the main menu opens. The arrow keys and Tab skip levels
 * the model has not unlocked and wrap between the first and last items. Enter or a click on an
 * open level starts a journey at the wagon master choice, and the tutorial item starts an Easy
 * journey on its first page. Escape or the back item returns to the main menu with no journey
 * running. Each fixture opens the menu first, and the tests set unlock flags on the host's model
 * before the keys, moves or frames that read them.
 */
#include "game/screens/skill_level_view.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/widgets/input_codes.h"
#include "game/screens/how_to_play_animation.h"
#include "game/screens/menu_style.h"
#include "tests/game/screens/board_test_support.h"
#include "tests/game/screens/menu_pixel_support.h"

namespace Kit::testing {
namespace {

// The panel state the model must hold once the tutorial item has started a journey.
constexpr int kPanelTutorialWelcome = 390;

class SkillLevel : public BoardTest {
 protected:
  // Enter relies on the main menu's cursor resting on New Game, so every test body begins on the
  // skill level screen.
  SkillLevel() {
    // New Game from the main menu.
    Key(KeyCode::Enter);
    EXPECT_EQ(Screen(), BoardScreen::SkillLevel);
  }
  SkillLevelView& Menu() { return board.SkillLevel(); }
  // Writes the model's flags directly; the menu reads them on the next key, pointer move or frame,
  // as the tests below show.
  void Unlock(bool medium, bool hard) {
    host.model.mediumUnlocked = medium;
    host.model.hardUnlocked = hard;
  }
};

// One row: the unlock flags, the starting cursor, the keys pressed in order and the cursor
// expected after the last key. In the rows, Up from 0 wraps to 4 and Down from 4 wraps to 0, and
// with nothing unlocked Down from 1 lands on 4, skipping 2 and 3.
struct CursorCase {
  const char* name;
  bool medium, hard;
  int start;
  std::vector<int> keys;
  int expected;
};

class SkillLevelCursor : public SkillLevel, public ::testing::WithParamInterface<CursorCase> {};

TEST_P(SkillLevelCursor, KeysPassOverLockedLevels) {
  const CursorCase& c = GetParam();
  Unlock(c.medium, c.hard);
  // SetCursor places the cursor outright, so each row starts where it names, whatever the keys
  // could reach.
  Menu().SetCursor(c.start);
  for (int key : c.keys) Key(key);
  EXPECT_EQ(Menu().Cursor(), c.expected);
}

using namespace KeyCode;
// For example, "AllDownThroughHard" steps from 1 through 2 and 3 to 4, while
// "MediumDownFromMediumToBack" skips the locked 3.
INSTANTIATE_TEST_SUITE_P(Table, SkillLevelCursor,
                         ::testing::Values(CursorCase{"EasyOnlyDownFromEasyToBack", false, false, 1, {Down}, 4},
                                           CursorCase{"EasyOnlyTabFromEasyToBack", false, false, 1, {Tab}, 4},
                                           CursorCase{"EasyOnlyUpFromBackToEasy", false, false, 4, {Up}, 1},
                                           CursorCase{"UpFromTutorialWraps", false, false, 0, {Up}, 4},
                                           CursorCase{"DownFromBackWraps", false, false, 4, {Down}, 0},
                                           CursorCase{"MediumDownFromMediumToBack", true, false, 2, {Down}, 4},
                                           CursorCase{"MediumUpFromBackToMedium", true, false, 4, {Up}, 2},
                                           CursorCase{"AllDownThroughHard", true, true, 1, {Down, Down, Down}, 4},
                                           CursorCase{"AllUpToHard", true, true, 4, {Up}, 3},
                                           CursorCase{"LeftAndRightDoNothing", true, true, 1, {Left, Right, Right}, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SkillLevel, EachLevelSetsUpAJourneyAtTheWagonMasterChoice) {
  const struct {
    int item;
    Difficulty level;
  } cases[] = {{SkillLevelView::kEasy, Difficulty::Easy},
               {SkillLevelView::kMedium, Difficulty::Medium},
               {SkillLevelView::kHard, Difficulty::Hard}};
  Unlock(true, true);
  // Each pass first sets the tutorial flag, the wagon master and the food to values a level start
  // must overwrite. The expected BankerBen, tutorial off and food above zero then prove a fresh
  // setup for each level, and Back returns to the menu for the next case.
  for (const auto& c : cases) {
    host.model.tutorialOn = true;
    host.model.wagonMaster = WagonMaster::LuckyLucy;
    host.model.food = 0;
    Menu().SetCursor(c.item);
    Key(Enter);
    EXPECT_EQ(Screen(), BoardScreen::Journey);
    EXPECT_EQ(host.model.difficulty, c.level);
    EXPECT_EQ(host.model.panelState, kPanelWagonMaster);
    EXPECT_EQ(host.model.playState, PlayState::Running);
    EXPECT_EQ(host.model.wagonMaster, WagonMaster::BankerBen);
    EXPECT_FALSE(host.model.tutorialOn);
    EXPECT_GT(host.model.food, 0) << "the journey was not set up";
    board.Back();
    ASSERT_EQ(Screen(), BoardScreen::SkillLevel);
  }
}

TEST_F(SkillLevel, TutorialStartsAnEasyJourneyOnItsFirstPage) {
  // Hard and a finished animation go in first, so Easy and phase 0 afterwards show that the
  // tutorial item reset both.
  host.model.difficulty = Difficulty::Hard;
  board.HowToPlayState().Finish();
  const Rect tutorial = Menu().ItemRect(SkillLevelView::kTutorial);
  Click(tutorial.mX + 10, tutorial.mY + 5);
  EXPECT_EQ(Screen(), BoardScreen::Journey);
  EXPECT_TRUE(host.model.tutorialOn);
  EXPECT_EQ(host.model.difficulty, Difficulty::Easy);
  EXPECT_EQ(host.model.panelState, kPanelTutorialWelcome);
  EXPECT_EQ(host.model.tutorialStep, 0);
  EXPECT_GT(host.model.settlers, 0) << "the journey was not set up";
  EXPECT_EQ(board.HowToPlayState().Phase(), 0) << "the how-to-play animation was not reset";
}

TEST_F(SkillLevel, LockedLevelsNeitherStartNorTakeThePointer) {
  for (int item : {SkillLevelView::kMedium, SkillLevelView::kHard}) {
    const Rect r = Menu().ItemRect(item);
    Menu().SetCursor(SkillLevelView::kEasy);
    // A locked item leaves the pointer cursor at 0 and the menu cursor on Easy; neither the click
    // nor a direct Activate leaves the screen. The same move over Easy below sets the pointer
    // cursor to 1.
    Move(r.mX + 10, r.mY + 5);
    EXPECT_EQ(host.cursor, 0);
    EXPECT_EQ(Menu().Cursor(), SkillLevelView::kEasy);
    Click(r.mX + 10, r.mY + 5);
    Menu().Activate(item);
    EXPECT_EQ(Screen(), BoardScreen::SkillLevel);
  }
  const Rect easy = Menu().ItemRect(SkillLevelView::kEasy);
  Move(easy.mX + 10, easy.mY + 5);
  EXPECT_EQ(host.cursor, 1);
  Unlock(true, false);
  const Rect medium = Menu().ItemRect(SkillLevelView::kMedium);
  Move(medium.mX + 10, medium.mY + 5);
  EXPECT_EQ(Menu().Cursor(), SkillLevelView::kMedium);
}

TEST_F(SkillLevel, EscAndBackToMainEndTheNewGame) {
  // Enter afterwards reopens the menu, as the fixture's constructor does, before the back item is
  // tried.
  Key(Escape);
  EXPECT_EQ(Screen(), BoardScreen::MainMenu);
  EXPECT_EQ(host.model.playState, PlayState::None);
  Key(Enter);
  ASSERT_EQ(Screen(), BoardScreen::SkillLevel);
  const Rect back = Menu().ItemRect(SkillLevelView::kBackToMain);
  Click(back.mX + 10, back.mY + 5);
  EXPECT_EQ(Screen(), BoardScreen::MainMenu);
  EXPECT_EQ(host.model.playState, PlayState::None);
}

TEST_F(SkillLevel, LockedLevelsAreGreyAndTheCursorIsHighlighted) {
  // With the cursor on the back item, only that item may show the lit colour and Easy must show
  // none.
  Menu().SetCursor(SkillLevelView::kBackToMain);
  const MemoryImage& locked = Frame();
  for (int item : {SkillLevelView::kMedium, SkillLevelView::kHard}) {
    EXPECT_GT(CountMenuColour(locked, Menu().ItemRect(item), menu_colors::kItemOff), 10);
    EXPECT_EQ(CountMenuColour(locked, Menu().ItemRect(item), menu_colors::kItem), 0);
  }
  EXPECT_GT(CountMenuColour(locked, Menu().ItemRect(SkillLevelView::kBackToMain), menu_colors::kItemLit), 10);
  EXPECT_EQ(CountMenuColour(locked, Menu().ItemRect(SkillLevelView::kEasy), menu_colors::kItemLit), 0);
  EXPECT_GT(CountMenuColour(locked, board.Menu().NoteBox(), menu_colors::kNote), 100);

  // The new Frame after unlocking redraws the same rects, which switch from the grey colour to the
  // normal one.
  Unlock(true, true);
  const MemoryImage& open = Frame();
  for (int item : {SkillLevelView::kMedium, SkillLevelView::kHard}) {
    EXPECT_EQ(CountMenuColour(open, Menu().ItemRect(item), menu_colors::kItemOff), 0);
    EXPECT_GT(CountMenuColour(open, Menu().ItemRect(item), menu_colors::kItem), 10);
  }
}

}  // namespace
}  // namespace Kit::testing
