/*
 * Tests the stores and the wagon's item panel. openStore fills the panel and price list for a
 * place code, and storeButtonsDisabled greys buttons from the train's holdings. The buy, sell,
 * winter and recruit actions change the train, refresh the buttons and may open a result panel
 * that continueToStore leaves again. JourneyHarness starts an Easy journey, setTrain keeps weight
 * and capacity in step through recomputeLoad, and open marks the event as served before leaveStore
 * or leaveManageItems clears it.
 */
#include "game/model/store_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "draw_steering.h"
#include "journey_test_support.h"

namespace Kit {
namespace {

using testing::JourneyHarness;

class StoreTest : public ::testing::Test {
 protected:
  // The Easy journey starts from a fixed seed so the store's random draws repeat; recorded cues
  // are cleared so that tests count only the store's own cues.
  StoreTest() {
    harness.start(Difficulty::Easy, 1234567);
    harness.flatten(50, 15);
    setTrain({.food = 100, .money = 500, .wagons = 3, .settlers = 10, .turns = 200});
    harness.cues.played.clear();
  }

  struct Train {
    int food, money, wagons, settlers, turns;
  };
  // Going by the worked numbers below, each settler weighs 5, food weighs its count and each wagon
  // carries 100, so 10 settlers, 100 food and 3 wagons give 150 of 300.
  void setTrain(const Train& t) {
    model.food = t.food;
    model.money = t.money;
    model.wagons = t.wagons;
    model.settlers = t.settlers;
    model.turns = t.turns;
    model.recomputeLoad();
  }
  // The store's event is being served, as when the dispatcher opens it.
  void open(int code) {
    model.eventActive = true;
    model.openStore(code);
  }
  int cueCount(int cue) const {
    return static_cast<int>(std::count(harness.cues.played.begin(), harness.cues.played.end(), cue));
  }

  JourneyHarness harness;
  GameModel& model = *harness.model;
};

TEST_F(StoreTest, EachPlaceShowsItsPriceListOnItsOwnPanel) {
  struct Case {
    int code;
    const char* text;
  };
  const Case cases[] = {
      {74, "GENERAL STORE:\n10 Food ... $10\nWagon ... $100\nWinter ... $20\n Recruit Settlers ... 20 turns"},
      {75, "GENERAL STORE:\n10 Food ... $10\nWagon ... $100"},
      {144, "TRADING POST:\n10 Food ... $5\nWagon ... $80\nWinter ... $10\n Recruit Settlers ... 20 turns"},
      {145, "Some Indian hunters would like to sell you some food, if you have need. 5 dollars for 10 food."},
      {149, "A friendly wagon train wants trade.\n10 Food ... $10        Wagon ... $100"},
      {150, "Some game hunters want to sell you some food, if you need it.  $10 for 10 food."},
  };
  for (const Case& c : cases) {
    open(c.code);
    // The panel state takes the place code itself, so each place has its own panel.
    EXPECT_EQ(model.panelState, c.code);
    EXPECT_EQ(model.eventMessage, c.text) << c.code;
  }
  EXPECT_TRUE(harness.cues.played.empty());  // stores play no event cue
}

TEST_F(StoreTest, OnlyTownsAndTheWagonTrainDrawAStoreTune) {
  for (const int code : {74, 75, 144, 145, 149, 150}) {
    // A copy of the generator predicts the store's draws: towns 74 and 75 and the wagon train 149
    // draw the tune with randBelow(3), while the others keep the previous kind.
    MainRandom expected = model.mainRandom;
    const bool draws = code == 74 || code == 75 || code == 149;
    const int tune = draws ? randBelow(expected, 3) : model.storeMusicKind;
    open(code);
    EXPECT_EQ(model.storeMusicKind, tune) << code;
    // Comparing the next draw of both generators shows that opening used exactly the predicted
    // draws and no others.
    EXPECT_EQ(model.mainRandom.draw(), expected.draw()) << code;  // no other draw
  }
}

TEST_F(StoreTest, ButtonsDisableAtTheirExactThresholds) {
  // A train that can do everything: 150 of 300 carried.
  const TrainHoldings roomy = {.food = 100, .money = 500, .wagons = 3, .turns = 100, .settlers = 10,
                               .weight = 150, .capacity = 300};
  struct Case {
    int code, button;
    std::function<void(TrainHoldings&)> change;
    bool disabled;
  };
  // Button indices are 0 Return (the hunters' Buy), 1 buy food, 2 sell food, 3 buy wagon, 4 sell
  // wagon, 5 winter and 6 recruit. For example, weight 290 leaves 10 of 300 free, enough for one
  // lot, while 291 leaves only 9.
  const Case cases[] = {
      // Buying food needs 10 free weight and the place's price; 9998 food is the most.
      {74, 1, [](TrainHoldings& t) { t.weight = 290; }, false},
      {74, 1, [](TrainHoldings& t) { t.weight = 291; }, true},
      {74, 1, [](TrainHoldings& t) { t.money = 10; }, false},
      {74, 1, [](TrainHoldings& t) { t.money = 9; }, true},
      {144, 1, [](TrainHoldings& t) { t.money = 5; }, false},
      {144, 1, [](TrainHoldings& t) { t.money = 4; }, true},
      {75, 1, [](TrainHoldings& t) { t.food = 9998; t.capacity = 20000; }, false},
      {75, 1, [](TrainHoldings& t) { t.food = 9999; t.capacity = 20000; }, true},
      // Selling food needs a full lot and room for the money.
      {74, 2, [](TrainHoldings& t) { t.food = 10; }, false},
      {74, 2, [](TrainHoldings& t) { t.food = 9; }, true},
      {149, 2, [](TrainHoldings& t) { t.money = 9998; }, false},
      {149, 2, [](TrainHoldings& t) { t.money = 9999; }, true},
      // Wagons: the price to buy, two to sell one.
      {74, 3, [](TrainHoldings& t) { t.money = 100; }, false},
      {74, 3, [](TrainHoldings& t) { t.money = 99; }, true},
      {144, 3, [](TrainHoldings& t) { t.money = 80; }, false},
      {144, 3, [](TrainHoldings& t) { t.money = 79; }, true},
      {75, 3, [](TrainHoldings& t) { t.wagons = 9999; }, true},
      {74, 4, [](TrainHoldings& t) { t.wagons = 2; }, false},
      {74, 4, [](TrainHoldings& t) { t.wagons = 1; }, true},
      {144, 4, [](TrainHoldings& t) { t.money = 9999; }, true},
      // Winter and recruit: the settlement's thresholds; never at the trading post.
      {74, 5, [](TrainHoldings& t) { t.money = 20; }, false},
      {74, 5, [](TrainHoldings& t) { t.money = 19; }, true},
      {144, 5, [](TrainHoldings& t) { t.money = 0; }, false},
      {74, 6, [](TrainHoldings& t) { t.turns = 20; }, false},
      {74, 6, [](TrainHoldings& t) { t.turns = 19; }, true},
      {144, 6, [](TrainHoldings& t) { t.turns = 0; }, false},
      // The starting town and the wagon train offer neither.
      {75, 5, [](TrainHoldings&) {}, true},
      {149, 6, [](TrainHoldings&) {}, true},
      // Only the wagon train holds back an overloaded train.
      {149, 0, [](TrainHoldings& t) { t.weight = 300; }, false},
      {149, 0, [](TrainHoldings& t) { t.weight = 301; }, true},
      {74, 0, [](TrainHoldings& t) { t.weight = 301; }, false},
      // The hunters' "Buy" (flag 0): $5 for the Indian hunters, $10 for the game hunters.
      {145, 0, [](TrainHoldings& t) { t.money = 5; }, false},
      {145, 0, [](TrainHoldings& t) { t.money = 4; }, true},
      {150, 0, [](TrainHoldings& t) { t.money = 10; }, false},
      {150, 0, [](TrainHoldings& t) { t.money = 9; }, true},
      {150, 0, [](TrainHoldings& t) { t.weight = 291; }, true},
      {145, 0, [](TrainHoldings& t) { t.food = 9999; t.capacity = 20000; }, true},
  };
  for (const Case& c : cases) {
    TrainHoldings train = roomy;
    c.change(train);
    const StorePlace* place = findStorePlace(c.code);
    ASSERT_NE(place, nullptr);
    // The flags are integers, and any non-zero value means the button is grey.
    EXPECT_EQ(storeButtonsDisabled(*place, train)[static_cast<std::size_t>(c.button)] != 0, c.disabled)
        << "place " << c.code << " button " << c.button << " food " << train.food << " money " << train.money
        << " weight " << train.weight;
  }
  // Code 73 has no entry among the store places, so nothing is found.
  EXPECT_EQ(findStorePlace(73), nullptr);
}

TEST_F(StoreTest, BuyingFoodWithExactlyTenFreeSucceedsOnce) {
  // 10 settlers weigh 50; 3 wagons carry 300: 240 food leaves exactly 10 free.
  setTrain({.food = 240, .money = 500, .wagons = 3, .settlers = 10, .turns = 200});
  open(74);
  EXPECT_EQ(model.buttonDisabled[1], 0);
  model.buyFood(false);
  EXPECT_EQ(model.food, 250);
  EXPECT_EQ(model.money, 490);
  EXPECT_EQ(model.weight, 300);
  // At 300 of 300 the buy button greys at once.
  EXPECT_EQ(model.buttonDisabled[1], 1);
  model.buyFood(false);  // refused: nothing changes
  EXPECT_EQ(model.food, 250);
  EXPECT_EQ(model.money, 490);
  // Cue 51 sounds once for the single purchase; the refused buy plays none.
  EXPECT_EQ(cueCount(51), 1);
  EXPECT_EQ(model.panelState, 74);  // the panel stays open

  // One more food leaves only 9 free, so the button is grey from the moment the store opens and
  // the buy is refused.
  setTrain({.food = 241, .money = 500, .wagons = 3, .settlers = 10, .turns = 200});
  open(74);
  EXPECT_EQ(model.buttonDisabled[1], 1);
  model.buyFood(false);
  EXPECT_EQ(model.food, 241);
}

TEST_F(StoreTest, HuntersSellLotsUntilTheirButtonDisables) {
  struct Case {
    int code;
    bool native;
    int money, lots, moneyLeft;
  };
  // $23 buys four $5 lots ($3 left); $25 buys two $10 lots ($5 left).
  const Case cases[] = {{145, true, 23, 4, 3}, {150, false, 25, 2, 5}};
  for (const Case& c : cases) {
    setTrain({.food = 100, .money = c.money, .wagons = 3, .settlers = 10, .turns = 200});
    // The cursor starts on Buy so that its move to Return can be seen when the button greys.
    model.offerCursor = 0;
    open(c.code);
    int bought = 0;
    // The cap of 20 ends the loop if the button never greys.
    while (model.buttonDisabled[0] == 0 && bought < 20) {
      // The flag picks the hunters' price: $5 for the Indian hunters and $10 for the game hunters.
      model.buyFood(c.native);
      ++bought;
    }
    EXPECT_EQ(bought, c.lots) << c.code;
    EXPECT_EQ(model.food, 100 + 10 * c.lots);
    EXPECT_EQ(model.money, c.moneyLeft);
    EXPECT_EQ(model.offerCursor, 1);  // "Buy" disabled: the cursor goes to "Return"
    model.buyFood(c.native);
    EXPECT_EQ(model.money, c.moneyLeft);
    model.sellFood(c.native);  // the hunters only sell
    EXPECT_EQ(model.food, 100 + 10 * c.lots);
    model.leaveStore();
    EXPECT_EQ(model.panelState, kPanelMap);
    EXPECT_FALSE(model.eventActive);
  }
}

TEST_F(StoreTest, SellingAndWagonsPayByThePlacesPrices) {
  // At the trading post a lot of food sells for $5, and a wagon costs $80 and sells back for $80.
  open(144);
  model.sellFood(true);
  EXPECT_EQ(model.food, 90);
  EXPECT_EQ(model.money, 505);
  model.buyWagon(true);
  EXPECT_EQ(model.wagons, 4);
  EXPECT_EQ(model.money, 425);
  model.sellWagon(true);
  EXPECT_EQ(model.wagons, 3);
  EXPECT_EQ(model.money, 505);
  // Cue 52 follows each sale, of food and of the wagon, and cue 51 follows the wagon purchase.
  EXPECT_EQ(cueCount(52), 2);
  EXPECT_EQ(cueCount(51), 1);

  open(149);
  model.sellFood(false);
  model.buyWagon(false);
  // The wagon train pays $10 for a lot and charges $100 a wagon.
  EXPECT_EQ(model.money, 505 + 10 - 100);
  EXPECT_EQ(model.wagons, 4);
  // Neither winter nor recruit is offered here, so both leave the panel as it was.
  model.winterHere(false);  // the wagon train offers no winter
  model.recruit();
  EXPECT_EQ(model.panelState, 149);
}

TEST_F(StoreTest, TheLastWagonCannotBeSoldAndAnOverloadedTrainLeavesToTooHeavy) {
  // 10 settlers and 150 food weigh 200, just what two wagons carry.
  setTrain({.food = 150, .money = 0, .wagons = 2, .settlers = 10, .turns = 200});
  open(74);
  // At the Easy town price, selling the second wagon brings $100 and cuts capacity to 100 while
  // 200 is carried.
  model.sellWagon(false);
  EXPECT_EQ(model.wagons, 1);
  EXPECT_EQ(model.money, 100);
  EXPECT_EQ(model.capacity, 100);
  // With one wagon left the sell button greys, and the next sale is refused.
  EXPECT_EQ(model.buttonDisabled[4], 1);
  model.sellWagon(false);
  EXPECT_EQ(model.wagons, 1);
  EXPECT_EQ(model.money, 100);

  // Leaving while overloaded queues event 81 instead of returning freely; update then serves it as
  // panel 81.
  model.leaveStore();
  EXPECT_FALSE(model.eventActive);
  ASSERT_EQ(model.events.size(), 1u);
  EXPECT_EQ(model.events.at(0), 81);
  model.update();
  EXPECT_EQ(model.panelState, 81);

  // The wagon train greys its "Return" for the same train, but leaving by key still works.
  model.eventActive = true;
  model.events.clear();
  open(149);
  EXPECT_EQ(model.buttonDisabled[0], 1);
}

TEST_F(StoreTest, WinteringInASettlementRestoresTheSeasonForItsPrice) {
  // 37 turns and a low-turn warning already given show that wintering sets the turns rather than
  // adding to them, and clears the warning.
  model.turns = 37;
  model.lowTurnsWarned = true;
  open(74);
  model.winterHere(false);
  EXPECT_EQ(model.panelState, 280);
  EXPECT_EQ(model.turns, 450);  // Easy's season, a reset and not an addition
  // Wintering at a settlement on Easy costs $20.
  EXPECT_EQ(model.money, 480);
  EXPECT_EQ(model.townWinters, 1);
  EXPECT_TRUE(model.justWintered);
  EXPECT_FALSE(model.lowTurnsWarned);
  EXPECT_EQ(model.eventMessage,
            "After a restful winter you return to your journey, refreshed.\n\nFull turns have been restored.");
  // Cue 31 marks the winter; continueToStore then plays 45 and rewrites the store text.
  EXPECT_EQ(cueCount(31), 1);

  model.continueToStore();
  EXPECT_EQ(model.panelState, 74);
  EXPECT_EQ(cueCount(45), 1);
  EXPECT_EQ(model.eventMessage.rfind("GENERAL STORE:", 0), 0u);

  // justWintered stays set until travel or recruiting clears it, so this attempt is refused.
  model.turns = 100;
  model.winterHere(false);  // no travel since: refused
  EXPECT_EQ(model.eventMessage, "You've just wintered here. Go and use up some turns first.");
  EXPECT_EQ(model.turns, 100);
  EXPECT_EQ(model.money, 480);
  EXPECT_EQ(model.townWinters, 1);
  EXPECT_EQ(model.panelState, 280);
}

TEST_F(StoreTest, WinteringAtATradingPostOnHardWithPathfinderPeteCostsTenForFiveHundredTurns) {
  harness.start(Difficulty::Hard, 7654321, WagonMaster::PathfinderPete);
  harness.flatten(50, 15);
  setTrain({.food = 50, .money = 10, .wagons = 2, .settlers = 5, .turns = 12});
  open(144);
  // All $10 goes, and the turns become 500 whatever they were before.
  model.winterHere(true);
  EXPECT_EQ(model.turns, 500);
  EXPECT_EQ(model.money, 0);
  EXPECT_EQ(model.eventMessage,
            "After a restful winter with the natives you return to your journey, refreshed.\n\nFull turns have been "
            "restored.");

  // Without the money the post refuses in its result panel.
  model.continueToStore();
  // justWintered is cleared by hand so that the refusal comes from the money check alone.
  model.justWintered = false;
  model.money = 9;
  // With $9 the post refuses in panel 280 and charges nothing.
  model.winterHere(true);
  EXPECT_EQ(model.panelState, 280);
  EXPECT_EQ(model.eventMessage,
            "We don't have enough money, let's hope we have something to trade for money before winter hits us.");
  EXPECT_EQ(model.money, 9);
  EXPECT_EQ(model.townWinters, 1);
}

TEST_F(StoreTest, DisabledWinterAndRecruitAtASettlementDoNothing) {
  // $19 and 19 turns sit one below the settlement's $20 winter and 20-turn recruit thresholds, so
  // both buttons are grey and the calls do nothing.
  setTrain({.food = 100, .money = 19, .wagons = 3, .settlers = 10, .turns = 19});
  open(74);
  model.winterHere(false);
  model.recruit();
  EXPECT_EQ(model.panelState, 74);
  EXPECT_EQ(model.turns, 19);
  EXPECT_EQ(model.money, 19);

  // The trading post never greys them; its own tests answer instead.
  open(144);
  // The post leaves recruit enabled and checks the turns itself, answering in panel 281.
  model.recruit();
  EXPECT_EQ(model.panelState, 281);
  EXPECT_EQ(model.eventMessage, "You don't have the turns.");
  EXPECT_EQ(model.turns, 19);
  model.continueToStore();
  EXPECT_EQ(model.panelState, 144);
}

TEST_F(StoreTest, RecruitingFourNeedsTwentyFreeWeight) {
  // Steers mainRandom so that the recruit's randRange(2, 4) draw yields 4; the ASSERT stops the
  // test if the steering reports failure.
  const auto steerFourRecruits = [this] {
    return testing::steerDraws(model.mainRandom, [](MainRandom& probe) { return randRange(probe, 2, 4) == 4; });
  };
  // 10 settlers (50) and 231 food weigh 281 of 300: 19 free.
  setTrain({.food = 231, .money = 500, .wagons = 3, .settlers = 10, .turns = 200});
  open(74);
  ASSERT_TRUE(steerFourRecruits());
  // Four recruits weigh 20 but only 19 is free, so recruiting is refused before any turns are
  // spent.
  model.recruit();
  EXPECT_EQ(model.panelState, 281);
  EXPECT_EQ(model.eventMessage, "The wagons will be too heavy, not enough room.  No turns have been lost.");
  EXPECT_EQ(model.turns, 200);
  EXPECT_EQ(model.settlers, 10);

  model.continueToStore();
  model.food = 230;  // 20 free
  ASSERT_TRUE(steerFourRecruits());
  model.recruit();
  // 14 settlers weigh 70, which with 230 food makes 300; the recruit costs 20 turns.
  EXPECT_EQ(model.settlers, 14);
  EXPECT_EQ(model.turns, 180);
  EXPECT_EQ(model.weight, 300);
  EXPECT_EQ(model.eventMessage,
            "Great! 4 people signed up for the journey west.  You now have 14 settlers in your wagon train.\n\n"
            "You've lost 20 turns and have 180 turns left.");
}

TEST_F(StoreTest, RecruitingClearsJustWinteredSoTheTrainMayWinterAgainAtOnce) {
  open(144);
  // On Easy, wintering at the post costs $10 and restores 450 turns.
  model.winterHere(true);
  EXPECT_TRUE(model.justWintered);
  model.continueToStore();
  // Recruiting spends 20 turns and clears justWintered, so a second winter straight afterwards is
  // accepted.
  model.recruit();
  EXPECT_FALSE(model.justWintered);
  EXPECT_EQ(model.turns, 430);
  model.continueToStore();
  model.winterHere(true);
  EXPECT_EQ(model.townWinters, 2);
  EXPECT_EQ(model.turns, 450);
  // Two $10 winters have been taken from the starting $500.
  EXPECT_EQ(model.money, 480);
}

TEST_F(StoreTest, LeavingDuringTheTutorialOpensItsPages) {
  // At tutorial step 3, leaving a store moves to step 4 and opens tutorial panel 397 instead of
  // the map.
  model.tutorialOn = true;
  model.tutorialStep = 3;
  open(75);
  model.leaveStore();
  EXPECT_EQ(model.tutorialStep, 4);
  EXPECT_EQ(model.panelState, 397);
  EXPECT_FALSE(model.eventActive);

  open(74);  // at step 4 a store leaves normally
  model.leaveStore();
  EXPECT_EQ(model.panelState, kPanelMap);

  // At step 5, leaving the wagon train moves to step 6 and opens panel 399.
  model.tutorialStep = 5;
  open(149);
  model.leaveStore();
  EXPECT_EQ(model.tutorialStep, 6);
  EXPECT_EQ(model.panelState, 399);
}

// --- "MANAGE ITEMS" -----------------------------------------------------------

class ManageItemsTest : public StoreTest {
 protected:
  // As confirming the wagon's own tile does: the map goes on the return stack.
  void openItems() {
    // The current panel goes on the return stack so that leaving can pop back to it; setting
    // panelCursor to 3 shows openManageItems moving the cursor to 0.
    model.pushPanel(model.panelState);
    model.eventActive = true;
    model.panelCursor = 3;
    model.openManageItems();
  }
};

TEST_F(ManageItemsTest, SetsDownAndTakesBackTenFoodOrOneSettler) {
  // 2 settlers and 15 food weigh 25 of 300.
  setTrain({.food = 15, .money = 0, .wagons = 3, .settlers = 2, .turns = 200});
  openItems();
  EXPECT_EQ(model.panelState, 82);
  EXPECT_EQ(model.panelCursor, 0);
  // Indices are 0 Return, 1 take food back, 2 set food down, 3 take a settler back and 4 set a
  // settler down; 5 and 6 are grey in both states shown. With nothing set down yet, 1 and 3 are
  // grey.
  EXPECT_EQ(model.buttonDisabled, (ButtonFlags{0, 1, 0, 1, 0, 1, 1}));

  model.manageItems(2);  // leave 10 food
  EXPECT_EQ(model.food, 5);
  EXPECT_EQ(model.leftFood, 10);
  model.manageItems(2);  // enabled with 5 food, but it acts only on a full lot
  EXPECT_EQ(model.food, 5);
  EXPECT_EQ(model.leftFood, 10);
  model.manageItems(4);  // leave a settler
  EXPECT_EQ(model.settlers, 1);
  EXPECT_EQ(model.leftSettlers, 1);
  EXPECT_EQ(model.buttonDisabled, (ButtonFlags{0, 0, 0, 0, 1, 1, 1}));
  model.manageItems(4);  // the last settler stays
  EXPECT_EQ(model.settlers, 1);

  model.manageItems(1);
  model.manageItems(3);
  EXPECT_EQ(model.food, 15);
  EXPECT_EQ(model.settlers, 2);
  EXPECT_EQ(model.leftFood, 0);
  EXPECT_EQ(model.leftSettlers, 0);
  // With nothing set down, taking back does nothing, and indices 0 and 5 change no holding either.
  model.manageItems(1);  // nothing left to take
  model.manageItems(0);
  model.manageItems(5);
  EXPECT_EQ(model.food, 15);
  EXPECT_EQ(model.settlers, 2);
}

TEST_F(ManageItemsTest, TakingBackNeedsRoomAndReturnGreysWhileOverloaded) {
  // One wagon: 2 settlers (10) and 90 food weigh 100 of 100.
  setTrain({.food = 90, .money = 0, .wagons = 1, .settlers = 2, .turns = 200});
  openItems();
  model.manageItems(4);  // 95 carried: 5 free
  model.manageItems(2);  // 85 carried: 15 free
  EXPECT_EQ(model.weight, 85);
  model.manageItems(3);  // the settler fits (90)
  EXPECT_EQ(model.settlers, 2);
  EXPECT_EQ(model.buttonDisabled[1], 0);  // exactly 10 free
  model.manageItems(1);
  EXPECT_EQ(model.weight, 100);

  model.manageItems(2);
  model.manageItems(4);
  // Food is changed directly, so refreshStoreButtons is called by hand to recompute the flags.
  model.food = 86;  // found on the way: 91 carried, 9 free
  model.refreshStoreButtons();
  EXPECT_EQ(model.buttonDisabled[1], 1);
  EXPECT_EQ(model.buttonDisabled[3], 0);
  // With only 9 free, the grey take-food button refuses.
  model.manageItems(1);
  EXPECT_EQ(model.food, 86);
  model.food = 96;  // 101 carried
  model.refreshStoreButtons();
  // Over capacity, Return and the settler take-back both grey.
  EXPECT_EQ(model.buttonDisabled[0], 1);
  EXPECT_EQ(model.buttonDisabled[3], 1);
}

TEST_F(ManageItemsTest, ReturnWorksWhileGreyButTheMapRaisesTooHeavyAgain) {
  // One settler and 96 food weigh 101 of 100.
  setTrain({.food = 96, .money = 0, .wagons = 1, .settlers = 1, .turns = 200});
  openItems();
  EXPECT_EQ(model.buttonDisabled[0], 1);
  // Return is grey while overloaded, yet leaving still works and queues the too-heavy event 81 for
  // the map.
  model.leaveManageItems();
  EXPECT_EQ(model.panelState, kPanelMap);
  ASSERT_EQ(model.events.size(), 1u);
  EXPECT_EQ(model.events.at(0), 81);
}

TEST_F(ManageItemsTest, WarnsOncePerStopWhenLeavingItemsBehind) {
  openItems();
  model.manageItems(2);
  model.leaveManageItems();
  // Leaving with items set down opens warning panel 401 and ends the event.
  EXPECT_EQ(model.panelState, 401);
  EXPECT_FALSE(model.eventActive);
  EXPECT_EQ(model.eventMessage,
            "When you leave the items you've dropped will be gone.  If this is unacceptable hit the 'Manage Items' "
            "button before moving.");
  // Its "Ok" goes back to the map; the screen pops the return stack.
  EXPECT_EQ(model.popPanel(), kPanelMap);
  model.showPanel(kPanelMap);

  openItems();  // same stop, food still set down: no second warning
  model.leaveManageItems();
  EXPECT_EQ(model.panelState, kPanelMap);
  // Leaving without the warning pops the entry that openItems pushed, which empties the stack.
  EXPECT_TRUE(model.panelReturnStack.empty());

  // One step on: what was set down is gone and the warning is due again.
  harness.walkTo(51, 15);
  EXPECT_EQ(model.wagonTile, (TilePos{51, 15}));
  EXPECT_EQ(model.leftFood, 0);
  openItems();
  model.manageItems(4);
  model.leaveManageItems();
  EXPECT_EQ(model.panelState, 401);
}

TEST_F(ManageItemsTest, LeavingWithNothingSetDownRestoresThePreviousPanel) {
  openItems();
  model.manageItems(2);
  model.manageItems(1);  // taken back
  model.leaveManageItems();
  EXPECT_EQ(model.panelState, kPanelMap);
  // Taking everything back before leaving counts as nothing left behind, so no warning is
  // recorded.
  EXPECT_FALSE(model.itemsWarningGiven);

  model.tutorialOn = true;
  model.tutorialStep = 4;
  openItems();
  model.manageItems(2);
  model.leaveManageItems();
  // During step 4, the items panel advances the tutorial to step 5 and opens panel 398 instead of
  // the warning, still popping the stack.
  EXPECT_EQ(model.tutorialStep, 5);
  EXPECT_EQ(model.panelState, 398);
  EXPECT_TRUE(model.panelReturnStack.empty());
}

}  // namespace
}  // namespace Kit
