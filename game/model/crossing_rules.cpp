// The river ford: the offer of a guide, a ferry or a risky crossing, the
// outcome of each, and where the train lands.
#include <optional>

#include "game/model/crossing_tables.h"
#include "game/model/event_outcome.h"
#include "game/model/game_model.h"
#include "game/model/loss_report.h"
#include "game/texts/text_format.h"

namespace Kit {
namespace {

// The landing column and the selector's step beyond it for a facing; no
// landing (the train stays) when it faces north or south.
struct Landing {
  int column;
  int selectorStep;
};

std::optional<Landing> landingFor(const TerrainMap& map, int facing) {
  switch (facing) {
    case 0:  // west
    case 4:  // south-west
    case 7:  // north-west
      return Landing{map.riverWestLanding, -1};
    case 2:  // east
    case 5:  // south-east
    case 6:  // north-east
      return Landing{map.riverEastLanding, 1};
    default:
      return std::nullopt;
  }
}

}  // namespace

void GameModel::serveRiver() {
  guideRefused = money <= kFordOptions[kFordGuide].needsMoreThan;
  ferryRefused = money <= kFordOptions[kFordFerry].needsMoreThan;
  fordChoice = !guideRefused ? kFordGuide : !ferryRefused ? kFordFerry : kFordRiskIt;
  eventMessage = FormatText(message(kEventRiver), {kFordOptions[kFordGuide].price, kFordOptions[kFordFerry].price});
  playGoodNews(*this);
  showPanel(kEventRiver);
}

void GameModel::cross(int choice) {
  if (panelState != kEventRiver || choice < kFordGuide || choice > kFordRiskIt) return;
  const FordOption& option = kFordOptions[static_cast<std::size_t>(choice)];
  if (money <= option.needsMoreThan) return;  // a refused choice cannot be taken

  const bool hadFood = food > 0;
  const auto pay = [&] {
    if (option.price > 0) writeLossLine(*this, Quantity::Money, lose(Quantity::Money, option.price));
  };
  if (option.paysBeforeDraw) pay();
  const bool failed = randRange(1, 100) > option.safeAtMost;
  if (!option.paysBeforeDraw) pay();

  if (failed) {
    LossReport losses(*this);
    losses.add(Quantity::Wagons, lose(Quantity::Wagons, kFordWagonsLost));
    if (settlers > 1) {
      losses.add(Quantity::Settlers, loseSettlers(randRange(option.settlersFewest, option.settlersMost)));
      if (hadFood) losses.add(Quantity::Food, lose(Quantity::Food, randRange(option.foodLeast, option.foodMost)));
    } else if (hadFood) {
      losses.add(Quantity::Food, lose(Quantity::Food, randRange(option.foodLeast, option.foodMost)));
    } else {
      losses.add(Quantity::Turns, lose(Quantity::Turns, kFordTurnsLost));
    }
    eventMessage = message(option.failMessage) + losses.text();
    resultIsBad = true;
    playCue(kCueFordFailure);
  } else {
    eventMessage = message(option.successMessage);
    playCue(kCueFordSuccess);
  }
  recomputeLoad();

  if (wagons <= 0) {
    loseJourney();
    return;
  }
  // Across to the bank the train was heading for; the landing tile's own
  // rules run on the next walk update, as for any tile entered.
  const std::optional<Landing> landing = landingFor(map, facing);
  if (landing && TerrainMap::inside(landing->column, wagonTile.y)) {
    const int row = wagonTile.y;
    placeWagon(landing->column, row);
    pointAt(landing->column + landing->selectorStep, row);
  }
  showPanel(kPanelFordOutcome);
}

}  // namespace Kit
