/*
 * Tests how an arrival is scored and recorded. completeJourney splits the score into parts, files
 * it in the ten-entry best table and plays a win cue; confirmScore adds up the total and builds
 * the closing text. The ladder functions turn quantities into phrase numbers. ProgressTest
 * supplies a model with the default texts and a cue recorder, and each test sets the arrival with
 * arrive before completing the journey.
 */
#include "game/model/scoring_rules.h"

#include <gtest/gtest.h>

#include "tests/game/model/progress_test_support.h"

namespace Kit {
namespace {

using testing_support::ProgressTest;
using testing_support::ScratchFolder;

class ScoringTest : public ProgressTest {};

// Parts in tally order: completion, season, food, money, legendary, settlers.
// Each row is worked out by hand from the level table.
TEST_F(ScoringTest, ArrivalScoreParts) {
  struct Case {
    const char* name;
    Difficulty level;
    std::int32_t food, money, settlers, townWinters, winterStrikes;
    bool legendary;
    ScoreParts parts;
    std::int32_t total;
  };
  // The multipliers show in the rows: Easy counts food and money once and 200 per settler, Medium
  // twice and 400 per settler, Hard three times and 800 per settler.
  const Case cases[] = {
      // 100 + 1000 + 300 + 150 + 4000
      {"easy, no winter", Difficulty::Easy, 300, 150, 20, 0, 0, false, {100, 1000, 300, 150, 0, 4000}, 5550},
      // 300 + 1500 + 30 + 0 + 2400 + 5000
      {"hard, town winter, treasure", Difficulty::Hard, 10, 0, 3, 1, 0, true, {300, 1500, 30, 0, 5000, 2400}, 9230},
      // winter caught the train: no season bonus whatever the town winters
      {"medium, caught by winter", Difficulty::Medium, 50, 40, 10, 2, 1, false, {200, 0, 100, 80, 0, 4000}, 4380},
      // 200 + 2000 + 0 + 2 + 2500 + 400
      {"medium, no winter, treasure", Difficulty::Medium, 0, 1, 1, 0, 0, true, {200, 2000, 0, 2, 2500, 400}, 5102},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Resetting keeps the cases independent; without it the 4380 row would sit below the earlier
    // 9230 and bestScores[0] would not hold its total.
    model.resetProgress();
    arrive(c.level, c.food, c.money, c.settlers, c.townWinters, c.winterStrikes, c.legendary);
    model.completeJourney();
    EXPECT_EQ(model.scoreParts, c.parts);
    EXPECT_EQ(model.tallyRemaining, c.parts);
    EXPECT_EQ(model.finalScore, 0);  // the tally or the confirmation adds it up
    EXPECT_EQ(model.panelState, kPanelArrival);
    // The entry is filed at arrival, before confirmation, so the top score already equals the
    // total while finalScore is still 0.
    EXPECT_EQ(model.bestScores[0].score, c.total);
    model.confirmScore();
    EXPECT_EQ(model.finalScore, c.total);
    EXPECT_EQ(model.panelState, kPanelScore);
  }
}

// Slot 1 tells the new entry apart from the slot-0 rows that tableOf builds.
BestScore entryScoring(std::int32_t score) { return BestScore{.slot = 1, .score = score, .money = 7}; }

// Fills the first entries in the given order; the remaining entries stay value-initialised.
std::array<BestScore, kBestScoreCount> tableOf(std::initializer_list<std::int32_t> scores) {
  std::array<BestScore, kBestScoreCount> table{};
  std::size_t i = 0;
  for (const std::int32_t score : scores) table[i++] = BestScore{.slot = 0, .score = score};
  return table;
}

TEST(BestScores, EqualTotalsGoBelowExistingEntries) {
  auto table = tableOf({900, 800, 800, 700});
  // 900 stays first, the two 800s keep places 1 and 2, the new entry takes place 3 and 700 moves
  // down to place 4.
  EXPECT_EQ(placeBestScore(table, entryScoring(800)), 3);  // below both 800s
  EXPECT_EQ(table[2].slot, 0);
  EXPECT_EQ(table[3].slot, 1);
  EXPECT_EQ(table[4].score, 700);

  auto full = tableOf({100, 90, 80, 70, 60, 50, 40, 30, 20, 10});
  EXPECT_EQ(placeBestScore(full, entryScoring(10)), -1);  // equal to the tenth: stays out
  EXPECT_EQ(full[9].slot, 0);
  EXPECT_EQ(placeBestScore(full, entryScoring(11)), 9);
  EXPECT_EQ(full[9].score, 11);
  // 500 goes in at the top and every entry moves down one, so the 11 falls off the end and 20
  // becomes tenth.
  EXPECT_EQ(placeBestScore(full, entryScoring(500)), 0);  // the 11 drops out
  EXPECT_EQ(full[0].score, 500);
  EXPECT_EQ(full[9].score, 20);
}

TEST_F(ScoringTest, WinCueFollowsThePlaceTaken) {
  arrive(Difficulty::Easy, 300, 150, 20);  // 5550
  model.completeJourney();
  arrive(Difficulty::Easy, 0, 0, 1);  // 100 + 1000 + 200 = 1300: second place
  model.completeJourney();
  for (int i = 0; i < 8; ++i) model.completeJourney();  // fills the table with 1300s
  model.completeJourney();                              // equal to the tenth: out
  // Place 0 plays the high cue, any lower place the middle cue, and staying out the low cue: one
  // high, nine middle and one low.
  EXPECT_EQ(cues.played, (std::vector<int>{kCueHighWin, kCueMiddleWin, kCueMiddleWin, kCueMiddleWin, kCueMiddleWin,
                                           kCueMiddleWin, kCueMiddleWin, kCueMiddleWin, kCueMiddleWin, kCueMiddleWin,
                                           kCueLowWin}));
  // The 5550 entry from the first arrival still heads the table.
  EXPECT_EQ(model.bestScores[0].slot, 0);
  EXPECT_EQ(model.bestScores[9].score, 1300);
}

TEST(ScorePhrases, LaddersPickTheFirstRungReached) {
  struct Case {
    std::int32_t value;
    int money, settlers, land;
  };
  // Boundaries read off the ladders: money 500/200/100/20, settlers
  // 100/72/30/22/10/6/2, land 300/150/50/20/12/6/2/1/0.
  const Case cases[] = {
      {500, 297, 303, 312}, {499, 298, 303, 312}, {300, 298, 303, 312}, {299, 298, 303, 313},
      {200, 298, 303, 313}, {150, 299, 303, 313}, {100, 299, 303, 314}, {99, 300, 304, 314},
      {72, 300, 304, 314},  {50, 300, 305, 314},  {30, 300, 305, 315},  {22, 300, 306, 315},
      {20, 300, 307, 315},  {12, 301, 307, 316},  {10, 301, 307, 317},  {6, 301, 308, 317},
      {5, 301, 309, 318},   {2, 301, 309, 318},   {1, 301, 310, 319},   {0, 301, 310, 320},
  };
  // Each row puts a value on a rung or just below one, so a wrong comparison shifts at least one
  // of the three phrase numbers.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(moneyPhrase(c.value), c.money);
    EXPECT_EQ(settlersPhrase(c.value, false), c.settlers);
    EXPECT_EQ(landPhrase(c.value, false), c.land);
  }
  // With the record flag set, the settlers and land ladders give their record phrase, 302 or 311,
  // in place of any rung.
  EXPECT_EQ(settlersPhrase(1, true), 302);
  EXPECT_EQ(landPhrase(0, true), 311);
}

TEST(ScorePhrases, RanchIndexAdjustsAndClamps) {
  // The expected numbers are 321 plus the clamped index, so index 0 gives 321 and index 23 gives
  // 344.
  const ArrivalRecords none{};
  const ArrivalRecords all{.settlers = true, .money = true, .score = true};
  // roll 10: 13, money below 100 -1, one settler -2, no money -2 = 8 -> 329
  EXPECT_EQ(ranchPhrase(10, 0, 1, none), 329);
  // roll 0: 3 - 1 - 2 - 2 = -2, clamped to 0
  EXPECT_EQ(ranchPhrase(0, 0, 1, none), 321);
  // roll 18: 21 + 1 (money > 249) + 1 (settlers > 10) + 3 records = 26, clamped to 23
  EXPECT_EQ(ranchPhrase(18, 250, 11, all), 344);
  // roll 5: 8, money 100..249 and 2..10 settlers change nothing
  EXPECT_EQ(ranchPhrase(5, 100, 10, none), 329);
  // roll 5: 8 + 1 settlers record = 9
  EXPECT_EQ(ranchPhrase(5, 249, 2, ArrivalRecords{.settlers = true}), 330);
}

TEST_F(ScoringTest, FirstArrivalBreaksEveryRecordOfTheEmptyTable) {
  // This is the same 5550 Easy arrival; against an empty table all three record flags are set.
  arrive(Difficulty::Easy, 300, 150, 20);
  model.completeJourney();
  const BestScore& entry = model.bestScores[0];
  EXPECT_EQ(entry.slot, 0);
  EXPECT_EQ(entry.money, 150);
  EXPECT_EQ(entry.settlers, 20);
  // $150 lies between the 100 and 200 rungs, phrase 299 as in the ladder test; settlers and land
  // take the record phrases.
  EXPECT_EQ(entry.moneyPhrase, 299);
  EXPECT_EQ(entry.settlersPhrase, 302);
  EXPECT_EQ(entry.landPhrase, 311);
  // roll 0..18 + 3, +1 settlers > 10, +3 records: 7..25, clamped to 23
  EXPECT_GE(entry.ranchPhrase, 321 + 7);
  EXPECT_LE(entry.ranchPhrase, 344);
  // The message joins the money, settlers and land wording with the text of the ranch phrase drawn
  // for this entry.
  EXPECT_EQ(model.eventMessage,
            "You arrive in the west with some money and the most settlers you have ever brought west! You buy the "
            "biggest tract of land ever sold and " +
                texts.text(entry.ranchPhrase));
  EXPECT_EQ(model.describe(0, 0, 0, 0), "I think you need to journey west to see your score here.");
}

TEST_F(ScoringTest, FailedSaveKeepsResultsAndEmptiesTheDescription) {
  ScratchFolder scratch;
  // A plain file where the folder should be: the folder cannot be created.
  testing_support::writeAll(scratch.path() / "blocker", {1, 2, 3});
  model.playerFolder = scratch.path() / "blocker" / "OxtrekkaPC";
  arrive(Difficulty::Easy, 300, 150, 20);
  model.completeJourney();
  // The failed save empties the arrival message, yet the score and the unlock of territory 0 stay
  // in memory.
  EXPECT_EQ(model.eventMessage, "");
  EXPECT_EQ(model.bestScores[0].score, 5550);
  EXPECT_EQ(model.slots[0].territories[0], 1);

  // With a folder that can be created, the same arrival saves the best table as topten.who.
  model.playerFolder = scratch.path() / "OxtrekkaPC";
  arrive(Difficulty::Easy, 300, 150, 20);
  model.completeJourney();
  EXPECT_NE(model.eventMessage, "");
  EXPECT_TRUE(std::filesystem::exists(model.playerFolder / "topten.who"));
}

TEST_F(ScoringTest, ClosingTextSummarisesUnlocks) {
  // First journey in the slot: territory 0 alone, 5 food per trip.
  arrive(Difficulty::Easy, 300, 150, 20);
  model.completeJourney();
  model.confirmScore();
  EXPECT_EQ(model.closingText,
            "TOTAL SCORE: 5550!\n\nYou've unlocked a territory!  \nYou gain 5 extra food every trip!  \n\n");

  // Two at once: 1500 Easy dollars and 800 Easy food in one journey
  // (totals 150 + 1500 and 300 + 800): 5 + 5 food, 10 dollars.
  arrive(Difficulty::Easy, 800, 1500, 1);
  model.completeJourney();
  model.confirmScore();
  EXPECT_EQ(model.closingText, "TOTAL SCORE: " + std::to_string(model.finalScore) +
                                   "!\n\nYou've unlocked 2 territories.  \nYou gain 10 extra food every trip!  \n"
                                   "You gain 10 extra dollars every trip!  \n");

  // Everything already unlocked, nothing new.
  model.slots[0].territories.fill(1);
  arrive(Difficulty::Medium, 0, 0, 1, 1, 1);  // 200 + 0 + 0 + 0 + 0 + 400
  model.completeJourney();
  model.confirmScore();
  EXPECT_EQ(model.closingText,
            "TOTAL SCORE: 600!\n\nAll territories are now unlocked!!!  \nYou gain 30 extra food every trip!  \n"
            "You gain 60 extra dollars every trip!  \nYou gain an extra wagon every trip!");
}

TEST_F(ScoringTest, ClosingTextEncouragesWhenNothingIsUnlocked) {
  // Texts 244 to 246 are the encouragements; after the head and any Easy tail, the closing text
  // must equal one of them.
  const std::string encouragements[] = {texts.text(244), texts.text(245), texts.text(246)};
  for (const Difficulty level : {Difficulty::Medium, Difficulty::Easy}) {
    for (int i = 0; i < 6; ++i) {
      // No food, no money, one settler and a winter strike keep each arrival too small to unlock
      // anything after the slot's first journey.
      arrive(level, 0, 0, 1, 0, 1);
      model.completeJourney();
      if (model.newlyUnlockedCount != 0) continue;  // the slot's first journey
      model.confirmScore();
      // 184 ends in a line break; then the line break before the (empty) unlock
      // summary and the one before the encouragement.
      const std::string head = "TOTAL SCORE: " + std::to_string(model.finalScore) + "!\n\n\n";
      ASSERT_TRUE(model.closingText.starts_with(head)) << model.closingText;
      std::string rest = model.closingText.substr(head.size());
      // Easy adds a line break and text 57 after the encouragement; that tail is cut off before
      // the comparison.
      if (level == Difficulty::Easy) {
        const std::string easyTail = "\n" + texts.text(57);
        ASSERT_TRUE(rest.ends_with(easyTail)) << rest;
        rest.resize(rest.size() - easyTail.size());
      }
      EXPECT_NE(std::find(std::begin(encouragements), std::end(encouragements), rest), std::end(encouragements))
          << rest;
    }
  }
}

TEST_F(ScoringTest, LostAndEndedJourneys) {
  model.playState = PlayState::Running;
  model.loseJourney();
  EXPECT_EQ(cues.played, std::vector<int>{kCueLost});
  EXPECT_EQ(model.panelState, kPanelLost);
  EXPECT_EQ(model.bestScores[0].slot, -1);  // a lost journey records nothing
  EXPECT_EQ(model.slots[0].territories[0], 0);

  // This is set beforehand to show that endJourney(true) keeps it while setting the menu choice.
  model.endChoiceViewTerritories = true;
  model.endJourney(true);
  EXPECT_EQ(model.playState, PlayState::Ended);
  EXPECT_TRUE(model.endChoiceLeavesToMenu);
  EXPECT_TRUE(model.endChoiceViewTerritories);

  model.endJourney(false);  // "Play Again": no end choice
  EXPECT_FALSE(model.endChoiceLeavesToMenu);
  EXPECT_FALSE(model.endChoiceViewTerritories);
}

}  // namespace
}  // namespace Kit
