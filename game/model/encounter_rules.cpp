// Native and frontier encounters: people who ask to join, gifts, and the
// food and escort offers that ask a price.
#include "game/model/encounter_rules.h"

#include <string>

#include "game/model/event_outcome.h"
#include "game/model/event_tables.h"
#include "game/model/game_model.h"
#include "game/model/loss_report.h"
#include "game/texts/text_format.h"

namespace Kit {
namespace {

// The head count is drawn once and stored in eventAmount.settlers, so answerJoin adds exactly the
// number the question showed.
void askToJoin(GameModel& model, const JoinOffer& offer) {
  playGoodNews(model);
  const std::int32_t people = drawAmount(model, offer.least, offer.most);
  model.eventAmount = EventAmount{.settlers = people};
  showQuestion(model, offer.code, FormatText(model.message(offer.code), {people}));
}

void offerTrade(GameModel& model, const TradeOffer& offer) {
  playGoodNews(model);
  // Only offers with a gift message turn into a free escort when the train cannot pay. For
  // example, an offer asking 10 food of a train holding 5 grants giftTurns turns and asks nothing.
  if (offer.giftMessage != 0 && model.quantity(offer.price) < offer.priceAmount) {
    // Nothing to pay with: the helpers escort the train for free.
    model.gain(Quantity::Turns, offer.giftTurns);
    writeGainLine(model, Quantity::Turns, offer.giftTurns);
    showResult(model, FormatText(model.message(offer.giftMessage), {offer.giftTurns}), false);
    return;
  }
  // eventAmount is reset, so only the field matching the price (food or money) holds the amount.
  model.eventAmount = EventAmount{};
  (offer.price == Quantity::Food ? model.eventAmount.food : model.eventAmount.money) = offer.priceAmount;
  showQuestion(model, offer.code, FormatText(model.message(offer.code), {offer.priceAmount}));
}

void answerJoin(GameModel& model, bool yes) {
  if (!yes) {
    showResult(model, model.message(kMessageNoMorePeople), true);
    return;
  }
  // No capacity test: a train may take them on and find itself too heavy.
  const std::int32_t people = model.eventAmount.settlers;
  model.gain(Quantity::Settlers, people);
  writeGainLine(model, Quantity::Settlers, people);
  showResult(model, FormatText(model.message(kMessageJoined), {people}), false);
}

void answerTrade(GameModel& model, const TradeOffer& offer, bool yes) {
  if (!yes) {
    showResult(model, model.message(offer.declineMessage), true);
    return;
  }
  // The price is checked again here because an offer without a gift message is asked even when the
  // train cannot pay.
  if (model.quantity(offer.price) < offer.priceAmount) {
    showResult(model, model.message(offer.shortMessage) + kRefusalSeparator + model.message(kMessageEmptyHanded), true);
    return;
  }
  const std::int32_t paid = model.lose(offer.price, offer.priceAmount);
  writeLossLine(model, offer.price, paid);
  // The reward is drawn only after payment; rewardTold decides whether the reward text comes
  // before or after the paid text.
  const std::int32_t amount = drawAmount(model, offer.least, offer.most);
  model.gain(offer.reward, amount);
  writeGainLine(model, offer.reward, amount);
  const std::string paidText = FormatText(model.message(offer.paidMessage), {paid});
  const std::string rewardText = FormatText(model.message(offer.rewardMessage), {amount});
  showResult(model, offer.rewardTold ? rewardText + paidText : paidText + rewardText, false);
}

}  // namespace

void serveEncounter(GameModel& model, int code) {
  // Gifts are tried first; a code in none of the tables draws nothing and changes no panel.
  if (serveGift(model, code)) return;
  if (const JoinOffer* join = findByCode(kJoinOffers, code)) {
    askToJoin(model, *join);
  } else if (const TradeOffer* trade = findByCode(kTradeOffers, code)) {
    offerTrade(model, *trade);
  }
}

bool answerEncounterOffer(GameModel& model, int code, bool yes) {
  // True means the code was handled, including a "No" answer, so the caller does not try other
  // answer tables.
  if (findByCode(kJoinOffers, code) != nullptr) {
    answerJoin(model, yes);
    return true;
  }
  if (const TradeOffer* trade = findByCode(kTradeOffers, code)) {
    answerTrade(model, *trade, yes);
    return true;
  }
  return false;
}

}  // namespace Kit
