/*
 * Tests the how-to-play screen in two ways. First the animation is tested alone, stepped with a
 * rising update count. Then the screen is tested on a test board through keys, clicks, pointer
 * moves and drawn pixels. HowToPlaySteps owns one animation, reset when the fixture is built, and
 * a counter handed to Step, so every step sees the next update number. HowToPlayScreen moves the
 * board to the screen and resets the board's own animation state, so its tests start from the menu
 * fade. Helpers in both fixtures step until a page is fully shown before keys act, because keys
 * only turn a page that is shown.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "framework/widgets/input_codes.h"
#include "game/screens/how_to_play_animation.h"
#include "game/screens/how_to_play_drawing.h"
#include "game/screens/how_to_play_view.h"
#include "tests/game/screens/board_test_support.h"
#include "tests/game/screens/screen_test_pixels.h"

namespace Kit::testing {
namespace {

using Anim = HowToPlayAnimation;

// The animation on its own, stepped with a rising update count.
class HowToPlaySteps : public ::testing::Test {
 protected:
  HowToPlaySteps() { animation.Reset(); }
  // Passes 1, 2, 3 and so on to Step and returns only the last step's result, which is true only
  // once the closing fade is done.
  bool Steps(int n) {
    bool done = false;
    for (int i = 0; i < n; ++i) done = animation.Step(++count);
    return done;
  }
  // Steps until the condition holds; fails after a generous bound.
  void StepUntil(const std::function<bool()>& condition) {
    // The bound of 10000 steps stops a condition that never holds from hanging the test; the
    // assert after the loop then fails instead.
    for (int i = 0; i < 10000 && !condition(); ++i) animation.Step(++count);
    ASSERT_TRUE(condition());
  }
  void UntilShown(int page) {
    StepUntil([&] { return animation.Page() == page && animation.CurrentPageState() == Anim::kPageShown; });
  }
  // Shows every page up to `page` with MORE HELP.
  void ShowPage(int page) {
    // MoreHelp only turns a page that is fully shown, so each call waits for the previous page to
    // settle first.
    UntilShown(0);
    for (int p = 1; p <= page; ++p) {
      animation.MoreHelp();
      UntilShown(p);
    }
  }

  Anim animation;
  int count = 0;
};

// One row of the entry table: the animation's readings after `updates` steps from a fresh Reset.
struct Snapshot {
  int updates;  // since entering the screen
  int phase;
  int page;
  int pageState;
  int pageAlpha;
  int restingAlpha;
  int fadeLevel;
};

class HowToPlayEntry : public HowToPlaySteps, public ::testing::WithParamInterface<Snapshot> {};

// The main menu fades away (2 per update), then the first page fades in (8
// per update) while its picture's veil lifts (4 per update).
TEST_P(HowToPlayEntry, FadesFromTheMenuIntoTheFirstPage) {
  // Each row steps a fresh fixture from count 0, so the rows do not depend on each other.
  const Snapshot& want = GetParam();
  // Steps returns false throughout, because nothing in the entry reports done.
  EXPECT_FALSE(Steps(want.updates));
  EXPECT_EQ(animation.Phase(), want.phase);
  EXPECT_EQ(animation.Page(), want.page);
  EXPECT_EQ(animation.CurrentPageState(), want.pageState);
  EXPECT_EQ(animation.PageAlpha(), want.pageAlpha);
  EXPECT_EQ(animation.RestingAlpha(), want.restingAlpha);
  EXPECT_EQ(animation.FadeLevel(), want.fadeLevel);
}

// The menu fade drops 2 per update from 255: 255 − 2×127 = 1, and at update 128 it stops at 0 as
// the pages phase begins. Page 0 starts at update 129 with alpha 8 and resting 123, then gains 8
// and loses 4 each update: 8×31 = 248 and 123 − 4×30 = 3 at update 159. At 160 the alpha is capped
// at 255, the resting veil is 0 and the page counts as shown. Update 500 shows that nothing moves
// after that.
INSTANTIATE_TEST_SUITE_P(Table, HowToPlayEntry,
                         ::testing::Values(Snapshot{0, 0, -1, -1, 0, 128, 255}, Snapshot{1, 0, -1, -1, 0, 128, 253},
                                           Snapshot{127, 0, -1, -1, 0, 128, 1}, Snapshot{128, 1, -1, -1, 0, 128, 0},
                                           Snapshot{129, 1, 0, 0, 8, 123, 0}, Snapshot{159, 1, 0, 0, 248, 3, 0},
                                           Snapshot{160, 1, 0, 1, 255, 0, 0}, Snapshot{500, 1, 0, 1, 255, 0, 0}));

TEST_F(HowToPlaySteps, APageFadesOutThenTheNextFadesIn) {
  // NextPage starts the fade-out at once, before any step.
  UntilShown(0);
  animation.NextPage();
  EXPECT_EQ(animation.PageState(0), Anim::kPageEnding);
  // Fading out mirrors fading in: the alpha falls 8 per update and the resting veil rises 4 per
  // update from 0. After 31 steps that gives 255 − 8×31 = 7 and 4×31 = 124.
  Steps(1);
  EXPECT_EQ(animation.PageAlpha(), 247);
  EXPECT_EQ(animation.RestingAlpha(), 4);
  Steps(30);
  EXPECT_EQ(animation.PageAlpha(), 7);
  EXPECT_EQ(animation.RestingAlpha(), 124);
  EXPECT_TRUE(animation.PageActive());
  // The next step would take the alpha below 0, so the page ends with alpha 0 and goes idle.
  Steps(1);
  EXPECT_FALSE(animation.PageActive());
  EXPECT_EQ(animation.PageState(0), Anim::kPageIdle);
  EXPECT_EQ(animation.PageAlpha(), 0);
  EXPECT_EQ(animation.RestingAlpha(), 127);  // capped at the resting veil
  // The next page begins one update after the previous one goes idle, so the two pages never fade
  // at the same time.
  Steps(1);
  EXPECT_EQ(animation.Page(), 1);
  EXPECT_EQ(animation.PageState(1), Anim::kPageStarting);
  EXPECT_EQ(animation.PageAlpha(), 8);
  EXPECT_EQ(animation.RestingAlpha(), 123);
}

TEST_F(HowToPlaySteps, TheIconsPageFadesAtHalfPaceFromAFullVeil) {
  // Pages 0 to 6 are shown first, so the MoreHelp below turns page 6 and leads to the icons page.
  ShowPage(6);
  animation.MoreHelp();
  StepUntil([&] { return animation.Page() == Anim::kIconsPage; });
  // The icons page moves 4 per update instead of 8, and its veil falls from a full 255: after one
  // step it is 4 and 251. After 62 more steps it is 4 + 62×4 = 252 and 251 − 62×4 = 3, still
  // starting.
  EXPECT_EQ(animation.PageAlpha(), 4);
  EXPECT_EQ(animation.RestingAlpha(), 251);
  Steps(62);
  EXPECT_EQ(animation.PageAlpha(), 252);
  EXPECT_EQ(animation.RestingAlpha(), 3);
  EXPECT_EQ(animation.CurrentPageState(), Anim::kPageStarting);
  Steps(1);
  EXPECT_EQ(animation.CurrentPageState(), Anim::kPageShown);
  EXPECT_EQ(animation.RestingAlpha(), 0);

  animation.MoreHelp();
  // Fading out at the same pace: after 63 steps the alpha is 255 − 63×4 = 3 and the veil is 63×4 =
  // 252.
  Steps(63);
  EXPECT_EQ(animation.PageAlpha(), 3);
  EXPECT_EQ(animation.RestingAlpha(), 252);
  Steps(1);
  EXPECT_FALSE(animation.PageActive());
  EXPECT_EQ(animation.RestingAlpha(), 255);  // the icons page may veil fully
  // The last page fades in at the normal pace again, so its veil begins at 123, as page 0 does.
  Steps(1);
  EXPECT_EQ(animation.Page(), Anim::kLastPage);
  EXPECT_EQ(animation.RestingAlpha(), 123);
}

TEST_F(HowToPlaySteps, AKeyOnTheLastPageFinishesButMoreHelpStartsOver) {
  // MoreHelp on the last page fades that page out and sets the page to −1. One update later page 0
  // starts, still in the pages phase, so help runs again from the top.
  ShowPage(Anim::kLastPage);
  animation.MoreHelp();
  StepUntil([&] { return !animation.PageActive(); });
  EXPECT_EQ(animation.Page(), -1);
  Steps(1);
  EXPECT_EQ(animation.Page(), 0);
  EXPECT_EQ(animation.Phase(), Anim::kPhasePages);

  // NextPage on the last page closes at once and leaves that page shown instead of fading it out.
  ShowPage(Anim::kLastPage);
  animation.NextPage();
  EXPECT_EQ(animation.Phase(), Anim::kPhaseClosing);
  EXPECT_EQ(animation.CurrentPageState(), Anim::kPageShown);
}

// Finish on a shown page starts the closing fade, which rises 2 per update: 2 after one step and
// 2×127 = 254 after 127 steps. Only the 128th step, where the level would pass 255, returns true.
TEST_F(HowToPlaySteps, TheClosingFadeReportsDoneOnlyAbove255) {
  UntilShown(0);
  animation.Finish();
  EXPECT_FALSE(Steps(1));
  EXPECT_EQ(animation.FadeLevel(), 2);
  EXPECT_FALSE(Steps(126));
  EXPECT_EQ(animation.FadeLevel(), 254);
  EXPECT_TRUE(Steps(1));
  // The pages stand still under the veil.
  EXPECT_EQ(animation.Page(), 0);
  EXPECT_EQ(animation.PageAlpha(), 255);
}

TEST_F(HowToPlaySteps, EscDuringTheEntryFadeClosesFromWhereTheFadeWas) {
  // 50 entry steps leave the fade at 255 − 2×50 = 155. Finish turns it around from there, and 50
  // steps bring it back to 155 + 100 = 255 without reporting done. The next step passes 255 and
  // reports done.
  Steps(50);
  ASSERT_EQ(animation.FadeLevel(), 155);
  animation.Finish();
  EXPECT_FALSE(Steps(50));
  EXPECT_EQ(animation.FadeLevel(), 255);
  EXPECT_TRUE(Steps(1));
}

TEST_F(HowToPlaySteps, KeysWithoutAPageToTurnChangeNothing) {
  // After 10 steps the animation is still in the entry phase with no page, so both keys are
  // ignored.
  Steps(10);
  animation.NextPage();
  animation.MoreHelp();
  EXPECT_EQ(animation.Phase(), Anim::kPhaseEntry);
  UntilShown(0);
  // The first NextPage starts the fade-out. The second one, four steps later, does not restart it,
  // so after 5 steps in all the alpha is 255 − 5×8 = 215.
  animation.NextPage();
  Steps(4);
  animation.NextPage();  // already fading out: the page does not restart
  Steps(1);
  EXPECT_EQ(animation.Page(), 0);
  EXPECT_EQ(animation.PageAlpha(), 255 - 5 * 8);
}

// Blink reads the count given to the last Step: 25 leaves it off, 26 turns it on, 51 keeps it on
// and 52 turns it off again.
TEST_F(HowToPlaySteps, TheBlinkFlipsWhenMoreThan25UpdatesPassed) {
  animation.Step(25);
  EXPECT_FALSE(animation.Blink());
  animation.Step(26);
  EXPECT_TRUE(animation.Blink());
  animation.Step(51);
  EXPECT_TRUE(animation.Blink());
  animation.Step(52);
  EXPECT_FALSE(animation.Blink());
}

TEST_F(HowToPlaySteps, EnteringAgainStartsFresh) {
  // The animation is left in the middle of a page change and then closing, so Reset has to clear
  // both.
  ShowPage(3);
  animation.MoreHelp();
  Steps(3);
  animation.Finish();
  animation.Reset();
  EXPECT_EQ(animation.Phase(), Anim::kPhaseEntry);
  EXPECT_EQ(animation.Page(), -1);
  EXPECT_FALSE(animation.PageActive());
  EXPECT_EQ(animation.FadeLevel(), 255);
  EXPECT_EQ(animation.RestingAlpha(), 128);
  for (int page = 0; page < Anim::kPageCount; ++page) EXPECT_EQ(animation.PageState(page), Anim::kPageIdle);
  // After 129 steps the readings match the entry table's row for 129, so nothing is left from the
  // earlier visit.
  Steps(129);
  EXPECT_EQ(animation.Page(), 0);
  EXPECT_EQ(animation.PageAlpha(), 8);  // not left over from the earlier visit
}

TEST(HowToPlayPages, PagesTwoAndThreeShowTheStatusBarAndThenTheIconTexts) {
  // HowToPlayPageMessage maps a page to its index in kDefaultMessages; the test checks only a
  // phrase in each of pages 2 and 3.
  const std::string bar(kDefaultMessages[static_cast<std::size_t>(HowToPlayPageMessage(2))]);
  const std::string icons(kDefaultMessages[static_cast<std::size_t>(HowToPlayPageMessage(3))]);
  EXPECT_NE(bar.find("bar on the right side"), std::string::npos);
  EXPECT_NE(icons.find("glowing resource icons"), std::string::npos);
}

// ---- the screen ---------------------------------------------------------

class HowToPlayScreen : public BoardTest {
 protected:
  HowToPlayScreen() {
    // GoTo alone leaves the board's animation wherever an earlier visit left it, so it is reset
    // here to start from the menu fade.
    board.GoTo(BoardScreen::HowToPlay);
    board.HowToPlayState().Reset();
  }
  Anim& Animation() { return board.HowToPlayState(); }
  const HowToPlayLayout& Layout() { return board.HowToPlay().Layout(); }
  void UpdateUntil(const std::function<bool()>& condition) {
    // Each try runs one board update, so the animation and the drawing advance together; the bound
    // works as in HowToPlaySteps.
    for (int i = 0; i < 10000 && !condition(); ++i) Updates(1);
    ASSERT_TRUE(condition());
  }
  void UntilShown(int page) {
    UpdateUntil([&] { return Animation().Page() == page && Animation().CurrentPageState() == Anim::kPageShown; });
  }
  // Clicks the centre of the rectangle, away from its edges.
  void ClickOn(const Rect& r) { Click(r.mX + r.mWidth / 2, r.mY + r.mHeight / 2); }
};

TEST_F(HowToPlayScreen, EscFadesToBlackThenReturnsToTheMainMenu) {
  UntilShown(0);
  // Once page 0 is shown, Escape starts the closing fade from 0. After 127 updates it is 254, so
  // the frame is nearly black but the screen has not changed yet. The 128th update reports done
  // and the board returns to the main menu.
  Key(KeyCode::Escape);
  Updates(127);
  EXPECT_EQ(Screen(), BoardScreen::HowToPlay);
  EXPECT_LT(Lightness(Frame(), Rect(0, 0, 800, 600)), 8.0);  // nearly black
  Updates(1);
  EXPECT_EQ(Screen(), BoardScreen::MainMenu);
}

TEST_F(HowToPlayScreen, KeysTurnEveryPageAndTheOneOnTheLastPageFinishes) {
  // Right starts each page's fade-out, and the loop waits until the next page is shown before
  // pressing again.
  for (int page = 0; page < Anim::kLastPage; ++page) {
    UntilShown(page);
    Key(KeyCode::Right);
    EXPECT_EQ(Animation().CurrentPageState(), Anim::kPageEnding);
  }
  UntilShown(Anim::kLastPage);
  // Enter on the last page closes, as NextPage does; the loop below waits for the closing fade to
  // leave the screen.
  Key(KeyCode::Enter);
  EXPECT_EQ(Animation().Phase(), Anim::kPhaseClosing);
  UpdateUntil([&] { return Screen() != BoardScreen::HowToPlay; });
  EXPECT_EQ(Screen(), BoardScreen::MainMenu);
}

TEST_F(HowToPlayScreen, TheButtonsTurnThePageOrFinishAndShowTheHand) {
  UntilShown(0);
  // The two buttons are 200 pixels wide and centred at x 200 and x 600 on the 800-pixel board.
  const Rect more = Layout().moreHelp;
  const Rect finished = Layout().finished;
  EXPECT_EQ(more.mWidth, 200);
  EXPECT_EQ(more.mX + more.mWidth / 2, 200);
  EXPECT_EQ(finished.mX + finished.mWidth / 2, 600);

  // Hovering MORE HELP shows the hand (cursor 1) and draws white in that button only.
  Move(more.mX + 5, more.mY + 5);
  EXPECT_EQ(host.cursor, 1);
  EXPECT_GT(CountColour(Frame(), more, Color::White), 0);
  EXPECT_EQ(CountColour(Frame(), finished, Color::White), 0);
  ClickOn(more);
  EXPECT_EQ(Animation().CurrentPageState(), Anim::kPageEnding);
  // The centre of the board is over neither button, so the hand goes away before FINISHED is
  // clicked.
  Move(400, 300);
  EXPECT_EQ(host.cursor, 0);
  ClickOn(finished);
  EXPECT_EQ(Animation().Phase(), Anim::kPhaseClosing);
}

TEST_F(HowToPlayScreen, TheEntryShowsTheMainMenuFirst) {
  // The first frame matches the main menu image on a grid every 41 pixels across and 37 down.
  // After 64 updates the fade is 255 − 128 = 127, so the centre pixel has changed.
  const MemoryImage& menu = *SharedGameImages().Get(ImageId::IDB_MAIN_MENU);
  const MemoryImage& frame = Frame();
  for (int y = 0; y < 600; y += 37)
    for (int x = 0; x < 800; x += 41) ASSERT_TRUE(SameRgb(PixelAt(frame, x, y), PixelAt(menu, x, y))) << x << "," << y;
  Updates(64);
  EXPECT_FALSE(SameRgb(PixelAt(Frame(), 400, 300), PixelAt(menu, 400, 300)));
}

TEST_F(HowToPlayScreen, TheCurrentPicturesVeilLiftsAndItBlinksRed) {
  UntilShown(0);
  // Page 1 is shown before its picture area is measured, so `shown` is the lightness with that
  // picture unveiled.
  Key(KeyCode::Right);
  UntilShown(1);
  const Rect area = HowToPlayPictureArea(1);
  const double shown = Lightness(Frame(), area);
  UpdateUntil([&] { return Animation().Blink(); });
  // While Blink is on, the pixel just left of the picture area is drawn red; when it turns off,
  // the pixel is not red.
  EXPECT_TRUE(SameRgb(PixelAt(Frame(), area.mX - 1, area.mY + 10), menu_colors::kRed));
  UpdateUntil([&] { return !Animation().Blink(); });
  EXPECT_FALSE(SameRgb(PixelAt(Frame(), area.mX - 1, area.mY + 10), menu_colors::kRed));

  Key(KeyCode::Right);
  UntilShown(2);
  // Turning to page 2 veils page 1's picture again, so its area becomes more than 50 darker.
  EXPECT_GT(shown, Lightness(Frame(), area) + 50);  // veiled again
}

TEST_F(HowToPlayScreen, TheLastTwoPagesShowTheIconsRisingFromBlack) {
  // Each page from 0 up to the one before the icons page is shown and turned.
  for (int page = 0; page < Anim::kIconsPage; ++page) {
    UntilShown(page);
    Key(KeyCode::Right);
  }
  UpdateUntil([&] { return Animation().Page() == Anim::kIconsPage; });
  const MemoryImage& icons = *SharedGameImages().Get(ImageId::IDB_TUTICONS);
  const Rect picture(60, 140, 680, 320);  // below the buttons, above the text
  // On its first update the icons page is still under a nearly full veil, so its area is close to
  // black. Once the page is shown, the frame matches the icons image pixel for pixel and in mean
  // lightness.
  EXPECT_LT(Lightness(Frame(), picture), 20.0);
  UntilShown(Anim::kIconsPage);
  EXPECT_TRUE(SameRgb(PixelAt(Frame(), 120, 185), PixelAt(icons, 120, 185)));
  EXPECT_NEAR(Lightness(Frame(), picture), Lightness(icons, picture), 1.0);
}

}  // namespace
}  // namespace Kit::testing
