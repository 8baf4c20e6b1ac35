#include "game/screens/arrival_tally.h"

#include <algorithm>
#include <array>

#include "game/model/game_model.h"
#include "game/texts/text_format.h"

namespace Kit {

namespace {

enum TallyPhase : int { kWaiting = 0, kCounting = 1, kCounted = 2 };

constexpr int kBeatUpdates = 150;  // the pause before and after each line
constexpr int kStepUpdates = 3;    // one step of the count every third update
constexpr int kSteps = 14;         // a line moves in fourteenths, then the rest

// The title and the "+%d" message of each line, in tally order. The title of
// the season line depends on how the train wintered (see TitleMessage).
struct TallyLine {
  int title;
  int plus;
};
constexpr std::array<TallyLine, kScorePartCount> kLines{{
    {.title = 185, .plus = 177},  // completion
    {.title = 186, .plus = 178},  // season: never wintered
    {.title = 187, .plus = 179},  // food, "%d" the food left
    {.title = 188, .plus = 180},  // money, "%d" the dollars
    {.title = 190, .plus = 182},  // legendary found
    {.title = 189, .plus = 181},  // settlers, "%d" the settlers
}};
constexpr TallyLine kSeasonTownWinters{.title = 192, .plus = 183};
constexpr int kLegendaryMissed = 191;

void CountStep(GameModel& model) {
  const std::size_t line = static_cast<std::size_t>(model.tallyIndex);
  const std::int32_t part = model.scoreParts[line];
  std::int32_t& left = model.tallyRemaining[line];
  const std::int32_t step = part / kSteps;
  if (part % kSteps < left && step > 0) {
    left -= step;
    model.finalScore += step;
    return;
  }
  // The rest in one go; whatever is left (even a value no rule produces)
  // ends the line, so the tally can never stall.
  model.finalScore += left;
  left = 0;
  model.tallyPhase = kCounted;
}

void NextLine(GameModel& model) {
  ++model.tallyIndex;
  model.tallyPhase = kWaiting;
  if (model.tallyIndex >= kScorePartCount) model.confirmScore();
}

TallyLine LineMessages(const GameModel& model, int line) {
  TallyLine messages = kLines[static_cast<std::size_t>(line)];
  if (line == kScoreSeason && model.townWinters > 0) messages = kSeasonTownWinters;
  if (line == kScoreLegendary && !model.legendaryFound) messages.title = kLegendaryMissed;
  return messages;
}

// The quantity a line's title names, if any.
std::string Title(const GameModel& model, const MessageTable& messages, int line, int message) {
  switch (line) {
    case kScoreFood: return FormatText(messages.text(message), {model.food});
    case kScoreMoney: return FormatText(messages.text(message), {model.money});
    case kScoreSettlers: return FormatText(messages.text(message), {model.settlers});
    default: return FormatText(messages.text(message));
  }
}

}  // namespace

void StepTally(GameModel& model, int updateCount) {
  if (model.panelState != kPanelArrival) return;
  if (model.tallyIndex < 0 || model.tallyIndex >= kScorePartCount) {
    model.confirmScore();
    return;
  }
  switch (model.tallyPhase) {
    case kWaiting:
      if (updateCount % kBeatUpdates == 0) model.tallyPhase = kCounting;
      break;
    case kCounting:
      if (updateCount % kStepUpdates == 0) CountStep(model);
      break;
    case kCounted:
      if (updateCount % kBeatUpdates == 0) NextLine(model);
      break;
    default:
      break;
  }
}

void SkipTally(GameModel& model) { model.confirmScore(); }

TallyTexts CurrentTallyTexts(const GameModel& model, const MessageTable& messages) {
  int line = std::clamp(model.tallyIndex, 0, kScorePartCount - 1);
  if (line == kScoreSeason && model.winterStrikes > 0) line = kScoreCompletion;
  const TallyLine lineMessages = LineMessages(model, line);
  std::string plus =
      FormatText(messages.text(lineMessages.plus), {model.tallyRemaining[static_cast<std::size_t>(line)]});
  while (!plus.empty() && (plus.back() == '\n' || plus.back() == '\r')) plus.pop_back();
  return {.title = Title(model, messages, line, lineMessages.title), .line = std::move(plus)};
}

}  // namespace Kit
