// What entering a tile does: food eaten and turns paid, the warnings, winter,
// arrival at the route's end, starvation, the treasure and the river, and the
// serving of the walk's own events (too heavy, starvation, the two warnings
// and winter).
#include <algorithm>

#include "game/model/game_model.h"
#include "game/texts/text_format.h"

namespace Kit {
namespace {

// Picks one of kInformationCueCount cues starting at kInformationCueFirst. Each call draws from
// the model's random source, the same one the trouble and starvation rolls use.
void playInformationCue(GameModel& model) {
  model.playCue(kInformationCueFirst + model.randBelow(kInformationCueCount));
}

int levelIndex(Difficulty level) { return static_cast<int>(level); }

}  // namespace

void GameModel::enterTile() {
  const TilePos here = wagonTile;
  // The previous tile is freed only when the wagon really moved and that position lies on the map.
  if (!(here == previousTile) && TerrainMap::inside(previousTile.x, previousTile.y)) {
    map.cell(previousTile.x, previousTile.y).occupied = 0;
  }
  MapCell& cell = map.cell(here.x, here.y);
  // An occupied tile ends the call at once. Entering the same tile again (its flag was not cleared
  // above) costs nothing and changes nothing, not even previousTile.
  if (cell.occupied) return;
  cell.occupied = 1;

  // Food is eaten only on featureless tiles that are not towns. The low-food warning is re-armed
  // once food climbs back above kLowFoodLevel.
  if (cell.feature == kNoFeature && !isTownTile(cell.tile)) {
    lose(Quantity::Food, foodPerTile());
    if (food > kLowFoodLevel) lowFoodWarned = false;
  }
  if (cell.feature == kNoFeature) {
    // Turns paid, half as much again for a diagonal step.
    const bool diagonal = here.x != previousTile.x && here.y != previousTile.y;
    const int cost = diagonal ? diagonalCost(turnCost(cell.tile)) : turnCost(cell.tile);
    // Turns are charged on every featureless tile, towns included. justWintered is cleared only
    // when a positive cost is actually paid.
    if (cost > 0) {
      lose(Quantity::Turns, cost);
      justWintered = false;
    }
  }

  // During the first three tutorial steps no warning, winter, trouble, arrival, starvation,
  // hostility, treasure or river check runs; only the costs and the bookkeeping below do.
  if (!(tutorialOn && tutorialStep < 3)) {
    // Needs two or more settlers, and fires once until food recovers.
    if (settlers >= 2 && !lowFoodWarned && food <= kLowFoodLevel) {
      lowFoodWarned = true;
      playInformationCue(*this);
      push(kEventLowFood);
    }
    // Fires only inside the band above kLowTurnsFloor up to kLowTurnsLevel. Winter re-arms it.
    if (!lowTurnsWarned && turns > kLowTurnsFloor && turns <= kLowTurnsLevel) {
      lowTurnsWarned = true;
      push(kEventLowTurns);
      playInformationCue(*this);
    }
    if (turns <= 0) {
      push(kEventWinter);
      restoreSeason();
      lowTurnsWarned = false;
    }
    if (cell.feature == kNoFeature) rollTrouble(here.x, here.y);
    arriveAtRouteEnd(cell);
    checkStarvation();
    checkHostile(here.x, here.y);
    // Clearing the hint flag means the treasure event is pushed once only.
    if (here.x == map.treasureX && here.y == map.treasureY && map.treasureHintKnown) {
      map.treasureHintKnown = false;
      push(map.treasureCode);
    }
    if (isRiverTile(cell.tile)) push(kEventRiver);
  }

  // Runs after every event has been queued. previousTile is set last, so the next step's diagonal
  // test and the clearing of the occupied flag both use this tile.
  recomputeLoad();
  clampQuantities();
  leftFood = 0;
  leftSettlers = 0;
  previousTile = here;
}

int GameModel::foodPerTile() const {
  int share = settlers / kFoodShareDivisor[static_cast<std::size_t>(levelIndex(difficulty))];
  if (wagonMaster == WagonMaster::RangerRita) share /= 2;
  // Returns 1 whenever the share falls below kMinimumShare or the train is smaller than
  // kSmallTrain, so a train never eats 0 per tile.
  return (share < kMinimumShare || settlers < kSmallTrain) ? 1 : share;
}

int GameModel::estimateFood() const {
  int tiles = 0;
  // Starts at 1 so the wagon's own tile is skipped. It counts the same tiles enterTile feeds on
  // and charges each at today's rate.
  for (std::size_t i = 1; i < route.size(); ++i) {
    const MapCell& cell = map.cell(route[i].x, route[i].y);
    if (cell.feature == kNoFeature && !isTownTile(cell.tile)) ++tiles;
  }
  return tiles * foodPerTile();
}

void GameModel::arriveAtRouteEnd(MapCell& cell) {
  // Acts only on the route's last tile, and only when that tile carries a feature.
  if (route.empty() || !(route.back() == wagonTile)) return;
  if (cell.feature == kNoFeature) return;
  // The current panel is saved before any event is pushed.
  pushPanel(panelState);
  if (cell.feature == kTradingPostFeature) {
    push(kEventTradingPost);
    return;
  }
  const int code = map.blocks[static_cast<std::size_t>(cell.feature)].code;
  // The destination completes the journey, while settlements and the start town keep their icon.
  // Trading-post codes turn the cell into a trading-post feature, so later visits go straight to
  // the event; any other icon is removed.
  if (code == kDestinationCode) {
    completeJourney();
  } else if (code == kSettlementCode || code == kStartTownCode) {
    push(code);
  } else if (code == kEventTradingPost) {
    // The trading post stays open for later visits.
    cell.feature = kTradingPostFeature;
    push(kEventTradingPost);
  } else {
    cell.feature = kNoFeature;  // the icon is used up
    push(code);
  }
}

void GameModel::checkStarvation() {
  const int blockCode = map.blocks[static_cast<std::size_t>(TerrainMap::blockOf(wagonTile.x, wagonTile.y))].code;
  // No roll happens for a train of one, in a town block, or while food remains; negative food is
  // reset to 0.
  if (settlers <= 1 || isTownCode(blockCode) || food > 0) return;
  food = 0;
  const StarvationOdds& odds = kStarvationOdds[static_cast<std::size_t>(levelIndex(difficulty))];
  // The chance is settlers / divisor + base percent, capped at kStarvationChanceMax.
  const int chance = std::min(settlers / odds.divisor + odds.base, kStarvationChanceMax);
  if (randBelow(100) < chance) {
    push(kEventStarvation);
    playCue(kCueSettlersDie);
  }
}

// --- serving the walk's events ---------------------------------------------

bool GameModel::serveWalkEvent(int code) {
  // Returns true for the five walk events it serves and false for every other code.
  switch (code) {
    case kEventTooHeavy:
      eventMessage = message(kEventTooHeavy);
      playInformationCue(*this);
      // Too heavy saves the current panel before showing; the warnings and winter do not.
      pushPanel(panelState);
      showPanel(kEventTooHeavy);
      return true;
    case kEventStarvation:
      serveStarvation();
      return true;
    case kEventLowTurns:
      // The count is formatted from turns or food at serving time, not from the moment the event
      // was pushed.
      eventMessage = FormatText(message(kEventLowTurns), {turns});
      playInformationCue(*this);
      showPanel(kEventLowTurns);
      return true;
    case kEventLowFood:
      eventMessage = FormatText(message(kEventLowFood), {food});
      playInformationCue(*this);
      showPanel(kEventLowFood);
      return true;
    case kEventWinter:
      serveWinter();
      return true;
    default:
      return false;
  }
}

void GameModel::serveStarvation() {
  // By serving time the train may be down to one settler; the event then ends with no panel.
  if (settlers < 2) {
    eventActive = false;  // nobody left to lose: nothing to show
    return;
  }
  // The loss is kStarvationLossPercent of the settlers, rounded down but at least 1. Movement
  // stops and the route is rebuilt afterwards.
  const int loss = std::max(settlers * kStarvationLossPercent / 100, 1);
  loseSettlers(loss);
  recomputeLoad();
  moving = false;
  recomputeRoute();
  eventMessage = loss == 1 ? message(kMessageOneStarved) : FormatText(message(kEventStarvation), {loss});
  playInformationCue(*this);
  showPanel(kEventStarvation);
}

void GameModel::serveWinter() {
  // The percentage is rounded down, so a small train can lose nobody. Every winter still counts as
  // a strike.
  const int lost = loseSettlers(settlers * kWinterLossPercent / 100);
  ++winterStrikes;
  recomputeLoad();
  // The text reports the settlers actually lost, a single death included.
  eventMessage = (settlers <= 2 || lost == 0) ? message(kMessageWinterNoDeaths)
                                               : FormatText(message(kEventWinter), {lost});
  playCue(kCueWinter);
  showPanel(kEventWinter);
}

}  // namespace Kit
