/*
 * Checks the best-scores screen. Each of the kBestScoreCount rows names a score's slot and value,
 * hovering a row lights it and fills the details text, and Back or Escape lead to the main menu.
 * The fixture opens the screen and writes scores straight into the model. It points the mouse 4
 * pixels inside a row's rectangle from RowRect, so the checks follow the layout.
 */
#include "game/screens/best_scores_view.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/widgets/input_codes.h"
#include "game/texts/text_format.h"
#include "tests/game/screens/board_test_support.h"
#include "tests/game/screens/screen_test_pixels.h"

namespace Kit::testing {
namespace {

class BestScoresScreen : public BoardTest {
 protected:
  BestScoresScreen() { board.GoTo(BoardScreen::BestScores); }
  BestScoresView& View() { return board.BestScores(); }
  void MoveOntoRow(int row) {
    const Rect r = View().RowRect(row);
    Move(r.mX + 4, r.mY + r.mHeight / 2);
  }
  void FillTwoScores() {
    // Row 0 refers to slot 1 and carries four phrase ids. Row 1, for slot 0, has none, and a row
    // without phrases details message 284.
    host.model.bestScores[0] = BestScore{
        .slot = 1, .score = 4321, .moneyPhrase = 300, .settlersPhrase = 301, .landPhrase = 302, .ranchPhrase = 303};
    host.model.bestScores[1] = BestScore{.slot = 0, .score = 1234};
  }
  // The slot's name is read through data() as a C string, up to its first null.
  std::string SlotName(int slot) const { return host.model.slots[static_cast<std::size_t>(slot)].name.data(); }
};

TEST_F(BestScoresScreen, AnEmptyTableShowsZeroRowsAndTheInvitation) {
  // An empty row shows only 0, with no slot name.
  for (int row = 0; row < kBestScoreCount; ++row) EXPECT_EQ(View().RowText(row), "0") << row;
  EXPECT_EQ(View().DetailsText(), host.messages.text(26));
  MoveOntoRow(4);
  EXPECT_EQ(View().HoveredRow(), 4);
  // Details number rows from 1, so row 4 shows as "5)".
  EXPECT_EQ(View().DetailsText(), "5) Score: 0\n\n" + host.messages.text(284));
}

TEST_F(BestScoresScreen, RowsNameTheSlotAndTheScore) {
  FillTwoScores();
  EXPECT_EQ(View().RowText(0), SlotName(1) + " - 4321");
  EXPECT_EQ(View().RowText(1), SlotName(0) + " - 1234");
  EXPECT_EQ(View().RowText(2), "0");
}

TEST_F(BestScoresScreen, TheHoveredRowShowsItsNumberScoreAndSummary) {
  FillTwoScores();
  MoveOntoRow(0);
  EXPECT_EQ(
      View().DetailsText(),
      "1) Score: 4321\n\n" + FormatText(host.messages.text(345), {host.messages.text(300), host.messages.text(301),
                                                                  host.messages.text(302), host.messages.text(303)}));
  MoveOntoRow(1);
  EXPECT_EQ(View().DetailsText(), "2) Score: 1234\n\n" + host.messages.text(284));
  // Over the details area no row is hovered, so HoveredRow is -1 and the details go back to
  // message 26.
  Move(View().DetailsArea().mX + 20, View().DetailsArea().mY + 20);
  EXPECT_EQ(View().HoveredRow(), -1);
  EXPECT_EQ(View().DetailsText(), host.messages.text(26));
}

TEST_F(BestScoresScreen, OnlyTheHoveredRowIsDrawnLit) {
  FillTwoScores();
  MoveOntoRow(1);
  EXPECT_EQ(host.cursor, 1);
  const MemoryImage& frame = Frame();
  for (int row = 0; row < kBestScoreCount; ++row) {
    SCOPED_TRACE(row);
    // Counting both colours in each row's rectangle tells the lit row apart from the plain ones.
    const int lit = CountColour(frame, View().RowRect(row), menu_colors::kItemLit);
    const int plain = CountColour(frame, View().RowRect(row), menu_colors::kText);
    if (row == 1) {
      EXPECT_GT(lit, 0);
      EXPECT_EQ(plain, 0);
    } else {
      EXPECT_EQ(lit, 0);
      EXPECT_GT(plain, 0);
    }
  }
  Move(5, 5);
  EXPECT_EQ(host.cursor, 0);
}

TEST_F(BestScoresScreen, TheBackButtonLightsUpAndLeavesForTheMainMenu) {
  const MemoryImage& strip = *SharedGameImages().Get(ImageId::IDB_EXIT);
  const Rect back = View().BackButton();
  EXPECT_EQ(back.mX, 465);
  EXPECT_EQ(back.mY, 462);
  // The IDB_EXIT strip shows cell 0 at rest and cell 1 while the mouse is over Back.
  EXPECT_TRUE(ShowsCell(Frame(), strip, 0, back.mX, back.mY));
  Move(back.mX + back.mWidth / 2, back.mY + back.mHeight / 2);
  EXPECT_EQ(host.cursor, 1);
  EXPECT_TRUE(ShowsCell(Frame(), strip, 1, back.mX, back.mY));
  Click(back.mX + back.mWidth / 2, back.mY + back.mHeight / 2);
  EXPECT_EQ(Screen(), BoardScreen::MainMenu);
}

TEST_F(BestScoresScreen, EscSetsTheMainMenuWithoutGoingBack) {
  board.Set(BoardScreen::About);
  // About was set first, so BestScores has a screen to go back to.
  board.GoTo(BoardScreen::BestScores);
  Key(KeyCode::Enter);  // not a key of this screen
  EXPECT_EQ(Screen(), BoardScreen::BestScores);
  Key(KeyCode::Escape);
  EXPECT_EQ(Screen(), BoardScreen::MainMenu);
  // Escape set the main menu without taking the About entry, so Back still returns to About.
  board.Back();
  EXPECT_EQ(Screen(), BoardScreen::About);
}

}  // namespace
}  // namespace Kit::testing
