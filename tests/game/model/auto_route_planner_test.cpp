// The automatic player's cost fields and leg choice on made-to-order maps;
// every expected cost is worked out by hand from the turn costs (plains 2,
// 3 diagonally; mountains 16, 24 diagonally; icons and towns 0) and the
// penalties of 12 for known hostile land and 30 for a river tile.
#include "game/model/auto_route_planner.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/model/hostile_tables.h"
#include "journey_test_support.h"

namespace Kit {
namespace {

using testing::JourneyHarness;

class RoutePlannerTest : public ::testing::Test {
 protected:
  RoutePlannerTest() {
    harness.start(Difficulty::Easy, 1234567);
    harness.flatten(50, 15);
  }

  JourneyHarness harness;
  GameModel& model = *harness.model;
  TerrainMap& map = model.map;
};

TEST_F(RoutePlannerTest, StepCostsFollowWhatTheWalkDeductsAndVisibleHostileLand) {
  map.cell(10, 10).tile = kMountainsFirst + 3;
  harness.putIcon(11, 10, 0, 121);
  map.blocks[static_cast<std::size_t>(TerrainMap::blockOf(30, 10))].hostile = kHostileKnown;
  map.blocks[static_cast<std::size_t>(TerrainMap::blockOf(40, 10))].hostile = kHostileHidden;
  map.cell(60, 10).tile = kRiverFirst;
  EXPECT_EQ(plannedStepCost(map, {20, 10}, false), 2);
  EXPECT_EQ(plannedStepCost(map, {20, 10}, true), 3);
  EXPECT_EQ(plannedStepCost(map, {10, 10}, false), 16);
  EXPECT_EQ(plannedStepCost(map, {10, 10}, true), 24);
  EXPECT_EQ(plannedStepCost(map, {11, 10}, true), 0);   // an icon costs no turns
  EXPECT_EQ(plannedStepCost(map, {30, 10}, false), 14);  // known hostile land
  EXPECT_EQ(plannedStepCost(map, {40, 10}, false), 2);   // hidden hostile land looks like any plain
  EXPECT_EQ(plannedStepCost(map, {60, 10}, false), 36);  // a ford to pay for
}

TEST_F(RoutePlannerTest, FieldGivesTheCheapestTurnsStepsAndWayToTheGoal) {
  CostField field;
  const std::vector<TilePos> goal = {{0, 5}};
  field.build(map, goal);
  EXPECT_EQ(field.costFrom({0, 5}), 0);
  EXPECT_EQ(field.costFrom({10, 5}), 20);  // ten plains west
  EXPECT_EQ(field.turnsFrom({10, 5}), 20);
  EXPECT_EQ(field.stepsFrom({10, 5}), 10);
  EXPECT_EQ(field.nextFrom({10, 5}), (TilePos{9, 5}));
  EXPECT_EQ(field.costFrom({10, 15}), 30);  // ten diagonal plains
  EXPECT_EQ(field.nextFrom({0, 5}), (TilePos{0, 5}));
  EXPECT_EQ(field.costFrom({-1, 5}), CostField::kUnreachable);
}

TEST_F(RoutePlannerTest, FieldGoesAroundMountainsWhenThatIsCheaper) {
  // A mountain wall in columns 4 to 6 from row 0 to row 8. From (8, 2) to
  // (2, 2) straight through costs 3 x 16 + 3 x 2 = 54; around it, the way
  // must go down to row 9 and back up (14 rows) and cross the wall's three
  // columns along row 9 (two steps that only go west): 16 steps, 4 of them
  // diagonal, 4 x 3 + 12 x 2 = 36.
  for (int x = 4; x <= 6; ++x) {
    for (int y = 0; y <= 8; ++y) map.cell(x, y).tile = kMountainsFirst + 4;
  }
  CostField field;
  const std::vector<TilePos> goal = {{2, 2}};
  field.build(map, goal);
  EXPECT_EQ(field.costFrom({8, 2}), 36);
  EXPECT_EQ(field.stepsFrom({8, 2}), 16);
}

TEST_F(RoutePlannerTest, FieldTurnsLeaveOutThePenaltyAndIconsCostNothing) {
  // Along row 5 from (6, 5) to (0, 5), across a river in column 3 and over an
  // icon at (2, 5): turns 2 + 2 + 6 + 0 + 2 + 2 = 14, the ford's penalty 30
  // on top; five of the six tiles cost food.
  for (int y = 0; y < kMapHeight; ++y) map.cell(3, y).tile = kRiverFirst;
  harness.putIcon(2, 5, 0, 121);
  CostField field;
  const std::vector<TilePos> goal = {{0, 5}};
  field.build(map, goal);
  EXPECT_EQ(field.turnsFrom({6, 5}), 14);
  EXPECT_EQ(field.costFrom({6, 5}), 44);
  EXPECT_EQ(field.stepsFrom({6, 5}), 5);
}

TEST_F(RoutePlannerTest, LegEndsWhereTheCheapestWayLeavesTheSelectorsReach) {
  CostField field;
  const std::vector<TilePos> goal = {{0, 15}};
  field.build(map, goal);
  ASSERT_TRUE(chooseLeg(model, field, goal));
  // Nine tiles west is the farthest the selector reaches.
  EXPECT_EQ(model.selectorTile, (TilePos{41, 15}));
  EXPECT_EQ(model.estimateTurns(), 18);
  EXPECT_EQ(plannedRouteCost(model), 18);
}

TEST_F(RoutePlannerTest, LegEndsOnAGoalWithinReach) {
  CostField field;
  const std::vector<TilePos> goals = {{44, 12}, {44, 13}};
  field.build(map, goals);
  ASSERT_TRUE(chooseLeg(model, field, goals));
  // (44, 13): 2 diagonal + 4 straight steps = 6 + 8; (44, 12): 3 + 3 = 9 + 6.
  EXPECT_EQ(model.selectorTile, (TilePos{44, 13}));
  EXPECT_EQ(model.estimateTurns(), 14);
}

TEST_F(RoutePlannerTest, RouteCostCountsKnownHostileTiles) {
  // Block column 7 (tiles 42..47) of block row 2 (tiles 12..17) is known hostile.
  map.block(7, 2).hostile = kHostileKnown;
  model.pointAt(44, 15);
  // Six plains west (49 to 44), of which 47 to 44 are hostile.
  EXPECT_EQ(model.estimateTurns(), 12);
  EXPECT_EQ(plannedRouteCost(model), 12 + 4 * kKnownHostilePenalty);
  // Standing in the wagon's own tile there is no leg.
  CostField field;
  const std::vector<TilePos> here = {{50, 15}};
  field.build(map, here);
  EXPECT_FALSE(chooseLeg(model, field, here));
}

}  // namespace
}  // namespace Kit
