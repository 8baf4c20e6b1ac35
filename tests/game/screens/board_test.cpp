#include "game/screens/board.h"

#include <gtest/gtest.h>

#include "tests/game/screens/board_test_support.h"

namespace Kit::testing {
namespace {

using BoardRouting = BoardTest;

TEST_F(BoardRouting, AddingTheBoardOpensTheMainMenuWithNoJourney) {
  EXPECT_EQ(Screen(), BoardScreen::MainMenu);
  EXPECT_EQ(host.model.playState, PlayState::None);
}

TEST_F(BoardRouting, AnInactiveWindowStopsEveryUpdate) {
  host.model.endChoiceViewTerritories = true;
  board.Set(BoardScreen::Territories);
  host.inactive = true;
  Updates(100);
  EXPECT_FALSE(board.TerritoriesBlink());
  EXPECT_EQ(board.GetUpdateCount(), 0);
  host.inactive = false;
  Updates(42);
  EXPECT_TRUE(board.TerritoriesBlink());
}

}  // namespace
}  // namespace Kit::testing
