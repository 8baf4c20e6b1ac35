// Turn costs of the tile codes.
#include "game/model/terrain_map.h"

namespace Kit {
namespace {

struct TileCost {
  int first, last, cost;
};

// One inclusive range runs from the first settlement code to the last main-town code, so both
// kinds of town cost 0. The ranges do not overlap, so their order in the table does not change any
// result.
constexpr std::array<TileCost, 11> kTileCosts = {{
    {.first = kPlainsTile, .last = kPlainsTile, .cost = 2},
    {.first = kLakesFirst, .last = kLakesLast, .cost = 6},
    {.first = kSwampsFirst, .last = kSwampsLast, .cost = 8},
    {.first = kForestFirst, .last = kForestLast, .cost = 4},
    {.first = kForest2First, .last = kForest2Last, .cost = 4},
    {.first = kMountainsFirst, .last = kMountainsLast, .cost = 16},
    {.first = kHillsFirst, .last = kHillsLast, .cost = 12},
    {.first = kRiverFirst, .last = kRiverLast, .cost = 6},
    {.first = kRiverBankTile, .last = kRiverBankTile, .cost = 2},
    {.first = kSettlementTownFirst, .last = kMainTownLast, .cost = 0},
    {.first = kPlainsVariantFirst, .last = kPlainsVariantLast, .cost = 2},
}};

constexpr int kUnknownTileCost = 2;

}  // namespace

int turnCost(int tile) {
  for (const TileCost& range : kTileCosts) {
    // Both bounds are inclusive, so tile 100 falls in Hills (97..114) and costs 12.
    if (tile >= range.first && tile <= range.last) return range.cost;
  }
  // Codes in no range, such as 0..5 or 145, cost the same as plains.
  return kUnknownTileCost;
}

}  // namespace Kit
