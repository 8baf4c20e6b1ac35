/*
 * Tests the yes/no question panel and the hunters' food offer panel by sending keys, clicks and
 * pointer moves the way the application does. Ask pushes a question code onto the model and runs
 * one update, so the event rules open the panel as they would on the map. The food offer fixture
 * opens the store directly, with an amount of money that decides whether Buy is greyed. Each test
 * checks the model (panel, cursor, turns, money, food), the cues played, and counts of lit or off
 * label pixels inside the button rectangles.
 */
#include "game/screens/question_panel.h"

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

// Cue numbers compared with what TakeCues returns: each answer must play exactly the cue named
// here and nothing else.
constexpr int kCueYes = 46;
constexpr int kCueNo = 47;
constexpr int kCueStockUp = 51;
constexpr int kGoldQuestion = 117;  // 50 turns for 80 to 100 dollars
// The Yes test subtracts this exactly from the turns, so it must equal the turn cost of
// kGoldQuestion.
constexpr int kGoldTurns = 50;
constexpr int kFoodQuestion = 118;  // 20 turns for 10 to 20 food
constexpr int kPanelOutcome = 268;
constexpr int kPanelTutorialMetEvent = 399;
// Values of offerCursor: Yes is 0 and No is 1. The food offers use the same numbering for Buy and
// Return.
constexpr int kYes = 0;
constexpr int kNo = 1;
// Labels are blended over the translucent box: a channel may be off by a few.
constexpr int kTextTolerance = 3;

class QuestionPanelTest : public EventPanelTest {
 protected:
  // The question served by the event rules, as on the map.
  void Ask(int code) {
    // The question goes through the event queue and one update rather than being opened directly,
    // so the same path serves it as on the map; the asserts prove it is up and active before any
    // input arrives.
    Model().push(code);
    Updates(1);
    ASSERT_EQ(Model().panelState, code);
    ASSERT_TRUE(Model().eventActive);
    // Draining the cues here means a later TakeCues holds only the cues played by the test's own
    // input.
    TakeCues();
  }
  Rect Yes() { return Layout().yesButton; }
  Rect No() { return Layout().noButton; }
  // Counts pixels within 3 per channel of the lit label colour, because labels are blended over
  // the translucent box.
  int LitPixels(const Rect& button) { return CountColour(Frame(), button, panel_colors::kLabelLit, kTextTolerance); }
};

TEST_F(QuestionPanelTest, CursorKeysMoveBetweenYesAndNoAndOtherKeysDoNothing) {
  struct Case {
    int from, key, to;
  };
  // With only two buttons, every cursor key flips between them whichever way it points; Escape,
  // 'P' and space leave the cursor where it was. After the loop, the test checks that no key
  // played a cue.
  const Case cases[] = {{kNo, KeyCode::Tab, kYes},    {kYes, KeyCode::Tab, kNo},     {kNo, KeyCode::Right, kYes},
                        {kYes, KeyCode::Down, kNo},   {kYes, KeyCode::Left, kNo},    {kNo, KeyCode::Left, kYes},
                        {kYes, KeyCode::Up, kNo},     {kNo, KeyCode::Up, kYes},      {kYes, KeyCode::Escape, kYes},
                        {kNo, int{'P'}, kNo},         {kNo, int{' '}, kNo}};
  Ask(kGoldQuestion);
  for (const Case& c : cases) {
    Model().offerCursor = c.from;
    Key(c.key);
    EXPECT_EQ(Model().offerCursor, c.to) << c.from << " key " << c.key;
    // Each key, Escape included, must leave the question open, not answer or close it.
    EXPECT_EQ(Model().panelState, kGoldQuestion) << c.key;
  }
  EXPECT_TRUE(TakeCues().empty());
}

TEST_F(QuestionPanelTest, EnterOnNoPlaysTheNoCueAndTheCursorStaysOnNoForTheNextQuestion) {
  Ask(kGoldQuestion);
  ASSERT_EQ(Model().offerCursor, kNo);  // as every journey starts
  const std::int32_t turns = Model().turns;
  Key(KeyCode::Enter);
  EXPECT_EQ(TakeCues(), std::vector<int>{kCueNo});
  EXPECT_EQ(Model().panelState, kPanelOutcome);
  EXPECT_TRUE(Model().resultIsBad);
  // Refusing costs no turns; turns fall only when the offer is taken.
  EXPECT_EQ(Model().turns, turns);
  Key(KeyCode::Enter);  // the outcome
  Ask(kFoodQuestion);
  EXPECT_EQ(Model().offerCursor, kNo);
  // More than 5 lit pixels inside No shows the drawn frame follows the cursor left over from the
  // last answer, because Ask does not reset it.
  EXPECT_GT(CountColour(Frame(), No(), panel_colors::kLabelLit, kTextTolerance), 5);
}

TEST_F(QuestionPanelTest, EnterOnYesPlaysTheYesCueAndTakesTheOffer) {
  Ask(kGoldQuestion);
  // Tab moves the cursor from No, where it starts, to Yes.
  Key(KeyCode::Tab);
  const std::int32_t turns = Model().turns;
  const std::int32_t money = Model().money;
  Key(KeyCode::Enter);
  EXPECT_EQ(TakeCues(), std::vector<int>{kCueYes});
  EXPECT_EQ(Model().panelState, kPanelOutcome);
  EXPECT_FALSE(Model().resultIsBad);
  // Taking the offer spends exactly kGoldTurns turns.
  EXPECT_EQ(Model().turns, turns - kGoldTurns);
  // Only a lower bound is checked because the dollar amount varies between 80 and 100.
  EXPECT_GE(Model().money, money + 80);
  EXPECT_EQ(Model().offerCursor, kYes);
}

TEST_F(QuestionPanelTest, ClicksOnYesAndNoAnswerWhateverTheCursor) {
  struct Case {
    bool clickYes;
    int cursor, cue;
    bool bad;
  };
  // Each case puts the cursor on the other button, so only the click can decide the answer.
  const Case cases[] = {{true, kNo, kCueYes, false}, {false, kYes, kCueNo, true}};
  for (const Case& c : cases) {
    Ask(kGoldQuestion);
    Model().offerCursor = c.cursor;
    const Rect button = c.clickYes ? Yes() : No();
    // One column left of the button and the row at Bottom() both lie outside its half-open
    // rectangle, so neither of these clicks may answer.
    Click(button.mX - 1, CentreY(button));
    Click(CentreX(button), button.Bottom());
    EXPECT_EQ(Model().panelState, kGoldQuestion);
    EXPECT_TRUE(TakeCues().empty());
    // Right() - 1 and mY are the last column and first row inside the rectangle, so this click
    // answers.
    Click(button.Right() - 1, button.mY);
    EXPECT_EQ(TakeCues(), std::vector<int>{c.cue}) << c.clickYes;
    EXPECT_EQ(Model().panelState, kPanelOutcome);
    EXPECT_EQ(Model().resultIsBad, c.bad);
    // Once the answer closes the question, the pointer shape is back to plain (0) rather than the
    // hand (1).
    EXPECT_EQ(host.cursor, 0);
    // Enter dismisses the outcome panel, so the next case's Ask starts from the map.
    Key(KeyCode::Enter);
  }
}

TEST_F(QuestionPanelTest, ThePointerMovesTheCursorWithTheHand) {
  Ask(kGoldQuestion);
  MoveOver(Yes());
  EXPECT_EQ(Model().offerCursor, kYes);
  // Cursor shape 1 is the hand shown over a working button.
  EXPECT_EQ(host.cursor, 1);
  EXPECT_GT(LitPixels(Yes()), 5);
  EXPECT_EQ(LitPixels(No()), 0);
  // The unlit No label is drawn in the plain text colour, not missing.
  EXPECT_GT(CountColour(Frame(), No(), panel_colors::kText, kTextTolerance), 5);
  // One row above the button is off it: the hand goes, but the cursor stays.
  Move(CentreX(Yes()), Yes().mY - 1);
  EXPECT_EQ(Model().offerCursor, kYes);  // moving off keeps the cursor
  EXPECT_EQ(host.cursor, 0);
  MoveOver(No());
  EXPECT_EQ(Model().offerCursor, kNo);
  EXPECT_EQ(host.cursor, 1);
  EXPECT_GT(LitPixels(No()), 5);
  EXPECT_EQ(LitPixels(Yes()), 0);
  SaveFrame("question_117");
}

// ---- food offers -------------------------------------------------------------------

class FoodOfferPanelTest : public QuestionPanelTest {
 protected:
  // Money is set before the store opens, so the store greys Buy from this amount when it opens.
  void Offer(int code, std::int32_t money) {
    Model().money = money;
    Model().eventActive = true;
    // The Indian hunters show the friendly natives picture; the game hunters show the game
    // picture.
    Model().eventPicture = pictureId(code == kStoreIndianHunters ? EventPicture::IDB_EVT_FRIENDLY_NATIVES
                                                                 : EventPicture::IDB_EVT_GAME);
    Model().openStore(code);
    ASSERT_EQ(Model().panelState, code);
    TakeCues();
  }
  // Buy counts as grey when its entry in buttonDisabled is nonzero.
  bool BuyGrey() { return Model().buttonDisabled[kButtonHuntersBuy] != 0; }
};

TEST_F(FoodOfferPanelTest, AnUnaffordableOfferGreysBuyKeepsTheCursorOnReturnAndEnterLeaves) {
  for (const int code : {kStoreIndianHunters, kStoreGameHunters}) {
    // The cursor is put on Yes before opening, so the assertion that follows shows the store
    // itself moves it off a grey Buy.
    Model().offerCursor = kYes;
    Offer(code, 0);
    EXPECT_TRUE(BuyGrey());
    EXPECT_EQ(Model().offerCursor, kNo);
    // With Buy grey, no cursor key can put the cursor back on it; each key leaves it on Return.
    for (const int key : {+KeyCode::Tab, +KeyCode::Left, +KeyCode::Right, +KeyCode::Up, +KeyCode::Down}) {
      Key(key);
      EXPECT_EQ(Model().offerCursor, kNo) << code << " key " << key;
    }
    const MemoryImage& frame = Frame();
    EXPECT_GT(CountColour(frame, Yes(), panel_colors::kLabelOff, kTextTolerance), 5);
    EXPECT_EQ(CountColour(frame, Yes(), panel_colors::kLabelLit, kTextTolerance), 0);
    EXPECT_GT(CountColour(frame, No(), panel_colors::kLabelLit, kTextTolerance), 5);
    if (code == kStoreGameHunters) SaveFrame("food_offer_150_grey");
    const std::int32_t food = Model().food;
    Key(KeyCode::Enter);
    // Enter on Return closes the offer to the map, ends the event, buys nothing and plays no cue.
    EXPECT_EQ(Model().panelState, kPanelMap) << code;
    EXPECT_FALSE(Model().eventActive);
    EXPECT_EQ(Model().food, food);
    EXPECT_TRUE(TakeCues().empty());
  }
}

TEST_F(FoodOfferPanelTest, EnterOnBuyBuysALotAtTheHuntersPriceAndTheOfferStays) {
  struct Case {
    int code;
    std::int32_t price;
  };
  // The Indian hunters charge the native food price; the game hunters charge the town price.
  for (const Case& c : {Case{kStoreIndianHunters, kNativePrices.buyFood}, Case{kStoreGameHunters, kTownPrices.buyFood}}) {
    Offer(c.code, 100);
    Key(KeyCode::Right);
    ASSERT_EQ(Model().offerCursor, kYes);
    const std::int32_t food = Model().food;
    Key(KeyCode::Enter);
    EXPECT_EQ(Model().panelState, c.code);
    // One Enter buys exactly one lot, and the panel stays open so another lot can be bought.
    EXPECT_EQ(Model().food, food + kFoodLot) << c.code;
    EXPECT_EQ(Model().money, 100 - c.price) << c.code;
    EXPECT_EQ(Model().offerCursor, kYes);
    EXPECT_EQ(TakeCues(), std::vector<int>{kCueStockUp});
    // Down flips the cursor to Return, and Enter then leaves to the map.
    Key(KeyCode::Down);
    Key(KeyCode::Enter);
    EXPECT_EQ(Model().panelState, kPanelMap);
  }
}

TEST_F(FoodOfferPanelTest, BuyingTheLastAffordableLotPutsTheCursorOnReturn) {
  // The money is exactly one lot's price, so one purchase leaves 0.
  Offer(kStoreGameHunters, kTownPrices.buyFood);
  Key(KeyCode::Tab);
  Key(KeyCode::Enter);
  EXPECT_EQ(Model().money, 0);
  // Spending the last money greys Buy and moves the cursor to Return, where Tab cannot move it
  // away.
  EXPECT_TRUE(BuyGrey());
  EXPECT_EQ(Model().offerCursor, kNo);
  Key(KeyCode::Tab);
  EXPECT_EQ(Model().offerCursor, kNo);
}

TEST_F(FoodOfferPanelTest, OnlyLeavingByEnterMovesTheTutorialOn) {
  struct Case {
    bool byClick;
    int panel, step;
  };
  // From tutorial step 5, leaving by Enter advances to step 6 and shows the tutorial panel; a
  // click on Return goes to the map with the step unchanged. Both ways end the event.
  for (const Case& c : {Case{false, kPanelTutorialMetEvent, 6}, Case{true, kPanelMap, 5}}) {
    Model().tutorialOn = true;
    Model().tutorialStep = 5;
    Offer(kStoreGameHunters, 100);
    Model().offerCursor = kNo;
    c.byClick ? ClickOn(No()) : Key(KeyCode::Enter);
    EXPECT_EQ(Model().panelState, c.panel) << c.byClick;
    EXPECT_EQ(Model().tutorialStep, c.step) << c.byClick;
    EXPECT_FALSE(Model().eventActive);
  }
}

TEST_F(FoodOfferPanelTest, ClicksBuyOnlyWhileBuyWorksAndReturnAlwaysLeaves) {
  Offer(kStoreIndianHunters, 2 * kNativePrices.buyFood);
  Model().offerCursor = kNo;
  const std::int32_t food = Model().food;
  ClickOn(Yes());
  ClickOn(Yes());
  ClickOn(Yes());  // the money ran out after two lots
  EXPECT_EQ(Model().money, 0);
  EXPECT_EQ(Model().food, food + 2 * kFoodLot);
  EXPECT_EQ(TakeCues(), (std::vector<int>{kCueStockUp, kCueStockUp}));
  EXPECT_TRUE(BuyGrey());
  EXPECT_EQ(Model().offerCursor, kNo);  // off the grey button, though the pointer is on it
  EXPECT_EQ(Model().panelState, kStoreIndianHunters);
  // Right() is the first column outside No, so this click misses and the offer stays.
  Click(No().Right(), CentreY(No()));
  EXPECT_EQ(Model().panelState, kStoreIndianHunters);
  ClickOn(No());
  EXPECT_EQ(Model().panelState, kPanelMap);
  EXPECT_FALSE(Model().eventActive);
  EXPECT_TRUE(TakeCues().empty());
}

TEST_F(FoodOfferPanelTest, TheHandShowsOverTheButtonsThatWork) {
  struct Case {
    std::int32_t money;
    bool overBuy;
    int cursorBefore, cursorAfter, hand;
  };
  // With 100 money both buttons work: the pointer moves the cursor and shows the hand. With 0
  // money, Buy is grey: the pointer over it neither moves the cursor nor shows the hand, while
  // Return still does both.
  const Case cases[] = {{100, true, kNo, kYes, 1},
                        {100, false, kYes, kNo, 1},
                        {0, true, kNo, kNo, 0},
                        {0, false, kNo, kNo, 1}};
  for (const Case& c : cases) {
    Offer(kStoreGameHunters, c.money);
    Model().offerCursor = c.cursorBefore;
    MoveOver(c.overBuy ? Yes() : No());
    EXPECT_EQ(Model().offerCursor, c.cursorAfter) << c.money << " " << c.overBuy;
    EXPECT_EQ(host.cursor, c.hand) << c.money << " " << c.overBuy;
    // The corner of the frame is off both buttons, so the hand goes.
    Move(0, 0);
    EXPECT_EQ(host.cursor, 0);
  }
}

}  // namespace
}  // namespace Kit::testing
