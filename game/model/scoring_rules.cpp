// Journey end: the arrival score, the description of the settlers' new life,
// the best scores, the closing text and the end of a journey.
#include "game/model/scoring_rules.h"

#include <algorithm>
#include <span>

#include "game/model/game_model.h"
#include "game/model/player_file.h"
#include "game/model/territory_rules.h"
#include "game/texts/text_format.h"

namespace Kit {
namespace {

// Returns the message of the first rung the value reaches, so a ladder must run from its highest
// threshold down. Example: money 150 in kMoneyPhrases passes 500 and 200 and meets 100, giving
// 299. The fallback after the loop is only reached by a ladder without a kLowestValue rung.
int climbLadder(std::span<const PhraseStep> ladder, std::int32_t value) {
  for (const PhraseStep& step : ladder) {
    if (value >= step.atLeast) return step.message;
  }
  return ladder.back().message;
}

// The tallyPhase value confirmScore stores once it has moved every part into finalScore at once.
constexpr int kTallyCounted = 2;

}  // namespace

// The season bonus is lost once winter strikes outside a town. Example with the second
// kLevelScoring row: 40 food, 150 dollars, 6 settlers and one town winter give 200 + 1000 + 80 +
// 300 + 0 + 2400 = 3980.
ScoreParts computeScoreParts(const ArrivalState& arrival) {
  const LevelScoring& level = kLevelScoring[static_cast<std::size_t>(arrival.level)];
  std::int32_t season = 0;
  if (arrival.winterStrikes == 0) {
    season = arrival.townWinters == 0 ? level.seasonNoWinter : level.seasonOnlyTownWinters;
  }
  ScoreParts parts{};
  parts[kScoreCompletion] = level.completion;
  parts[kScoreSeason] = season;
  parts[kScoreFood] = arrival.food * level.foodFactor;
  parts[kScoreMoney] = arrival.money * level.moneyFactor;
  parts[kScoreLegendary] = arrival.legendaryFound ? level.legendary : 0;
  parts[kScoreSettlers] = arrival.settlers * level.settlerFactor;
  return parts;
}

std::int32_t scoreTotal(const ScoreParts& parts) {
  std::int32_t total = 0;
  for (const std::int32_t part : parts) total += part;
  return total;
}

// Compares only with the first-place entry and strictly, so a tie sets no record. An empty entry
// holds zeros, so any positive figure beats it.
ArrivalRecords compareWithBest(const BestScore& best, std::int32_t settlers, std::int32_t money, std::int32_t total) {
  return {.settlers = settlers > best.settlers, .money = money > best.money, .score = total > best.score};
}

int moneyPhrase(std::int32_t money) { return climbLadder(kMoneyPhrases, money); }

int settlersPhrase(std::int32_t settlers, bool settlersRecord) {
  return settlersRecord ? kSettlersRecordPhrase : climbLadder(kSettlersPhrases, settlers);
}

int landPhrase(std::int32_t money, bool moneyRecord) {
  return moneyRecord ? kLandRecordPhrase : climbLadder(kLandPhrases, money);
}

// roll is 0..18, so g starts at 3..21, and the clamp keeps it inside the 24 phrases. Example: roll
// 9, 300 dollars, 12 settlers and a money record give 12 + 1 + 1 + 1 = 15, which is phrase 336.
// Money 0 costs 3 in all, because it is also below 100.
int ranchPhrase(int roll, std::int32_t money, std::int32_t settlers, const ArrivalRecords& records) {
  int g = roll + 3;
  if (money > 249) g += 1;
  if (money < 100) g -= 1;
  if (settlers > 10) g += 1;
  if (records.settlers) g += 1;
  if (records.money) g += 1;
  if (records.score) g += 1;
  if (settlers == 1) g -= 2;
  if (money == 0) g -= 2;
  return kFirstRanchPhrase + std::clamp(g, 0, kRanchPhraseCount - 1);
}

// Ties stay above the new entry, and entries below it shift down one place, overwriting the tenth.
// Example: with 900, 700, 700, 500 first, a new 700 takes index 3. Empty entries score 0, so a
// total of 0 never enters past them.
int placeBestScore(std::array<BestScore, kBestScoreCount>& scores, const BestScore& entry) {
  const auto below = std::find_if(scores.begin(), scores.end(),
                                  [&](const BestScore& existing) { return existing.score < entry.score; });
  if (below == scores.end()) return -1;
  std::move_backward(below, scores.end() - 1, scores.end());
  *below = entry;
  return static_cast<int>(below - scores.begin());
}

// All four numbers zero means there is no stored description, and the fixed empty-score message is
// used instead.
std::string GameModel::describe(int moneyPhraseNo, int settlersPhraseNo, int landPhraseNo, int ranchPhraseNo) const {
  if (moneyPhraseNo == 0 && settlersPhraseNo == 0 && landPhraseNo == 0 && ranchPhraseNo == 0) {
    return message(kEmptyScoreDescription);
  }
  return FormatText(message(kDescriptionMessage), {message(moneyPhraseNo), message(settlersPhraseNo),
                                                   message(landPhraseNo), message(ranchPhraseNo)});
}

void GameModel::completeJourney() {
  const ArrivalState arrival{.level = difficulty,
                             .food = food,
                             .money = money,
                             .settlers = settlers,
                             .townWinters = townWinters,
                             .winterStrikes = winterStrikes,
                             .legendaryFound = legendaryFound};
  scoreParts = computeScoreParts(arrival);
  recordJourney();

  const std::int32_t total = scoreTotal(scoreParts);
  // The records are taken before placeBestScore runs. Otherwise a new first place would be
  // compared with itself.
  const ArrivalRecords records = compareWithBest(bestScores[0], settlers, money, total);
  // Two separate 0..9 draws give ranchPhrase its 0..18 roll, most often 9.
  int roll = randBelow(10);
  roll += randBelow(10);
  const BestScore entry{.slot = currentSlot,
                        .score = total,
                        .money = money,
                        .settlers = settlers,
                        .moneyPhrase = moneyPhrase(money),
                        .settlersPhrase = settlersPhrase(settlers, records.settlers),
                        .landPhrase = landPhrase(money, records.money),
                        .ranchPhrase = ranchPhrase(roll, money, settlers, records)};
  const std::string description = describe(entry.moneyPhrase, entry.settlersPhrase, entry.landPhrase, entry.ranchPhrase);

  const int place = placeBestScore(bestScores, entry);
  // Place 0 plays the high cue, places 1 to 9 the middle cue, and -1 the low cue.
  playCue(place == 0 ? kCueHighWin : place > 0 ? kCueMiddleWin : kCueLowWin);

  // A failed save keeps the results in memory for the next save; the empty
  // description is how the arrival panel shows that something went wrong.
  const bool saved = savePlayerFile() == kPlayerFileOk;
  eventMessage = saved ? description : std::string{};

  // The arrival panel counts the parts up from zero with these. confirmScore jumps straight to the
  // end.
  tallyRemaining = scoreParts;
  tallyIndex = 0;
  tallyPhase = 0;
  finalScore = 0;
  // Warnings raised on the arrival tile itself must not replace the tally
  // and send a scored journey back onto the map.
  events.clear();
  showPanel(kPanelArrival);
}

// Completes the tally however far it had gone. finalScore gets the full total and no part is left
// to count.
void GameModel::confirmScore() {
  finalScore = scoreTotal(scoreParts);
  tallyRemaining.fill(0);
  tallyIndex = kScorePartCount - 1;
  tallyPhase = kTallyCounted;

  const SaveSlot& slot = currentSaveSlot();
  const bool allUnlocked = allTerritoriesUnlocked(slot);
  const std::int32_t extraFood = slotFoodReward(slot);
  const std::int32_t extraMoney = slotMoneyReward(slot);

  std::string text = FormatText(message(kTotalScoreMessage), {finalScore}) + "\n";
  // New unlocks are reported first. The all-unlocked note appears only when nothing new was
  // unlocked on this journey.
  if (newlyUnlockedCount >= 2) {
    text += FormatText(message(kUnlockedSeveralMessage), {newlyUnlockedCount});
  } else if (newlyUnlockedCount == 1) {
    text += FormatText(message(kUnlockedOneMessage));
  } else if (allUnlocked) {
    text += FormatText(message(kAllUnlockedMessage));
  }

  // Each line break is added even when its message is skipped, so the reward lines keep fixed
  // positions. Encouragement is given only when nothing is new and not everything is unlocked.
  if ((newlyUnlockedCount >= 1 && extraFood + extraMoney > 0) || allUnlocked) {
    text += "\n";
    if (extraFood > 0) text += FormatText(message(kExtraFoodMessage), {extraFood});
    text += "\n";
    if (extraMoney > 0) text += FormatText(message(kExtraMoneyMessage), {extraMoney});
    text += "\n";
    if (allUnlocked) text += FormatText(message(kExtraWagonMessage));
  } else if (newlyUnlockedCount == 0) {
    const int pick = randBelow(static_cast<int>(kEncouragementMessages.size()));
    text += '\n';
    text += FormatText(message(kEncouragementMessages[static_cast<std::size_t>(pick)]));
    if (difficulty == Difficulty::Easy) {
      text += '\n';
      text += FormatText(message(kEasyEncouragementMessage));
    }
  }
  closingText = std::move(text);
  showPanel(kPanelScore);
}

void GameModel::endJourney(bool leaveToMenu) {
  endChoiceLeavesToMenu = leaveToMenu;
  // Staying clears endChoiceViewTerritories, while leaving to the menu keeps its current value.
  if (!leaveToMenu) endChoiceViewTerritories = false;
  playState = PlayState::Ended;
}

void GameModel::loseJourney() {
  events.clear();  // nothing more happens to a train that is gone
  playCue(kCueLost);
  showPanel(kPanelLost);
}

// Resets every entry to slot -1 with zero figures, the form that placeBestScore ranks below any
// positive total.
void GameModel::clearBestScores() { bestScores.fill(BestScore{}); }

}  // namespace Kit
