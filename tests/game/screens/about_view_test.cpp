/*
 * Checks the About screen on a Board fed input the way the application delivers it. Keys and the
 * arrow controls turn its pages, wrapping past either end, and Enter, Escape or Back return to the
 * screen About was entered from. The fixture opens About in its constructor. It aims clicks and
 * moves at the centre of the rectangle AboutView::ControlRect reports, so the tests follow the
 * layout rather than fixed coordinates. Drawn frames are judged by average lightness, by which
 * sprite cell sits at a control, and by counting a lit colour.
 */
#include "game/screens/about_view.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/widgets/input_codes.h"
#include "tests/game/screens/board_test_support.h"
#include "tests/game/screens/screen_test_pixels.h"

namespace Kit::testing {
namespace {

class AboutScreen : public BoardTest {
 protected:
  // Every test starts here, on page 0, so each key sequence is counted from the first page.
  AboutScreen() { board.GoTo(BoardScreen::About); }
  AboutView& View() { return board.About(); }
  void ClickOn(AboutView::Control control) {
    const Rect r = View().ControlRect(control);
    // The integer division rounds the centre down: a control at x 100 with width 41 is clicked at
    // x 120.
    Click(r.mX + r.mWidth / 2, r.mY + r.mHeight / 2);
  }
  void MoveOnto(AboutView::Control control) {
    const Rect r = View().ControlRect(control);
    Move(r.mX + r.mWidth / 2, r.mY + r.mHeight / 2);
  }
};

// The keys are pressed in order, and page is the page expected after the last one.
struct TurnCase {
  std::vector<int> keys;
  int page;
};

class AboutPages : public AboutScreen, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(AboutPages, TurnAndWrapAroundTheThreePages) {
  for (const int key : GetParam().keys) Key(key);
  EXPECT_EQ(View().Page(), GetParam().page);
  // No key in these sequences may leave About.
  EXPECT_EQ(Screen(), BoardScreen::About);
}

// Right climbs 0, 1, 2 and a third Right wraps to 0. Left from 0 wraps to 2, and three Lefts come
// round to 0. Up, Down and Tab must not turn a page.
INSTANTIATE_TEST_SUITE_P(Keys, AboutPages,
                         ::testing::Values(TurnCase{{KeyCode::Right}, 1}, TurnCase{{KeyCode::Right, KeyCode::Right}, 2},
                                           TurnCase{{KeyCode::Right, KeyCode::Right, KeyCode::Right}, 0},
                                           TurnCase{{KeyCode::Left}, 2},
                                           TurnCase{{KeyCode::Left, KeyCode::Left, KeyCode::Left}, 0},
                                           TurnCase{{KeyCode::Right, KeyCode::Left}, 0},
                                           TurnCase{{KeyCode::Up, KeyCode::Down, KeyCode::Tab}, 0}));

TEST_F(AboutScreen, TheArrowsTurnThePagesLikeTheKeys) {
  // Previous on page 0 wraps to 2 just as Left does. The two Nexts then go 2 to 0 to 1.
  ClickOn(AboutView::Control::Previous);
  EXPECT_EQ(View().Page(), 2);
  ClickOn(AboutView::Control::Next);
  ClickOn(AboutView::Control::Next);
  EXPECT_EQ(View().Page(), 1);
  Click(5, 5);  // nothing there
  EXPECT_EQ(View().Page(), 1);
  EXPECT_EQ(Screen(), BoardScreen::About);
}

TEST_F(AboutScreen, EveryPageShowsItsOwnText) {
  std::vector<double> lightness;
  for (int page = 0; page < AboutView::kPageCount; ++page) {
    // Only the text area's average lightness is compared, so the pairwise differences show that no
    // two pages draw the same text.
    lightness.push_back(Lightness(Frame(), View().TextArea()));
    Key(KeyCode::Right);
  }
  EXPECT_NE(lightness[0], lightness[1]);
  EXPECT_NE(lightness[1], lightness[2]);
  EXPECT_NE(lightness[0], lightness[2]);
}

// About is entered here from the options, so going back is told apart from
// setting the main menu.
TEST_F(AboutScreen, EnterEscAndBackAllGoBack) {
  for (const int way : {0, 1, 2}) {
    // Set puts Options in place directly, and GoTo then enters About from it, giving About a
    // screen to go back to.
    board.Set(BoardScreen::Options);
    board.GoTo(BoardScreen::About);
    if (way == 0) Key(KeyCode::Enter);
    if (way == 1) Key(KeyCode::Escape);
    if (way == 2) ClickOn(AboutView::Control::Back);
    // Streaming way labels a failure with the route that went wrong.
    EXPECT_EQ(Screen(), BoardScreen::Options) << way;
  }
}

TEST_F(AboutScreen, HoveredArrowsAreLitAndShowTheHand) {
  // The arrows are cells of two pointer strips, one plain and one lit. Cell 2 is drawn at Next's
  // rectangle and cell 0 at Previous's.
  const MemoryImage& plain = *SharedGameImages().Get(ImageId::IDB_POINTERS);
  const MemoryImage& lit = *SharedGameImages().Get(ImageId::IDB_POINTERSB);
  const Rect next = View().ControlRect(AboutView::Control::Next);
  const Rect previous = View().ControlRect(AboutView::Control::Previous);

  EXPECT_TRUE(ShowsCell(Frame(), plain, 2, next.mX, next.mY));
  MoveOnto(AboutView::Control::Next);
  // The host records cursor 1 while the mouse is over a control and 0 once it leaves.
  EXPECT_EQ(host.cursor, 1);
  const MemoryImage& frame = Frame();
  EXPECT_TRUE(ShowsCell(frame, lit, 2, next.mX, next.mY));
  EXPECT_FALSE(ShowsCell(frame, plain, 2, next.mX, next.mY));
  // Only the hovered arrow lights, and Previous keeps its plain cell.
  EXPECT_TRUE(ShowsCell(frame, plain, 0, previous.mX, previous.mY));

  MoveOnto(AboutView::Control::Back);
  EXPECT_EQ(host.cursor, 1);
  // Back has no sprite cell to check, so its lighting is seen as pixels of kBackLit inside its
  // rectangle.
  EXPECT_GT(CountColour(Frame(), View().ControlRect(AboutView::Control::Back), menu_colors::kBackLit), 0);
  Move(5, 5);
  EXPECT_EQ(host.cursor, 0);
  EXPECT_EQ(CountColour(Frame(), View().ControlRect(AboutView::Control::Back), menu_colors::kBackLit), 0);
}

TEST_F(AboutScreen, AddingTheBoardAgainOpensTheFirstPage) {
  Key(KeyCode::Right);
  ASSERT_EQ(View().Page(), 1);
  // Removing and adding the same Board again resets About to page 0, even though the view object
  // is kept.
  manager.RemoveChild(&board);
  manager.AddChild(&board);
  EXPECT_EQ(View().Page(), 0);
}

}  // namespace
}  // namespace Kit::testing
