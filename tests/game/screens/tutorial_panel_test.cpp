/*
 * Tests the tutorial pages 390 to 400 that the journey view shows after "Easy with tutorial" is
 * picked. Covered are how Continue clicks and keys turn pages, which pages start or leave the
 * journey, how map pages return to the map, the continue cue, the lit Continue label, the veil
 * over the choice or the map, the tips hint box, and whether each page's text fits. StartTutorial
 * walks from the main menu through the skill level menu to page 390; ShowPage jumps straight to a
 * page after choosing a master. ContinueHeard compares the cue's play count with the count saved
 * at its previous call, so each action must be followed by exactly one question.
 */
#include "game/screens/tutorial_panel.h"

#include <functional>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "framework/widgets/input_codes.h"
#include "game/screens/event_panel_drawing.h"
#include "game/screens/journey_view.h"
#include "game/screens/map_panel.h"
#include "game/screens/skill_level_view.h"
#include "game/screens/status_bar.h"
#include "game/screens/wagon_master_panel.h"
#include "tests/game/screens/board_cue_support.h"
#include "tests/game/screens/board_test_support.h"
#include "tests/game/screens/region_compare.h"
#include "tests/game/screens/menu_pixel_support.h"
#include "tests/game/screens/screen_test_pixels.h"

namespace Kit::testing {
namespace {

// Cue 45 is the one played by a Continue click.
constexpr int kCueContinue = 45;
constexpr int kKeyP = 'P';

// "Easy with tutorial" chosen on the skill level menu: page 390 over the
// wagon master choice. Cue 45 can be heard.
class TutorialPanelTest : public BoardTest {
 protected:
  // cues is declared before continueCue, so it is constructed before continueCue is bound from it;
  // reordering those members would break that.
  TutorialPanelTest() : continueCue(cues.Load(kCueContinue)) { StartTutorial(); }

  void StartTutorial() {
    // Pins the model's clock so the tutorial's start does not depend on the real time.
    host.model.clockSeconds = [] { return std::int64_t{1'700'000'000}; };
    // Tests call this again to reset between cases; its ASSERT only returns from the helper.
    board.Set(BoardScreen::MainMenu);
    board.GoTo(BoardScreen::SkillLevel);
    board.SkillLevel().SetCursor(SkillLevelView::kTutorial);
    Key(KeyCode::Enter);
    ASSERT_EQ(host.model.panelState, 390);
  }
  GameModel& Model() { return host.model; }
  WagonMasterPanel& Choice() { return board.Journey().Panel<WagonMasterPanel>(kPanelWagonMaster); }
  TutorialPanel& Panel() { return board.Journey().Panel<TutorialPanel>(390); }
  Rect Continue() { return board.Journey().Layout().tutorialContinue; }
  int ContinueX() { return Continue().mX + Continue().mWidth / 2; }
  int ContinueY() { return Continue().mY + Continue().mHeight / 2; }
  void ClickContinue() { Click(ContinueX(), ContinueY()); }
  // Whether the continue cue started since the last question.
  bool ContinueHeard() {
    // Saves the count so the next call sees only newer plays, then stops the cue.
    const bool heard = continueCue.PlayCount() > plays;
    plays = continueCue.PlayCount();
    host.audio.StopCue(kCueContinue, true);
    return heard;
  }
  // A page shown the way the rules show it (the tutorial past its start).
  void ShowPage(int page) {
    // Choosing a master first matches how the rules reach pages past the choice.
    Model().chooseWagonMaster(WagonMaster::BankerBen);
    Model().showPanel(page);
  }
  static std::int32_t BankerBenMoney() { return kStartingQuantities[0].money + 50; }

  BoardCues cues{host.audio};
  HeadlessSound& continueCue;
  int plays = 0;
};

TEST_F(TutorialPanelTest, ClickingContinueThroughTheOpeningPagesShowsTheChoiceOnTheFirstMaster) {
  ClickContinue();
  EXPECT_EQ(Model().panelState, 391);
  EXPECT_TRUE(ContinueHeard());
  ClickContinue();
  EXPECT_EQ(Model().panelState, 393);
  EXPECT_TRUE(ContinueHeard());
  // Another master is set so the next Continue can be seen to reset it to Banker Ben with the
  // cursor on 0.
  Model().wagonMaster = WagonMaster::FarmerFran;  // whatever was under the cursor before
  ClickContinue();
  EXPECT_TRUE(ContinueHeard());
  EXPECT_EQ(Model().panelState, kPanelWagonMaster);
  EXPECT_EQ(Model().wagonMaster, WagonMaster::BankerBen);
  EXPECT_EQ(Choice().Cursor(), 0);
  EXPECT_FALSE(Choice().Described());
  EXPECT_EQ(Screen(), BoardScreen::Journey);

  // Place(1) is Farmer Fran's portrait; picking her opens the tutorial map page without the
  // continue cue.
  const Rect portrait = WagonMasterPanel::Place(1);
  Click(portrait.mX + 50, portrait.mY + 50);
  EXPECT_EQ(Model().panelState, kPanelTutorialMap);
  EXPECT_EQ(Model().wagonMaster, WagonMaster::FarmerFran);
  EXPECT_FALSE(ContinueHeard());
}

TEST_F(TutorialPanelTest, EnterTurnsOnePageButOn391And393ItAlsoStartsTheJourneyWithTheFirstMaster) {
  Key(KeyCode::Enter);
  EXPECT_EQ(Model().panelState, 391);  // the welcome page goes one page on
  // 391 is reached by one Continue and 393 by a second one.
  const std::pair<int, std::function<void()>> cases[] = {
      {391, [] {}},
      {393, [&] { ClickContinue(); }},
  };
  for (const auto& [page, reach] : cases) {
    StartTutorial();
    ClickContinue();
    reach();
    ASSERT_EQ(Model().panelState, page);
    ContinueHeard();
    Key(KeyCode::Enter);
    EXPECT_EQ(Model().panelState, kPanelTutorialMap) << page;
    EXPECT_EQ(Model().wagonMaster, WagonMaster::BankerBen) << page;
    EXPECT_EQ(Model().money, BankerBenMoney()) << page << ": the master's bonus";
    EXPECT_EQ(Screen(), BoardScreen::Journey) << page;
    EXPECT_FALSE(ContinueHeard()) << page << ": a key plays no cue";
  }
}

TEST_F(TutorialPanelTest, EscOrPOnTheOpeningPagesLeavesTheJourney) {
  const struct {
    int page;
    int key;
  } cases[] = {{390, KeyCode::Escape}, {391, KeyCode::Escape}, {391, kKeyP}, {393, kKeyP}, {393, KeyCode::Escape}};
  for (const auto& c : cases) {
    StartTutorial();
    while (Model().panelState != c.page) ClickContinue();
    Key(c.key);
    EXPECT_EQ(Screen(), BoardScreen::SkillLevel) << c.page << " " << c.key;
    EXPECT_EQ(Model().playState, PlayState::None) << c.page << " " << c.key;
  }
}

TEST_F(TutorialPanelTest, Page394SetsTheFirstStepAndTheFirstMapClickShows395WithoutMoving) {
  for (const int key : {+KeyCode::Left, +KeyCode::Enter, int{'A'}, +KeyCode::Escape}) {
    StartTutorial();
    Key(KeyCode::Enter);
    Key(KeyCode::Enter);  // 391, then the journey starts on 392
    // Any key turns 392 to 394.
    Key(KeyCode::Down);
    ASSERT_EQ(Model().panelState, 394);
    const TilePos wagon = Model().wagonTile;
    // Each of the four keys on 394 opens the map at step 1 with the wagon and selector on the same
    // tile.
    Key(key);
    EXPECT_EQ(Model().panelState, kPanelMap) << key;
    EXPECT_EQ(Model().tutorialStep, 1) << key;
    EXPECT_EQ(Model().playState, PlayState::Running) << key;
    EXPECT_EQ(Model().wagonTile, wagon) << key;
    EXPECT_EQ(Model().selectorTile, wagon) << key;
  }

  // Point at a tile two columns east of the wagon, then click it.
  const TilePos target{Model().wagonTile.x + 2, Model().wagonTile.y};
  // Tile to screen centre: tile x 10 with cameraX 64 gives 320 - 64 + 16 = 272.
  const int x = target.x * 32 - Model().cameraX + 16, y = target.y * 32 - Model().cameraY + 16;
  Move(x, y);
  const TilePos selector = Model().selectorTile;
  const int wagonX = Model().wagonPixelX, wagonY = Model().wagonPixelY;
  Click(x, y);
  EXPECT_EQ(Model().panelState, 395);
  EXPECT_EQ(Model().tutorialStep, 2);
  EXPECT_FALSE(Model().moving);
  EXPECT_EQ(Model().selectorTile, selector);
  Key(KeyCode::Enter);  // leave 395 for the map
  ASSERT_EQ(Model().panelState, kPanelMap);
  // Sixty updates leave the wagon's pixels unchanged, so the click queued no walk.
  Updates(60);
  EXPECT_EQ(Model().wagonPixelX, wagonX);
  EXPECT_EQ(Model().wagonPixelY, wagonY);
}

TEST_F(TutorialPanelTest, EachMapPageLeadsOnAsItsRowSaysByKeyOrClick) {
  const struct {
    int page, next;
  } rows[] = {{392, 394}, {394, kPanelMap}, {395, kPanelMap}, {396, kPanelMap},
              {397, kPanelMap}, {398, kPanelMap}, {400, kPanelMap}};
  for (const bool byClick : {false, true}) {
    for (const auto& row : rows) {
      ShowPage(row.page);
      // (5, 5) lies off Continue, so the click changes nothing and plays no cue.
      Click(5, 5);  // not on "Continue": nothing
      ASSERT_EQ(Model().panelState, row.page);
      EXPECT_FALSE(ContinueHeard());
      if (byClick) {
        ClickContinue();
      } else {
        // Tab turns the page silently; the cue is heard only on a click, and tutorialOn stays set.
        Key(KeyCode::Tab);
      }
      EXPECT_EQ(Model().panelState, row.next) << row.page;
      EXPECT_EQ(ContinueHeard(), byClick) << row.page;
      EXPECT_TRUE(Model().tutorialOn) << row.page;
    }
  }
}

TEST_F(TutorialPanelTest, Page399EndsTheTutorialAndPage400ReturnsToTheMap) {
  for (const bool byClick : {false, true}) {
    StartTutorial();
    // Step 6 is the step the page-399 test sets before showing it.
    Model().tutorialStep = 6;
    ShowPage(399);
    if (byClick) {
      ClickContinue();
    } else {
      Key('X');
    }
    // Leaving 399 ends the tutorial before 400 shows.
    EXPECT_FALSE(Model().tutorialOn) << byClick;
    EXPECT_EQ(Model().panelState, 400) << byClick;
    Key(KeyCode::Enter);
    EXPECT_EQ(Model().panelState, kPanelMap) << byClick;
    EXPECT_EQ(Screen(), BoardScreen::Journey) << byClick;
  }
}

TEST_F(TutorialPanelTest, TheHandAndTheLitLabelShowOverContinue) {
  for (const int page : {390, 396}) {
    // 390 is drawn over the choice and 396 over the map.
    ShowPage(page);
    Move(20, 20);
    EXPECT_EQ(host.cursor, 0) << page;
    EXPECT_EQ(CountMenuColour(Frame(), Continue(), panel_colors::kLabelLit), 0) << page;
    EXPECT_GT(CountMenuColour(Frame(), Continue(), panel_colors::kText), 5) << page;
    Move(ContinueX(), ContinueY());
    EXPECT_EQ(host.cursor, 1) << page;
    EXPECT_GT(CountMenuColour(Frame(), Continue(), panel_colors::kLabelLit), 5) << page;
  }
}

TEST_F(TutorialPanelTest, PagesAreVeiledOverTheChoiceOrOverTheMap) {
  // Only the band above the text box is compared, since the page text and Continue lie at or below
  // it.
  const Rect above(0, 0, 800, board.Journey().Layout().tutorialText.mY);
  for (int page = 390; page <= 400; ++page) {
    ShowPage(page);
    // Pages 390, 391 and 393 are veiled over the wagon master choice; all the others are veiled
    // over the map.
    const bool overChoice = page == 390 || page == 391 || page == 393;
    const MemoryImage expected = Composed([&](Graphics& g) {
      g.SetFont(host.Images().Default());
      if (overChoice) {
        board.Journey().PanelFor(kPanelWagonMaster)->Draw(g);
      } else {
        DrawMapBeneath(board, g);
      }
      // Black at alpha 128 over the whole screen.
      g.SetColor(Color(0, 0, 0, 128));
      g.FillRect(0, 0, 800, 600);
    });
    EXPECT_EQ(DifferingPixels(Frame(), expected, above), 0) << page;
  }
}

TEST_F(TutorialPanelTest, MapPagesShowTheHintBoxWhenTipsAreOn) {
  ShowPage(kPanelMap);
  const StatusBar bar(board);
  // Pointing at the wagon count makes the map panel produce a hint text before the page is shown.
  Move(bar.Left() + 60, 118);  // over the wagon count
  Updates(1);
  ASSERT_FALSE(board.Journey().Panel<MapPanel>(kPanelMap).HintText().empty());
  Model().showPanel(396);
  Model().options.optTips = 1;
  const MemoryImage withTips = Frame();
  Model().options.optTips = 0;
  const MemoryImage withoutTips = Frame();
  EXPECT_GT(DifferingPixels(withTips, withoutTips, bar.HintBox()), 10);
  // Toggling tips changes pixels only in the hint box, never above it.
  EXPECT_EQ(DifferingPixels(withTips, withoutTips, Rect(0, 0, 800, bar.HintBox().mY)), 0);
}

TEST_F(TutorialPanelTest, EveryPageTextFitsAboveTheContinueButton) {
  Font* font = host.Images().Default();
  ASSERT_NE(font, nullptr);
  const Rect text = Panel().TextArea();
  ASSERT_LT(text.mY, Continue().mY);
  for (int page = 390; page <= 400; ++page) {
    // The height of each page's text wrapped to the text area's width must end at or above
    // Continue's top.
    const int height = Graphics::MeasureWrappedHeight(font, text.mWidth, host.messages.text(page));
    EXPECT_LE(text.mY + height, Continue().mY) << page;
  }
}

}  // namespace
}  // namespace Kit::testing
