/*
 * Exercises the river crossing from a wagon parked on a river tile. serve() raises the river
 * event, which prices the guide at $16 and the ferry at $4, refuses what the money cannot buy and
 * puts the cursor on the first choice still open. cross(choice) then rolls a percent against that
 * choice's odds. The rolls are steered with steerPercentRoll or steerDraws, so each outcome is
 * reached on purpose and expected losses are read from the same generator in the order the rules
 * draw them. Success lands the train on the landing it faces, and failure takes a wagon and then
 * settlers or food.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "draw_steering.h"
#include "journey_test_support.h"

namespace Kit {
namespace {

using testing::JourneyHarness;
using testing::steerDraws;
using testing::steerPercentRoll;

// Each failure message opens with one of these three texts and then lists the losses, so the tests
// either compare a prefix or append the expected loss list.
const std::string kGuideFailed = "The Natives couldn't help us this time, but we had to cross anyway.  We lost:\n";
const std::string kFerryFailed = "Should've hired a native as they know the territory.  We crossed but lost:\n";
const std::string kRiskFailed = "Crossing when we didn't know what we were doing, not a good idea.  We've lost:\n";
const std::string kGuideCrossed =
    "I knew the Natives could find us a safe place to cross.  Thanks to them we can continue!";
const std::string kFerryCrossed =
    "The ferry was able to take you safely across, a good deal for the money. Now let's continue.";
const std::string kRiskCrossed =
    "I don't know how we made it, but by pure dumb luck we did.  Now with the ego boost we can do anything!  "
    "Oxtrekka!";

// The wagon stands on a river tile at (43, 15) of a flat map whose river
// lands at columns 40 (west bank) and 46 (east bank).
class CrossingTest : public ::testing::Test {
 protected:
  // Every case starts from the same state: the river tile under the wagon, both landings fixed, a
  // known train, and the cues from setup cleared so that assertions count only what the crossing
  // plays.
  CrossingTest() {
    harness.start(Difficulty::Easy, 1234567);
    harness.flatten(43, 15);
    model.map.cell(43, 15).tile = kRiverFirst;
    model.map.riverWestLanding = 40;
    model.map.riverEastLanding = 46;
    model.facing = kDirectionNorth;
    setTrain(100, 100, 3, 10, 200);
    harness.cues.played.clear();
  }
  // recomputeLoad has to follow the assignments so that weight and capacity match the new stores
  // before a crossing is served.
  void setTrain(int money, int food, int wagons, int settlers, int turns) {
    model.money = money;
    model.food = food;
    model.wagons = wagons;
    model.settlers = settlers;
    model.turns = turns;
    model.recomputeLoad();
  }
  // Re-serves the river event from scratch, so a loop can raise it again after changing money,
  // stores or facing.
  void serve() {
    model.eventActive = true;
    model.serveRiver();
  }
  bool played(int cue) const {
    return std::find(harness.cues.played.begin(), harness.cues.played.end(), cue) != harness.cues.played.end();
  }

  JourneyHarness harness;
  GameModel& model = *harness.model;
};

TEST_F(CrossingTest, TheGuideNeedsSixteenDollarsAndTheFerryFour) {
  struct Case {
    int money;
    bool guideRefused, ferryRefused;
    int cursor;
  };
  // The guide is refused below $16 and the ferry below $4, and the cursor lands on the first open
  // choice. $16 keeps the guide (0), $15 and $4 fall to the ferry (1), and $3 leaves only risking
  // it (2).
  const Case cases[] = {{16, false, false, 0}, {15, true, false, 1}, {4, true, false, 1}, {3, true, true, 2}};
  for (const Case& c : cases) {
    model.money = c.money;
    model.fordChoice = -1;
    serve();
    EXPECT_EQ(model.guideRefused, c.guideRefused) << c.money;
    EXPECT_EQ(model.ferryRefused, c.ferryRefused) << c.money;
    EXPECT_EQ(model.fordChoice, c.cursor) << c.money;
    EXPECT_EQ(model.panelState, 87);
  }
  EXPECT_EQ(model.eventMessage,
            "We need to cross the river.  A native guide is best at $16.  The Ferry, less reliable, is $4 or we could "
            "risk it.");
  // One cue per serve across the four cases, all in the good-news range.
  ASSERT_EQ(harness.cues.played.size(), 4u);
  for (const int cue : harness.cues.played) EXPECT_LT(cue, 10);  // good news

  // A refused choice cannot be taken.
  model.money = 15;
  serve();
  // With $15 the guide was refused, so cross(0) does nothing. Dropping to $3 after the offer also
  // blocks the ferry, and choice 3 lies outside the three choices, so money, wagons and panel are
  // all unchanged.
  model.cross(0);
  model.money = 3;
  model.cross(1);
  model.cross(3);
  EXPECT_EQ(model.money, 3);
  EXPECT_EQ(model.wagons, 3);
  EXPECT_EQ(model.panelState, 87);
}

TEST_F(CrossingTest, EachChoiceFailsAboveItsOdds) {
  struct Case {
    int choice, roll;
    bool failed;
    const std::string* outcome;
    int moneyLeft;
  };
  // Safe up to 84 with the guide, 54 by ferry, 34 when risking it; the price is paid either way.
  const Case cases[] = {
      {0, 84, false, &kGuideCrossed, 84}, {0, 85, true, &kGuideFailed, 84},
      {1, 54, false, &kFerryCrossed, 96}, {1, 55, true, &kFerryFailed, 96},
      {2, 34, false, &kRiskCrossed, 100}, {2, 35, true, &kRiskFailed, 100},
  };
  for (const Case& c : cases) {
    setTrain(100, 100, 3, 10, 200);
    model.resultIsBad = false;
    serve();
    // Each case sits on an edge of the odds: 84/85 for the guide, 54/55 for the ferry and 34/35
    // for risking it. The fare is deducted whether or not the crossing succeeds: 100 - 16 = 84 and
    // 100 - 4 = 96, while risking it is free.
    ASSERT_TRUE(steerPercentRoll(model.mainRandom, c.roll));
    model.cross(c.choice);
    // rfind at position 0 is a prefix test, because a failure message goes on with its loss list
    // after the opening.
    EXPECT_EQ(model.eventMessage.rfind(*c.outcome, 0), 0u) << c.choice << " " << c.roll;
    EXPECT_EQ(model.money, c.moneyLeft);
    EXPECT_EQ(model.wagons, c.failed ? 2 : 3);
    EXPECT_EQ(model.resultIsBad, c.failed);
    EXPECT_EQ(model.panelState, 88);
  }
  // Both cues are heard somewhere over the six crossings; neither is tied here to success or
  // failure.
  EXPECT_TRUE(played(43));
  EXPECT_TRUE(played(44));
}

TEST_F(CrossingTest, AFailedFerryWithOneSettlerAndNoFoodCostsAWagonFourDollarsAndTwentyTurns) {
  setTrain(10, 0, 3, 1, 200);
  serve();
  ASSERT_TRUE(steerPercentRoll(model.mainRandom, 100));
  model.cross(1);
  EXPECT_EQ(model.wagons, 2);
  EXPECT_EQ(model.money, 6);
  EXPECT_EQ(model.turns, 180);
  EXPECT_EQ(model.settlers, 1);
  EXPECT_EQ(model.eventMessage, kFerryFailed + "1 wagon(s), 20 turns");
  EXPECT_EQ(model.resultLines[1].amount, "1");
  EXPECT_EQ(model.resultLines[2].amount, "20");
  EXPECT_EQ(model.resultLines[3].amount, "4");
  EXPECT_EQ(model.resultLines[3].gained, 0);
}

TEST_F(CrossingTest, AFailureTakesAWagonThenSettlersThenFood) {
  struct Case {
    int choice, food, settlers;
    int settlersFewest, settlersMost, foodLeast, foodMost;
    const std::string* failed;
  };
  // Losses grow with the risk. Settlers lost are 2–3, 3–4 and 4–5, and food lost is 10–20, 20–30
  // and 30–40, for guide, ferry and risk in that order.
  const Case cases[] = {
      {0, 100, 10, 2, 3, 10, 20, &kGuideFailed},
      {1, 100, 10, 3, 4, 20, 30, &kFerryFailed},
      {2, 100, 10, 4, 5, 30, 40, &kRiskFailed},
      {2, 0, 10, 4, 5, 0, 0, &kRiskFailed},    // no food: settlers only
      {2, 12, 1, 0, 0, 30, 40, &kRiskFailed},  // a lone settler: food only, at most what there is
      {1, 25, 3, 3, 4, 20, 30, &kFerryFailed}, // never the last settler
  };
  for (const Case& c : cases) {
    setTrain(100, c.food, 3, c.settlers, 200);
    serve();
    int settlersDrawn = 0, foodDrawn = 0;
    // The probe repeats the rule's draw order: first the percent roll (100 forces failure), then
    // settlers only when more than one is left, then food only when there is some. A draw the rule
    // skips must be skipped here too, or every later value shifts.
    ASSERT_TRUE(steerDraws(model.mainRandom, [&](MainRandom& probe) {
      if (randRange(probe, 1, 100) != 100) return false;
      if (c.settlers > 1) settlersDrawn = randRange(probe, c.settlersFewest, c.settlersMost);
      if (c.food > 0) foodDrawn = randRange(probe, c.foodLeast, c.foodMost);
      return true;
    }));
    model.cross(c.choice);
    // Losses are capped. At most all but one settler goes (3 settlers drawing 3 or 4 lose 2), and
    // at most the food on hand goes (12 food against a draw of 30–40 loses 12).
    const int settlersLost = std::min(settlersDrawn, c.settlers - 1);
    const int foodLost = std::min(foodDrawn, c.food);
    std::string expected = *c.failed + "1 wagon(s)";
    if (c.settlers > 1) expected += ", " + std::to_string(settlersLost) + " settlers";
    if (c.food > 0) expected += ", " + std::to_string(foodLost) + " in food";
    EXPECT_EQ(model.eventMessage, expected);
    EXPECT_EQ(model.settlers, c.settlers - settlersLost);
    EXPECT_EQ(model.food, c.food - foodLost);
    EXPECT_EQ(model.turns, 200);
  }
}

TEST_F(CrossingTest, TheTrainLandsOnTheBankItFaces) {
  struct Case {
    int facing;
    TilePos wagon, selector;
  };
  // West and facings 4 and 7 use the west landing at 40 and put the selector one tile further
  // west. East and facings 5 and 6 use 46 and put it one tile east. North and south leave the
  // wagon on the river tile and the selector where pointAt set it.
  const Case cases[] = {
      {kDirectionWest, {40, 15}, {39, 15}}, {4, {40, 15}, {39, 15}},  {7, {40, 15}, {39, 15}},
      {kDirectionEast, {46, 15}, {47, 15}}, {5, {46, 15}, {47, 15}},  {6, {46, 15}, {47, 15}},
      {kDirectionNorth, {43, 15}, {43, 13}}, {kDirectionSouth, {43, 15}, {43, 13}},
  };
  for (const Case& c : cases) {
    harness.standAt(43, 15);
    model.pointAt(43, 13);
    model.facing = c.facing;
    serve();
    // A roll of 1 is within every choice's odds, so risking it succeeds.
    ASSERT_TRUE(steerPercentRoll(model.mainRandom, 1));
    model.cross(2);
    EXPECT_EQ(model.wagonTile, c.wagon) << c.facing;
    EXPECT_EQ(model.selectorTile, c.selector) << c.facing;
    EXPECT_EQ(model.panelState, 88);
    // The river tile's occupied flag is cleared so that the next case's standAt starts from the
    // same map.
    model.map.cell(43, 15).occupied = 0;
  }
}

TEST_F(CrossingTest, TheLandingTileIsEnteredLikeAnyOther) {
  model.facing = kDirectionWest;
  serve();
  ASSERT_TRUE(steerPercentRoll(model.mainRandom, 1));
  model.cross(2);
  // The landing is charged on the next update on the map panel: 2 turns for plains, previousTile
  // becomes the bank, and the occupied mark moves from the river tile to (40, 15).
  model.eventActive = false;
  model.showPanel(kPanelMap);
  model.update();
  EXPECT_EQ(model.turns, 198);  // plains cost 2
  EXPECT_EQ(model.previousTile, (TilePos{40, 15}));
  EXPECT_EQ(model.map.cell(43, 15).occupied, 0);
  EXPECT_EQ(model.map.cell(40, 15).occupied, 1);
}

TEST_F(CrossingTest, RiskingTheRiverWithOneWagonLosesTheJourneyWhenItFails) {
  setTrain(0, 100, 1, 10, 200);
  model.facing = kDirectionWest;
  serve();
  // 35 is one over the odds for risking it, and the train has a single wagon. Wagons reach 0, the
  // panel becomes 174 instead of 88, cue 37 plays, and the wagon is not moved to a landing.
  ASSERT_TRUE(steerPercentRoll(model.mainRandom, 35));
  model.cross(2);
  EXPECT_EQ(model.wagons, 0);
  EXPECT_EQ(model.panelState, 174);
  EXPECT_TRUE(played(37));
  EXPECT_EQ(model.wagonTile, (TilePos{43, 15}));  // nobody lands

  // A fresh start rebuilds the setup by hand; only the west landing is set because the train faces
  // west.
  harness.start(Difficulty::Easy, 1234567);
  harness.flatten(43, 15);
  model.map.cell(43, 15).tile = kRiverFirst;
  model.map.riverWestLanding = 40;
  setTrain(0, 100, 1, 10, 200);
  model.facing = kDirectionWest;
  serve();
  // 34, the highest roll that succeeds, keeps the lone wagon and lands it at 40.
  ASSERT_TRUE(steerPercentRoll(model.mainRandom, 34));
  model.cross(2);
  EXPECT_EQ(model.wagons, 1);
  EXPECT_EQ(model.panelState, 88);
  EXPECT_EQ(model.wagonTile, (TilePos{40, 15}));
}

TEST_F(CrossingTest, FacingNorthStaysOnTheRiverAndTheNextRiverTileAsksAgain) {
  // A second river tile north of the wagon shows two things: staying in the river after crossing
  // northward does not re-raise the event for the current tile, while stepping onto the next river
  // tile does.
  model.map.cell(43, 14).tile = kRiverFirst + 1;
  harness.standAt(43, 15);
  model.facing = kDirectionNorth;
  serve();
  ASSERT_TRUE(steerPercentRoll(model.mainRandom, 1));
  model.cross(0);
  EXPECT_EQ(model.wagonTile, (TilePos{43, 15}));
  model.eventActive = false;
  model.showPanel(kPanelMap);
  model.update();  // the tile was processed on arrival: nothing again
  EXPECT_EQ(model.panelState, kPanelMap);

  // Walking onto (43, 14), also river, raises the crossing panel 87 again.
  harness.walkTo(43, 14);
  EXPECT_EQ(model.wagonTile, (TilePos{43, 14}));
  EXPECT_EQ(model.panelState, 87);
}

}  // namespace
}  // namespace Kit
