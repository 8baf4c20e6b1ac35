#include <gtest/gtest.h>

#include <algorithm>

#include "journey_test_support.h"

namespace Kit {
namespace {

using testing::JourneyHarness;

class MovementTest : public ::testing::Test {
 protected:
  MovementTest() {
    harness.start(Difficulty::Easy, 1234567);
    harness.flatten(50, 15);
    model.turns = 400;
    model.food = 300;  // 20 settlers and 300 food weigh 400 of the 500 five wagons carry
    model.recomputeLoad();
    harness.cues.played.clear();
  }

  JourneyHarness harness;
  GameModel& model = *harness.model;
};

TEST_F(MovementTest, SelectorReachesNineWestTenEastNineNorthAndSouth) {
  struct Case {
    TilePos wagon, pointed, selector;
  };
  const Case cases[] = {
      {{50, 15}, {0, 0}, {41, 6}},     {{50, 15}, {95, 29}, {60, 24}},  {{50, 15}, {52, 13}, {52, 13}},
      {{2, 2}, {-5, -5}, {0, 0}},      {{90, 25}, {100, 40}, {95, 29}}, {{50, 15}, {59, 24}, {59, 24}},
      {{50, 15}, {61, 25}, {60, 24}},  {{50, 15}, {40, 5}, {41, 6}},
  };
  for (const Case& c : cases) {
    harness.standAt(c.wagon.x, c.wagon.y);
    model.pointAt(c.pointed.x, c.pointed.y);
    EXPECT_EQ(model.selectorTile, c.selector) << c.pointed.x << "," << c.pointed.y;
  }
  harness.standAt(50, 15);
  model.pointAt(60, 15);
  model.moveSelector(kDirectionEast);
  EXPECT_EQ(model.selectorTile, (TilePos{60, 15}));
  model.moveSelector(kDirectionNorth);
  EXPECT_EQ(model.selectorTile, (TilePos{60, 14}));
  EXPECT_EQ(model.routeLength(), 11);  // recomputed: ten diagonal or straight steps
}

TEST_F(MovementTest, WalkMovesThirtyTwoPixelsPerTile) {
  model.walkSpeed = 4;
  model.pointAt(51, 15);
  model.confirm();
  model.update();  // the step begins and covers 4 pixels
  EXPECT_EQ(model.stepDirection, kDirectionEast);
  EXPECT_EQ(model.wagonPixelX, 50 * 32 + 4);
  const TilePos selector = model.selectorTile;
  model.moveSelector(kDirectionNorth);  // keys wait for the wagon to stand
  EXPECT_EQ(model.selectorTile, selector);
  for (int i = 0; i < 7; ++i) model.update();
  EXPECT_TRUE(model.aligned());
  EXPECT_EQ(model.wagonTile, (TilePos{51, 15}));
  EXPECT_EQ(model.wagonPixelX, 51 * 32);
  EXPECT_EQ(model.facing, kDirectionEast);
  EXPECT_TRUE(model.map.cell(51, 15).occupied);
  EXPECT_FALSE(model.map.cell(50, 15).occupied);
  model.update();  // the walk ends
  EXPECT_FALSE(model.moving);
}

TEST_F(MovementTest, EstimateEqualsWhatTheWalkDeducts) {
  // A real map; the tutorial's early steps hold back every check (and so
  // every event) while food and turns are still paid.
  harness.start(Difficulty::Hard, 1700000000);
  model.tutorialOn = true;
  const TilePos targets[] = {{-10, -10}, {100, 40}, {0, 50}, {100, 0}, {-3, 4}};
  int walks = 0;
  for (const TilePos target : targets) {
    model.tutorialStep = 2;
    model.showPanel(kPanelMap);
    model.turns = 5000;
    model.food = 150;
    model.recomputeLoad();
    model.pointAt(target.x, target.y);
    const int estimate = model.estimateTurns();
    const TilePos goal = model.route.back();
    harness.walkTo(target.x, target.y);
    EXPECT_EQ(model.wagonTile, goal);
    EXPECT_EQ(5000 - model.turns, estimate);
    walks += estimate > 0 ? 1 : 0;
  }
  EXPECT_GE(walks, 4);
}

// The planning aid's food figure is what the walk really eats: towns feed
// the train, the share depends on the level and the settlers, and Ranger
// Rita halves it; the warning mark follows the low-food level.
TEST_F(MovementTest, FoodEstimateEqualsWhatTheWalkEats) {
  struct Case {
    Difficulty level;
    WagonMaster master;
    int settlers, food, eaten;
    bool endsLow;
  };
  // Seven open tiles (the town tile at x 53 is free) from (50, 15) to (58, 15).
  const Case cases[] = {
      {.level = Difficulty::Easy, .master = WagonMaster::BankerBen, .settlers = 20, .food = 300, .eaten = 35,
       .endsLow = false},
      {.level = Difficulty::Hard, .master = WagonMaster::BankerBen, .settlers = 20, .food = 130, .eaten = 70,
       .endsLow = true},
      {.level = Difficulty::Hard, .master = WagonMaster::RangerRita, .settlers = 20, .food = 130, .eaten = 35,
       .endsLow = false},
      {.level = Difficulty::Medium, .master = WagonMaster::BankerBen, .settlers = 9, .food = 67, .eaten = 7,
       .endsLow = true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.food);
    harness.flatten(50, 15);
    model.map.cell(53, 15).tile = kSettlementTownFirst;
    // Trouble rolled on the way waits in the queue instead of stopping the walk.
    model.events.clear();
    model.eventActive = true;
    model.showPanel(kPanelMap);
    model.difficulty = c.level;
    model.wagonMaster = c.master;
    model.settlers = c.settlers;
    model.food = c.food;
    model.turns = 400;
    model.recomputeLoad();
    model.pointAt(58, 15);
    EXPECT_EQ(model.estimateFood(), c.eaten);
    EXPECT_EQ(model.routeEndsLowOnFood(), c.endsLow);
    harness.walkTo(58, 15);
    ASSERT_EQ(model.wagonTile, (TilePos{58, 15}));
    EXPECT_EQ(c.food - model.food, c.eaten);
  }
}

TEST_F(MovementTest, DiagonalStepsCostHalfAgain) {
  struct Case {
    int tile;
    TilePos to;
    int paid;
  };
  const Case cases[] = {
      {6, {51, 16}, 3}, {80, {51, 16}, 24}, {80, {51, 15}, 16}, {100, {49, 14}, 18}, {30, {50, 16}, 8},
  };
  for (const Case& c : cases) {
    harness.standAt(50, 15);
    model.map.cell(c.to.x, c.to.y).tile = c.tile;
    model.turns = 400;
    harness.enter(c.to.x, c.to.y);
    EXPECT_EQ(400 - model.turns, c.paid) << c.tile;
    model.map.cell(c.to.x, c.to.y).tile = kPlainsTile;
    model.map.cell(c.to.x, c.to.y).occupied = 0;
  }
}

TEST_F(MovementTest, IconCostsNothingMidRouteAndTriggersWhenStoppedOn) {
  harness.putIcon(52, 15, 40, 118);
  model.eventActive = true;  // hold the queue to look at it
  harness.walkTo(54, 15);
  EXPECT_EQ(model.wagonTile, (TilePos{54, 15}));
  EXPECT_EQ(400 - model.turns, 2 + 0 + 2 + 2);
  EXPECT_TRUE(model.events.empty());
  EXPECT_EQ(model.map.cell(52, 15).feature, 40);

  model.pointAt(52, 15);
  EXPECT_EQ(model.estimateTurns(), 2);
  harness.walkTo(52, 15);
  ASSERT_EQ(model.events.size(), 1u);
  EXPECT_EQ(model.events.at(0), 118);
  EXPECT_EQ(model.map.cell(52, 15).feature, kNoFeature);  // used up
  EXPECT_EQ(model.panelReturnStack.front(), kPanelMap);
  EXPECT_EQ(400 - model.turns, 6 + 2);  // the icon tile itself was free
}

TEST_F(MovementTest, TradingPostStaysOpenAndTownsOpenTheirStores) {
  harness.putIcon(52, 15, 40, 144);
  model.eventActive = true;
  harness.walkTo(52, 15);
  EXPECT_EQ(model.map.cell(52, 15).feature, kTradingPostFeature);
  ASSERT_EQ(model.events.size(), 1u);
  EXPECT_EQ(model.events.at(0), 144);

  // Settlement town tiles: the block's code 74 is pushed, nothing eaten.
  model.events.clear();
  model.map.blocks[41].code = kSettlementCode;
  model.map.cell(55, 15).tile = 128;
  model.map.cell(55, 15).feature = 41;
  const int food = model.food;
  harness.walkTo(55, 15);
  ASSERT_EQ(model.events.size(), 1u);
  EXPECT_EQ(model.events.at(0), kSettlementCode);
  EXPECT_EQ(model.map.cell(55, 15).feature, 41);
  EXPECT_EQ(food - model.food, 5 + 5);  // two plain tiles on the way
}

TEST_F(MovementTest, ArrivalAtTheDestinationCompletesTheJourney) {
  model.map.blocks[40].code = kDestinationCode;
  model.map.cell(52, 15).tile = 137;
  model.map.cell(52, 15).feature = 40;
  harness.walkTo(52, 15);
  EXPECT_EQ(model.panelState, 73);
  EXPECT_EQ(model.panelReturnStack.front(), kPanelMap);
}

TEST_F(MovementTest, AWarningOnTheArrivalTileDoesNotReplaceTheTally) {
  model.map.blocks[40].code = kDestinationCode;
  model.map.cell(51, 15).tile = 137;
  model.map.cell(51, 15).feature = 40;
  model.food = 55;  // low food, not yet warned: the arrival tile raises the warning
  model.lowFoodWarned = false;
  model.recomputeLoad();
  harness.walkTo(51, 15);
  for (int i = 0; i < 5; ++i) model.update();
  EXPECT_EQ(model.panelState, 73);
  EXPECT_TRUE(model.events.empty());
}

TEST_F(MovementTest, FoodEatenPerTile) {
  struct Case {
    Difficulty level;
    WagonMaster master;
    int settlers, eaten;
  };
  const Case cases[] = {
      {Difficulty::Easy, WagonMaster::BankerBen, 20, 5},   {Difficulty::Easy, WagonMaster::BankerBen, 9, 1},
      {Difficulty::Hard, WagonMaster::BankerBen, 5, 1},    {Difficulty::Easy, WagonMaster::RangerRita, 40, 5},
      {Difficulty::Medium, WagonMaster::BankerBen, 30, 10}, {Difficulty::Hard, WagonMaster::BankerBen, 12, 6},
      {Difficulty::Easy, WagonMaster::RangerRita, 12, 1},  {Difficulty::Medium, WagonMaster::BankerBen, 1, 1},
  };
  for (const Case& c : cases) {
    model.difficulty = c.level;
    model.wagonMaster = c.master;
    model.settlers = c.settlers;
    model.food = 500;
    harness.standAt(50, 15);
    harness.enter(51, 15);
    EXPECT_EQ(500 - model.food, c.eaten) << c.settlers;
    model.map.cell(51, 15).occupied = 0;
  }
}

TEST_F(MovementTest, LowWarningsOncePerSeason) {
  model.eventActive = true;  // hold the queue to look at it
  model.settlers = 2;
  model.food = 62;
  model.turns = 124;
  model.lowFoodWarned = false;
  model.lowTurnsWarned = false;
  const auto stepAndTake = [&](int x) {
    harness.enter(x, 15);
    std::vector<int> codes;
    while (!model.events.empty()) codes.push_back(*model.events.pop());
    return codes;
  };
  EXPECT_EQ(stepAndTake(51), (std::vector<int>{}));  // 122 turns, 61 food
  EXPECT_EQ(stepAndTake(52), (std::vector<int>{173, 172}));  // 120 turns, 60 food
  EXPECT_TRUE(model.lowFoodWarned);
  EXPECT_TRUE(model.lowTurnsWarned);
  EXPECT_EQ(stepAndTake(53), (std::vector<int>{}));
  // Food above 60 again re-arms its warning.
  model.food = 70;
  EXPECT_EQ(stepAndTake(54), (std::vector<int>{}));
  EXPECT_FALSE(model.lowFoodWarned);
  model.food = 61;
  EXPECT_EQ(stepAndTake(55), (std::vector<int>{173}));
  // Both warnings played an information cue.
  EXPECT_EQ(std::count_if(harness.cues.played.begin(), harness.cues.played.end(),
                          [](int cue) { return cue >= 20 && cue <= 29; }),
            3);
  // No turns warning at 10 or below; winter re-arms it.
  model.turns = 12;
  model.lowTurnsWarned = false;
  EXPECT_EQ(stepAndTake(56), (std::vector<int>{}));  // 10 turns
  EXPECT_EQ(stepAndTake(57), (std::vector<int>{}));  // 8
  model.turns = 2;
  EXPECT_EQ(stepAndTake(58), (std::vector<int>{212}));
  EXPECT_EQ(model.turns, 450);  // the season is refilled in the same step
  EXPECT_FALSE(model.lowTurnsWarned);
}

// Hand-checked: 5 x 30 / 100 = 1 and 4 x 30 / 100 = 1 settler lost, reported
// as 1; 20 x 30 / 100 = 6; 3 x 30 / 100 = 0 gives the text without deaths.
TEST_F(MovementTest, WinterReportsTheSettlersLost) {
  struct Case {
    Difficulty level;
    WagonMaster master;
    int settlers, left, season;
    const char* text;
  };
  const Case cases[] = {
      {Difficulty::Easy, WagonMaster::BankerBen, 5, 4, 450,
       "You were unable to find shelter in time for winter, and 1 settlers die.  After winter you decide to "
       "continue your journey just a bit more somberly."},
      {Difficulty::Medium, WagonMaster::PathfinderPete, 20, 14, 500,
       "You were unable to find shelter in time for winter, and 6 settlers die.  After winter you decide to "
       "continue your journey just a bit more somberly."},
      {Difficulty::Hard, WagonMaster::BankerBen, 3, 3, 300,
       "You were unable to find shelter in time for winter.  After winter you decide to continue your journey "
       "just a bit more somberly."},
      {Difficulty::Hard, WagonMaster::BankerBen, 4, 3, 300,
       "You were unable to find shelter in time for winter, and 1 settlers die.  After winter you decide to "
       "continue your journey just a bit more somberly."},
      {Difficulty::Easy, WagonMaster::BankerBen, 2, 2, 450,
       "You were unable to find shelter in time for winter.  After winter you decide to continue your journey "
       "just a bit more somberly."},
  };
  for (const Case& c : cases) {
    model.difficulty = c.level;
    model.wagonMaster = c.master;
    model.settlers = c.settlers;
    model.winterStrikes = 0;
    model.turns = 1;
    harness.standAt(50, 15);
    harness.cues.played.clear();
    harness.enter(51, 15);  // pushes 212; this update also serves it
    EXPECT_EQ(model.turns, c.season);
    EXPECT_EQ(model.panelState, 212);
    EXPECT_EQ(model.settlers, c.left);
    EXPECT_EQ(model.winterStrikes, 1);
    EXPECT_EQ(model.eventMessage, c.text);
    EXPECT_NE(std::find(harness.cues.played.begin(), harness.cues.played.end(), 30), harness.cues.played.end());
    model.eventActive = false;
    model.showPanel(kPanelMap);
    model.map.cell(51, 15).occupied = 0;
  }
}

TEST_F(MovementTest, StarvationOddsFollowTheTrainSize) {
  // Standing on plains with no food, every tile entered rolls starvation.
  // The roll is predicted from a copy of the generator, and the rate is
  // checked against the chance: Hard with 30 settlers is 30 / 2 + 10 = 25 %.
  struct Case {
    Difficulty level;
    int settlers, chance;
  };
  const Case cases[] = {
      {Difficulty::Hard, 30, 25}, {Difficulty::Easy, 20, 11}, {Difficulty::Medium, 30, 18},
      {Difficulty::Hard, 300, 99}, {Difficulty::Easy, 1, 0},
  };
  model.eventActive = true;
  model.lowFoodWarned = true;
  for (const Case& c : cases) {
    model.difficulty = c.level;
    int pushes = 0;
    constexpr int kTiles = 2000;
    for (int i = 0; i < kTiles; ++i) {
      model.settlers = c.settlers;
      model.food = 0;
      model.turns = 5000;
      MainRandom copy = model.mainRandom;
      const bool expected = c.settlers > 1 && randBelow(copy, 100) < c.chance;
      harness.enter(51 - (i % 2), 15);
      ASSERT_LE(model.events.size(), 1u);
      const bool pushed = model.events.size() == 1 && model.events.at(0) == 171;
      EXPECT_EQ(pushed, expected);
      pushes += pushed ? 1 : 0;
      model.events.clear();
    }
    EXPECT_NEAR(pushes * 100.0 / kTiles, c.chance, 3.0) << c.settlers;
  }
}

TEST_F(MovementTest, StarvationServedLosesAFifth) {
  model.settlers = 30;
  model.push(171);
  model.update();
  EXPECT_EQ(model.settlers, 24);
  EXPECT_EQ(model.weight, 5 * 24 + model.food);  // the load follows the loss at once
  EXPECT_EQ(model.panelState, 171);
  EXPECT_EQ(model.eventMessage,
            "You've run out of food and you've lost 6 settlers.  Some died from lack of nourishment, while others "
            "have left to strike out on their own.");

  model.eventActive = false;
  model.settlers = 4;
  model.push(171);
  model.update();
  EXPECT_EQ(model.settlers, 3);
  EXPECT_EQ(model.eventMessage, "You've run out of food and you've lost a settler.  Died from starvation.");

  // With a single settler nothing is shown and the next event is served.
  model.eventActive = false;
  model.showPanel(kPanelMap);
  model.settlers = 1;
  model.push(171);
  model.update();
  EXPECT_FALSE(model.eventActive);
  EXPECT_EQ(model.panelState, kPanelMap);
}

TEST_F(MovementTest, WarningTextsAndTooHeavy) {
  model.turns = 97;
  model.push(172);
  model.update();
  EXPECT_EQ(model.panelState, 172);
  EXPECT_EQ(model.eventMessage,
            "Looks like we're getting close to winter. Only 97 turns left, better find some shelter soon before we "
            "get stuck!");

  model.eventActive = false;
  model.food = 42;
  model.push(173);
  model.update();
  EXPECT_EQ(model.panelState, 173);
  EXPECT_EQ(model.eventMessage, "We've only got 42 food left, better find some game or a settlement before we starve.");

  // An overloaded train refuses to move; the panel returns to the map.
  model.eventActive = false;
  model.showPanel(kPanelMap);
  model.panelReturnStack.clear();
  model.food = 5000;
  model.recomputeLoad();
  model.pointAt(53, 15);
  model.confirm();
  EXPECT_FALSE(model.moving);
  model.update();
  EXPECT_EQ(model.wagonTile, (TilePos{50, 15}));
  EXPECT_EQ(model.panelState, 81);
  EXPECT_EQ(model.eventMessage, "Apparently you are too heavy to move, and need to get rid of a few things.");
  EXPECT_EQ(model.panelReturnStack.front(), kPanelMap);
}

TEST_F(MovementTest, ConfirmOnTheWagonsTileOpensItsPanel) {
  struct Case {
    int tile, feature;
    bool tutorial;
    int step;
    int event;  // -1: nothing pushed
    bool badCue;
  };
  const Case cases[] = {
      {126, 40, false, 0, 74, false}, {135, 40, false, 0, 75, false}, {6, -2, false, 0, 144, false},
      {6, -1, false, 0, 82, false},   {126, 40, true, 3, -1, true},   {126, 40, true, 4, -1, false},
      {6, -1, true, 4, 82, false},    {6, -2, true, 5, 144, false},
  };
  for (const Case& c : cases) {
    harness.flatten(50, 15);
    model.map.cell(50, 15).tile = c.tile;
    model.map.cell(50, 15).feature = c.feature;
    model.tutorialOn = c.tutorial;
    model.tutorialStep = c.step;
    model.events.clear();
    model.panelReturnStack.clear();
    harness.cues.played.clear();
    model.confirm();
    if (c.event < 0) {
      EXPECT_TRUE(model.events.empty()) << c.tile;
    } else {
      ASSERT_EQ(model.events.size(), 1u) << c.tile;
      EXPECT_EQ(model.events.at(0), c.event);
    }
    EXPECT_EQ(harness.cues.played == std::vector<int>{49}, c.badCue);
    // "MANAGE ITEMS" returns to the map it was opened from.
    EXPECT_EQ(model.panelReturnStack.size(), c.event == 82 ? 1u : 0u);
  }
}

TEST_F(MovementTest, TutorialHoldsTheFirstClickAndTheChecks) {
  model.tutorialOn = true;
  model.tutorialStep = 1;
  model.pointAt(53, 15);
  model.confirm();
  EXPECT_EQ(model.tutorialStep, 2);
  EXPECT_EQ(model.panelState, 395);
  EXPECT_FALSE(model.moving);

  // Step 2: walking over an icon serves nothing; the first walk's end shows 396.
  model.showPanel(kPanelMap);
  harness.putIcon(52, 15, 40, 118);
  harness.walkTo(52, 15);
  EXPECT_EQ(model.wagonTile, (TilePos{52, 15}));
  model.update();
  EXPECT_TRUE(model.events.empty());
  EXPECT_EQ(model.map.cell(52, 15).feature, 40);
  EXPECT_EQ(model.tutorialStep, 3);
  EXPECT_EQ(model.panelState, 396);
}

TEST_F(MovementTest, ConfirmDuringAWalkRetargets) {
  model.pointAt(58, 15);
  model.confirm();
  for (int i = 0; i < 20; ++i) model.update();  // the second step is under way
  EXPECT_TRUE(model.moving);
  EXPECT_FALSE(model.aligned());
  model.pointAt(50, 20);  // the pointer moved: only the selector follows
  EXPECT_EQ(model.route.back(), (TilePos{58, 15}));
  model.confirm();
  EXPECT_FALSE(model.moving);  // stopped; the step under way is finished first
  EXPECT_EQ(model.route.front(), (TilePos{52, 15}));
  EXPECT_EQ(model.route.back(), (TilePos{50, 20}));
  while (!model.aligned()) model.update();
  EXPECT_EQ(model.wagonTile, (TilePos{52, 15}));
  model.confirm();
  EXPECT_TRUE(model.moving);
  harness.walkTo(50, 20);
  EXPECT_EQ(model.wagonTile, (TilePos{50, 20}));
}

TEST_F(MovementTest, AServedEventStopsTheWalk) {
  for (int y = 0; y < kMapHeight; ++y) model.map.cell(53, y).tile = 115;  // the river: event 87
  model.pathGrid.fill(model.map);
  model.pointAt(56, 15);
  const TilePos selector = model.selectorTile;
  model.confirm();
  for (int i = 0; i < 200 && !model.eventActive; ++i) model.update();
  EXPECT_TRUE(model.eventActive);
  EXPECT_FALSE(model.moving);
  EXPECT_EQ(model.wagonTile, (TilePos{53, 15}));
  // The selector drifted one tile east with each of the three steps, and the
  // route now leads there from where the wagon stopped.
  EXPECT_EQ(model.selectorTile, (TilePos{selector.x + 3, selector.y}));
  EXPECT_EQ(model.route.front(), (TilePos{53, 15}));
  EXPECT_EQ(model.route.back(), model.selectorTile);
}

TEST_F(MovementTest, ALandingElsewhereIsWalkedFromTheNewTile) {
  model.pointAt(55, 15);
  model.placeWagon(50, 18);  // as a river landing moves the train
  model.update();            // the landing tile is entered
  model.confirm();
  EXPECT_EQ(model.route.front(), (TilePos{50, 18}));
  harness.walkTo(55, 15);
  EXPECT_EQ(model.wagonTile, (TilePos{55, 15}));
}

}  // namespace
}  // namespace Kit
