// Movement: the selector and its reach, the route to it, the player's
// confirmation and the walk along the route, one update at a time. What
// happens on each tile entered is in tile_rules.cpp.
#include <algorithm>

#include "game/model/game_model.h"

namespace Kit {
namespace {

TilePos clampToMap(TilePos tile) {
  return {std::clamp(tile.x, 0, kMapWidth - 1), std::clamp(tile.y, 0, kMapHeight - 1)};
}

// The direction of a step by one tile, or -1 when the tiles are not neighbours.
int directionOf(int dx, int dy) {
  for (std::size_t d = 0; d < kDirectionSteps.size(); ++d) {
    if (kDirectionSteps[d].dx == dx && kDirectionSteps[d].dy == dy) return static_cast<int>(d);
  }
  return -1;
}

TilePos startTownCentre(const TerrainMap& map) {
  for (const Block& block : map.blocks) {
    if (block.code == kStartTownCode) return {block.featureX, block.featureY};
  }
  return {kMapWidth - 1, kMapHeight / 2};  // unreachable: every map has a starting town
}

}  // namespace

void GameModel::fillPathGrid() { pathGrid.fill(map); }

void GameModel::placeViewOnStart() {
  const TilePos start = startTownCentre(map);
  scrollStep = 1;
  cameraX = (start.x - 8) * kTilePixels;
  cameraY = (start.y - 7) * kTilePixels;
  // The wagon is about to stand on the same tile; bring the camera most of
  // the way toward it at once.
  wagonPixelX = start.x * kTilePixels;
  wagonPixelY = start.y * kTilePixels;
  const int steps = 2 * kTilePixels / scrollStep;
  for (int i = 0; i < steps; ++i) scrollCamera();
}

void GameModel::scrollCamera() {
  const int targetX = wagonPixelX - kViewWagonOffsetTiles * kTilePixels;
  const int targetY = wagonPixelY - kViewWagonOffsetTiles * kTilePixels;
  if (cameraX < targetX) {
    cameraX += scrollStep;
  } else if (cameraX > targetX) {
    cameraX -= scrollStep;
  }
  if (cameraY < targetY) {
    cameraY += scrollStep;
  } else if (cameraY > targetY) {
    cameraY -= scrollStep;
  }
}

void GameModel::placeWagonOnStart() {
  const TilePos start = startTownCentre(map);
  placeWagon(start.x, start.y);
  previousTile = start;
  map.cell(start.x, start.y).occupied = 1;  // standing here already: no tile rules
  facing = kDirectionWest;
  moving = false;
  selectorTile = start;
  pointerTile = start;
  route.clear();
  routeStep = 0;
}

void GameModel::placeWagon(int x, int y) {
  const TilePos tile = clampToMap({x, y});
  wagonTile = tile;
  stepTarget = tile;
  wagonPixelX = tile.x * kTilePixels;
  wagonPixelY = tile.y * kTilePixels;
  stepDirection = kAligned;
  stepProgress = 0;
}

void GameModel::pushPanel(int panel) {
  constexpr std::size_t kReturnStackSize = 8;
  panelReturnStack.insert(panelReturnStack.begin(), panel);
  if (panelReturnStack.size() > kReturnStackSize) panelReturnStack.resize(kReturnStackSize);
}

int GameModel::popPanel() {
  if (panelReturnStack.empty()) return -1;
  const int panel = panelReturnStack.front();
  panelReturnStack.erase(panelReturnStack.begin());
  return panel;
}

// --- selector and route ----------------------------------------------------

namespace {

// The selector's reach around the wagon's pixel position, then the map.
TilePos limitSelector(TilePos tile, int wagonPixelX, int wagonPixelY) {
  const int west = wagonPixelX / kTilePixels - kSelectorReachWest;
  const int east = (wagonPixelX + kTilePixels) / kTilePixels + kSelectorReachEast - 1;
  const int north = wagonPixelY / kTilePixels - kSelectorReachNorth;
  const int south = (wagonPixelY + kTilePixels) / kTilePixels + kSelectorReachSouth - 1;
  return clampToMap({std::clamp(tile.x, west, east), std::clamp(tile.y, north, south)});
}

}  // namespace

void GameModel::pointAt(int x, int y) {
  pointerTile = {x, y};
  selectorTile = limitSelector(pointerTile, wagonPixelX, wagonPixelY);
  if (!moving) recomputeRoute();
}

void GameModel::moveSelector(int direction) {
  // Keys move the selector only while the wagon stands on a tile.
  if (direction < kDirectionWest || direction > kDirectionSouth || !aligned()) return;
  const DirectionStep& step = kDirectionSteps[static_cast<std::size_t>(direction)];
  pointAt(selectorTile.x + step.dx, selectorTile.y + step.dy);
}

void GameModel::recomputeRoute() {
  // Between two tiles the route starts where the current step ends.
  const TilePos origin = aligned() ? wagonTile : stepTarget;
  route = pathGrid.findRoute(origin, selectorTile);
  routeStep = 0;
}

int GameModel::estimateTurns() const {
  int turnsNeeded = 0;
  for (std::size_t i = 1; i < route.size(); ++i) {
    const TilePos tile = route[i];
    const MapCell& cell = map.cell(tile.x, tile.y);
    if (cell.feature != kNoFeature) continue;
    const bool diagonal = tile.x != route[i - 1].x && tile.y != route[i - 1].y;
    const int cost = turnCost(cell.tile);
    turnsNeeded += diagonal ? diagonalCost(cost) : cost;
  }
  return turnsNeeded;
}

// --- confirmation ------------------------------------------------------------

int GameModel::wagonPanelEvent() const {
  const MapCell& cell = map.cell(wagonTile.x, wagonTile.y);
  if (isSettlementTownTile(cell.tile)) return kSettlementCode;
  if (isMainTownTile(cell.tile)) return kStartTownCode;
  if (cell.feature == kTradingPostFeature) return kEventTradingPost;
  return kEventManageItems;
}

void GameModel::openWagonPanel() { push(wagonPanelEvent()); }

void GameModel::confirm(bool byMouse) {
  if (panelState != kPanelMap) return;
  if (tutorialOn && tutorialStep < 2) {
    if (tutorialStep == 1) {
      tutorialStep = 2;
      showPanel(kPanelTutorialWalk);
    }
    return;
  }
  if (moving) endWalk();
  if (!aligned()) return;

  if (selectorTile == wagonTile) {
    const int event = wagonPanelEvent();
    if (tutorialOn && tutorialStep < 4) {
      playCue(kCueBadAcknowledge);
      return;
    }
    if (tutorialOn && tutorialStep == 4 && event != kEventManageItems) return;
    // "MANAGE ITEMS" goes back to the panel it was opened from.
    if (event == kEventManageItems) pushPanel(panelState);
    push(event);
    return;
  }
  if (weight > capacity) {
    push(kEventTooHeavy);
    return;
  }
  if (byMouse && eventActive) return;
  // A route found before the wagon was moved (a river landing) is stale.
  if (!route.empty() && !(route.front() == wagonTile)) recomputeRoute();
  moving = true;
  routeStep = 0;
}

// --- the walk ----------------------------------------------------------------

void GameModel::endWalk() {
  moving = false;
  routeStep = 0;
  selectorTile = limitSelector(pointerTile, wagonPixelX, wagonPixelY);
  recomputeRoute();
}

void GameModel::stopForEvent() {
  moving = false;
  recomputeRoute();
}

void GameModel::beginStep() {
  // The route's first tile is the one the wagon stands on.
  while (routeStep < routeLength() && route[static_cast<std::size_t>(routeStep)] == wagonTile) ++routeStep;
  if (routeStep >= routeLength()) {
    const bool firstWalkOfTutorial = tutorialOn && tutorialStep == 2;
    endWalk();
    if (firstWalkOfTutorial) {
      tutorialStep = 3;
      showPanel(kPanelTutorialTowns);
    }
    return;
  }
  const TilePos next = route[static_cast<std::size_t>(routeStep)];
  const int direction = directionOf(next.x - wagonTile.x, next.y - wagonTile.y);
  if (direction < 0) {
    // The route no longer starts here (the wagon was moved): stand still.
    endWalk();
    return;
  }
  ++routeStep;
  stepDirection = direction;
  facing = direction;
  stepTarget = next;
  stepProgress = 0;
  // The view keeps the pointer still while it follows the wagon, so the tile
  // under the pointer drifts with each step.
  const DirectionStep& step = kDirectionSteps[static_cast<std::size_t>(direction)];
  selectorTile = clampToMap({selectorTile.x + step.dx, selectorTile.y + step.dy});
  pointerTile = clampToMap({pointerTile.x + step.dx, pointerTile.y + step.dy});
}

void GameModel::advanceStep() {
  stepProgress = std::min(stepProgress + std::max(walkSpeed, 1), kTilePixels);
  if (stepProgress >= kTilePixels) {
    placeWagon(stepTarget.x, stepTarget.y);
    itemsWarningGiven = false;  // a new stop may warn again about set-down items
    return;
  }
  const DirectionStep& step = kDirectionSteps[static_cast<std::size_t>(stepDirection)];
  const TilePos from = {stepTarget.x - step.dx, stepTarget.y - step.dy};
  wagonPixelX = from.x * kTilePixels + step.dx * stepProgress;
  wagonPixelY = from.y * kTilePixels + step.dy * stepProgress;
  wagonTile = {wagonPixelX / kTilePixels, wagonPixelY / kTilePixels};
}

void GameModel::stepUpdate() {
  if (moving && aligned()) beginStep();
  if (!aligned()) advanceStep();
  if (aligned()) enterTile();
}

}  // namespace Kit
