// The trouble roll of a tile and the trouble events it raises.
#include "game/model/trouble_rules.h"

#include <algorithm>
#include <string>
#include <utility>

#include "game/model/event_outcome.h"
#include "game/model/event_tables.h"
#include "game/model/game_model.h"
#include "game/model/loss_report.h"
#include "game/texts/text_format.h"

namespace Kit {
namespace {

// Takes one quantity; returns the event's message.
std::string takeSingleLoss(GameModel& model, const SingleLoss& loss) {
  const std::int32_t taken = model.lose(loss.quantity, loss.amount);
  if (taken > 0) writeLossLine(model, loss.quantity, taken);
  const std::string& text = model.message(loss.code);
  switch (loss.shown) {
    case LossShown::Taken:
      return FormatText(text, {taken});
    case LossShown::Left:
      return FormatText(text, {model.quantity(loss.quantity)});
    case LossShown::Nothing:
      break;
  }
  return text;
}

void naturalDisaster(GameModel& model, LossReport& losses) {
  if (model.food > 0 || model.settlers > 1) {
    if (model.food > 0) losses.add(Quantity::Food, model.lose(Quantity::Food, kDisasterFood));
    if (model.settlers > 1) {
      losses.add(Quantity::Settlers, model.loseSettlers(std::min(kDisasterSettlers, model.settlers)));
    }
  } else {
    losses.add(Quantity::Turns, model.lose(Quantity::Turns, kDisasterTurns));
  }
}

void storm(GameModel& model, LossReport& losses) {
  if (model.food < 1) {
    losses.add(Quantity::Turns, model.lose(Quantity::Turns, kStormTurnsWithoutFood));
    return;
  }
  losses.add(Quantity::Turns, model.lose(Quantity::Turns, kStormTurns));
  losses.add(Quantity::Food, model.lose(Quantity::Food, kStormFood));
}

// Returns what the message says after the list.
std::string thieves(GameModel& model, LossReport& losses) {
  if (model.money >= 1) {
    losses.add(Quantity::Money, model.lose(Quantity::Money, model.randRange(kThievesMoneyLeast, kThievesMoneyMost)));
  } else if (model.food < 1) {
    losses.add(Quantity::Turns, model.lose(Quantity::Turns, kThievesTurns));
    return model.message(kMessageNothingToSell);
  } else {
    losses.add(Quantity::Food, model.lose(Quantity::Food, model.randRange(kThievesFoodLeast, kThievesFoodMost)));
  }
  return {};
}

void renegades(GameModel& model, LossReport& losses) {
  const auto loseTurns = [&] { losses.add(Quantity::Turns, model.lose(Quantity::Turns, kRenegadesTurns)); };
  if (model.money <= 0 && model.food <= 0 && model.settlers - 1 <= 0) {
    loseTurns();
  } else if (model.randRange(1, 100) < kRenegadesGoodsBelow) {
    if (model.money <= 0 && model.food <= 0) {
      loseTurns();
      return;
    }
    if (model.money > 0) losses.add(Quantity::Money, model.lose(Quantity::Money, kRenegadesMoney));
    if (model.food > 0) losses.add(Quantity::Food, model.lose(Quantity::Food, kRenegadesFood));
  } else if (model.settlers > 1) {
    losses.add(Quantity::Settlers, model.loseSettlers(kRenegadesSettlers));
  } else {
    loseTurns();
  }
}

// The troubles that list their losses after the message.
std::string takeListedLosses(GameModel& model, int code) {
  LossReport losses(model);
  std::string after;
  switch (code) {
    case kTroubleDisaster:
      naturalDisaster(model, losses);
      break;
    case kTroubleStorm:
      storm(model, losses);
      break;
    case kTroubleThieves:
      after = thieves(model, losses);
      break;
    case kTroubleRenegades:
      renegades(model, losses);
      break;
    default:
      break;
  }
  return model.message(code) + losses.text() + after;
}

}  // namespace

int troubleChance(int tile, Difficulty level, WagonMaster master) {
  for (const TroubleTerrain& terrain : kTroubleTerrains) {
    if (tile < terrain.firstTile || tile > terrain.lastTile) continue;
    const int chance = terrain.percent[static_cast<std::size_t>(level)];
    return master == WagonMaster::LuckyLucy ? chance / 2 : chance;
  }
  return 0;
}

int troubleCodeAt(int counter) {
  const int n = std::max(counter, 0);
  // Every trouble takes exactly one cycle in turn, so each cycle has moved
  // n / 2 places when the counter stands at n.
  const std::size_t place = static_cast<std::size_t>(n / 2);
  return n % 2 == 0 ? kTroubleCycleEven[place % kTroubleCycleEven.size()]
                    : kTroubleCycleOdd[place % kTroubleCycleOdd.size()];
}

bool troubleFits(int code, std::int32_t food, std::int32_t settlers, std::int32_t money, bool whenServed) {
  for (const TroubleGuard& guard : kTroubleGuards) {
    if (guard.code != code) continue;
    if (whenServed && !guard.checkedWhenServed) return true;
    switch (guard.need) {
      case TroubleNeed::Food:
        return food > 0;
      case TroubleNeed::SpareSettler:
        return settlers > 1;
      case TroubleNeed::Money:
        return money > 0;
    }
  }
  return true;
}

void serveTrouble(GameModel& model, int code) {
  if (!troubleFits(code, model.food, model.settlers, model.money, true)) {
    model.eventActive = false;  // nothing left to take: later events still run
    return;
  }
  const SingleLoss* single = findByCode(kSingleLosses, code);
  // Every trouble draws its bad-news cue before any amount is drawn, the one
  // that takes the last wagon too (the lost journey then adds its own cue,
  // as a failed ford does).
  playBadNews(model);
  std::string text = single != nullptr ? takeSingleLoss(model, *single) : takeListedLosses(model, code);
  if (model.wagons <= 0) {
    model.eventMessage = std::move(text);  // stays the text of the loss
    model.resultIsBad = true;
    model.recomputeLoad();
    model.loseJourney();
    return;
  }
  showResult(model, std::move(text), true);
}

void GameModel::rollTrouble(int x, int y) {
  if (!TerrainMap::inside(x, y)) return;
  if (map.cell(x, y).feature != kNoFeature) return;
  if (map.blocks[static_cast<std::size_t>(TerrainMap::blockOf(x, y))].hostile != 0) return;
  const int chance = troubleChance(map.tileAt(x, y), difficulty, wagonMaster);
  if (chance <= 0 || randBelow(100) >= chance) return;
  const int code = troubleCodeAt(troubleCycle);
  troubleCycle = (troubleCycle + 1) % kTroubleCyclePeriod;
  // A code the train cannot suffer is dropped; the cycles have still moved on.
  if (!troubleFits(code, food, settlers, money, false)) return;
  push(code);
}

}  // namespace Kit
