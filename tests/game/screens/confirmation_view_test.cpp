/*
 * Drives the yes/no confirmation screen through the board as a player would. Each question is
 * opened from a menu screen and answered by key, click or hover, and the tests check which screen
 * the board lands on and what the model keeps. Ask follows the menus' order: it sets the screen
 * behind the question, opens the view with its question and only then switches to it.
 * host.exitsConfirmed counts exit requests and host.cursor records the pointer shape.
 */
#include "game/screens/confirmation_view.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/widgets/input_codes.h"
#include "game/screens/main_menu_view.h"
#include "game/screens/menu_style.h"
#include "game/screens/options_view.h"
#include "tests/game/screens/board_test_support.h"
#include "tests/game/screens/menu_pixel_support.h"

namespace Kit::testing {
namespace {

using namespace KeyCode;

class Confirmation : public BoardTest {
 protected:
  ConfirmationView& View() { return board.Confirmation(); }
  // Opens `question` from `from`, the way the menus do.
  void Ask(BoardScreen question, BoardScreen from = BoardScreen::MainMenu) {
    board.Set(from);
    View().Open(question);
    board.GoTo(question);
  }
  void ClickAnswer(int answer) {
    const Rect r = View().AnswerRect(answer);
    Click(r.mX + r.mWidth / 2, r.mY + r.mHeight / 2);
  }
};

constexpr BoardScreen kQuestions[] = {BoardScreen::ExitConfirm, BoardScreen::QuitConfirm,
                                      BoardScreen::ResetProgressConfirm, BoardScreen::ClearScoresConfirm};

// Each case reopens the question, so the cursor starts on No. With two answers every step flips
// it, and Left then Right ends on No whether or not those keys move it.
TEST_F(Confirmation, KeysWrapBetweenYesAndNo) {
  const struct {
    std::vector<int> keys;
    int expected;
  } cases[] = {{{}, ConfirmationView::kNo},
               {{Up}, ConfirmationView::kYes},
               {{Up, Up}, ConfirmationView::kNo},
               {{Down}, ConfirmationView::kYes},
               {{Tab}, ConfirmationView::kYes},
               {{Tab, Down}, ConfirmationView::kNo},
               {{Left, Right}, ConfirmationView::kNo}};
  for (const auto& c : cases) {
    Ask(BoardScreen::QuitConfirm);
    for (int key : c.keys) Key(key);
    EXPECT_EQ(View().Cursor(), c.expected) << c.keys.size() << " keys";
  }
}

// Escape returns to the screen that asked, except on the clear-scores question, which stays open.
// No path here confirms an exit.
TEST_F(Confirmation, EscAnswersNoExceptOnClearScores) {
  for (BoardScreen question : kQuestions) {
    Ask(question, BoardScreen::Options);
    Key(Escape);
    const BoardScreen expected = question == BoardScreen::ClearScoresConfirm ? question : BoardScreen::Options;
    EXPECT_EQ(Screen(), expected) << static_cast<int>(question);
  }
  EXPECT_EQ(host.exitsConfirmed, 0);
}

// Both ways of answering No, a click and Enter on the starting No, return to Options and leave the
// seeded progress and best score as they were.
TEST_F(Confirmation, NoReturnsWithoutChangingAnything) {
  host.model.slots[0].territories[0] = 1;
  host.model.bestScores[0].score = 500;
  for (BoardScreen question : kQuestions) {
    Ask(question, BoardScreen::Options);
    ClickAnswer(ConfirmationView::kNo);
    EXPECT_EQ(Screen(), BoardScreen::Options);
    Ask(question, BoardScreen::Options);
    Key(Enter);
    EXPECT_EQ(Screen(), BoardScreen::Options);
  }
  EXPECT_EQ(host.exitsConfirmed, 0);
  EXPECT_EQ(host.model.slots[0].territories[0], 1);
  EXPECT_EQ(host.model.bestScores[0].score, 500);
}

TEST_F(Confirmation, YesOnExitAsksTheApplicationToEnd) {
  Key(Escape);
  ASSERT_EQ(Screen(), BoardScreen::ExitConfirm);
  // Up moves the cursor from the starting No to Yes before Enter.
  Key(Up);
  Key(Enter);
  EXPECT_EQ(host.exitsConfirmed, 1);
}

TEST_F(Confirmation, YesOnClearScoresEmptiesTheTableAndLandsOnBack) {
  host.model.bestScores[0] = BestScore{.slot = 1, .score = 900};
  host.model.bestScores[3] = BestScore{.slot = 0, .score = 100};
  // One update lets the board see the seeded scores, so the clear-scores item starts enabled.
  Updates(1);
  ASSERT_FALSE(board.ResetScoresDisabled());
  board.Options().SetCursor(3);
  Ask(BoardScreen::ClearScoresConfirm, BoardScreen::Options);
  ClickAnswer(ConfirmationView::kYes);
  EXPECT_EQ(Screen(), BoardScreen::Options);
  for (const BestScore& row : host.model.bestScores) {
    EXPECT_EQ(row.score, 0);
    EXPECT_EQ(row.slot, -1);
  }
  EXPECT_TRUE(board.ResetScoresDisabled());
  // With the table emptied, the clear-scores item becomes disabled and the Options cursor moves
  // from 3 to 4. A later update keeps the item disabled.
  EXPECT_EQ(board.Options().Cursor(), 4);
  Updates(1);
  EXPECT_TRUE(board.ResetScoresDisabled());
}

TEST_F(Confirmation, TheResetQuestionNamesTheSelectedSlot) {
  host.model.selectSlot(2);
  Ask(BoardScreen::ResetProgressConfirm);
  EXPECT_EQ(View().QuestionText(), "Do you really want to reset your progress in California?");
  Ask(BoardScreen::QuitConfirm);
  // The quit question is read straight from the message table, unlike the reset question, which is
  // built around the selected slot's name.
  EXPECT_EQ(View().QuestionText(), host.messages.text(264));
}

TEST_F(Confirmation, ResetYesKeepsTheOtherSlots) {
  host.model.slots[0].territories.fill(1);
  host.model.slots[1].territories[0] = 1;
  host.model.selectSlot(0);
  Ask(BoardScreen::ResetProgressConfirm);
  Key(Up);
  Key(Enter);
  EXPECT_EQ(Screen(), BoardScreen::MainMenu);
  // Only the selected slot 0 is emptied, and neither harder difficulty remains unlocked.
  EXPECT_EQ(host.model.slots[0].territories[5], 0);
  EXPECT_EQ(host.model.slots[1].territories[0], 1);
  EXPECT_FALSE(host.model.mediumUnlocked);
  EXPECT_FALSE(host.model.hardUnlocked);
}

TEST_F(Confirmation, HoverMovesTheCursorAndShowsTheHand) {
  Ask(BoardScreen::ExitConfirm);
  const Rect yes = View().AnswerRect(ConfirmationView::kYes);
  Move(yes.mX + 4, yes.mY + 4);
  EXPECT_EQ(View().Cursor(), ConfirmationView::kYes);
  EXPECT_EQ(host.cursor, 1);
  // Leaving both answers drops the hand but keeps the cursor on the answer last hovered.
  Move(700, 50);
  EXPECT_EQ(host.cursor, 0);
  EXPECT_EQ(View().Cursor(), ConfirmationView::kYes);
}

TEST_F(Confirmation, AnswersSitBelowTheQuestionInsideTheScroll) {
  const Rect scroll = board.Menu().Scroll();
  Font* font = host.Images().Default();
  for (BoardScreen question : kQuestions) {
    Ask(question);
    const Rect yes = View().AnswerRect(ConfirmationView::kYes);
    const Rect no = View().AnswerRect(ConfirmationView::kNo);
    // The question wraps to the scroll's width less 36, and Yes must start more than 30 pixels
    // below the scroll's top plus that text height.
    const int textHeight = Graphics::MeasureWrappedHeight(font, scroll.mWidth - 36, View().QuestionText());
    EXPECT_GT(yes.mY, scroll.mY + 30 + textHeight);
    EXPECT_GE(no.mY, yes.Bottom());
    EXPECT_LE(no.Bottom(), scroll.Bottom());
  }
}

TEST_F(Confirmation, TheAnswerUnderTheCursorIsHighlighted) {
  Ask(BoardScreen::QuitConfirm);
  for (int cursor : {ConfirmationView::kNo, ConfirmationView::kYes}) {
    const MemoryImage& frame = Frame();
    // The answers are 0 and 1, so 1 - cursor is the other one. The Up at the end of each pass
    // moves the cursor to the answer checked next.
    const int other = 1 - cursor;
    EXPECT_GT(CountMenuColour(frame, View().AnswerRect(cursor), menu_colors::kItemLit), 5);
    EXPECT_EQ(CountMenuColour(frame, View().AnswerRect(other), menu_colors::kItemLit), 0);
    EXPECT_GT(CountMenuColour(frame, View().AnswerRect(other), menu_colors::kItem), 5);
    EXPECT_GT(CountMenuColour(frame, board.Menu().NoteBox(), menu_colors::kNote), 100);
    Key(Up);
  }
}

}  // namespace
}  // namespace Kit::testing
