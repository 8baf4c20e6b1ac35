#include "game/screens/store_panel.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/widgets/input_codes.h"
#include "game/model/store_tables.h"
#include "game/screens/event_panel_drawing.h"
#include "game/texts/text_format.h"
#include "tests/game/screens/event_panel_test_support.h"
#include "tests/game/screens/screen_test_pixels.h"

namespace Kit::testing {
namespace {

constexpr int kSettlement = 74, kStartTown = 75, kTradingPost = 144;

// A store opened from the map the way the event rules open it, for a train
// that can afford everything: every button of a settlement is enabled.
class StorePanelTest : public StoreLikePanelTest<StorePanel, kSettlement> {
 protected:
  StorePanelTest() { Wealthy(); }

  void Wealthy() {
    GameModel& m = Model();
    m.money = 500;
    m.food = 100;
    m.wagons = 5;
    m.settlers = 10;
    m.turns = 200;
    m.justWintered = false;
  }
  void Open(int store, int cursor = 0) {
    GameModel& m = Model();
    m.showPanel(kPanelMap);
    m.eventActive = true;
    m.panelCursor = cursor;
    m.openStore(store);
    Move(20, 20);  // off every button
    TakeCues();
  }
  std::vector<int> Disabled() {
    return std::vector<int>(Model().buttonDisabled.begin(), Model().buttonDisabled.end());
  }
};

TEST_F(StorePanelTest, DownVisitsEveryButtonAndWrapsAndUpFromTheLeaveButtonGoesToTheLast) {
  const struct {
    int store, last;
  } cases[] = {{kSettlement, 6}, {kTradingPost, 6}, {kStartTown, 4}};
  for (const auto& c : cases) {
    Open(c.store);
    // The town has no buttons 5 and 6; the rules flag them.
    const int missing = c.store == kStartTown ? 1 : 0;
    ASSERT_EQ(Disabled(), (std::vector<int>{0, 0, 0, 0, 0, missing, missing})) << c.store;
    for (int expected = 1; expected <= c.last; ++expected) {
      Key(KeyCode::Down);
      EXPECT_EQ(Model().panelCursor, expected) << c.store;
    }
    Key(KeyCode::Down);
    EXPECT_EQ(Model().panelCursor, 0) << c.store;
    Key(KeyCode::Up);
    EXPECT_EQ(Model().panelCursor, c.last) << c.store;
    EXPECT_EQ(Model().panelState, c.store);
  }
  EXPECT_TRUE(TakeCues().empty());
}

TEST_F(StorePanelTest, TheCursorHopsOverOneDisabledButtonButRestsOnASecond) {
  GameModel& m = Model();
  // Loaded to the brim: "Buy Food" is grey, "Sell Food" works.
  m.wagons = 2;
  m.settlers = 20;
  m.food = 100;
  Open(kSettlement);
  ASSERT_TRUE(m.buttonDisabled[kButtonBuyFood]);
  ASSERT_FALSE(m.buttonDisabled[kButtonSellFood]);
  Key(KeyCode::Down);
  EXPECT_EQ(m.panelCursor, kButtonSellFood);

  // No food to sell either: both grey, and the cursor stops on "Sell Food".
  m.food = 5;
  m.settlers = 40;
  Open(kSettlement);
  ASSERT_TRUE(m.buttonDisabled[kButtonBuyFood]);
  ASSERT_TRUE(m.buttonDisabled[kButtonSellFood]);
  Key(KeyCode::Down);
  EXPECT_EQ(m.panelCursor, kButtonSellFood);
  const std::int32_t money = m.money;
  Key(KeyCode::Enter);
  EXPECT_EQ(m.food, 5);
  EXPECT_EQ(m.money, money);
  EXPECT_EQ(m.panelState, kSettlement);
  EXPECT_TRUE(TakeCues().empty());
}

TEST_F(StorePanelTest, TheLeaveButtonLeavesEveryStoreByEnterOrByClick) {
  for (const int store : {kSettlement, kTradingPost, kStartTown}) {
    for (const Way way : {Way::Enter, Way::Click}) {
      Open(store);
      Press(kButtonLeave, way);
      EXPECT_EQ(Model().panelState, kPanelMap) << store << " by " << (way == Way::Click ? "click" : "Enter");
      EXPECT_FALSE(Model().eventActive) << store;
      EXPECT_EQ(host.cursor, 0) << store;  // the hand went with the store
    }
  }
}

TEST_F(StorePanelTest, GoWestIsTheStartingTownsLeaveButton) {
  Open(kStartTown);
  ASSERT_EQ(Panel().Label(Panel().Buttons()[0]), "Go West!");
  Key(KeyCode::Enter);
  EXPECT_EQ(Model().panelState, kPanelMap);
}

// A double click on "Go West!" closes the store with its first click; the
// second, and any click on the map within the double-click time, must not
// act on the map that the store uncovered. Once that time has passed the
// same click walks (or opens the wagon's own panel) as usual.
TEST_F(StorePanelTest, ClicksAfterGoWestDoNotFallThroughToTheMap) {
  int x = 0, y = 0;
  for (const int secondClick : {ClickCode::LeftDouble, ClickCode::Left}) {
    SCOPED_TRACE(secondClick);
    Open(kStartTown);
    const Rect goWest = Button(kButtonLeave);
    x = CentreX(goWest);
    y = CentreY(goWest);
    ClickNow(x, y);
    ASSERT_EQ(Model().panelState, kPanelMap);
    ClickNow(x, y, secondClick);
    Updates(kDoubleClickUpdates - 1);
    ClickNow(x, y);
    EXPECT_EQ(Model().panelState, kPanelMap);
    EXPECT_FALSE(Model().moving);
    EXPECT_FALSE(Model().eventActive);
  }
  Updates(1);
  ClickNow(x, y);
  EXPECT_TRUE(Model().moving || Model().panelState != kPanelMap) << "a click after the double-click time acts";
}

// Enter that closes the store is consumed with it: its repeats while the key
// is held neither walk nor reopen the store, its next press after the
// release does one or the other.
TEST_F(StorePanelTest, AHeldEnterThatLeftTheStoreDoesNothingMore) {
  Open(kStartTown);
  manager.OnKeyDown(KeyCode::Enter);
  ASSERT_EQ(Model().panelState, kPanelMap);
  Updates(1);
  manager.OnKeyDown(KeyCode::Enter);  // the key's repeat
  manager.OnKeyDown(KeyCode::Enter);
  Updates(1);
  EXPECT_EQ(Model().panelState, kPanelMap);
  EXPECT_FALSE(Model().moving);
  manager.OnKeyUp(KeyCode::Enter);
  Key(KeyCode::Enter);
  Updates(1);
  EXPECT_TRUE(Model().moving || Model().panelState != kPanelMap) << "a new press acts";
}

TEST_F(StorePanelTest, TradesByEnterAndByClickChangeTheTrainAtThePlacesPrices) {
  struct Case {
    int store, button;
    Way way;
    int food, money, wagons, cue;
  };
  const Case cases[] = {
      {kSettlement, kButtonBuyFood, Way::Enter, +10, -10, 0, kCueStockUp},
      {kSettlement, kButtonSellFood, Way::Click, -10, +10, 0, kCueStockDown},
      {kSettlement, kButtonBuyWagon, Way::Click, 0, -100, +1, kCueStockUp},
      {kSettlement, kButtonSellWagon, Way::Enter, 0, +100, -1, kCueStockDown},
      {kTradingPost, kButtonBuyFood, Way::Click, +10, -5, 0, kCueStockUp},
      {kTradingPost, kButtonSellFood, Way::Enter, -10, +5, 0, kCueStockDown},
      {kTradingPost, kButtonBuyWagon, Way::Enter, 0, -80, +1, kCueStockUp},
      {kTradingPost, kButtonSellWagon, Way::Click, 0, +80, -1, kCueStockDown},
      {kStartTown, kButtonBuyFood, Way::Click, +10, -10, 0, kCueStockUp},
      {kStartTown, kButtonSellWagon, Way::Enter, 0, +100, -1, kCueStockDown},
  };
  for (const Case& c : cases) {
    Wealthy();
    Open(c.store);
    const GameModel& m = Model();
    const std::int32_t food = m.food, money = m.money, wagons = m.wagons;
    Press(c.button, c.way);
    const std::string name = std::to_string(c.store) + " button " + std::to_string(c.button);
    EXPECT_EQ(m.food - food, c.food) << name;
    EXPECT_EQ(m.money - money, c.money) << name;
    EXPECT_EQ(m.wagons - wagons, c.wagons) << name;
    EXPECT_EQ(TakeCues(), std::vector<int>{c.cue}) << name;
    EXPECT_EQ(m.panelState, c.store) << name;
    EXPECT_EQ(m.panelCursor, c.button) << name;
    if (c.way == Way::Click) {
      EXPECT_EQ(host.cursor, 1) << name;  // the button still works
    }
  }
}

TEST_F(StorePanelTest, SpendingTheLastDollarsGreysTheButtonsAndTheirLabels) {
  GameModel& m = Model();
  m.money = 100;
  Open(kSettlement);
  MoveOver(Button(kButtonBuyWagon));
  EXPECT_EQ(host.cursor, 1);
  const MemoryImage before = Frame();
  EXPECT_GT(LabelPixels(before, kButtonBuyWagon, panel_colors::kLabelLit), 10);
  EXPECT_EQ(LabelPixels(before, kButtonBuyWagon, panel_colors::kLabelOff), 0);
  SaveFrame("store_74_buy_wagon_lit");

  ClickOn(Button(kButtonBuyWagon));
  EXPECT_EQ(m.money, 0);
  // Buy food, buy wagon and winter now cost more than the train has.
  EXPECT_EQ(Disabled(), (std::vector<int>{0, 1, 0, 1, 0, 1, 0}));
  EXPECT_EQ(host.cursor, 0);  // no hand over a button that no longer works
  const MemoryImage& after = Frame();
  SaveFrame("store_74_no_money");
  for (const int button : {kButtonBuyFood, kButtonBuyWagon, kButtonWinter}) {
    EXPECT_GT(LabelPixels(after, button, panel_colors::kLabelOff), 10) << button;
    EXPECT_EQ(LabelPixels(after, button, panel_colors::kLabelLit), 0) << button;
  }
  EXPECT_GT(LabelPixels(after, kButtonSellWagon, panel_colors::kText), 10);
  EXPECT_EQ(LabelPixels(after, kButtonSellWagon, panel_colors::kLabelOff), 0);

  // A grey button ignores clicks and Enter.
  ClickOn(Button(kButtonBuyFood));
  Press(kButtonBuyWagon, Way::Enter);
  EXPECT_EQ(m.food, 100);
  EXPECT_EQ(m.wagons, 6);
  EXPECT_EQ(TakeCues(), std::vector<int>{kCueStockUp});  // the wagon bought above
}

TEST_F(StorePanelTest, TheLeaveButtonIsLitUnderTheCursorAndThePriceListIsWritten) {
  Open(kSettlement);
  const MemoryImage& frame = Frame();
  SaveFrame("store_74");
  EXPECT_GT(LabelPixels(frame, kButtonLeave, panel_colors::kLabelLit), 10);
  for (int button = 1; button <= kButtonRecruit; ++button) {
    EXPECT_EQ(LabelPixels(frame, button, panel_colors::kLabelLit), 0) << button;
    EXPECT_GT(LabelPixels(frame, button, panel_colors::kText), 10) << button;
  }
  const Rect menu = StoreMenuRect(host.Images());
  const Rect list(menu.mX, menu.mY, menu.mWidth, Button(kButtonLeave).mY - menu.mY);
  EXPECT_GT(CountColour(frame, list, panel_colors::kStoreText), 100);
  EXPECT_EQ(Model().eventMessage, FormatText(host.messages.text(kSettlement), {10, 10, 100, 20, 20}));

  Open(kTradingPost);
  SaveFrame("store_144");
  Open(kStartTown);
  SaveFrame("store_75");
}

TEST_F(StorePanelTest, HoverMovesTheCursorOntoAnyButtonAndShowsTheHandOnlyOverOneThatWorks) {
  GameModel& m = Model();
  m.money = 15;  // food yes, wagons no
  Open(kSettlement);
  ASSERT_TRUE(m.buttonDisabled[kButtonBuyWagon]);
  const struct {
    std::string where;
    int x, y, cursor, hand;
  } steps[] = {
      {"Buy Food", Button(kButtonBuyFood).mX + 2, Button(kButtonBuyFood).mY + 2, kButtonBuyFood, 1},
      {"grey Buy Wagon", Button(kButtonBuyWagon).mX + 50, Button(kButtonBuyWagon).mY + 20, kButtonBuyWagon, 0},
      {"just right of Recruit", Button(kButtonRecruit).Right(), Button(kButtonRecruit).mY + 5, kButtonBuyWagon, 0},
      {"Recruit's last pixel", Button(kButtonRecruit).Right() - 1, Button(kButtonRecruit).Bottom() - 1,
       kButtonRecruit, 1},
      {"the shelves", 300, 40, kButtonRecruit, 0},
  };
  for (const auto& s : steps) {
    Move(s.x, s.y);
    EXPECT_EQ(m.panelCursor, s.cursor) << s.where;
    EXPECT_EQ(host.cursor, s.hand) << s.where;
  }
  // A click off the buttons does nothing at all.
  Click(300, 40);
  EXPECT_EQ(m.panelState, kSettlement);
  EXPECT_EQ(m.money, 15);
}

TEST_F(StorePanelTest, WinterHereAndRecruitShowTheirResultsAndRememberTheStore) {
  const struct {
    int store, button;
    Way way;
    int panel, message;
  } cases[] = {
      {kSettlement, kButtonWinter, Way::Enter, kPanelWinterResult, kMessageWintered},
      {kTradingPost, kButtonWinter, Way::Click, kPanelWinterResult, kMessageWinteredNative},
      {kTradingPost, kButtonRecruit, Way::Enter, kPanelRecruitResult, kMessageRecruited},
  };
  for (const auto& c : cases) {
    Wealthy();
    Open(c.store);
    const std::int32_t money = Model().money;
    Press(c.button, c.way);
    EXPECT_EQ(Model().panelState, c.panel) << c.store;
    EXPECT_EQ(Model().storeToReturn, c.store) << c.store;
    if (c.button == kButtonWinter) {
      EXPECT_EQ(Model().eventMessage, host.messages.text(c.message)) << c.store;
      EXPECT_EQ(money - Model().money, c.store == kTradingPost ? 10 : 20);
    } else {
      EXPECT_EQ(Model().turns, 180);
    }
  }
}

TEST_F(StorePanelTest, ACursorLeftPastTheTownsButtonsLightsNothingAndWrapsToGoWest) {
  // Opening a store keeps the cursor where the last store-like panel left it.
  Open(kStartTown, kButtonRecruit);
  const MemoryImage& frame = Frame();
  for (int button = 0; button < 5; ++button) EXPECT_EQ(LabelPixels(frame, button, panel_colors::kLabelLit), 0);
  const std::int32_t settlers = Model().settlers, turns = Model().turns;
  Key(KeyCode::Enter);
  EXPECT_EQ(Model().panelState, kStartTown);
  EXPECT_EQ(Model().settlers, settlers);
  EXPECT_EQ(Model().turns, turns);
  Key(KeyCode::Down);
  EXPECT_EQ(Model().panelCursor, kButtonLeave);
  Model().panelCursor = kButtonRecruit;
  Key(KeyCode::Up);
  EXPECT_EQ(Model().panelCursor, kButtonSellWagon);
}

}  // namespace
}  // namespace Kit::testing
