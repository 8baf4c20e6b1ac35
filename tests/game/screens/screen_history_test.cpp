/*
 * Checks ScreenHistory as a bounded back stack: GoTo remembers the screen it leaves, Back returns
 * to the last one remembered, and Set changes the current screen without remembering anything.
 */
#include "game/screens/screen_history.h"

#include <gtest/gtest.h>

namespace Kit {
namespace {

TEST(ScreenHistory, BackReturnsThroughTheScreensInOrder) {
  ScreenHistory history;
  history.Set(BoardScreen::MainMenu);
  history.GoTo(BoardScreen::Options);
  history.GoTo(BoardScreen::ClearScoresConfirm);
  history.Back();
  EXPECT_EQ(history.Current(), BoardScreen::Options);
  history.Back();
  EXPECT_EQ(history.Current(), BoardScreen::MainMenu);
  // With nothing left to go back to, Back leaves None as the current screen.
  history.Back();
  EXPECT_EQ(history.Current(), BoardScreen::None);
}

TEST(ScreenHistory, SetLeavesTheHistoryAlone) {
  ScreenHistory history;
  history.Set(BoardScreen::MainMenu);
  history.GoTo(BoardScreen::Journey);
  // Territories replaces Journey without being remembered, so Back skips straight to the main
  // menu.
  history.Set(BoardScreen::Territories);
  history.Back();
  EXPECT_EQ(history.Current(), BoardScreen::MainMenu);
}

TEST(ScreenHistory, OnlySixteenScreensAreRemembered) {
  ScreenHistory history;
  history.Set(BoardScreen::MainMenu);
  // 17 steps: the main menu falls off the bottom.
  for (int i = 0; i < ScreenHistory::kDepth + 1; ++i)
    history.GoTo(i % 2 == 0 ? BoardScreen::About : BoardScreen::Options);
  for (int i = 0; i < ScreenHistory::kDepth; ++i) history.Back();
  // Seventeen screens were left behind but only sixteen are kept, so the oldest one left is the
  // About of the first GoTo.
  EXPECT_EQ(history.Current(), BoardScreen::About);
  history.Back();
  EXPECT_EQ(history.Current(), BoardScreen::None);
}

}  // namespace
}  // namespace Kit
