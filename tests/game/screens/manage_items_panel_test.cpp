/*
 * Tests the panel that moves food and settlers between the wagon train and the tile it stands on,
 * using the shared store-like panel fixture. Each test sets the model's food, settlers and wagons
 * before calling Open. It then presses buttons by Enter or by click, and checks the model's
 * counts, the buttonDisabled flags, the panel state and the host cursor. Pixel counts on rendered
 * frames check which colour each button label is drawn in: kLabelOff for grey buttons, kLabelLit
 * under the cursor and kText otherwise.
 */
#include "game/screens/manage_items_panel.h"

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


// "MANAGE ITEMS" opened on the wagon's own tile from the map, the way the
// map's confirmation does it: the map waits on the return stack.
class ManageItemsPanelTest : public StoreLikePanelTest<ManageItemsPanel, kPanelManageItems> {
 protected:
  // Shows and pushes the map so it waits on the return stack, as the map's own confirmation leaves
  // it, and marks an event active before opening the panel.
  void Open() {
    GameModel& m = Model();
    m.showPanel(kPanelMap);
    m.pushPanel(kPanelMap);
    m.eventActive = true;
    m.openManageItems();
    // TakeCues runs after the move, so the later checks start without the cues that opening and
    // moving produced.
    Move(20, 20);  // off every button
    TakeCues();
  }
  // Five wagons of 100 with 20 settlers: 100 over the load.
  void Overload() {
    GameModel& m = Model();
    m.wagons = 5;
    m.settlers = 20;
    // Overload only sets counts, so a test must call it before Open for the panel to open on an
    // overloaded train.
    m.food = 500;
  }
};

TEST_F(ManageItemsPanelTest, TheButtonsShowTheirLabelsWithTheFoodLot) {
  Open();
  std::vector<std::string> labels;
  // Labels are gathered in the order Buttons returns them, so the expected list also pins that
  // order: Return first, then food, then settlers.
  for (const StoreButton& button : Panel().Buttons()) labels.push_back(Panel().Label(button));
  EXPECT_EQ(labels, (std::vector<std::string>{"Return", "Take 10 food", "Leave 10 food", "Take settlers",
                                              "Leave Settlers"}));
}

TEST_F(ManageItemsPanelTest, AGreyReturnStillLeavesByEnterAndByClick) {
  // Each pass calls Overload and Open again, so the click pass starts from a freshly opened panel
  // rather than the map the Enter pass left behind.
  for (const Way way : {Way::Enter, Way::Click}) {
    const std::string name = way == Way::Click ? "click" : "Enter";
    Overload();
    Open();
    ASSERT_TRUE(Model().buttonDisabled[kButtonLeave]) << name;
    // Return is grey here, yet pressing it by either way still goes back to the map, clears
    // eventActive and leaves the plain cursor (host.cursor 0).
    Press(kButtonLeave, way);
    EXPECT_EQ(Model().panelState, kPanelMap) << name;
    EXPECT_FALSE(Model().eventActive) << name;
    EXPECT_EQ(host.cursor, 0) << name;
  }
}

TEST_F(ManageItemsPanelTest, AGreyReturnGetsNoHandAndIsSkippedByTheCursor) {
  Overload();
  Open();
  const MemoryImage& frame = Frame();
  SaveFrame("manage_items_overloaded");
  // The cursor opens on "Return", grey all the same.
  EXPECT_GT(LabelPixels(frame, kButtonLeave, panel_colors::kLabelOff), 10);
  EXPECT_EQ(LabelPixels(frame, kButtonLeave, panel_colors::kLabelLit), 0);

  // Hovering moves panelCursor even onto the grey Return, but only an enabled button gives the
  // hand cursor (host.cursor 1).
  MoveOver(Button(kButtonLeave));
  EXPECT_EQ(Model().panelCursor, kButtonLeave);
  EXPECT_EQ(host.cursor, 0);
  MoveOver(Button(kButtonLeaveFood));
  EXPECT_EQ(Model().panelCursor, kButtonLeaveFood);
  EXPECT_EQ(host.cursor, 1);

  // Down from the last button lands on kButtonTakeFood rather than the grey Return at the top, and
  // Up from there goes back to the last button.
  Model().panelCursor = kButtonLeaveSettler;
  Key(KeyCode::Down);
  EXPECT_EQ(Model().panelCursor, kButtonTakeFood);
  Key(KeyCode::Up);
  EXPECT_EQ(Model().panelCursor, kButtonLeaveSettler);
}

TEST_F(ManageItemsPanelTest, LeavingAndTakingBackByEnterAndByClick) {
  struct Step {
    int button;
    Way way;
    int food, leftFood, settlers, leftSettlers;
  };
  // Starting from 100 food and 10 settlers.
  const Step steps[] = {
      {kItemsLeaveFood, Way::Enter, 90, 10, 10, 0},   {kItemsLeaveFood, Way::Click, 80, 20, 10, 0},
      {kItemsTakeFood, Way::Click, 90, 10, 10, 0},    {kItemsLeaveSettler, Way::Click, 90, 10, 9, 1},
      {kItemsLeaveSettler, Way::Enter, 90, 10, 8, 2}, {kItemsTakeSettler, Way::Enter, 90, 10, 9, 1},
  };
  GameModel& m = Model();
  m.food = 100;
  m.settlers = 10;
  m.wagons = 5;
  Open();
  for (const Step& s : steps) {
    Press(s.button, s.way);
    const std::string name = "button " + std::to_string(s.button);
    EXPECT_EQ(m.food, s.food) << name;
    EXPECT_EQ(m.leftFood, s.leftFood) << name;
    EXPECT_EQ(m.settlers, s.settlers) << name;
    EXPECT_EQ(m.leftSettlers, s.leftSettlers) << name;
    EXPECT_EQ(m.panelState, kPanelManageItems) << name;
  }
  // The frame is saved with 10 food and 1 settler still set down, which makes the later Return
  // warn rather than leave.
  SaveFrame("manage_items");
  // Something is set down: leaving warns once.
  Press(kButtonLeave, Way::Click);
  EXPECT_EQ(m.panelState, kPanelItemsWarning);
}

TEST_F(ManageItemsPanelTest, GreyActionsDoNothingAndTheirLabelsAreGrey) {
  GameModel& m = Model();
  m.food = 100;
  m.settlers = 1;
  m.wagons = 5;
  Open();
  // Nothing set down, one settler: only "Leave 10 food" (and "Return") work.
  ASSERT_EQ(std::vector<int>(m.buttonDisabled.begin(), m.buttonDisabled.begin() + 5),
            (std::vector<int>{0, 1, 0, 1, 1}));
  // With one settler, leaving a settler is grey, so hovering it keeps the plain cursor.
  MoveOver(Button(kButtonLeaveSettler));
  EXPECT_EQ(host.cursor, 0);
  const MemoryImage& frame = Frame();
  for (const int button : {kButtonTakeFood, kButtonTakeSettler, kButtonLeaveSettler})
    EXPECT_GT(LabelPixels(frame, button, panel_colors::kLabelOff), 10) << button;
  EXPECT_GT(LabelPixels(frame, kButtonLeaveFood, panel_colors::kText), 10);
  EXPECT_EQ(LabelPixels(frame, kButtonLeaveFood, panel_colors::kLabelOff), 0);

  // Every grey action is pressed by both ways, and afterwards the counts, the left amounts and the
  // panel state must all be unchanged.
  for (const int button : {kButtonTakeFood, kButtonTakeSettler, kButtonLeaveSettler}) {
    Press(button, Way::Click);
    Press(button, Way::Enter);
  }
  EXPECT_EQ(m.food, 100);
  EXPECT_EQ(m.settlers, 1);
  EXPECT_EQ(m.leftFood + m.leftSettlers, 0);
  EXPECT_EQ(m.panelState, kPanelManageItems);
}

TEST_F(ManageItemsPanelTest, TheReturnButtonIsLitUnderTheCursorWhileTheLoadFits) {
  Open();
  ASSERT_FALSE(Model().buttonDisabled[kButtonLeave]);
  const MemoryImage& frame = Frame();
  EXPECT_GT(LabelPixels(frame, kButtonLeave, panel_colors::kLabelLit), 10);
  EXPECT_EQ(LabelPixels(frame, kButtonLeave, panel_colors::kLabelOff), 0);
  // The title over the picture, in the default colour.
  const Rect panel = Layout().eventPanel;
  // The title band starts 4 pixels above offset 134 from the panel's top and is one font height
  // tall plus 4 pixels of margin above and below.
  const Rect title(panel.mX, panel.mY + 134 - 4, panel.mWidth, Layout().fontHeight + 8);
  EXPECT_GT(CountColour(frame, title, panel_colors::kText), 20);
}

}  // namespace
}  // namespace Kit::testing
