// Route planning of the automatic player. It plans on what the map view
// shows a player (terrain, icons, towns and trading posts, hostile land
// already discovered) and never on hidden state (undiscovered hostile land,
// the treasure): cost fields give the cheapest turns from every tile to a set
// of goal tiles, and chooseLeg points the selector at the tile within its
// reach that the model's own turn estimate and the field rate best.
#pragma once

#include <span>
#include <vector>

#include "game/model/game_model.h"

namespace Kit {

// Turns a known hostile tile is taken to cost on top of its terrain: the
// encounters there take about that much in turns, food or settlers.
inline constexpr int kKnownHostilePenalty = 12;
// Turns a river tile is taken to cost on top of its terrain: every entry
// asks for a ford, which costs money and may cost a wagon; the journey west
// fords once, a way back east and west again twice more.
inline constexpr int kRiverPenalty = 30;

// Turns of stepping onto `to` as the walk deducts them (0 on icons, towns and
// trading posts), plus the hostile penalty when its block is known hostile
// and the river penalty on the river.
int plannedStepCost(const TerrainMap& map, TilePos to, bool diagonal);

class CostField {
 public:
  static constexpr int kUnreachable = 1 << 29;

  // Cheapest planned cost from every tile to the nearest of `goals` (a
  // reverse Dijkstra search over the eight neighbours of each tile).
  void build(const TerrainMap& map, std::span<const TilePos> goals);
  bool built() const { return !cost_.empty(); }
  int costFrom(TilePos tile) const;
  // Turns the walk deducts on that cheapest way (its cost without penalties).
  int turnsFrom(TilePos tile) const;
  // Tiles that cost food on that cheapest way (those without a feature).
  int stepsFrom(TilePos tile) const;
  // The next tile on that way; the tile itself when it is a goal.
  TilePos nextFrom(TilePos tile) const;

 private:
  std::vector<int> cost_, turns_, steps_, next_;
};

// The tiles the selector can reach from the wagon standing on `wagon`.
bool withinSelectorReach(TilePos wagon, TilePos tile);

// Leaves the selector (and the model's route) on the best tile to walk to
// now toward `field`'s goals: a goal tile within reach when there is one,
// else a tile near where the field's cheapest way leaves the reach. Each
// candidate is rated by plannedRouteCost() plus the field's cost from it. Returns false when
// no candidate other than the wagon's own tile has a route.
bool chooseLeg(GameModel& model, const CostField& field, std::span<const TilePos> goals);

// The planned cost of the model's current route (estimateTurns() plus the
// penalties of its known hostile and river tiles).
int plannedRouteCost(const GameModel& model);

}  // namespace Kit
