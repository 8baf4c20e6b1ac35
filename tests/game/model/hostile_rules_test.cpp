/*
 * Tests the map's hostile-territory rules, where a block's hostile value is 0 for never, 1 for
 * hidden and 2 for discovered. Entering an inner tile of a hidden block may discover it along with
 * the hidden blocks next to it, but not blocks two away. Once a block is discovered, any of its
 * tiles may start one of four encounters, served in a fixed order. HostileTest walks the wagon
 * through JourneyHarness and steers the main generator so the next hundred-sided draw is a chosen
 * value. EncounterTest calls serveHostile directly with codes 105..108 and checks losses, messages
 * and the gift choice.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "draw_steering.h"
#include "journey_test_support.h"

namespace Kit {
namespace {

using testing::JourneyHarness;
using testing::steerDraws;
using testing::steerPercentRoll;

// Block (5, 2) covers tiles x 30..35, y 12..17; its inner tiles are x 31..34, y 13..16.
constexpr int kColumn = 5, kRow = 2;

class HostileTest : public ::testing::Test {
 protected:
  // Starts an Easy journey with the wagon at (29, 12), one tile left of block (5, 2)'s top-left
  // corner, then forgets the cues that start-up played.
  HostileTest() {
    harness.start(Difficulty::Easy, 1234567);
    harness.flatten(29, 12);
    harness.cues.played.clear();
  }
  Block& block(int column, int row) { return model.map.block(column, row); }
  // Enters (x, y) from where the wagon stands, with enough food and turns that
  // no warning is raised; the update serves what the tile pushed.
  void enter(int x, int y) {
    // Ample turns and food keep low-supply warnings from queueing events that would hide the
    // tile's own. Clearing eventActive and returning to the map lets the update serve what the
    // tile pushed.
    model.turns = 400;
    model.food = 300;
    model.eventActive = false;
    model.showPanel(kPanelMap);
    // Clearing occupation lets the wagon re-enter a tile it stood on before, as the laps below
    // require.
    model.map.cell(x, y).occupied = 0;  // a tile left earlier in the test
    harness.enter(x, y);
  }
  // The next randBelow(100), the draw of the hostile check, will be `value`.
  void steerCheck(int value) {
    // steerDraws positions the generator so the probe's draws come out as wanted; the test stops
    // here if no such position is found.
    ASSERT_TRUE(steerDraws(model.mainRandom, [value](MainRandom& probe) { return randBelow(probe, 100) == value; }));
  }
  // True when any cue played since the last clear lies in first..last.
  bool played(int first, int last) const {
    return std::any_of(harness.cues.played.begin(), harness.cues.played.end(),
                       [=](int cue) { return cue >= first && cue <= last; });
  }

  JourneyHarness harness;
  GameModel& model = *harness.model;
};

TEST_F(HostileTest, WalkingTheBorderRingOfAHiddenBlockNeverDiscoversIt) {
  block(kColumn, kRow).hostile = 1;
  std::vector<TilePos> ring;
  // The block's 20 border tiles, walked clockwise from its top-left corner.
  for (int x = 30; x <= 35; ++x) ring.push_back({x, 12});
  for (int y = 13; y <= 17; ++y) ring.push_back({35, y});
  for (int x = 34; x >= 30; --x) ring.push_back({x, 17});
  for (int y = 16; y >= 13; --y) ring.push_back({30, y});
  ASSERT_EQ(ring.size(), 20u);
  // Ten laps make 200 entries, each of which would be a fresh chance if the border counted, yet
  // the block must stay hidden.
  for (int lap = 0; lap < 10; ++lap) {
    for (const TilePos tile : ring) {
      enter(tile.x, tile.y);
      ASSERT_EQ(model.wagonTile, tile);
    }
  }
  EXPECT_EQ(block(kColumn, kRow).hostile, 1);
  EXPECT_FALSE(model.hostileAnnounced);
  EXPECT_EQ(model.panelState, kPanelMap);
  // No cue in 35..36, the range a discovery plays, may sound.
  EXPECT_FALSE(played(35, 36));
}

TEST_F(HostileTest, AnInnerTileDiscoversTheHiddenBlocksAround) {
  block(kColumn, kRow).hostile = 1;
  block(4, 1).hostile = 1;  // diagonal neighbour
  block(6, 3).hostile = 1;  // diagonal neighbour
  block(7, 2).hostile = 1;  // two blocks away
  // Stands on the border at (30, 13), so the next step enters inner tile (31, 13), and a draw of 0
  // passes any discovery chance.
  harness.standAt(30, 13);
  steerCheck(0);
  enter(31, 13);
  EXPECT_EQ(block(kColumn, kRow).hostile, 2);
  EXPECT_EQ(block(4, 1).hostile, 2);
  EXPECT_EQ(block(6, 3).hostile, 2);
  // Block (7, 2) is two columns away, so it stays hidden.
  EXPECT_EQ(block(7, 2).hostile, 1);
  EXPECT_EQ(block(5, 1).hostile, 0);  // never hostile stays so
  EXPECT_TRUE(model.hostileAnnounced);
  // The first discovery opens panel 68; a later one uses 69.
  EXPECT_EQ(model.panelState, 68);
  EXPECT_EQ(model.eventMessage,
            "Bad news! Looks like we're in hostile territory! We had best get out before something terrible "
            "happens!");
  EXPECT_TRUE(played(35, 36));

  // A later discovery, at the map's corner block, says "more".
  block(0, 0).hostile = 1;
  harness.standAt(0, 0);
  steerCheck(0);
  enter(1, 1);
  EXPECT_EQ(block(0, 0).hostile, 2);
  EXPECT_EQ(model.panelState, 69);
  EXPECT_EQ(model.eventMessage,
            "Even more bad news: It appears we're in yet more hostile territory.  I hope we find safe passage or it "
            "could mean our lives!");
}

TEST_F(HostileTest, DiscoveryChanceIsHalfAndAQuarterWithLuckyLucy) {
  struct Case {
    WagonMaster master;
    int draw;
    bool discovered;
  };
  // Discovery needs a draw below 50, or below 25 with LuckyLucy; each pair of cases sits on either
  // side of that limit.
  const Case cases[] = {{WagonMaster::BankerBen, 49, true},
                        {WagonMaster::BankerBen, 50, false},
                        {WagonMaster::LuckyLucy, 24, true},
                        {WagonMaster::LuckyLucy, 25, false}};
  for (const Case& c : cases) {
    model.wagonMaster = c.master;
    // Each round re-hides the block, because an already discovered block cannot test discovery
    // again.
    block(kColumn, kRow).hostile = 1;
    harness.standAt(30, 14);
    steerCheck(c.draw);
    enter(31, 14);
    EXPECT_EQ(block(kColumn, kRow).hostile == 2, c.discovered) << c.draw;
  }
}

TEST_F(HostileTest, DiscoveredLandBringsTheEncountersInTurn) {
  // The block starts discovered, so even the border tiles along row 12 can bring an encounter.
  block(kColumn, kRow).hostile = 2;
  harness.standAt(30, 12);
  // Raid, settlement, capture, chase, and round again.
  const std::string expected[] = {"You get attacked", "You came upon a hostile", "You're captured",
                                  "You get chased", "You get attacked"};
  int x = 31;
  for (const std::string& opening : expected) {
    // 34 is the highest draw that still meets the 35 percent encounter chance.
    steerCheck(34);
    enter(x++, 12);  // the border ring counts once the block is known
    EXPECT_EQ(model.eventMessage.rfind(opening, 0), 0u) << model.eventMessage;
    EXPECT_FALSE(model.moving);
  }
  EXPECT_EQ(model.hostileCycle, 1);
}

TEST_F(HostileTest, EncounterChanceIsThirtyFiveAndSeventeenWithLuckyLucy) {
  struct Case {
    WagonMaster master;
    int draw;
    bool encounter;
  };
  // An encounter needs a draw below 35, or below 17 with LuckyLucy.
  const Case cases[] = {{WagonMaster::BankerBen, 34, true},
                        {WagonMaster::BankerBen, 35, false},
                        {WagonMaster::LuckyLucy, 16, true},
                        {WagonMaster::LuckyLucy, 17, false}};
  block(kColumn, kRow).hostile = 2;
  for (const Case& c : cases) {
    model.wagonMaster = c.master;
    harness.standAt(31, 13);
    steerCheck(c.draw);
    enter(32, 13);
    // Any encounter leaves the map panel, so staying on the map means none happened.
    EXPECT_EQ(model.panelState != kPanelMap, c.encounter) << c.draw;
  }
}

TEST_F(HostileTest, NoEncounterOnADiscoveredRiverTile) {
  block(kColumn, kRow).hostile = 2;
  // Even with a passing draw of 0, the river tile raises only its own panel 87, pushes no
  // encounter and leaves hostileCycle at 0.
  model.map.cell(32, 14).tile = kRiverFirst;
  harness.standAt(31, 14);
  steerCheck(0);
  enter(32, 14);
  EXPECT_EQ(model.panelState, 87);  // only the river asks
  EXPECT_TRUE(model.events.empty());
  EXPECT_EQ(model.hostileCycle, 0);
}

// --- the encounters themselves ------------------------------------------------

class EncounterTest : public HostileTest {
 protected:
  // Sets the train's supplies and recomputes the load so weight matches them; money and turns
  // default to 50 and 200.
  void setTrain(int food, int settlers, int money = 50, int turns = 200) {
    model.food = food;
    model.settlers = settlers;
    model.money = money;
    model.turns = turns;
    model.recomputeLoad();
  }
  void serve(int code) {
    // Clearing resultIsBad before each serve makes every case prove that serveHostile sets it.
    model.eventActive = true;
    model.resultIsBad = false;
    harness.cues.played.clear();
    model.serveHostile(code);
  }
};

TEST_F(EncounterTest, ARaidTakesFoodThenSettlersOrElseTurns) {
  struct Case {
    int food, settlers;
  };
  // Cases: food and settlers both to lose, food below the drawn loss, no food, a single settler,
  // and neither, which costs 20 turns instead.
  const Case cases[] = {{100, 10}, {12, 10}, {0, 2}, {50, 1}, {0, 1}};
  for (const Case& c : cases) {
    setTrain(c.food, c.settlers);
    int foodDrawn = 0, settlersDrawn = 0;
    // Replays the draws serveHostile makes: one for the bad-news cue, then food in 10..20 only if
    // food is left, and settlers in 2..3 only if more than one remains.
    ASSERT_TRUE(steerDraws(model.mainRandom, [&](MainRandom& probe) {
      randBelow(probe, 10);  // the bad-news cue
      if (c.food > 0) foodDrawn = randRange(probe, 10, 20);
      if (c.settlers > 1) settlersDrawn = randRange(probe, 2, 3);
      return true;
    }));
    serve(105);
    std::string losses;
    const int foodLost = std::min(foodDrawn, c.food);
    // Losses are capped by what the train holds and always leave one settler; for example, 12 food
    // with 15 drawn loses 12.
    const int settlersLost = std::min(settlersDrawn, c.settlers - 1);
    if (c.food > 0) losses = std::to_string(foodLost) + " in food";
    if (c.settlers > 1) losses += (losses.empty() ? "" : ", ") + std::to_string(settlersLost) + " settlers";
    if (losses.empty()) losses = "20 turns";
    EXPECT_EQ(model.eventMessage, "You get attacked by a native raiding party.  You lose:\n" + losses);
    EXPECT_EQ(model.food, c.food - foodLost);
    EXPECT_EQ(model.settlers, c.settlers - settlersLost);
    EXPECT_EQ(model.turns, losses == "20 turns" ? 180 : 200);
    EXPECT_TRUE(model.resultIsBad);
    EXPECT_EQ(model.panelState, 268);
    EXPECT_TRUE(played(10, 19));
  }
}

TEST_F(EncounterTest, TheSettlementCostsTurnsAndTheChaseTurnsThenFood) {
  setTrain(100, 10, 50, 7);
  serve(106);
  EXPECT_EQ(model.eventMessage, "You came upon a hostile Indian settlement and lose 7 turns trying to evade.");
  EXPECT_EQ(model.turns, 0);
  EXPECT_EQ(model.resultLines[2].amount, "7");

  setTrain(7, 10);
  int foodDrawn = 0;
  ASSERT_TRUE(steerDraws(model.mainRandom, [&](MainRandom& probe) {
    randBelow(probe, 10);
    foodDrawn = randRange(probe, 5, 10);
    // Steers to a food draw in 8..10, more than the 7 the train holds, so the chase takes all 7.
    return foodDrawn > 7;  // more than the train has
  }));
  serve(108);
  EXPECT_EQ(model.eventMessage, "You get chased by some angry natives, which costs you:\n20 turns, 7 in food");
  EXPECT_EQ(model.turns, 180);
  EXPECT_EQ(model.food, 0);

  // With no food left, the chase costs only its 20 turns.
  setTrain(0, 10);
  serve(108);
  EXPECT_EQ(model.eventMessage, "You get chased by some angry natives, which costs you:\n20 turns");
}

TEST_F(EncounterTest, CapturedOffersOnlyTheGiftsTheTrainCanGive) {
  struct Case {
    int food, money;
    bool foodRefused, moneyRefused;
    int cursor;
  };
  // The food gift needs 10 food and the money gift 20 dollars. The cursor starts on the first gift
  // offered, or on option 2 when neither is.
  const Case cases[] = {
      {10, 0, false, true, 0}, {9, 20, true, false, 1}, {9, 19, true, true, 2}, {10, 20, false, false, 0}};
  for (const Case& c : cases) {
    setTrain(c.food, 10, c.money);
    model.giftChoice = -1;
    serve(107);
    EXPECT_EQ(model.foodGiftRefused, c.foodRefused);
    EXPECT_EQ(model.moneyGiftRefused, c.moneyRefused);
    EXPECT_EQ(model.giftChoice, c.cursor);
    EXPECT_EQ(model.panelState, 107);
    EXPECT_EQ(model.eventMessage,
              "You're captured by Indians who appear uneasy.  You attempt to offer a gift to appease them.");
    EXPECT_TRUE(played(10, 19));
  }
}

TEST_F(EncounterTest, TwentyDollarsAlwaysPacifyAndNineteenAreRefused) {
  setTrain(5, 10, 19);
  serve(107);
  // With 19 dollars and 5 food, both gifts are refused, nothing is taken and the capture panel
  // stays.
  model.giveGift(1);
  model.giveGift(0);
  EXPECT_EQ(model.money, 19);
  EXPECT_EQ(model.food, 5);
  EXPECT_EQ(model.panelState, 107);

  setTrain(5, 10, 20);
  serve(107);
  model.giveGift(1);
  EXPECT_EQ(model.money, 0);
  EXPECT_EQ(model.eventMessage,
            "While they don't have as much use for cash the Indians accept it in the spirit it was offered and let "
            "you go in peace.");
  EXPECT_EQ(model.resultLines[3].amount, "20");
  EXPECT_TRUE(model.resultIsBad);
  EXPECT_EQ(model.panelState, 268);

  setTrain(10, 10, 0);
  serve(107);
  model.giveGift(0);
  EXPECT_EQ(model.food, 0);
  EXPECT_EQ(model.eventMessage,
            "After accepting the peace offering of food the natives decide you're not a threat and let you go your "
            "way.");
}

TEST_F(EncounterTest, RiskingItEitherLetsTheTrainGoOrCostsOneThing) {
  setTrain(50, 10, 50);
  serve(107);
  // Steering the next percent roll to 50 makes the natives let the train go unharmed.
  ASSERT_TRUE(steerPercentRoll(model.mainRandom, 50));
  model.giveGift(2);
  EXPECT_EQ(model.eventMessage, "The natives decide you're not a threat after all.");
  EXPECT_EQ(model.food, 50);
  EXPECT_EQ(model.settlers, 10);
  EXPECT_TRUE(model.resultIsBad);

  struct Case {
    int settlers, food, money;
    int least, most;  // the loss drawn, 0..0 when none is drawn
    const char* words;
  };
  // With three settlers either draw leaves one: 2 lost.
  const Case cases[] = {
      {3, 0, 0, 2, 3, "settlers"},
      {2, 30, 0, 20, 30, "in food"},
      {2, 29, 19, 0, 0, "turns"},
      {2, 29, 20, 10, 20, "dollars"},
  };
  // Each case sets supplies so that one loss applies. Three settlers lose settlers, and 30 food
  // loses 20..30 food. 29 food with 19 dollars falls back to 20 turns, while 20 dollars loses
  // 10..20 dollars.
  for (const Case& c : cases) {
    setTrain(c.food, c.settlers, c.money);
    serve(107);
    int drawn = 20;  // the turns taken when nothing is drawn
    ASSERT_TRUE(steerDraws(model.mainRandom, [&](MainRandom& probe) {
      // A roll of 49 is a losing one; the loss amount is drawn right after it, but only when the
      // case has a range.
      if (randRange(probe, 1, 100) != 49) return false;
      if (c.most > 0) drawn = randRange(probe, c.least, c.most);
      return true;
    }));
    model.giveGift(2);
    const int lost = c.settlers == 3 ? 2 : drawn;
    EXPECT_EQ(model.eventMessage,
              "They think you're a threat so you lose:\n" + std::to_string(lost) + " " + c.words);
    EXPECT_EQ(model.panelState, 268);
  }
}

}  // namespace
}  // namespace Kit
