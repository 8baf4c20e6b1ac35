/*
 * Unit tests of GameModel with the full default message table, silent cues and a clock fixed at
 * 1234567 seconds. They cover starting quantities by difficulty and wagon master, and what a new
 * journey resets. They also cover territory rewards, saturating gains, floored losses and
 * clamping. The last ones check the eight-code event queue, serving one event per update, and the
 * progress reset.
 */
#include "game/model/game_model.h"

#include <gtest/gtest.h>

namespace Kit {
namespace {

class GameModelTest : public ::testing::Test {
 protected:
  // Fills every message slot with its default text and pins the clock so startJourney sees the
  // same second each time; resetProgress runs after the clock is set.
  GameModelTest() {
    for (int n = 0; n < static_cast<int>(kMessageCount); ++n) {
      texts.set(n, std::string(kDefaultMessages[static_cast<std::size_t>(n)]));
    }
    model.clockSeconds = [] { return std::int64_t{1234567}; };
    model.resetProgress();
  }

  // Difficulty must be set before startJourney, and the master is chosen after it, so the master's
  // changes apply on top of the quantities the journey has just set.
  void start(Difficulty level, WagonMaster master) {
    model.difficulty = level;
    model.startJourney();
    model.chooseWagonMaster(master);
  }

  MessageTable texts;
  SilentCues cues;
  GameModel model{texts, cues};
};

TEST_F(GameModelTest, StartingQuantitiesByLevelAndMaster) {
  struct Case {
    Difficulty level;
    WagonMaster master;
    std::int32_t turns, food, money, settlers, wagons, capacity;
    // Food, wagons, turns, money, settlers: the bonus lights its quantity.
    std::array<int, 5> marks;
  };
  // A 2 in every place means no quantity is marked; the cases below put a 1 on money for
  // BankerBen, on food for FarmerFran and on turns for PathfinderPete.
  constexpr std::array<int, 5> kNone{2, 2, 2, 2, 2};
  const Case cases[] = {
      {Difficulty::Easy, WagonMaster::BankerBen, 450, 275, 200, 20, 5, 500, {2, 2, 2, 1, 2}},
      {Difficulty::Medium, WagonMaster::FarmerFran, 300, 225, 100, 10, 3, 300, {1, 2, 2, 2, 2}},
      {Difficulty::Hard, WagonMaster::BankerBen, 300, 75, 100, 5, 2, 200, {2, 2, 2, 1, 2}},
      {Difficulty::Easy, WagonMaster::PathfinderPete, 600, 275, 150, 20, 5, 500, {2, 2, 1, 2, 2}},
      {Difficulty::Hard, WagonMaster::RangerRita, 300, 75, 50, 5, 2, 200, kNone},
      {Difficulty::Medium, WagonMaster::WagoneerWally, 300, 175, 100, 10, 3, 375, kNone},
      {Difficulty::Hard, WagonMaster::LuckyLucy, 300, 75, 50, 5, 2, 200, kNone},
  };
  for (const Case& c : cases) {
    // Tags failures with the level in the tens and the master in the units, which stays
    // unambiguous only while there are fewer than ten masters.
    SCOPED_TRACE(static_cast<int>(c.level) * 10 + static_cast<int>(c.master));
    start(c.level, c.master);
    EXPECT_EQ(model.turns, c.turns);
    EXPECT_EQ(model.food, c.food);
    EXPECT_EQ(model.money, c.money);
    EXPECT_EQ(model.settlers, c.settlers);
    EXPECT_EQ(model.wagons, c.wagons);
    EXPECT_EQ(model.capacity, c.capacity);
    // Load counts each settler as 5 and each food unit as 1: Easy BankerBen gives 5 * 20 + 275 =
    // 375.
    EXPECT_EQ(model.weight, 5 * c.settlers + c.food);
    EXPECT_EQ(model.panelState, kPanelMap);
    EXPECT_EQ(model.changeMark, c.marks);
  }
}

TEST_F(GameModelTest, ANewJourneyForgetsTheLastOnesScore) {
  start(Difficulty::Easy, WagonMaster::BankerBen);
  // Dirties every score field so that startJourney must clear each one, not merely leave a fresh
  // model's zeros untouched.
  model.scoreParts.fill(700);
  model.tallyRemaining.fill(300);
  model.tallyIndex = 4;
  model.tallyPhase = 2;
  model.finalScore = 4200;
  model.startJourney();
  EXPECT_EQ(model.changeMark, (std::array<int, 5>{2, 2, 2, 2, 2}));
  EXPECT_EQ(model.scoreParts, ScoreParts{});
  EXPECT_EQ(model.tallyRemaining, ScoreParts{});
  EXPECT_EQ(model.tallyIndex, 0);
  EXPECT_EQ(model.tallyPhase, 0);
  EXPECT_EQ(model.finalScore, 0);
}

TEST_F(GameModelTest, TerritoryRewardsAreAddedBeforeTheMaster) {
  model.slots[0].territories.fill(1);
  start(Difficulty::Easy, WagonMaster::BankerBen);
  // Holding all twelve territories adds 30 food, 60 money and a wagon to the Easy base, with
  // BankerBen's 50 on top: 150 + 60 + 50 = 260 money, 6 wagons instead of 5.
  EXPECT_EQ(model.food, 275 + 30);
  EXPECT_EQ(model.money, 150 + 60 + 50);
  EXPECT_EQ(model.wagons, 6);

  // Some territories: food from the even-reward ones, money from the others,
  // and no extra wagon.
  model.slots[0].territories = {1, 1, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0};
  // Hard FarmerFran with five territories: 75 base food + 10 + 50 = 135, money 50 + 20 = 70, and
  // wagons stay at the Hard 2.
  start(Difficulty::Hard, WagonMaster::FarmerFran);
  EXPECT_EQ(model.food, 75 + 10 + 50);
  EXPECT_EQ(model.money, 50 + 20);
  EXPECT_EQ(model.wagons, 2);
}

TEST_F(GameModelTest, TutorialJourneyOpensTheTutorialMap) {
  model.tutorialOn = true;
  start(Difficulty::Easy, WagonMaster::FarmerFran);
  EXPECT_EQ(model.panelState, kPanelTutorialMap);
}

TEST_F(GameModelTest, SameClockSecondGivesTheSameJourney) {
  model.startJourney();
  const int tip = model.journeyTip;
  const int music = model.storeMusicKind;
  const auto variants = model.pictureVariants;
  model.startJourney();
  EXPECT_EQ(model.journeyTip, tip);
  EXPECT_EQ(model.storeMusicKind, music);
  // Whatever the seed, the tip index lands in 60..67.
  EXPECT_GE(tip, 60);
  EXPECT_LE(tip, 67);
  // The picture variants come from the never-reseeded generator, so a second
  // journey continues its sequence instead of repeating it.
  EXPECT_NE(model.pictureVariants, variants);
}

TEST_F(GameModelTest, GainsSaturateLossesStopAtZero) {
  start(Difficulty::Easy, WagonMaster::BankerBen);
  model.food = 9990;
  // Gains are capped at 9999: 9990 + 50 stops at 9999 and still marks food as risen.
  model.gain(Quantity::Food, 50);
  EXPECT_EQ(model.food, 9999);
  EXPECT_EQ(model.changeMark[static_cast<int>(Quantity::Food)], kChangeRose);
  // Even the largest 32-bit gain saturates at the cap instead of overflowing.
  model.gain(Quantity::Money, 2147483647);
  EXPECT_EQ(model.money, 9999);

  model.turns = 30;
  // lose returns what was actually taken: 30 of the 50 asked, leaving 0 and marking turns as
  // fallen; a further loss takes 0.
  EXPECT_EQ(model.lose(Quantity::Turns, 50), 30);
  EXPECT_EQ(model.turns, 0);
  EXPECT_EQ(model.changeMark[static_cast<int>(Quantity::Turns)], kChangeFell);
  EXPECT_EQ(model.lose(Quantity::Turns, 5), 0);
  model.wagons = 2;
  EXPECT_EQ(model.lose(Quantity::Wagons, 1), 1);
  EXPECT_EQ(model.wagons, 1);
}

TEST_F(GameModelTest, SettlerLossesAlwaysLeaveOne) {
  struct Case {
    std::int32_t before, loss, taken, after;
  };
  // Each case is before, asked, taken, after: asking 3 of 2 settlers takes 1 and asking 5 of 5
  // takes 4, so one settler always remains.
  for (const Case& c : {Case{2, 3, 1, 1}, Case{10, 4, 4, 6}, Case{1, 1, 0, 1}, Case{5, 5, 4, 1}}) {
    model.settlers = c.before;
    EXPECT_EQ(model.loseSettlers(c.loss), c.taken) << c.before << " - " << c.loss;
    EXPECT_EQ(model.settlers, c.after);
  }
}

TEST_F(GameModelTest, SeasonRestoreIsAReset) {
  start(Difficulty::Medium, WagonMaster::BankerBen);
  model.turns = 17;
  // Restoring sets turns to a value fixed by level and master, whatever they were: 300 for Medium
  // BankerBen, and 650 for Easy PathfinderPete even from 999.
  model.restoreSeason();
  EXPECT_EQ(model.turns, 300);
  start(Difficulty::Easy, WagonMaster::PathfinderPete);
  model.turns = 999;
  model.restoreSeason();
  EXPECT_EQ(model.turns, 650);
}

TEST_F(GameModelTest, ClampKeepsFloors) {
  model.turns = -3;
  model.money = -1;
  model.food = -10;
  model.wagons = -2;
  model.settlers = 0;
  // Turns, money, food and wagons floor at 0, but settlers floor at 1.
  model.clampQuantities();
  EXPECT_EQ(model.turns, 0);
  EXPECT_EQ(model.money, 0);
  EXPECT_EQ(model.food, 0);
  EXPECT_EQ(model.wagons, 0);
  EXPECT_EQ(model.settlers, 1);
}

TEST(EventQueueTest, NinthCodeIsDroppedAndOrderKept) {
  EventQueue queue;
  // Codes 100..108 and then -1 are pushed; only the first eight are kept, so 108 and -1 are both
  // dropped.
  for (int code = 100; code < 109; ++code) queue.push(code);
  queue.push(-1);
  EXPECT_EQ(queue.size(), 8u);
  for (int code = 100; code < 108; ++code) EXPECT_EQ(queue.pop(), code);
  EXPECT_EQ(queue.pop(), std::nullopt);
}

TEST_F(GameModelTest, UpdateServesOneEventAtATime) {
  start(Difficulty::Easy, WagonMaster::BankerBen);
  model.push(97);
  model.push(98);
  // The first update serves 97 and leaves 98 queued; while eventActive stays set, further updates
  // serve nothing.
  model.update();
  EXPECT_TRUE(model.eventActive);
  EXPECT_EQ(model.events.size(), 1u);
  model.update();
  EXPECT_EQ(model.events.size(), 1u);  // waits until the panel is dismissed
  model.eventActive = false;
  model.update();
  EXPECT_TRUE(model.events.empty());
}

TEST_F(GameModelTest, ResetProgressNamesSlotsAndEmptiesScores) {
  model.slots[1].territories[3] = 1;
  model.bestScores[0].slot = 1;
  model.currentSlot = 2;
  // Slots get their fixed names, territories are zeroed, best-score slots become -1 and the
  // current slot returns to 0.
  model.resetProgress();
  EXPECT_STREQ(model.slots[0].name.data(), "Washington");
  EXPECT_STREQ(model.slots[1].name.data(), "Oregon");
  EXPECT_STREQ(model.slots[2].name.data(), "California");
  EXPECT_EQ(model.slots[1].territories[3], 0);
  EXPECT_EQ(model.bestScores[0].slot, -1);
  EXPECT_EQ(model.currentSlot, 0);
}

}  // namespace
}  // namespace Kit
