// The whole game application driven as a player drives it: window messages
// for keys and clicks on the headless platform, the frames it presents, and
// the screens, journeys and progress they lead to.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game/model/game_model.h"
#include "game/screens/confirmation_view.h"
#include "game/screens/journey_view.h"
#include "game/screens/main_menu_view.h"
#include "game/screens/options_view.h"
#include "game/screens/skill_level_view.h"
#include "game/screens/territories_view.h"
#include "game/screens/wagon_master_panel.h"
#include "game_app_test_support.h"

namespace Kit::game_app_testing {
namespace {

int CentreX(const Rect& r) { return r.mX + r.mWidth / 2; }
int CentreY(const Rect& r) { return r.mY + r.mHeight / 2; }

class Walkthrough : public ::testing::Test {
 protected:
  void SetUp() override {
    app.Start();
    ASSERT_TRUE(app.ReachMainMenu());
    Settle();
  }

  Board& board() { return app.GetBoard(); }
  GameModel& model() { return app.Model(); }
  BoardScreen screen() { return board().Screen(); }

  // A few updates, so input is handled and the frame after it presented.
  void Settle(int updates = 3) {
    for (int i = 0; i < updates; ++i) ASSERT_TRUE(app.StepOneUpdate());
  }
  void Key(int vk) {
    app.PressKey(vk);
    Settle();
  }
  // The pointer rests on the target for an update before it clicks, as a
  // player's does (the save slot row reads the pointer of the last update).
  void ClickOn(const Rect& r) {
    app.Deliver({WM_MOUSEMOVE, 0, static_cast<std::intptr_t>((CentreY(r) << 16) | CentreX(r))});
    Settle(1);
    app.Click(CentreX(r), CentreY(r));
    Settle();
  }
  std::vector<std::uint32_t> Shown() const { return app.headless.Screen().LastFrame(); }

  // New Game (or Resume) from the main menu, then Easy by a click.
  void StartEasyJourney() {
    ClickOn(board().MainMenu().ItemRect(MainMenuView::kNewGame));
    ASSERT_EQ(screen(), BoardScreen::SkillLevel);
    ClickOn(board().SkillLevel().ItemRect(SkillLevelView::kEasy));
    ASSERT_EQ(screen(), BoardScreen::Journey);
    ASSERT_EQ(model().panelState, kPanelWagonMaster);
  }
  void Answer(int answer) { ClickOn(board().Confirmation().AnswerRect(answer)); }

  GameTestFolders folders;
  TestGameApp app{folders};
};

TEST_F(Walkthrough, EveryMenuScreenOpensAndReturnsAndTheMenuRedrawsOnInput) {
  ASSERT_EQ(screen(), BoardScreen::MainMenu);
  const std::vector<std::uint32_t> atRest = Shown();
  ASSERT_FALSE(atRest.empty());
  Settle(50);
  EXPECT_EQ(Shown(), atRest) << "nothing changes while the menu is left alone";
  Key(VK_DOWN);
  EXPECT_EQ(board().MainMenu().Cursor(), MainMenuView::kHelp);
  EXPECT_NE(Shown(), atRest) << "the moved highlight reaches the screen";
  Key(VK_UP);
  EXPECT_EQ(Shown(), atRest);

  const struct {
    int item;
    BoardScreen opens;
  } items[] = {{MainMenuView::kHelp, BoardScreen::HowToPlay},
               {MainMenuView::kAbout, BoardScreen::About},
               {MainMenuView::kBestScores, BoardScreen::BestScores},
               {MainMenuView::kOptions, BoardScreen::Options},
               {MainMenuView::kTerritories, BoardScreen::Territories}};
  for (const auto& item : items) {
    SCOPED_TRACE(item.item);
    ClickOn(board().MainMenu().ItemRect(item.item));
    EXPECT_EQ(screen(), item.opens);
    EXPECT_NE(Shown(), atRest);
    Key(VK_ESCAPE);  // the help pages roll up before they leave
    EXPECT_TRUE(app.StepUntil([&] { return screen() == BoardScreen::MainMenu; }, 1000));
  }
}

TEST_F(Walkthrough, AJourneyStartsPausesResumesAndIsQuit) {
  StartEasyJourney();
  const std::int32_t moneyBefore = model().money;
  Key(VK_RETURN);  // Banker Ben, the first master
  ASSERT_EQ(model().panelState, kPanelMap);
  EXPECT_EQ(model().playState, PlayState::Running);
  const std::int32_t bonusByEnter = model().money - moneyBefore;
  EXPECT_GT(bonusByEnter, 0);

  Key(VK_ESCAPE);
  EXPECT_EQ(model().playState, PlayState::Paused);
  EXPECT_EQ(screen(), BoardScreen::MainMenu);
  Key(VK_RETURN);  // Resume, under the cursor
  EXPECT_EQ(screen(), BoardScreen::Journey);
  EXPECT_EQ(model().playState, PlayState::Running);
  EXPECT_EQ(model().panelState, kPanelMap);

  Key('P');
  ASSERT_EQ(screen(), BoardScreen::MainMenu);
  ClickOn(board().MainMenu().ItemRect(MainMenuView::kQuitGame));
  ASSERT_EQ(screen(), BoardScreen::QuitConfirm);
  Answer(ConfirmationView::kYes);
  EXPECT_EQ(screen(), BoardScreen::MainMenu);
  EXPECT_NE(model().playState, PlayState::Paused);
  EXPECT_FALSE(board().MainMenu().Exists(MainMenuView::kQuitGame));

  // The same master chosen by a click on the portrait brings the same bonus.
  StartEasyJourney();
  const std::int32_t moneyAgain = model().money;
  ClickOn(WagonMasterPanel::Place(0));
  ASSERT_EQ(model().panelState, kPanelMap);
  EXPECT_EQ(model().money - moneyAgain, bonusByEnter);
}

TEST_F(Walkthrough, TheExitQuestionAnsweredNoStaysAndYesEnds) {
  app.Close();
  Settle();
  ASSERT_EQ(screen(), BoardScreen::ExitConfirm);
  EXPECT_EQ(board().Confirmation().Cursor(), ConfirmationView::kNo);
  Key(VK_RETURN);
  EXPECT_EQ(screen(), BoardScreen::MainMenu);
  EXPECT_FALSE(app.IsShuttingDown());

  ClickOn(board().MainMenu().ItemRect(MainMenuView::kExit));
  ASSERT_EQ(screen(), BoardScreen::ExitConfirm);
  app.Click(CentreX(board().Confirmation().AnswerRect(ConfirmationView::kYes)),
            CentreY(board().Confirmation().AnswerRect(ConfirmationView::kYes)));
  EXPECT_TRUE(app.IsShuttingDown());
}

TEST_F(Walkthrough, AFinishedJourneyLeadsToTheTerritoriesAndItsProgressCanBeCleared) {
  StartEasyJourney();
  Key(VK_RETURN);
  ASSERT_EQ(model().panelState, kPanelMap);
  // A well-provided train arrives (how it walked there is the rules'
  // business) and unlocks the first territory.
  model().settlers = 300;
  model().food = 3000;
  model().money = 3000;
  model().completeJourney();
  Settle();
  ASSERT_EQ(model().panelState, 73);
  Key(VK_RETURN);  // skips the tally
  ASSERT_EQ(model().panelState, 175);
  const std::int32_t score = model().finalScore;
  EXPECT_GT(score, 0);
  ASSERT_TRUE(app.StepUntil([&] { return board().Music().ScoreButtonsActive(); }, 6000))
      << "the score buttons wake once the win cue has faded";
  Key(VK_DOWN);
  Key(VK_DOWN);  // View Territories
  Key(VK_RETURN);
  ASSERT_EQ(screen(), BoardScreen::Territories);
  // The territories unlocked by the journey blink on this first visit.
  bool seenOn = false, seenOff = false;
  for (int i = 0; i < 200 && !(seenOn && seenOff); ++i) {
    Settle(1);
    (board().TerritoriesBlink() ? seenOn : seenOff) = true;
  }
  EXPECT_TRUE(seenOn && seenOff);
  Key(VK_ESCAPE);
  ASSERT_EQ(screen(), BoardScreen::MainMenu);
  EXPECT_EQ(model().bestScores[0].score, score);
  EXPECT_NE(model().currentSaveSlot().territories[0], 0);

  // Reset progress: the slot starts again.
  ClickOn(board().MainMenu().ItemRect(MainMenuView::kResetProgress));
  ASSERT_EQ(screen(), BoardScreen::ResetProgressConfirm);
  Answer(ConfirmationView::kYes);
  EXPECT_EQ(screen(), BoardScreen::MainMenu);
  EXPECT_EQ(model().currentSaveSlot().territories[0], 0);

  // Clear scores, from the options.
  ClickOn(board().MainMenu().ItemRect(MainMenuView::kOptions));
  ASSERT_EQ(screen(), BoardScreen::Options);
  ClickOn(board().Options().ItemRect(OptionsView::kResetScores));
  ASSERT_EQ(screen(), BoardScreen::ClearScoresConfirm);
  Answer(ConfirmationView::kYes);
  EXPECT_EQ(model().bestScores[0].slot, -1);
}

}  // namespace
}  // namespace Kit::game_app_testing
