// The common steps of showing a map event and its outcome.
#include "game/model/event_outcome.h"

#include <utility>

#include "game/model/event_tables.h"
#include "game/model/game_model.h"
#include "game/texts/text_format.h"

namespace Kit {

// Result lines are indexed by the Quantity value; a second gain of the same quantity overwrites
// the earlier text instead of adding to it.
void writeGainLine(GameModel& model, Quantity q, std::int32_t amount) {
  ResultLine& line = model.resultLines[static_cast<std::size_t>(q)];
  line.amount = std::to_string(amount);
  line.gained = kChangeRose;
}

void playGoodNews(GameModel& model) { model.playCue(kCueGoodNewsFirst + model.randBelow(kCueNewsCount)); }

void playBadNews(GameModel& model) { model.playCue(kCueBadNewsFirst + model.randBelow(kCueNewsCount)); }

// With least >= most no random number is drawn, so the random sequence is not advanced; a reversed
// range gives least.
std::int32_t drawAmount(GameModel& model, std::int32_t least, std::int32_t most) {
  return least >= most ? least : model.randRange(least, most);
}

void showResult(GameModel& model, std::string text, bool bad) {
  model.eventMessage = std::move(text);
  model.resultIsBad = bad;
  // The load is recomputed after every outcome, before the result panel opens.
  model.recomputeLoad();
  model.showPanel(kPanelResult);
}

void showQuestion(GameModel& model, int code, std::string text) {
  model.eventMessage = std::move(text);
  // A question is never shown as bad news, whatever the previous result was.
  model.resultIsBad = false;
  model.showPanel(code);
}

bool serveGift(GameModel& model, int code) {
  const EventGift* gift = findByCode(kGifts, code);
  // Returns without a cue or a draw when the code is not a gift, so callers can try their other
  // tables.
  if (gift == nullptr) return false;
  playGoodNews(model);
  const std::int32_t amount = drawAmount(model, gift->least, gift->most);
  model.gain(gift->quantity, amount);
  writeGainLine(model, gift->quantity, amount);
  showResult(model, FormatText(model.message(code), {amount}), false);
  return true;
}

}  // namespace Kit
