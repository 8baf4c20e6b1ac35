// The whole game played with a controller alone: controller events injected
// into the headless platform become the game's keys on the way in, and lead
// from the title through the menus into a journey and back out of it.
#include <gtest/gtest.h>

#include "framework/platform/gamepad_mapping.h"
#include "game/model/game_model.h"
#include "game/screens/confirmation_view.h"
#include "game/screens/main_menu_view.h"
#include "game/screens/skill_level_view.h"
#include "game_app_test_support.h"

namespace Kit::game_app_testing {
namespace {

constexpr GamepadId kPad = 1;
constexpr int kStickPushed = 24000;  // past the press threshold, short of the end

class GamepadWalk : public ::testing::Test {
 protected:
  void SetUp() override {
    app.Start();
    input().InjectGamepadAdded(kPad);
    ASSERT_TRUE(ReachMainMenuWithTheController());
    Settle();
  }

  HeadlessEventPump& input() { return app.headless.Input(); }
  Board& board() { return app.GetBoard(); }
  GameModel& model() { return app.Model(); }
  BoardScreen screen() { return board().Screen(); }

  void Settle(int updates = 3) {
    for (int i = 0; i < updates; ++i) ASSERT_TRUE(app.StepOneUpdate());
  }
  // Down for an update, then up, as a thumb presses a button.
  void Press(GamepadButton button) {
    input().InjectGamepadButton(kPad, button, true);
    Settle(1);
    input().InjectGamepadButton(kPad, button, false);
    Settle();
  }
  void Stick(GamepadAxis axis, int value) {
    input().InjectGamepadAxis(kPad, axis, value);
    Settle();
  }
  // Pushed one way and let go back to the centre.
  void Flick(GamepadAxis axis, int value) {
    Stick(axis, value);
    Stick(axis, 0);
  }

  // The logos skipped, the data loaded, then on to the main menu.
  bool ReachMainMenuWithTheController() {
    Press(GamepadButton::A);
    Press(GamepadButton::A);
    if (!app.StepUntil([&] { return app.IsLoadingThreadStarted(); }, 20) || !app.StepUntilLoaded()) return false;
    Press(GamepadButton::A);
    return app.StepUntil([&] { return app.IsBoardShown(); }, 20);
  }

  GameTestFolders folders;
  TestGameApp app{folders};
};

TEST_F(GamepadWalk, TheMenuCursorFollowsTheDpadTheStickAndBack) {
  ASSERT_EQ(screen(), BoardScreen::MainMenu);
  MainMenuView& menu = board().MainMenu();
  ASSERT_EQ(menu.Cursor(), MainMenuView::kNewGame);
  Press(GamepadButton::DpadDown);
  EXPECT_EQ(menu.Cursor(), MainMenuView::kHelp);
  Press(GamepadButton::DpadUp);
  EXPECT_EQ(menu.Cursor(), MainMenuView::kNewGame);

  // A stick wobbling outside the dead zone is one key press, not several.
  Stick(GamepadAxis::LeftY, kStickPushed);
  Stick(GamepadAxis::LeftY, kStickReleaseThreshold + 1000);
  Stick(GamepadAxis::LeftY, 32767);
  EXPECT_EQ(menu.Cursor(), MainMenuView::kHelp);
  Stick(GamepadAxis::LeftY, 0);
  Flick(GamepadAxis::LeftY, kStickPushed);
  EXPECT_EQ(menu.Cursor(), MainMenuView::kAbout);
  Flick(GamepadAxis::LeftX, -kStickPushed);
  Flick(GamepadAxis::LeftY, -kStickPushed);
  EXPECT_EQ(menu.Cursor(), MainMenuView::kNewGame);

  // Back is Tab: over to the save slot row and home again.
  Press(GamepadButton::Back);
  EXPECT_EQ(menu.Cursor(), MainMenuView::kPreviousSlot);
  Press(GamepadButton::Back);
  EXPECT_EQ(menu.Cursor(), MainMenuView::kNewGame);

  // B is Esc, and Esc on the main menu asks about leaving; B again stays.
  Press(GamepadButton::B);
  ASSERT_EQ(screen(), BoardScreen::ExitConfirm);
  Press(GamepadButton::B);
  EXPECT_EQ(screen(), BoardScreen::MainMenu);
  EXPECT_FALSE(app.IsShuttingDown());
}

TEST_F(GamepadWalk, AJourneyIsStartedPausedResumedAndQuit) {
  // New Game, then Easy, the level under the Tutorial.
  Press(GamepadButton::A);
  ASSERT_EQ(screen(), BoardScreen::SkillLevel);
  Press(GamepadButton::DpadDown);
  EXPECT_EQ(board().SkillLevel().Cursor(), SkillLevelView::kEasy);
  Press(GamepadButton::A);
  ASSERT_EQ(screen(), BoardScreen::Journey);
  ASSERT_EQ(model().panelState, kPanelWagonMaster);

  // The second wagon master, by the stick.
  Flick(GamepadAxis::LeftX, kStickPushed);
  EXPECT_EQ(model().wagonMaster, WagonMaster::FarmerFran);
  Press(GamepadButton::A);
  ASSERT_EQ(model().panelState, kPanelMap);
  EXPECT_EQ(model().wagonMaster, WagonMaster::FarmerFran);
  EXPECT_EQ(model().playState, PlayState::Running);

  // The selector steps east with the d-pad and back west with the stick.
  const TilePos start = model().selectorTile;
  Press(GamepadButton::DpadRight);
  EXPECT_EQ(model().selectorTile.x, start.x + 1);
  EXPECT_EQ(model().selectorTile.y, start.y);
  Flick(GamepadAxis::LeftX, -kStickPushed);
  EXPECT_EQ(model().selectorTile.x, start.x);

  // B pauses to the main menu; A resumes (Resume is under the cursor).
  Press(GamepadButton::B);
  EXPECT_EQ(model().playState, PlayState::Paused);
  ASSERT_EQ(screen(), BoardScreen::MainMenu);
  Press(GamepadButton::A);
  EXPECT_EQ(screen(), BoardScreen::Journey);
  EXPECT_EQ(model().playState, PlayState::Running);
  EXPECT_EQ(model().panelState, kPanelMap);

  // Start is P: paused again; up past Exit to Quit Current Game, then Yes.
  Press(GamepadButton::Start);
  ASSERT_EQ(screen(), BoardScreen::MainMenu);
  Flick(GamepadAxis::LeftY, -kStickPushed);
  Press(GamepadButton::DpadUp);
  ASSERT_EQ(board().MainMenu().Cursor(), MainMenuView::kQuitGame);
  Press(GamepadButton::A);
  ASSERT_EQ(screen(), BoardScreen::QuitConfirm);
  Press(GamepadButton::DpadDown);
  EXPECT_EQ(board().Confirmation().Cursor(), ConfirmationView::kYes);
  Press(GamepadButton::A);
  EXPECT_EQ(screen(), BoardScreen::MainMenu);
  EXPECT_NE(model().playState, PlayState::Paused);
  EXPECT_FALSE(board().MainMenu().Exists(MainMenuView::kQuitGame));
}

TEST_F(GamepadWalk, AControllerPulledOutWithTheStickHeldLetsGoOfItsKey) {
  Stick(GamepadAxis::LeftY, kStickPushed);
  EXPECT_EQ(board().MainMenu().Cursor(), MainMenuView::kHelp);
  EXPECT_TRUE(app.GetWidgetManager().IsKeyDown(VK_DOWN));
  input().InjectGamepadRemoved(kPad);
  Settle();
  EXPECT_FALSE(app.GetWidgetManager().IsKeyDown(VK_DOWN));
  // Its late events are dropped; plugged in again it plays from scratch.
  Stick(GamepadAxis::LeftY, -kStickPushed);
  EXPECT_EQ(board().MainMenu().Cursor(), MainMenuView::kHelp);
  input().InjectGamepadAdded(kPad);
  Flick(GamepadAxis::LeftY, -kStickPushed);
  EXPECT_EQ(board().MainMenu().Cursor(), MainMenuView::kNewGame);
}

}  // namespace
}  // namespace Kit::game_app_testing
