/*
 * Tests the panel for the friendly wagon train met on the map, run through StoreLikePanelTest with
 * store id kStoreWagonTrain. The constructor sets a stock of money, food, wagons and settlers.
 * Each test adjusts the model and then calls Open, which shows the map, marks an event active,
 * resets panelCursor and opens the store. Open also moves the pointer off every button and drains
 * queued cues, so a later TakeCues sees only the test's own cues. The tests check which buttons
 * the model disables, how Enter, clicks and arrow keys act on enabled and grey buttons, what each
 * trade changes, and the colours labels are drawn in.
 */
#include "game/screens/wagon_train_panel.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/widgets/input_codes.h"
#include "game/model/store_tables.h"
#include "game/screens/event_panel_drawing.h"
#include "tests/game/screens/event_panel_test_support.h"
#include "tests/game/screens/screen_test_pixels.h"

namespace Kit::testing {
namespace {


// The friendly wagon train met on the map, as the event rules serve it.
class WagonTrainPanelTest : public StoreLikePanelTest<WagonTrainPanel, kStoreWagonTrain> {
 protected:
  WagonTrainPanelTest() {
    GameModel& m = Model();
    m.money = 500;
    m.food = 100;
    m.wagons = 5;
    m.settlers = 10;
  }
  void Open() {
    GameModel& m = Model();
    m.showPanel(kPanelMap);
    m.eventActive = true;
    m.panelCursor = 0;
    m.openStore(kStoreWagonTrain);
    Move(20, 20);  // off every button
    TakeCues();
  }
  // Overloaded by 100: "Return" is grey.
  void Overload() {
    Model().settlers = 20;
    Model().food = 500;
  }
};

TEST_F(WagonTrainPanelTest, AClickOnAGreyReturnDoesNothingButEnterLeaves) {
  Overload();
  Open();
  // The model itself marks Leave disabled when overloaded, before any drawing.
  ASSERT_TRUE(Model().buttonDisabled[kButtonLeave]);
  MoveOver(Button(kButtonLeave));
  // A grey button gives no hand pointer on hover.
  EXPECT_EQ(host.cursor, 0);
  const MemoryImage& frame = Frame();
  SaveFrame("wagon_train_overloaded");
  // A grey label is drawn only in the off colour, never in the lit colour.
  EXPECT_GT(LabelPixels(frame, kButtonLeave, panel_colors::kLabelOff), 10);
  EXPECT_EQ(LabelPixels(frame, kButtonLeave, panel_colors::kLabelLit), 0);

  // A click on the grey Return leaves the store open and the event active.
  ClickOn(Button(kButtonLeave));
  EXPECT_EQ(Model().panelState, kStoreWagonTrain);
  EXPECT_TRUE(Model().eventActive);

  // Enter still leaves, to the map, and ends the event although Return is grey.
  Key(KeyCode::Enter);
  EXPECT_EQ(Model().panelState, kPanelMap);
  EXPECT_FALSE(Model().eventActive);
}

TEST_F(WagonTrainPanelTest, AnEnabledReturnLeavesByEnterAndByClickToTheMapOrTheTutorial) {
  const struct {
    Way way;
    bool tutorial;
    int panel;
  } cases[] = {{Way::Enter, false, kPanelMap},
               {Way::Click, false, kPanelMap},
               {Way::Enter, true, kPanelTutorialMetEvent}};
  for (const auto& c : cases) {
    Model().tutorialOn = c.tutorial;
    // The tutorial case starts at step 5. Leaving advances it to 6, which is checked after the
    // loop because that case runs last.
    Model().tutorialStep = c.tutorial ? 5 : 0;
    Open();
    Press(kButtonLeave, c.way);
    EXPECT_EQ(Model().panelState, c.panel) << c.tutorial;
    EXPECT_FALSE(Model().eventActive);
    EXPECT_EQ(host.cursor, 0);
  }
  EXPECT_EQ(Model().tutorialStep, 6);
}

TEST_F(WagonTrainPanelTest, TradesAtTheSettlementsPricesByEnterAndByClick) {
  struct Case {
    int button;
    Way way;
    int food, money, wagons, cue;
  };
  // Each case gives a button, a way of pressing it, the expected change in food, money and wagons,
  // and the one cue expected. Ten food trades for 10 money, and one wagon for 100.
  const Case cases[] = {
      {kButtonBuyFood, Way::Click, +10, -10, 0, kCueStockUp},
      {kButtonSellFood, Way::Enter, -10, +10, 0, kCueStockDown},
      {kButtonBuyWagon, Way::Enter, 0, -100, +1, kCueStockUp},
      {kButtonSellWagon, Way::Click, 0, +100, -1, kCueStockDown},
  };
  Open();
  const GameModel& m = Model();
  for (const Case& c : cases) {
    // The changes are measured per press, because the cases run one after another in one store
    // without reopening it.
    const std::int32_t food = m.food, money = m.money, wagons = m.wagons;
    Press(c.button, c.way);
    EXPECT_EQ(m.food - food, c.food) << c.button;
    EXPECT_EQ(m.money - money, c.money) << c.button;
    EXPECT_EQ(m.wagons - wagons, c.wagons) << c.button;
    EXPECT_EQ(TakeCues(), std::vector<int>{c.cue}) << c.button;
    EXPECT_EQ(m.panelState, kStoreWagonTrain) << c.button;
  }
}

TEST_F(WagonTrainPanelTest, TheCursorAndTheLabelsFollowTheTrainsMeans) {
  GameModel& m = Model();
  m.wagons = 1;  // no wagon to sell
  m.settlers = 2;
  m.food = 50;
  Open();
  SaveFrame("wagon_train");
  // Of the first five buttons only the fifth is disabled, the grey wagon Sell.
  EXPECT_EQ(std::vector<int>(m.buttonDisabled.begin(), m.buttonDisabled.begin() + 5),
            (std::vector<int>{0, 0, 0, 0, 1}));
  m.panelCursor = kButtonBuyWagon;
  Key(KeyCode::Right);  // over the grey "Sell" to "Return"
  EXPECT_EQ(m.panelCursor, kButtonLeave);
  // Left skips back over the grey button the same way.
  Key(KeyCode::Left);
  EXPECT_EQ(m.panelCursor, kButtonBuyWagon);
  const MemoryImage& frame = Frame();
  // The cursor's button is lit, the grey one is drawn in the off colour, and the others are in
  // plain text colour.
  EXPECT_GT(LabelPixels(frame, kButtonBuyWagon, panel_colors::kLabelLit), 10);
  EXPECT_GT(LabelPixels(frame, kButtonSellWagon, panel_colors::kLabelOff), 10);
  EXPECT_GT(LabelPixels(frame, kButtonLeave, panel_colors::kText), 10);
  // The offer's message in the lower part of the picture.
  EXPECT_GT(CountColour(frame, Layout().eventText, panel_colors::kText), 100);

  // The grey "Sell" ignores Enter and clicks; the hover still moves the cursor.
  Press(kButtonSellWagon, Way::Enter);
  ClickOn(Button(kButtonSellWagon));
  EXPECT_EQ(m.wagons, 1);
  // The hover from ClickOn moves the cursor onto the grey button, but no sale happens, the pointer
  // stays the arrow and no cue is queued.
  EXPECT_EQ(m.panelCursor, kButtonSellWagon);
  EXPECT_EQ(host.cursor, 0);
  EXPECT_TRUE(TakeCues().empty());
}

}  // namespace
}  // namespace Kit::testing
