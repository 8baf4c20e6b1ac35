// The journey checks must see each kind of broken state, and pass a sound
// one; the arrival score is checked against hand-worked totals.
#include "game/model/journey_invariants.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "journey_test_support.h"

namespace Kit {
namespace {

using testing::JourneyHarness;

// Scans each reported line for `words` as a substring, so a report only has to contain the phrase
// and may carry more text; an empty report list gives false.
bool mentions(const std::vector<std::string>& found, const std::string& words) {
  for (const std::string& line : found) {
    if (line.find(words) != std::string::npos) return true;
  }
  return false;
}

class JourneyInvariantsTest : public ::testing::Test {
 protected:
  JourneyInvariantsTest() { harness.start(Difficulty::Easy, 1234567); }

  JourneyHarness harness;
  // Bound after `harness` is built, because members initialise in declaration order; this
  // reference stays valid across later `start` calls, which reuse the same heap model.
  GameModel& model = *harness.model;
};

TEST_F(JourneyInvariantsTest, AFreshJourneyOnTheMapKeepsThemAll) {
  EXPECT_EQ(model.panelState, kPanelMap);
  EXPECT_TRUE(checkInvariants(model).empty());
}

TEST_F(JourneyInvariantsTest, EachBrokenStateIsReported) {
  struct Case {
    const char* what;
    std::function<void(GameModel&)> breakIt;
    const char* words;
  };
  // Each case breaks one rule; food, wagons and settlers call recomputeLoad so that only the bound
  // fires. The stale cases skip it: 18 settlers and 275 food should weigh 5 x 18 + 275 = 365, but
  // the stored weight is still 375; 6 wagons should carry 600, but the stored capacity is still
  // 500.
  const Case cases[] = {
      {"turns", [](GameModel& m) { m.turns = -1; }, "turns below 0"},
      {"food", [](GameModel& m) { m.food = -5; m.recomputeLoad(); }, "food below 0"},
      {"money", [](GameModel& m) { m.money = -1; }, "money below 0"},
      {"wagons", [](GameModel& m) { m.wagons = -1; m.recomputeLoad(); }, "wagons below 0"},
      {"settlers", [](GameModel& m) { m.settlers = 0; m.recomputeLoad(); }, "settlers below 1"},
      {"ceiling", [](GameModel& m) { m.money = 10000; }, "money above 9999"},
      {"stale weight", [](GameModel& m) { m.settlers -= 2; }, "weight 375 is not 5 x settlers + food = 365"},
      {"stale capacity", [](GameModel& m) { m.wagons += 1; }, "capacity 500 is not wagons x 100 = 600"},
      {"panel", [](GameModel& m) { m.panelState = 999; }, "unknown panel 999"},
      {"held queue", [](GameModel& m) { m.eventActive = true; }, "event is still being served while the map shows"},
      {"return stack", [](GameModel& m) { m.panelReturnStack.assign(9, kPanelMap); },
       "the panel return stack holds 9 panels, more than 8"},
  };
  for (const Case& c : cases) {
    // Restarting per case keeps one case's breakage from leaking into the next, since every case
    // shares the fixture's model.
    harness.start(Difficulty::Easy, 1234567);  // 20 settlers, 275 food, 5 wagons
    c.breakIt(model);
    // The case name goes into the failure message, so a miss shows which rule went unreported.
    EXPECT_TRUE(mentions(checkInvariants(model), c.words)) << c.what;
  }
}

// Wally's wagons carry 125 each, so the five starting wagons give 5 x 125 = 625 instead of 500.
TEST_F(JourneyInvariantsTest, WagoneerWallysWagonsCarry125) {
  harness.start(Difficulty::Easy, 1234567, WagonMaster::WagoneerWally);
  EXPECT_EQ(model.capacity, 625);
  EXPECT_TRUE(checkInvariants(model).empty());
}

TEST_F(JourneyInvariantsTest, EveryPanelOfTheBoardIsKnownAndOthersAreNot) {
  for (const int panel : {37, 52, 53, 54, 68, 69, 73, 74, 75, 81, 82, 87, 88, 107, 117, 128, 133, 139, 141, 142, 144,
                          145, 147, 148, 149, 150, 151, 154, 163, 171, 172, 173, 174, 175, 212, 268, 280, 281, 390,
                          400, 401}) {
    EXPECT_TRUE(isKnownPanel(panel)) << panel;
  }
  // These are values just outside the known runs (for example 36 before 37, and 55 after 54), plus
  // -1 and 0, so an off-by-one range would fail.
  for (const int panel : {-1, 0, 36, 55, 70, 76, 80, 89, 106, 116, 129, 138, 143, 146, 155, 170, 213, 267, 282, 389,
                          402}) {
    EXPECT_FALSE(isKnownPanel(panel)) << panel;
  }
}

struct ArrivalCase {
  Difficulty level;
  std::int32_t food, money, settlers, townWinters, winterStrikes;
  bool legendary;
  std::int32_t total;  // worked out by hand from the scoring table
};

TEST_F(JourneyInvariantsTest, ExpectedPartsAddUpToHandWorkedTotals) {
  const ArrivalCase cases[] = {
      // 100 + 1000 + 300 + 150 + 0 + 20 x 200
      {Difficulty::Easy, 300, 150, 20, 0, 0, false, 5550},
      // 300 + 1500 + 10 x 3 + 0 + 5000 + 3 x 800
      {Difficulty::Hard, 10, 0, 3, 1, 0, true, 9230},
      // 200 + 0 (caught by winter) + 40 x 2 + 25 x 2 + 0 + 7 x 400
      {Difficulty::Medium, 40, 25, 7, 2, 1, false, 3130},
  };
  for (const ArrivalCase& c : cases) {
    model.difficulty = c.level;
    model.food = c.food;
    model.money = c.money;
    model.settlers = c.settlers;
    model.townWinters = c.townWinters;
    model.winterStrikes = c.winterStrikes;
    model.legendaryFound = c.legendary;
    const ScoreParts parts = expectedScoreParts(model);
    std::int32_t total = 0;
    // The score parts are summed in full, so a wrong split that still sums correctly would pass
    // here; the separate part-by-part check below covers that.
    for (const std::int32_t part : parts) total += part;
    EXPECT_EQ(total, c.total) << c.food << " food, " << c.money << " dollars";
  }
}

// The parts are first taken from expectedScoreParts, so the arrival panel must report nothing;
// then one part is off by one.
TEST_F(JourneyInvariantsTest, ArrivalScoreChecksItsPartsAndTheirSum) {
  model.food = 300;
  model.money = 150;
  model.settlers = 20;
  model.scoreParts = expectedScoreParts(model);
  model.panelState = kPanelArrival;
  EXPECT_TRUE(checkArrivalScore(model).empty());

  model.scoreParts[kScoreFood] = 299;
  EXPECT_TRUE(mentions(checkArrivalScore(model), "score part food is 299, the arrival earns 300"));

  // Restoring the parts isolates the next check to the final score, which the score panel compares
  // against the sum of its parts (5550 with these counts).
  model.scoreParts = expectedScoreParts(model);
  model.panelState = kPanelScore;
  model.finalScore = 5550;
  EXPECT_TRUE(checkArrivalScore(model).empty());
  model.finalScore = 5549;
  EXPECT_TRUE(mentions(checkArrivalScore(model), "final score 5549 is not the sum of its parts 5550"));
}

}  // namespace
}  // namespace Kit
