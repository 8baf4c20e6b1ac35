/*
 * Tests the result panel shown after a winter or a recruiting is taken in a store. TakeResult
 * opens a store with an event active, puts the panel cursor on the wanted button and presses
 * Enter, then moves the pointer off and drains cues, so each test starts on the result with an
 * empty cue list. Continue, by Enter, Escape or click, must return to the same store with exactly
 * one continue cue and the event still active. All other keys and clicks must leave the result as
 * it is. The last test checks how the result text and the Continue button are drawn.
 */
#include "game/screens/winter_result_panel.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "framework/widgets/input_codes.h"
#include "game/model/store_tables.h"
#include "game/screens/event_panel_drawing.h"
#include "game/screens/store_panel.h"
#include "game/texts/text_format.h"
#include "tests/game/screens/event_panel_test_support.h"
#include "tests/game/screens/screen_test_pixels.h"

namespace Kit::testing {
namespace {

// A winter or a recruiting taken in a store, its result on the store's board.
class WinterResultPanelTest : public EventPanelTest {
 protected:
  WinterResultPanelTest() {
    GameModel& m = Model();
    m.money = 500;
    m.food = 100;
    m.wagons = 5;
    m.settlers = 10;
    m.turns = 200;
  }
  // The store `store` opened, then its button pressed by Enter.
  void TakeResult(int store, int button) {
    GameModel& m = Model();
    // Cleared so that each call starts from a store that has not just been wintered, as the loops
    // take a result several times.
    m.justWintered = false;
    m.eventActive = true;
    m.openStore(store);
    m.panelCursor = button;
    Key(KeyCode::Enter);
    Move(20, 20);  // off the button
    TakeCues();
  }
  WinterResultPanel& Panel() { return board.Journey().Panel<WinterResultPanel>(kPanelWinterResult); }
  Rect Continue() { return Panel().ContinueButton(); }
};

TEST_F(WinterResultPanelTest, ContinueByEnterEscOrClickReopensTheStoreWithOneContinueCue) {
  const std::pair<std::string, std::function<void()>> ways[] = {
      {"Enter", [&] { Key(KeyCode::Enter); }},
      {"Esc", [&] { Key(KeyCode::Escape); }},
      {"click", [&] { ClickOn(Continue()); }},
  };
  const struct {
    int store, button, panel;
  } results[] = {{kStoreSettlement, kButtonWinter, kPanelWinterResult},
                 {kStoreTradingPost, kButtonRecruit, kPanelRecruitResult}};
  for (const auto& r : results) {
    for (const auto& [name, dismiss] : ways) {
      TakeResult(r.store, r.button);
      ASSERT_EQ(Model().panelState, r.panel) << name;
      dismiss();
      EXPECT_EQ(Model().panelState, r.store) << name;
      EXPECT_EQ(TakeCues(), std::vector<int>{kCueContinue}) << name;
      EXPECT_TRUE(Model().eventActive) << name;  // still trading
      EXPECT_EQ(host.cursor, 0) << name;
    }
  }
  // The store's price list is back.
  EXPECT_EQ(Model().eventMessage, FormatText(host.messages.text(kStoreTradingPost), {10, 5, 80, 10, 20}));
}

TEST_F(WinterResultPanelTest, OtherKeysAndClicksBesideContinueDoNothing) {
  TakeResult(kStoreSettlement, kButtonWinter);
  const std::string message = Model().eventMessage;
  // None of these keys dismisses the result. Only Enter and Escape do, as the first test shows.
  for (const int key : {int{KeyCode::Down}, int{KeyCode::Tab}, int{KeyCode::Up}, int{'P'}, int{' '}}) {
    Key(key);
    EXPECT_EQ(Model().panelState, kPanelWinterResult) << key;
  }
  const Rect c = Continue();
  // Right() and Bottom() count as outside the button, along with one pixel left of it and a far
  // point.
  for (const auto& [x, y] : {std::pair{c.mX - 1, c.mY + 5}, std::pair{c.Right(), c.mY + 5},
                             std::pair{c.mX + 5, c.Bottom()}, std::pair{300, 100}}) {
    Click(x, y);
    EXPECT_EQ(Model().panelState, kPanelWinterResult) << x << "," << y;
  }
  EXPECT_EQ(Model().eventMessage, message);
  EXPECT_TRUE(TakeCues().empty());
}

TEST_F(WinterResultPanelTest, TheResultIsWrittenOnTheBoardAndContinueLightsUnderThePointer) {
  TakeResult(kStoreSettlement, kButtonWinter);
  // The winter taken at the settlement writes the wintered message on the board.
  EXPECT_EQ(Model().eventMessage, host.messages.text(kMessageWintered));
  const MemoryImage& resting = Frame();
  SaveFrame("winter_result_280");
  EXPECT_EQ(CountColour(resting, Continue(), panel_colors::kLabelLit), 0);
  EXPECT_GT(CountColour(resting, Continue(), panel_colors::kText), 10);
  const Rect menu = StoreMenuRect(host.Images());
  // The board area runs from the top of the store menu down to the top of the Continue button.
  const Rect text(menu.mX, menu.mY, menu.mWidth, Continue().mY - menu.mY);
  // The result is drawn in the store's text colour.
  EXPECT_GT(CountColour(resting, text, panel_colors::kStoreText), 100);
  EXPECT_EQ(host.cursor, 0);

  MoveOver(Continue());
  EXPECT_EQ(host.cursor, 1);
  const MemoryImage& lit = Frame();
  SaveFrame("winter_result_280_lit");
  EXPECT_GT(CountColour(lit, Continue(), panel_colors::kLabelLit), 10);
  EXPECT_EQ(CountColour(lit, Continue(), panel_colors::kText), 0);

  // Right() is outside the button, so the pointer becomes the arrow again.
  Move(Continue().Right(), Continue().mY + 5);
  EXPECT_EQ(host.cursor, 0);

  // Takes the recruit result at the settlement and saves its frame without further checks.
  TakeResult(kStoreSettlement, kButtonRecruit);
  SaveFrame("recruit_result_281");
}

}  // namespace
}  // namespace Kit::testing
