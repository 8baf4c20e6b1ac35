/*
 * Tests the river-crossing panel and the captured-train gift panel through the journey board. The
 * fixture opens each panel the way its rule does, with a chosen amount of food or money, so the
 * rules decide which choices are refused and where the cursor starts. Tests press keys, click or
 * hover, then read the model's choice, panel state, food and money. They also count label colours
 * inside each choice button to see which label is lit, greyed or plain. One set of helpers serves
 * both panels, picking the river's or the gift's fields by panel number.
 */
#include "game/screens/crossing_panel.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/widgets/input_codes.h"
#include "game/model/crossing_tables.h"
#include "game/model/hostile_tables.h"
#include "game/screens/event_panel_drawing.h"
#include "tests/game/screens/event_panel_test_support.h"
#include "tests/game/screens/screen_test_pixels.h"

namespace Kit::testing {
namespace {

constexpr int kPanelRiver = 87;
constexpr int kPanelGift = 107;
constexpr int kPanelGiftOutcome = 268;
constexpr int kPanelLost = 174;
// Labels are blended over the translucent box: a channel may be off by a few.
constexpr int kTextTolerance = 3;

class CrossingPanelTest : public EventPanelTest {
 protected:
  // The river reached with this much money: the rules decide the refusals
  // and the starting cursor.
  void ReachRiver(std::int32_t money) {
    Model().money = money;
    Model().eventActive = true;
    Model().eventPicture = pictureId(EventPicture::None);  // the panel names its own picture
    Model().serveRiver();
    ASSERT_EQ(Model().panelState, kPanelRiver);
    // Drops the cues that opening the panel started, so a later TakeCues sees only the cues that
    // follow.
    TakeCues();
  }
  void Captured(std::int32_t food, std::int32_t money) {
    Model().food = food;
    Model().money = money;
    Model().eventActive = true;
    Model().eventPicture = pictureId(EventPicture::None);
    Model().serveHostile(kPanelGift);
    ASSERT_EQ(Model().panelState, kPanelGift);
    TakeCues();
  }
  // Refusals set by hand, for the cursor cases the money cannot reach.
  void Refuse(int panel, bool first, bool second) {
    // The river's guide and ferry refusals pair with the gift panel's food and money refusals, so
    // one case table serves both panels.
    GameModel& m = Model();
    (panel == kPanelRiver ? m.guideRefused : m.foodGiftRefused) = first;
    (panel == kPanelRiver ? m.ferryRefused : m.moneyGiftRefused) = second;
  }
  // Returned by reference so that a test can place the cursor directly.
  int& Choice(int panel) { return panel == kPanelRiver ? Model().fordChoice : Model().giftChoice; }
  Rect Button(int choice) { return Layout().choiceButtons[static_cast<std::size_t>(choice)]; }
  // Counts the button's pixels within kTextTolerance of the colour in the current Frame().
  int Pixels(int choice, const Color& colour) { return CountColour(Frame(), Button(choice), colour, kTextTolerance); }
};

TEST_F(CrossingPanelTest, TheRulesRefuseWhatTheMoneyCannotPayAndStartOnTheFirstOpenChoice) {
  struct Case {
    std::int32_t money;
    bool guide, ferry;
    int cursor;
  };
  // Money 100 refuses nothing and starts on the guide. Money 10 refuses only the guide and starts
  // on the ferry. Money 0 refuses both and leaves the risky crossing.
  const Case cases[] = {{100, false, false, kFordGuide}, {10, true, false, kFordFerry}, {0, true, true, kFordRiskIt}};
  for (const Case& c : cases) {
    ReachRiver(c.money);
    EXPECT_EQ(Model().guideRefused, c.guide) << c.money;
    EXPECT_EQ(Model().ferryRefused, c.ferry) << c.money;
    EXPECT_EQ(Model().fordChoice, c.cursor) << c.money;
    for (int choice = 0; choice < 3; ++choice) {
      const bool refused = (choice == kFordGuide && c.guide) || (choice == kFordFerry && c.ferry);
      // More than 5 greyed pixels marks a refused choice, and more than 5 lit pixels marks the
      // cursor's choice.
      EXPECT_EQ(Pixels(choice, panel_colors::kLabelOff) > 5, refused) << c.money << " choice " << choice;
      EXPECT_EQ(Pixels(choice, panel_colors::kLabelLit) > 5, choice == c.cursor) << c.money << " choice " << choice;
    }
  }
}

TEST_F(CrossingPanelTest, CursorKeysStepOverRefusedChoices) {
  struct Case {
    bool first, second;
    int from, key, to;
  };
  // Refused choices are passed over. With the guide refused, Down from the risky crossing wraps
  // past it to the ferry. With both refused, every navigation key stays on the risky crossing.
  // Escape and 'P' leave the cursor where it is.
  const Case cases[] = {
      {false, false, kFordGuide, KeyCode::Down, kFordFerry},  {false, false, kFordRiskIt, KeyCode::Tab, kFordGuide},
      {false, false, kFordGuide, KeyCode::Up, kFordRiskIt},   {false, false, kFordFerry, KeyCode::Left, kFordGuide},
      {true, false, kFordRiskIt, KeyCode::Down, kFordFerry},  {true, false, kFordFerry, KeyCode::Up, kFordRiskIt},
      {true, false, kFordFerry, KeyCode::Right, kFordRiskIt}, {false, true, kFordGuide, KeyCode::Down, kFordRiskIt},
      {false, true, kFordRiskIt, KeyCode::Left, kFordGuide},  {false, true, kFordGuide, KeyCode::Up, kFordRiskIt},
      {true, true, kFordRiskIt, KeyCode::Down, kFordRiskIt},  {true, true, kFordRiskIt, KeyCode::Tab, kFordRiskIt},
      {true, true, kFordRiskIt, KeyCode::Right, kFordRiskIt}, {true, true, kFordRiskIt, KeyCode::Up, kFordRiskIt},
      {true, true, kFordRiskIt, KeyCode::Left, kFordRiskIt},  {false, false, kFordFerry, KeyCode::Escape, kFordFerry},
      {false, false, kFordFerry, int{'P'}, kFordFerry},
  };
  // Each panel is opened once by its rule before the loop switches between them with showPanel.
  ReachRiver(100);
  Captured(100, 100);
  for (const int panel : {kPanelRiver, kPanelGift}) {
    Model().showPanel(panel);
    for (const Case& c : cases) {
      Refuse(panel, c.first, c.second);
      Choice(panel) = c.from;
      Key(c.key);
      EXPECT_EQ(Choice(panel), c.to) << panel << ": refused " << c.first << c.second << ", from " << c.from
                                     << ", key " << c.key;
      EXPECT_EQ(Model().panelState, panel);
    }
  }
  // Moving the cursor starts no cue.
  EXPECT_TRUE(TakeCues().empty());
}

TEST_F(CrossingPanelTest, EnterCrossesByTheChosenWayAndShowsTheOutcome) {
  for (const int choice : {kFordGuide, kFordFerry, kFordRiskIt}) {
    // Five wagons each pass keep a crossing that costs a wagon from ending the journey, which
    // would show kPanelLost rather than the outcome.
    Model().wagons = 5;
    ReachRiver(100);
    Choice(kPanelRiver) = choice;
    Key(KeyCode::Enter);
    EXPECT_EQ(Model().panelState, kPanelFordOutcome) << choice;
    EXPECT_FALSE(Model().eventActive);
    EXPECT_EQ(Model().eventPicture, pictureId(EventPicture::IDB_EVT_FORD));
    // Money drops by exactly the chosen option's price from 100.
    EXPECT_EQ(Model().money, 100 - kFordOptions[static_cast<std::size_t>(choice)].price) << choice;
    Key(KeyCode::Enter);  // the outcome
  }
}

TEST_F(CrossingPanelTest, ACrossingThatTakesTheLastWagonLosesTheJourney) {
  Model().wagons = 1;
  bool lost = false;
  // The risky crossing fails two times in three: a few tries are enough.
  for (int attempt = 0; attempt < 20 && !lost; ++attempt) {
    // With no money only the risky crossing is open and the cursor starts there, so Enter takes
    // it.
    ReachRiver(0);
    Key(KeyCode::Enter);
    lost = Model().panelState == kPanelLost;
    if (!lost) {
      EXPECT_EQ(Model().panelState, kPanelFordOutcome);
      Key(KeyCode::Enter);
    }
  }
  ASSERT_TRUE(lost);
  EXPECT_FALSE(Model().eventActive);
}

TEST_F(CrossingPanelTest, EnterGivesTheChosenGift) {
  struct Case {
    int choice;
    std::int32_t food, money;
  };
  // The food gift takes kFoodGift food and leaves money at 100; the money gift does the reverse.
  const Case cases[] = {{kGiftFood, 100 - kFoodGift, 100}, {kGiftMoney, 100, 100 - kMoneyGift}};
  for (const Case& c : cases) {
    Captured(100, 100);
    Choice(kPanelGift) = c.choice;
    Key(KeyCode::Enter);
    EXPECT_EQ(Model().panelState, kPanelGiftOutcome) << c.choice;
    EXPECT_FALSE(Model().eventActive);
    EXPECT_EQ(Model().eventPicture, pictureId(EventPicture::IDB_EVT_UNFR_NATIVES));
    EXPECT_EQ(Model().food, c.food) << c.choice;
    EXPECT_EQ(Model().money, c.money) << c.choice;
    Key(KeyCode::Enter);
  }
}

TEST_F(CrossingPanelTest, OnlyClicksOnChoicesThatAreNotRefusedWork) {
  Captured(5, 100);  // too little food for the food gift
  ASSERT_TRUE(Model().foodGiftRefused);
  ClickOn(Button(kGiftFood));
  EXPECT_EQ(Model().panelState, kPanelGift);
  EXPECT_TRUE(Model().eventActive);
  // One pixel above the money button is outside it, so the panel stays.
  Click(Button(kGiftMoney).mX, Button(kGiftMoney).mY - 1);
  EXPECT_EQ(Model().panelState, kPanelGift);
  // With the cursor on another choice, the click shows that a click acts on the button under the
  // pointer: money falls by kMoneyGift and food stays at 5.
  Model().giftChoice = kFordRiskIt;
  ClickOn(Button(kGiftMoney));
  EXPECT_EQ(Model().panelState, kPanelGiftOutcome);
  EXPECT_FALSE(Model().eventActive);
  EXPECT_EQ(Model().money, 100 - kMoneyGift);
  EXPECT_EQ(Model().food, 5);
}

TEST_F(CrossingPanelTest, ThePointerTakesTheCursorAndTheHandOnlyOverOpenChoices) {
  ReachRiver(10);  // the guide is refused, the ferry is not
  ASSERT_EQ(Model().fordChoice, kFordFerry);
  MoveOver(Button(kFordRiskIt));
  EXPECT_EQ(Model().fordChoice, kFordRiskIt);
  EXPECT_EQ(host.cursor, 1);
  EXPECT_GT(Pixels(kFordRiskIt, panel_colors::kLabelLit), 5);
  EXPECT_EQ(Pixels(kFordFerry, panel_colors::kLabelLit), 0);
  SaveFrame("crossing_87");
  // Hovering the refused guide keeps the cursor on the risky crossing and drops the hand.
  MoveOver(Button(kFordGuide));
  EXPECT_EQ(Model().fordChoice, kFordRiskIt);
  EXPECT_EQ(host.cursor, 0);
  MoveOver(Button(kFordFerry));
  EXPECT_EQ(Model().fordChoice, kFordFerry);
  EXPECT_EQ(host.cursor, 1);
  // The row at Bottom() counts as outside the ferry button, so the hand goes while the cursor
  // stays.
  Move(CentreX(Button(kFordFerry)), Button(kFordFerry).Bottom());
  EXPECT_EQ(Model().fordChoice, kFordFerry);
  EXPECT_EQ(host.cursor, 0);
}

TEST_F(CrossingPanelTest, TheGiftPanelShowsItsOwnPictureAndGreysTheGiftsTheTrainLacks) {
  // Money 5 refuses only the money gift, so the cursor starts on the food gift.
  Captured(100, 5);
  EXPECT_FALSE(Model().foodGiftRefused);
  EXPECT_TRUE(Model().moneyGiftRefused);
  EXPECT_EQ(Model().giftChoice, kGiftFood);
  const MemoryImage* natives = host.Images().Get(ImageId::IDB_EVT_UNFR_NATIVES);
  ASSERT_NE(natives, nullptr);
  const Rect panel = Layout().eventPanel;
  // The natives picture must appear with its top-left at the panel's corner, down to the top of
  // the event text.
  EXPECT_TRUE(ShowsPictureAbove(Frame(), *natives, panel.mX, panel.mY, Layout().eventText.mY));
  EXPECT_GT(Pixels(kGiftFood, panel_colors::kLabelLit), 5);
  EXPECT_GT(Pixels(kGiftMoney, panel_colors::kLabelOff), 5);
  EXPECT_GT(Pixels(kGiftRiskIt, panel_colors::kText), 5);
  SaveFrame("gift_107");
}

}  // namespace
}  // namespace Kit::testing
