/*
 * Checks how finishing journeys unlocks territories in save slot 0 and what the unlocked set pays.
 * The fixture's finish helper stages an arrival and records it. Each call therefore adds one
 * journey's food, money and settlers to the slot's totals for that level, and refills
 * newlyUnlocked with only that journey's new territories. Other tests cover rewards, slot reset
 * and selection, requirement and unlock texts with the clamped shortfall, and how kTerritoryRules
 * agrees with territoryTestOrder.
 */
#include "game/model/territory_rules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tests/game/model/progress_test_support.h"

namespace Kit {
namespace {

using testing_support::ProgressTest;
using Flags = std::array<std::uint8_t, kTerritoryCount>;

class TerritoryRulesTest : public ProgressTest {
 protected:
  // Each call is one complete journey, so repeated calls accumulate totals, as hardFood going from
  // 10 to 10 + 10 = 20 shows below.
  void finish(Difficulty level, std::int32_t food, std::int32_t money, std::int32_t settlers, std::int32_t townWinters = 0,
              std::int32_t winterStrikes = 0) {
    arrive(level, food, money, settlers, townWinters, winterStrikes);
    model.recordJourney();
  }
};

TEST_F(TerritoryRulesTest, FirstJourneyUnlocksTheFirstSettlementOnly) {
  finish(Difficulty::Hard, 10, 10, 2, 1);
  EXPECT_EQ(model.slots[0].territories, (Flags{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(model.newlyUnlocked, (Flags{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(model.newlyUnlockedCount, 1);
  EXPECT_EQ(model.slots[0].hardFood, 10);
  EXPECT_EQ(model.slots[0].hardMoney, 10);
  EXPECT_EQ(model.slots[0].hardSettlers, 2);

  finish(Difficulty::Hard, 10, 10, 2, 1);  // nothing new the second time
  EXPECT_EQ(model.newlyUnlockedCount, 0);
  EXPECT_EQ(model.newlyUnlocked, Flags{});
  EXPECT_EQ(model.slots[0].hardFood, 20);
}

TEST_F(TerritoryRulesTest, UnlocksAcrossSeveralJourneysOpenTheLevels) {
  // Easy: 1500 dollars over three journeys of 500.
  finish(Difficulty::Easy, 300, 500, 100);
  finish(Difficulty::Easy, 300, 500, 100);
  // Two journeys total only 1000 dollars, short of territory 1's 1500.
  EXPECT_EQ(model.slots[0].territories[1], 0);
  finish(Difficulty::Easy, 300, 500, 50);  // money 1500, food 900, settlers 250
  // Easy food 900 and settlers 250 also reach the 800 and 250 of territories 2 and 3 on this same
  // journey. Territory 0 was set by the first journey, so exactly 1 to 3 are new; Medium opens,
  // Hard does not.
  EXPECT_EQ(model.newlyUnlocked, (Flags{0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(model.newlyUnlockedCount, 3);
  EXPECT_TRUE(model.mediumUnlocked);
  EXPECT_FALSE(model.hardUnlocked);

  // Medium: one winter in town never unlocks the single-season territory.
  finish(Difficulty::Medium, 600, 1250, 200, 1, 0);
  // Territories 4, 5 and 7 unlock from their totals, while 6, the single-season rule, is blocked
  // by the town winter.
  EXPECT_EQ(model.newlyUnlocked, (Flags{0, 0, 0, 0, 1, 1, 0, 1, 0, 0, 0, 0}));
  EXPECT_FALSE(model.hardUnlocked);
  finish(Difficulty::Medium, 0, 0, 1, 0, 0);
  EXPECT_EQ(model.newlyUnlocked, (Flags{0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0}));
  // Hard opens only once 6 joins 4, 5 and 7.
  EXPECT_TRUE(model.hardUnlocked);

  // Hard: totals keep growing after their territory is unlocked.
  finish(Difficulty::Hard, 320, 799, 80, 0, 1);
  // Food 320 and settlers 80 meet territories 9 and 10, while the winter strike keeps 11, the
  // single-season rule on Hard, locked.
  EXPECT_EQ(model.newlyUnlocked, (Flags{0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0}));
  finish(Difficulty::Hard, 5, 1, 1, 0, 0);
  // One more dollar and a journey without strikes unlock 8 and 11.
  EXPECT_EQ(model.newlyUnlocked, (Flags{0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1}));
  EXPECT_EQ(model.slots[0].hardFood, 325);
  EXPECT_TRUE(allTerritoriesUnlocked(model.slots[0]));
  // With all twelve set there are six food territories at 5 each and six money territories at 10
  // each.
  EXPECT_EQ(model.foodReward(), 30);
  EXPECT_EQ(model.moneyReward(), 60);
}

TEST_F(TerritoryRulesTest, RewardsCountByKind) {
  // Reward kind is separate from the requirement kind: three food territories give 3 × 5 = 15 and
  // two money territories give 2 × 10 = 20.
  model.slots[0].territories = {1, 1, 0, 1, 0, 1, 0, 0, 0, 0, 0, 1};  // food: 0, 5, 11; money: 1, 3
  EXPECT_EQ(model.foodReward(), 15);
  EXPECT_EQ(model.moneyReward(), 20);
  // Rewards follow the selected slot, and slot 1 holds no territories.
  model.selectSlot(1);
  EXPECT_EQ(model.foodReward(), 0);
  EXPECT_EQ(model.moneyReward(), 0);
}

TEST_F(TerritoryRulesTest, ResetSlotLocksOnlyThatSlot) {
  model.slots[1].territories.fill(1);
  model.slots[1].mediumFood = 700;
  model.slots[2].territories = {1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0};
  // Selecting a slot recomputes both level flags from that slot's territories.
  model.selectSlot(1);
  EXPECT_TRUE(model.mediumUnlocked);
  EXPECT_TRUE(model.hardUnlocked);
  // Reset clears the selected slot's territories and totals and recomputes the flags, but keeps
  // the slot's name.
  model.resetSlot();
  EXPECT_FALSE(model.mediumUnlocked);
  EXPECT_FALSE(model.hardUnlocked);
  EXPECT_EQ(model.slots[1].territories, Flags{});
  EXPECT_EQ(model.slots[1].mediumFood, 0);
  EXPECT_EQ(std::string(model.slots[1].name.data()), "Oregon");

  model.selectSlot(2);
  EXPECT_TRUE(model.mediumUnlocked);
  EXPECT_FALSE(model.hardUnlocked);
  model.selectSlot(7);  // outside 0..2: ignored
  EXPECT_EQ(model.currentSlot, 2);
  model.selectSlot(-1);
  EXPECT_EQ(model.currentSlot, 2);
}

TEST_F(TerritoryRulesTest, RequirementAndUnlockTexts) {
  SaveSlot& slot = model.slots[0];
  slot.easyMoney = 1000;
  slot.mediumSettlers = 15;
  slot.hardFood = 400;  // above its threshold while locked: only an edited file does this

  struct Case {
    int territory;
    std::string text;
  };
  // Total rules quote the threshold and the shortfall, e.g. 200 − 15 = 185 medium settlers;
  // hardFood 400 over its 320 shows 0, not a negative amount. Territories 0, 6 and 11 get fixed
  // sentences instead.
  const Case locked[] = {
      {0, "You need to successfully settle in the west to unlock this territory!\n"},
      {1, "You need 1500 dollars on easy, only 500 more to unlock this territory!"},
      {3, "You need 250 settlers on easy, only 250 more to unlock this territory!"},
      {6, "To unlock this territory you need to settle in the west in a single season on Medium!\n"},
      {7, "You need 200 settlers on medium, only 185 more to unlock this territory!"},
      {9, "You need 320 food on hard, only 0 more to unlock this territory!"},
      {11, "To unlock this territory you need to settle in the west in a single season on Hard!\n"},
  };
  for (const Case& c : locked) {
    SCOPED_TRACE(c.territory);
    EXPECT_EQ(model.requirementText(c.territory), c.text);
  }

  slot.territories = {1, 1, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0};  // food 10, dollars 20
  // Unlock texts quote the slot's whole reward of that kind: territories 0 and 2 each give 5 food,
  // so both report 10.
  const Case unlocked[] = {
      {0, "You've unlocked, THE FIRST SETTLEMENT, for settling in the west!  You also get 10 extra food each trip!\n"},
      {1, "You've unlocked, THE PROFITABLE PIONEER, for settling in the west with 1500 dollars on Easy!  "
          "You also get 20 extra dollars each trip!\n"},
      {2, "You've unlocked, AMBER WAVES OF GRAIN, for settling in the west with 800 in food on Easy!  "
          "You also get 10 extra food each trip!\n"},
      {6, "You've unlocked, THE CONTINENTAL DIVIDE, for settling in the west in a single season on Medium!  "
          "You also get 20 extra dollars each trip!\n"},
  };
  for (const Case& c : unlocked) {
    SCOPED_TRACE(c.territory);
    EXPECT_EQ(model.unlockText(c.territory), c.text);
  }
  // Indexes outside 0 to 11 give empty text.
  EXPECT_EQ(model.unlockText(12), "");
  EXPECT_EQ(model.requirementText(-1), "");
}

// Whatever total the slot holds, the amount still needed lies between none
// and the whole threshold; the extremes once overflowed the difference.
TEST_F(TerritoryRulesTest, AmountStillNeededStaysBetweenNoneAndTheThreshold) {
  struct Case {
    std::int32_t total;
    std::string easyMoney;    // territory 1, threshold 1500
    std::string hardSettlers;  // territory 10, threshold 80
  };
  // Negative totals show the whole threshold, and 1500 − INT32_MIN would not fit in 32 bits.
  // Totals at or past the threshold show 0, so 1499 still needs one dollar but no settlers.
  const Case cases[] = {
      {INT32_MIN, "only 1500 more", "only 80 more"},
      {-1, "only 1500 more", "only 80 more"},
      {0, "only 1500 more", "only 80 more"},
      {79, "only 1421 more", "only 1 more"},
      {1499, "only 1 more", "only 0 more"},
      {1500, "only 0 more", "only 0 more"},
      {INT32_MAX - 1, "only 0 more", "only 0 more"},
      {INT32_MAX, "only 0 more", "only 0 more"},
  };
  SaveSlot& slot = model.slots[0];
  for (const Case& c : cases) {
    SCOPED_TRACE(c.total);
    slot.easyMoney = c.total;
    slot.hardSettlers = c.total;
    EXPECT_EQ(model.requirementText(1), "You need 1500 dollars on easy, " + c.easyMoney + " to unlock this territory!");
    EXPECT_EQ(model.requirementText(10), "You need 80 settlers on hard, " + c.hardSettlers + " to unlock this territory!");
  }
}

TEST_F(TerritoryRulesTest, HostileMessageTextsAreFormattedSafely) {
  // Message 248 is territory 1's locked text (247 + 1). Its conversion specifiers have no
  // arguments, yet text must still come back without an exception.
  texts.set(248, "%s%s%n%d%d%d %x");
  EXPECT_NO_THROW(model.requirementText(1));
  EXPECT_FALSE(model.requirementText(1).empty());
}

// Territory 0 is in no test order, while every other territory is in exactly one, under its rule's
// level. Only Total tests carry a positive threshold.
TEST(TerritoryTables, EveryTerritoryHasOneLevelRuleAndIsTestedOnce) {
  std::array<int, kTerritoryCount> tested{};
  for (const Difficulty level : {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard}) {
    for (const int t : territoryTestOrder(level)) {
      ++tested[static_cast<std::size_t>(t)];
      EXPECT_EQ(kTerritoryRules[static_cast<std::size_t>(t)].level, level) << t;
    }
  }
  EXPECT_EQ(tested[0], 0);  // territory 0 is granted before the level's tests
  for (int t = 1; t < kTerritoryCount; ++t) EXPECT_EQ(tested[static_cast<std::size_t>(t)], 1) << t;
  for (int t = 0; t < kTerritoryCount; ++t) {
    const TerritoryRule& rule = kTerritoryRules[static_cast<std::size_t>(t)];
    EXPECT_EQ(rule.unlockMessage, 223 + t);
    EXPECT_EQ(rule.lockedMessage, 247 + t);
    EXPECT_EQ(rule.test == TerritoryTest::Total, rule.threshold > 0) << t;
  }
}

}  // namespace
}  // namespace Kit
