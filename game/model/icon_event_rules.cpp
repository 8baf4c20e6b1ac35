// The terrain icons, the treasure hints and the legendary finds.
#include "game/model/icon_event_rules.h"

#include <string>

#include "game/model/event_outcome.h"
#include "game/model/event_tables.h"
#include "game/model/game_model.h"
#include "game/model/loss_report.h"
#include "game/texts/text_format.h"

namespace Kit {
namespace {

// What a turn offer's reward reads: dollars, food or a wagon.
std::string rewardText(const GameModel& model, Quantity reward, std::int32_t amount) {
  // Money and food read with their amount. Any other quantity reads as an added wagon, and the
  // amount is not shown.
  switch (reward) {
    case Quantity::Money:
      return FormatText(model.message(kMessageGainDollars), {amount});
    case Quantity::Food:
      return FormatText(model.message(kMessageAddFood), {amount});
    default:
      return model.message(kMessageAddWagon);
  }
}

}  // namespace

// Only the signs of dx and dy matter: dx = 5 with dy = -1 gives northeast, and dx = -3 with dy = 2
// gives southwest.
int treasureDirectionMessage(int dx, int dy) {
  if (dx == 0) return dy < 0 ? kMessageNorth : dy > 0 ? kMessageSouth : -1;
  if (dy == 0) return dx < 0 ? kMessageWest : kMessageEast;
  if (dy < 0) return dx < 0 ? kMessageNorthwest : kMessageNortheast;
  return dx < 0 ? kMessageSouthwest : kMessageSoutheast;
}

void serveTerrainIcon(GameModel& model, int code) {
  // Gifts are tried first, and a code that is neither a gift nor a turn offer does nothing.
  if (serveGift(model, code)) return;
  const TurnOffer* offer = findByCode(kTurnOffers, code);
  if (offer == nullptr) return;
  playGoodNews(model);
  model.eventAmount = EventAmount{.turns = offer->turnsAsked};
  showQuestion(model, code, FormatText(model.message(code), {offer->turnsAsked}));
}

void serveTreasureHint(GameModel& model, int code) {
  playGoodNews(model);
  std::string direction;
  TerrainMap& map = model.map;
  // A negative coordinate leaves the direction empty and the hint unmarked, but the message still
  // shows.
  if (map.treasureX >= 0 && map.treasureY >= 0) {
    // Taken from where the wagon stands now, not from the hint's block.
    const int where = treasureDirectionMessage(map.treasureX - model.wagonTile.x, map.treasureY - model.wagonTile.y);
    // When the wagon stands on the treasure tile, the lookup returns -1 and no direction is added.
    if (where >= 0) direction = model.message(where);
    map.treasureHintKnown = true;
  }
  showResult(model, FormatText(model.message(code), {direction}), false);
}

void serveTreasureFind(GameModel& model, int code) {
  const TreasureFind* find = findByCode(kTreasureFinds, code);
  if (find == nullptr) return;
  model.playCue(kCueLegendaryFirst + model.randBelow(2));
  std::int32_t amount = drawAmount(model, find->least, find->most);
  // The doubling applies after the draw, so a draw of 40 gains and shows 80.
  if (model.wagonMaster == WagonMaster::LuckyLucy) amount *= 2;
  model.gain(find->quantity, amount);
  writeGainLine(model, find->quantity, amount);
  model.legendaryFound = true;
  model.eventMessage = FormatText(model.message(code), {amount});
  model.resultIsBad = false;
  model.recomputeLoad();
  model.showPanel(code);
}

bool answerTurnOffer(GameModel& model, int code, bool yes) {
  const TurnOffer* offer = findByCode(kTurnOffers, code);
  if (offer == nullptr) return false;
  const std::string& emptyHanded = model.message(kMessageEmptyHanded);
  if (!yes) {
    showResult(model, emptyHanded, true);
    return true;
  }
  // Turns are checked before any payment, so a refusal changes no quantity.
  if (model.turns < offer->turnsAsked) {
    showResult(model, model.message(kMessageNoTurns) + kRefusalSeparator + emptyHanded, true);
    return true;
  }
  // The turns-used text shows the amount lose returned.
  const std::int32_t paid = model.lose(Quantity::Turns, offer->turnsAsked);
  writeLossLine(model, Quantity::Turns, paid);
  const std::int32_t amount = drawAmount(model, offer->least, offer->most);
  model.gain(offer->reward, amount);
  writeGainLine(model, offer->reward, amount);
  showResult(model, rewardText(model, offer->reward, amount) + FormatText(model.message(kMessageUseTurns), {paid}),
             false);
  return true;
}

}  // namespace Kit
