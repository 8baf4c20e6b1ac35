// Cost fields over the visible map and the choice of the next leg.
#include "game/model/auto_route_planner.h"

#include <algorithm>
#include <array>

#include "game/model/hostile_tables.h"
#include "game/model/movement_tables.h"

namespace Kit {
namespace {

bool knownHostile(const TerrainMap& map, TilePos tile) {
  return map.blocks[static_cast<std::size_t>(TerrainMap::blockOf(tile.x, tile.y))].hostile == kHostileKnown;
}

std::size_t indexOf(TilePos tile) { return static_cast<std::size_t>(TerrainMap::cellIndex(tile.x, tile.y)); }

TilePos tileOf(int index) { return {index % kMapWidth, index / kMapWidth}; }

// A way longer than the map has tiles is a broken field; stop there.
constexpr int kLongestWay = kTileCount;

// turnCost by tile code, looked up instead of searched: fields ask for it
// for every tile of the map.
constexpr int kTileCodes = 256;
int cachedTurnCost(int tile) {
  static const std::array<int, kTileCodes> costs = [] {
    std::array<int, kTileCodes> table{};
    for (int code = 0; code < kTileCodes; ++code) table[static_cast<std::size_t>(code)] = turnCost(code);
    return table;
  }();
  return tile >= 0 && tile < kTileCodes ? costs[static_cast<std::size_t>(tile)] : turnCost(tile);
}

// The turns the walk deducts for stepping onto the cell.
int plannedTurns(const MapCell& cell, bool diagonal) {
  if (cell.feature != kNoFeature) return 0;
  const int terrain = cachedTurnCost(cell.tile);
  return diagonal ? diagonalCost(terrain) : terrain;
}

}  // namespace

int plannedStepCost(const TerrainMap& map, TilePos to, bool diagonal) {
  const MapCell& cell = map.cell(to.x, to.y);
  int cost = plannedTurns(cell, diagonal);
  if (knownHostile(map, to)) cost += kKnownHostilePenalty;
  if (isRiverTile(cell.tile)) cost += kRiverPenalty;
  return cost;
}

void CostField::build(const TerrainMap& map, std::span<const TilePos> goals) {
  cost_.assign(kTileCount, kUnreachable);
  turns_.assign(kTileCount, 0);
  steps_.assign(kTileCount, 0);
  next_.assign(kTileCount, -1);
  // Stepping onto each tile, straight and diagonally: the turns deducted and
  // the planned cost (turns and penalties).
  struct StepOnto {
    int turnsStraight, turnsDiagonal, costStraight, costDiagonal, eats;
  };
  std::vector<StepOnto> onto(kTileCount);
  int largestStep = 0;
  for (std::size_t i = 0; i < onto.size(); ++i) {
    const TilePos tile = tileOf(static_cast<int>(i));
    const MapCell& cell = map.cells[i];
    const int straight = plannedTurns(cell, false);
    const int diagonal = plannedTurns(cell, true);
    const int penalty = plannedStepCost(map, tile, false) - straight;
    onto[i] = {.turnsStraight = straight,
               .turnsDiagonal = diagonal,
               .costStraight = straight + penalty,
               .costDiagonal = diagonal + penalty,
               .eats = cell.feature == kNoFeature ? 1 : 0};
    largestStep = std::max(largestStep, diagonal + penalty);
  }
  // Dijkstra's search with a ring of buckets, one per cost: every pending
  // cost lies within one largest step of the cost being settled, so a ring
  // larger than that step never mixes two costs in one bucket.
  std::size_t ring = 1;
  while (ring <= static_cast<std::size_t>(largestStep)) ring *= 2;
  std::vector<std::vector<int>> buckets(ring);
  for (auto& bucket : buckets) bucket.reserve(kMapHeight * 4);
  std::size_t pending = 0;
  for (const TilePos goal : goals) {
    if (!TerrainMap::inside(goal.x, goal.y)) continue;
    const std::size_t i = indexOf(goal);
    cost_[i] = 0;
    next_[i] = static_cast<int>(i);
    buckets[0].push_back(static_cast<int>(i));
    ++pending;
  }
  for (int cost = 0; pending > 0; ++cost) {
    std::vector<int>& bucket = buckets[static_cast<std::size_t>(cost) & (ring - 1)];
    while (!bucket.empty()) {
      const int index = bucket.back();
      bucket.pop_back();
      --pending;
      const std::size_t at = static_cast<std::size_t>(index);
      if (cost_[at] != cost) continue;  // settled cheaper already
      const TilePos to = tileOf(index);
      const StepOnto& step = onto[at];
      for (const DirectionStep& direction : kDirectionSteps) {
        // Reverse search: the neighbour steps onto `to`.
        const TilePos from = {to.x - direction.dx, to.y - direction.dy};
        if (!TerrainMap::inside(from.x, from.y)) continue;
        const bool slanted = direction.dx != 0 && direction.dy != 0;
        const int through = cost + (slanted ? step.costDiagonal : step.costStraight);
        const std::size_t f = indexOf(from);
        if (through >= cost_[f]) continue;
        cost_[f] = through;
        turns_[f] = turns_[at] + (slanted ? step.turnsDiagonal : step.turnsStraight);
        steps_[f] = steps_[at] + step.eats;
        next_[f] = index;
        buckets[static_cast<std::size_t>(through) & (ring - 1)].push_back(static_cast<int>(f));
        ++pending;
      }
    }
  }
}

int CostField::costFrom(TilePos tile) const {
  if (!built() || !TerrainMap::inside(tile.x, tile.y)) return kUnreachable;
  return cost_[indexOf(tile)];
}

int CostField::turnsFrom(TilePos tile) const {
  if (!built() || !TerrainMap::inside(tile.x, tile.y)) return kUnreachable;
  return turns_[indexOf(tile)];
}

int CostField::stepsFrom(TilePos tile) const {
  if (!built() || !TerrainMap::inside(tile.x, tile.y)) return 0;
  return steps_[indexOf(tile)];
}

TilePos CostField::nextFrom(TilePos tile) const {
  if (!built() || !TerrainMap::inside(tile.x, tile.y)) return tile;
  const int next = next_[indexOf(tile)];
  return next < 0 ? tile : tileOf(next);
}

bool withinSelectorReach(TilePos wagon, TilePos tile) {
  return TerrainMap::inside(tile.x, tile.y) && tile.x >= wagon.x - kSelectorReachWest &&
         tile.x <= wagon.x + kSelectorReachEast && tile.y >= wagon.y - kSelectorReachNorth &&
         tile.y <= wagon.y + kSelectorReachSouth;
}

int plannedRouteCost(const GameModel& model) {
  int cost = model.estimateTurns();
  for (std::size_t i = 1; i < model.route.size(); ++i) {
    const TilePos tile = model.route[i];
    if (knownHostile(model.map, tile)) cost += kKnownHostilePenalty;
    if (isRiverTile(model.map.tileAt(tile.x, tile.y))) cost += kRiverPenalty;
  }
  return cost;
}

bool chooseLeg(GameModel& model, const CostField& field, std::span<const TilePos> goals) {
  const TilePos wagon = model.wagonTile;
  std::vector<TilePos> candidates;
  for (const TilePos goal : goals) {
    if (withinSelectorReach(wagon, goal) && !(goal == wagon)) candidates.push_back(goal);
  }
  if (candidates.empty()) {
    // Follow the field's cheapest way to where it leaves the selector's reach.
    std::vector<TilePos> way;
    TilePos at = wagon;
    for (int i = 0; i < kLongestWay; ++i) {
      const TilePos next = field.nextFrom(at);
      if (next == at || !withinSelectorReach(wagon, next)) break;
      way.push_back(next);
      at = next;
    }
    if (!way.empty()) {
      const TilePos end = way.back();
      candidates.push_back(end);
      candidates.push_back(way[way.size() / 2]);
      // A few rows either side, in case the model's route finds them cheaper.
      for (const int dy : {-3, 3}) {
        const TilePos shifted = {end.x, end.y + dy};
        if (withinSelectorReach(wagon, shifted) && !(shifted == wagon)) candidates.push_back(shifted);
      }
    }
  }
  bool found = false;
  TilePos best{};
  int bestRating = 0;
  for (const TilePos candidate : candidates) {
    model.pointAt(candidate.x, candidate.y);
    if (model.routeLength() == 0 || !(model.selectorTile == candidate)) continue;
    const int rating = plannedRouteCost(model) + field.costFrom(candidate);
    if (!found || rating < bestRating) {
      found = true;
      best = candidate;
      bestRating = rating;
    }
  }
  if (found) model.pointAt(best.x, best.y);
  return found;
}

}  // namespace Kit
