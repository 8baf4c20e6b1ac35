/*
 * Tests the trouble rules: the percent chance of trouble for a terrain tile, difficulty and wagon
 * master, the two alternating code cycles picked by a counter, and whether the train can suffer a
 * code when rolled or when served. With EventFixture and pinned random draws, entering a rough
 * tile compares a draw mod 100 with that chance. A hit advances troubleCycle and picks a code; if
 * the code fits, the result panel shows the losses. Later tests serve each code directly to check
 * amounts, messages, result lines, cue, picture, the event queue and the lost journey.
 */
#include "game/model/trouble_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/model/event_tables.h"
#include "tests/game/model/event_test_support.h"

namespace Kit {
namespace {

using testing::EventFixture;
using testing::kPinnedDraws;

// Tile codes shared by the tests below, with kForest and kForest2 falling in the two forest runs
// on either side of 61.
constexpr int kMountains = 85, kMountainsBase = 79, kSwamps = 30, kHills = 100, kForest = 50, kForest2 = 70;

// Base percents for Easy/Medium/Hard are 8/12/16 for mountains, 6/9/12 for swamps, 4/6/8 for hills
// and 2/3/4 for forest. Lucky Lucy halves them with integer division, so medium mountains give 12
// / 2 = 6 and easy forest gives 2 / 2 = 1.
TEST(TroubleRules, ChanceByTerrainLevelAndMaster) {
  struct Case {
    int tile;
    Difficulty level;
    WagonMaster master;
    int percent;
  };
  constexpr auto kEasy = Difficulty::Easy, kMedium = Difficulty::Medium, kHard = Difficulty::Hard;
  constexpr auto kBen = WagonMaster::BankerBen, kLucy = WagonMaster::LuckyLucy;
  const Case cases[] = {
      {80, kEasy, kBen, 8},
      {96, kMedium, kBen, 12},
      {kMountains, kHard, kBen, 16},
      {kMountains, kMedium, kLucy, 6},
      {26, kEasy, kBen, 6},
      {42, kMedium, kBen, 9},
      {kSwamps, kHard, kBen, 12},
      {kSwamps, kHard, kLucy, 6},    // halved: 12 / 2
      {kSwamps, kMedium, kLucy, 4},  // 9 / 2 in whole numbers
      {97, kEasy, kBen, 4},
      {114, kMedium, kBen, 6},
      {kHills, kHard, kBen, 8},
      {44, kEasy, kBen, 2},
      {60, kMedium, kBen, 3},
      {62, kHard, kBen, 4},
      {78, kEasy, kLucy, 1},
      {kForest, kMedium, kLucy, 1},
      // The first code of a terrain's run lies outside the trouble ranges.
      {kMountainsBase, kHard, kBen, 0},
      {25, kHard, kBen, 0},
      {43, kHard, kBen, 0},
      {61, kHard, kBen, 0},
      // Plains, lakes, the river and its bank, towns: never.
      {6, kHard, kBen, 0},
      {143, kHard, kBen, 0},
      {10, kHard, kBen, 0},
      {118, kHard, kBen, 0},
      {123, kHard, kBen, 0},
      {130, kHard, kBen, 0},
      {140, kHard, kBen, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(troubleChance(c.tile, c.level, c.master), c.percent)
        << "tile " << c.tile << " level " << static_cast<int>(c.level) << " master " << static_cast<int>(c.master);
  }
}

// Counter 2k reads the even cycle at k mod 5 and counter 2k + 1 reads the odd cycle at k mod 8.
// Counter 5 is therefore the odd cycle's third code, 97, and both cycles line up again after 2 ×
// 40 = 80 counts.
TEST(TroubleRules, CounterAlternatesTheTwoCycles) {
  // Even counts walk 112, 109, 110, 111, 113; odd counts walk 103, 104, 97,
  // 98, 99, 100, 101, 102; each wraps on its own.
  const int expected[] = {112, 103, 109, 104, 110, 97,  111, 98,  113, 99,
                          112, 100, 109, 101, 110, 102, 111, 103, 113, 104};
  for (int counter = 0; counter < static_cast<int>(std::size(expected)); ++counter) {
    EXPECT_EQ(troubleCodeAt(counter), expected[counter]) << "counter " << counter;
  }
  // Both cycles are back at their start after 80 troubles.
  for (int counter = 0; counter < kTroubleCyclePeriod; ++counter) {
    EXPECT_EQ(troubleCodeAt(counter + kTroubleCyclePeriod), troubleCodeAt(counter));
  }
  // A negative counter yields 112, the even cycle's first code.
  EXPECT_EQ(troubleCodeAt(-3), 112);
}

// Rolled checks are stricter: 97 and 102 need food, and 99 and 101 need a second settler, but only
// when rolled. Codes 110 and 113 need a second settler and 111 needs money in both checks, while
// 98, 100, 103 and 112 fit on one settler with nothing else.
TEST(TroubleRules, CodesTheTrainCannotSufferAreDropped) {
  struct Case {
    int code;
    std::int32_t food, settlers, money;
    bool rolled, served;  // troubleFits when rolled and when served
  };
  const Case cases[] = {
      {97, 0, 5, 5, false, true},   {102, 0, 5, 5, false, true}, {97, 1, 1, 0, true, true},
      {99, 5, 1, 5, false, true},   {101, 5, 1, 5, false, true}, {110, 5, 1, 5, false, false},
      {113, 5, 1, 5, false, false}, {113, 5, 2, 5, true, true},  {111, 5, 5, 0, false, false},
      {111, 0, 1, 1, true, true},   {98, 0, 1, 0, true, true},   {100, 0, 1, 0, true, true},
      {103, 0, 1, 0, true, true},   {112, 0, 1, 0, true, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(troubleFits(c.code, c.food, c.settlers, c.money, false), c.rolled) << c.code;
    EXPECT_EQ(troubleFits(c.code, c.food, c.settlers, c.money, true), c.served) << c.code;
  }
}

class TroubleRollTest : public EventFixture {
 protected:
  // Enters (x, 15) from (50, 15) onto a tile of `tile`, with the trouble roll
  // taking draw d(skip + 1).
  void rollOn(int tile, int skip, int x = 51) {
    harness.standAt(50, 15);
    model.map.cell(x, 15) = MapCell{.tile = tile};
    model.turns = 300;  // far from the low turns warning, which would draw a cue
    model.eventActive = false;
    model.showPanel(kPanelMap);
    pinDraws(skip);
    // Clears earlier cues so that only this step's cues are checked.
    harness.cues.played.clear();
    harness.enter(x, 15);
  }
};

// pinDraws seeds mainRandom so its draws follow kPinnedDraws in order; the other tests' worked
// numbers rely on that list.
TEST_F(TroubleRollTest, PinnedSeedGivesTheReferenceDraws) {
  pinDraws();
  for (const std::uint32_t draw : kPinnedDraws) EXPECT_EQ(model.mainRandom.draw(), draw);
}

// Trouble happens only when the roll is strictly below troubleChance. Easy hills give 4, so a roll
// of 4 misses, while Lucy's hard swamps give 12 / 2 = 6, so the same roll hits.
TEST_F(TroubleRollTest, TroubleWhenTheRollIsBelowTheChance) {
  struct Case {
    const char* name;
    Difficulty level;
    WagonMaster master;
    int tile;
    int skip;  // the roll is d(skip + 1) mod 100
    bool trouble;
  };
  // Rolls: d5 mod 100 = 4, d10 mod 100 = 3, d2 mod 100 = 2.
  const Case cases[] = {
      {"easy hills, 4 is not below 4", Difficulty::Easy, WagonMaster::BankerBen, kHills, 4, false},
      {"medium hills, 4 below 6", Difficulty::Medium, WagonMaster::BankerBen, kHills, 4, true},
      {"easy mountains with Lucy: 4", Difficulty::Easy, WagonMaster::LuckyLucy, kMountains, 4, false},
      {"hard swamps with Lucy: 6", Difficulty::Hard, WagonMaster::LuckyLucy, kSwamps, 4, true},
      {"hard forest, 4 is not below 4", Difficulty::Hard, WagonMaster::BankerBen, kForest, 4, false},
      {"hard second forest, 3 below 4", Difficulty::Hard, WagonMaster::BankerBen, kForest2, 9, true},
      {"medium forest, 3 is not below 3", Difficulty::Medium, WagonMaster::BankerBen, kForest, 9, false},
      {"easy forest, 2 is not below 2", Difficulty::Easy, WagonMaster::BankerBen, 44, 1, false},
      {"easy swamps, 2 below 6", Difficulty::Easy, WagonMaster::BankerBen, 26, 1, true},
      {"plains", Difficulty::Hard, WagonMaster::BankerBen, kPlainsTile, 1, false},
      {"lakes", Difficulty::Hard, WagonMaster::BankerBen, 10, 1, false},
      {"mountains base tile", Difficulty::Hard, WagonMaster::BankerBen, kMountainsBase, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    model.difficulty = c.level;
    model.wagonMaster = c.master;
    // Counter 0 with ample stores makes each hit in this table serve 112, which fits, so every hit
    // shows the result panel.
    model.troubleCycle = 0;
    model.food = 100;
    model.money = 100;
    model.settlers = 10;
    rollOn(c.tile, c.skip);
    EXPECT_EQ(model.troubleCycle, c.trouble ? 1 : 0);
    if (c.trouble) {
      // Counter 0 picks 112, the renegades.
      EXPECT_EQ(model.panelState, kPanelResult);
      // rfind at position 0 checks that the message starts with code 112's text, whatever loss
      // details follow it.
      EXPECT_EQ(model.eventMessage.rfind(model.message(112), 0), 0u) << model.eventMessage;
    } else {
      EXPECT_EQ(model.panelState, kPanelMap);
      // One draw for the roll on rough terrain, none elsewhere.
      const bool rolled = troubleChance(c.tile, c.level, c.master) > 0;
      // kPinnedDraws[i] is d(i + 1). After a roll on d(skip + 1) the next draw is
      // kPinnedDraws[skip + 1]; without a roll it is still kPinnedDraws[skip].
      EXPECT_EQ(model.mainRandom.draw(), kPinnedDraws[c.skip + (rolled ? 1 : 0)]);
    }
  }
}

// The roll d2 mod 100 = 2 is below the 16 of hard mountains, so only the hostile block, and later
// the icon, keep trouble away.
TEST_F(TroubleRollTest, NoTroubleInHostileLandOrOnIcons) {
  model.difficulty = Difficulty::Hard;
  // (48, 15) lies on the border ring of its block, where undiscovered hostile
  // land is never discovered either.
  model.map.block(8, 2).hostile = 1;
  rollOn(kMountains, 1, 48);
  EXPECT_EQ(model.troubleCycle, 0);
  EXPECT_EQ(model.panelState, kPanelMap);

  model.map.block(8, 2).hostile = 0;
  harness.standAt(50, 15);
  model.map.cell(51, 15) = MapCell{.tile = kMountains};
  harness.putIcon(51, 15, 40, 130);  // an icon that is not the end of a route
  pinDraws(1);
  harness.enter(51, 15);
  EXPECT_EQ(model.troubleCycle, 0);
  EXPECT_EQ(model.mainRandom.draw(), kPinnedDraws[1]);  // nothing was rolled
}

// With ample stores every code fits, so five troubles in a row follow troubleCodeAt for counters 0
// to 4. dismiss closes each result before the next step.
TEST_F(TroubleRollTest, SuccessiveTroublesTakeTheCyclesInTurn) {
  model.difficulty = Difficulty::Hard;
  model.money = 1000;
  model.food = 1000;
  model.settlers = 50;
  model.wagons = 20;
  const int expected[] = {112, 103, 109, 104, 110};
  for (const int code : expected) {
    rollOn(kMountains, 1);
    EXPECT_EQ(model.eventMessage.rfind(model.message(code), 0), 0u) << code << ": " << model.eventMessage;
    dismiss();
  }
  EXPECT_EQ(model.troubleCycle, 5);
}

TEST_F(TroubleRollTest, DroppedCodesStillAdvanceTheirCycle) {
  model.difficulty = Difficulty::Hard;
  struct Case {
    const char* name;
    int counter;  // selects the code
    std::int32_t food, settlers, money;
    bool shown;
  };
  // Counters pick codes through troubleCodeAt: 5 → 97, 15 → 102, 9 → 99, 13 → 101, 4 → 110, 8 →
  // 113, 6 → 111, 7 → 98. A code that does not fit still uses up its counter and leaves neither a
  // panel nor a queued event. Code 98 fits without food, so it is shown.
  const Case cases[] = {
      {"97 without food", 5, 0, 1, 50, false},        {"102 without food", 15, 0, 1, 50, false},
      {"99 with one settler", 9, 100, 1, 50, false},  {"101 with one settler", 13, 100, 1, 50, false},
      {"110 with one settler", 4, 100, 1, 50, false}, {"113 with one settler", 8, 100, 1, 50, false},
      {"111 without money", 6, 100, 5, 0, false},     {"98 without food still sinks", 7, 0, 1, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    model.troubleCycle = c.counter;
    // Food for the step is eaten first; with one settler there is no
    // starvation draw when the stores are empty.
    model.food = c.food == 0 ? 0 : c.food + 1;
    model.settlers = c.settlers;
    model.money = c.money;
    rollOn(kMountains, 1);
    EXPECT_EQ(model.troubleCycle, c.counter + 1);
    EXPECT_EQ(model.panelState, c.shown ? kPanelResult : kPanelMap);
    EXPECT_TRUE(model.events.empty());
    dismiss();
  }
}

class TroubleEventTest : public EventFixture {};

// Losses are capped by what the train holds, and when nothing can be taken the code costs 20 turns
// instead. Thieves, for example, take 10 + (d2 mod 11 = 3) = 13 dollars, or all 5 when only 5 are
// held, and with no money they take 15 + (d2 mod 6 = 0) food. The disaster and the defectors
// always leave one settler.
TEST_F(TroubleEventTest, LossesAndMessages) {
  struct Line {
    Quantity quantity;
    const char* amount;
  };
  struct Case {
    const char* name;
    int code;
    int skip;  // the cue takes d(skip + 1), amounts follow
    std::int32_t food, money, settlers, turns, wagons;
    const char* message;
    // Expected stores after the event, in the same order as the starting ones.
    std::int32_t foodAfter, moneyAfter, settlersAfter, turnsAfter, wagonsAfter;
    std::vector<Line> lines;
  };
  using Q = Quantity;
  // Worked out by hand; draws: d2 mod 11 = 3, d2 mod 6 = 0, d2 mod 100 = 2,
  // d3 mod 100 = 86.
  const std::vector<Case> cases = {
      {"bugs",
       97,
       0,
       25,
       100,
       10,
       100,
       3,
       "You have a bug infestation. They ruin 10 of your food.",
       15,
       100,
       10,
       100,
       3,
       {{Q::Food, "10"}}},
      {"bugs on the last crumbs",
       97,
       0,
       4,
       100,
       10,
       100,
       3,
       "You have a bug infestation. They ruin 4 of your food.",
       0,
       100,
       10,
       100,
       3,
       {{Q::Food, "4"}}},
      {"sinkhole",
       98,
       0,
       50,
       100,
       10,
       100,
       3,
       "You have fallen into a muddy sinkhole. You lose 6 movement turns.",
       50,
       100,
       10,
       94,
       3,
       {{Q::Turns, "6"}}},
      {"illness",
       99,
       0,
       50,
       100,
       5,
       100,
       3,
       "There's an illness going around and you lose a settler.",
       50,
       100,
       4,
       100,
       3,
       {{Q::Settlers, "1"}}},
      {"rock",
       100,
       0,
       50,
       100,
       5,
       100,
       3,
       "You hit a rock which damaged your wagon irreparably. Now you have 2 left.",
       50,
       100,
       5,
       100,
       2,
       {{Q::Wagons, "1"}}},
      {"accident",
       101,
       0,
       50,
       100,
       5,
       100,
       3,
       "Due to an unfortunate accident you lose a settler.",
       50,
       100,
       4,
       100,
       3,
       {{Q::Settlers, "1"}}},
      {"critters",
       102,
       0,
       3,
       100,
       5,
       100,
       3,
       "Some hungry critters came in the middle of the night and ate 3 of the food.",
       0,
       100,
       5,
       100,
       3,
       {{Q::Food, "3"}}},
      {"disaster",
       103,
       0,
       50,
       100,
       10,
       100,
       3,
       "Due to an unforeseen natural disaster you lose:\n10 in food, 2 settlers",
       40,
       100,
       8,
       100,
       3,
       {{Q::Food, "10"}, {Q::Settlers, "2"}}},
      {"disaster with 2 settlers and 5 food",
       103,
       0,
       5,
       100,
       2,
       100,
       3,
       "Due to an unforeseen natural disaster you lose:\n5 in food, 1 settlers",
       0,
       100,
       1,
       100,
       3,
       {{Q::Food, "5"}, {Q::Settlers, "1"}}},
      {"disaster with nothing to spare",
       103,
       0,
       0,
       100,
       1,
       100,
       3,
       "Due to an unforeseen natural disaster you lose:\n20 turns",
       0,
       100,
       1,
       80,
       3,
       {{Q::Turns, "20"}}},
      {"storm without food",
       104,
       0,
       0,
       100,
       5,
       100,
       3,
       "A terrible storm comes upon you and you lose:\n20 turns",
       0,
       100,
       5,
       80,
       3,
       {{Q::Turns, "20"}}},
      {"storm",
       104,
       0,
       50,
       100,
       5,
       100,
       3,
       "A terrible storm comes upon you and you lose:\n10 turns, 5 in food",
       45,
       100,
       5,
       90,
       3,
       {{Q::Turns, "10"}, {Q::Food, "5"}}},
      {"thieves take 10 + 3 dollars",
       109,
       0,
       50,
       100,
       5,
       100,
       3,
       "You're accosted by theives and in the process lose - \n13 dollars",
       50,
       87,
       5,
       100,
       3,
       {{Q::Money, "13"}}},
      {"thieves take what money there is",
       109,
       0,
       50,
       5,
       5,
       100,
       3,
       "You're accosted by theives and in the process lose - \n5 dollars",
       50,
       0,
       5,
       100,
       3,
       {{Q::Money, "5"}}},
      {"thieves take 15 + 0 food",
       109,
       0,
       100,
       0,
       5,
       100,
       3,
       "You're accosted by theives and in the process lose - \n15 in food",
       85,
       0,
       5,
       100,
       3,
       {{Q::Food, "15"}}},
      {"thieves find nothing to sell",
       109,
       0,
       0,
       0,
       5,
       100,
       3,
       "You're accosted by theives and in the process lose - \n20 turns - since you have nothing else they can sell.",
       0,
       0,
       5,
       80,
       3,
       {{Q::Turns, "20"}}},
      {"kidnapped",
       110,
       0,
       50,
       100,
       5,
       100,
       3,
       "One person in your wagon train gets kidnapped.",
       50,
       100,
       4,
       100,
       3,
       {{Q::Settlers, "1"}}},
      {"charlatans",
       111,
       0,
       50,
       30,
       5,
       100,
       3,
       "You've been fooled by charlatans with fancy words and ways.  You give them 10 dollars!",
       50,
       20,
       5,
       100,
       3,
       {{Q::Money, "10"}}},
      {"renegades roll 3: goods",
       112,
       0,
       30,
       30,
       5,
       100,
       3,
       "Some renegade settlers try to break camp costing you - \n10 dollars, 10 in food",
       20,
       20,
       5,
       100,
       3,
       {{Q::Money, "10"}, {Q::Food, "10"}}},
      {"renegades roll 3 without goods",
       112,
       0,
       0,
       0,
       5,
       100,
       3,
       "Some renegade settlers try to break camp costing you - \n20 turns",
       0,
       0,
       5,
       80,
       3,
       {{Q::Turns, "20"}}},
      {"renegades roll 87: a settler",
       112,
       1,
       30,
       30,
       5,
       100,
       3,
       "Some renegade settlers try to break camp costing you - \n1 settlers",
       30,
       30,
       4,
       100,
       3,
       {{Q::Settlers, "1"}}},
      {"renegades roll 87 with a lone settler",
       112,
       1,
       30,
       30,
       1,
       100,
       3,
       "Some renegade settlers try to break camp costing you - \n20 turns",
       30,
       30,
       1,
       80,
       3,
       {{Q::Turns, "20"}}},
      {"renegades find nothing",
       112,
       0,
       0,
       0,
       1,
       100,
       3,
       "Some renegade settlers try to break camp costing you - \n20 turns",
       0,
       0,
       1,
       80,
       3,
       {{Q::Turns, "20"}}},
      {"defectors",
       113,
       0,
       50,
       100,
       5,
       100,
       3,
       "You lose 2 defecting settlers to some rivals.",
       50,
       100,
       3,
       100,
       3,
       {{Q::Settlers, "2"}}},
      {"defectors leave one",
       113,
       0,
       50,
       100,
       2,
       100,
       3,
       "You lose 1 defecting settlers to some rivals.",
       50,
       100,
       1,
       100,
       3,
       {{Q::Settlers, "1"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Closes the previous case's result before the stores are set for this one.
    dismiss();
    model.food = c.food;
    model.money = c.money;
    model.settlers = c.settlers;
    model.turns = c.turns;
    model.wagons = c.wagons;
    // Blanks every result line, so the count below sees only this case's lines.
    for (ResultLine& l : model.resultLines) l = ResultLine{};
    // The renegades' roll is the draw after the cue, mod 100 plus one: 3 for skip 0, which costs
    // goods, and 87 for skip 1, which costs a settler.
    serve(c.code, c.skip);
    EXPECT_EQ(model.eventMessage, c.message);
    EXPECT_EQ(model.food, c.foodAfter);
    EXPECT_EQ(model.money, c.moneyAfter);
    EXPECT_EQ(model.settlers, c.settlersAfter);
    EXPECT_EQ(model.turns, c.turnsAfter);
    EXPECT_EQ(model.wagons, c.wagonsAfter);
    EXPECT_EQ(model.weight, 5 * c.settlersAfter + c.foodAfter);  // the load follows
    // The bad-news cue: d1 mod 10 = 4, d2 mod 10 = 2.
    EXPECT_EQ(harness.cues.played, (std::vector<int>{c.skip == 0 ? 14 : 12}));
    EXPECT_TRUE(model.resultIsBad);
    EXPECT_TRUE(model.eventActive);
    EXPECT_EQ(model.panelState, kPanelResult);
    EXPECT_EQ(model.eventPicture, pictureId(eventPictureFor(c.code)));
    int shown = 0;
    for (const Line& l : c.lines) {
      EXPECT_EQ(line(l.quantity).amount, l.amount);
      EXPECT_EQ(line(l.quantity).gained, kChangeFell);
    }
    // Counting changed lines makes sure no quantity outside the expected list was marked.
    for (const ResultLine& l : model.resultLines) shown += l.gained != kChangeNone ? 1 : 0;
    EXPECT_EQ(shown, static_cast<int>(c.lines.size()));
  }
}

// With one settler and no money, 110, 113 and 111 fail their serve-time check, so each finishes at
// once with no panel, no cue and no settler lost.
TEST_F(TroubleEventTest, RecheckedCodesFinishAtOnceAndLaterEventsRun) {
  model.settlers = 1;
  model.money = 0;
  for (const int code : {110, 113, 111}) {
    serve(code);
    EXPECT_FALSE(model.eventActive) << code;
    EXPECT_EQ(model.panelState, kPanelMap) << code;
    EXPECT_TRUE(harness.cues.played.empty()) << code;
    EXPECT_EQ(model.settlers, 1);
  }
  // A finished code does not hold the queue: the next event is served.
  pinDraws();
  model.push(110);
  model.push(130);
  // The first update serves 110, which finishes at once; the second reaches 130, whose 36 turns
  // come from the pinned draws.
  model.update();
  EXPECT_FALSE(model.eventActive);
  model.update();
  EXPECT_EQ(model.panelState, kPanelResult);
  EXPECT_EQ(model.eventMessage, "You find a nice green pasture to graze your livestock and rest.  You gain 36 turns.");
}

// The rock's own result is set before the journey is lost: the bad-news cue (10 to 19) plays
// first, then kCueLost, and capacity drops to 0.
TEST_F(TroubleEventTest, LosingTheLastWagonLosesTheJourney) {
  model.wagons = 1;
  serve(100);
  EXPECT_EQ(model.wagons, 0);
  EXPECT_EQ(model.panelState, kPanelLost);
  // The bad news of the rock, then the lost journey's own cue.
  ASSERT_EQ(harness.cues.played.size(), 2u);
  EXPECT_GE(harness.cues.played[0], 10);
  EXPECT_LE(harness.cues.played[0], 19);
  EXPECT_EQ(harness.cues.played[1], kCueLost);
  EXPECT_EQ(model.eventMessage, "You hit a rock which damaged your wagon irreparably. Now you have 0 left.");
  EXPECT_TRUE(model.resultIsBad);
  EXPECT_EQ(model.capacity, 0);
}

// Counter 11 is odd, so it reads the odd cycle at 5 mod 8 = 5, which is code 100, the rock. The
// roll d2 mod 100 = 2 is below the 16 of hard mountains, so it hits.
TEST_F(TroubleRollTest, ARockOnTheRoadCanEndTheJourney) {
  model.difficulty = Difficulty::Hard;
  model.wagons = 1;
  model.food = 20;             // 10 settlers and 20 food fit into the one wagon
  model.lowFoodWarned = true;  // the warning would draw a cue first
  model.troubleCycle = 11;     // picks 100
  rollOn(kMountains, 1);
  EXPECT_EQ(model.wagons, 0);
  EXPECT_EQ(model.panelState, kPanelLost);
  ASSERT_EQ(harness.cues.played.size(), 2u);
  EXPECT_EQ(harness.cues.played[1], kCueLost);
}

}  // namespace
}  // namespace Kit
