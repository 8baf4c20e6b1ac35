// The choices of the automatic player (auto_player.h): where to walk next
// (toward the destination, a town or trading post when food, turns or
// wagons run short, a useful icon close by), what to trade in a store, which
// offers to take, how to ford the river, what to give when captured and what
// to set down when the wagons are too heavy. It reads the model and points
// the selector; the answers themselves are given by the player.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "game/model/auto_route_planner.h"
#include "game/model/game_model.h"

namespace Kit {

// A town or trading post the train can trade (and maybe winter) in.
struct TradeSite {
  int id = 0;                  // settlement: block index; trading post: 1000 + cell index
  std::vector<TilePos> tiles;  // where the route may end to open it
  bool native = false;         // trading post prices
};

// What the rest of the journey asks of the train, from where it stands.
struct JourneyNeeds {
  int eatPerStep = 1;
  int stepsLeft = 0;       // tiles that cost food on the cheapest way west
  int turnsLeft = 0;       // turns that way costs
  int foodWanted = 0;      // below this the train looks for food
  int foodTarget = 0;      // what it buys up to
  int moneyReserve = 0;    // kept for the ford and a winter in town
  bool turnsShort = false; // the season will not last to the destination
};

enum class StoreChoice { Leave, BuyFood, SellFood, BuyWagon, Winter, Recruit };

class AutoStrategy {
 public:
  // Surveys the new journey's map (towns, trading posts, the destination).
  void beginJourney(const GameModel& model);
  // Every update: counts the tiles walked.
  void noteUpdate(const GameModel& model);

  JourneyNeeds needs(const GameModel& model);

  // On the map with the wagon standing: points the selector for the next
  // leg. Returns true when the player should confirm now (also to open the
  // store of the wagon's own tile, when the selector is left on it).
  bool planLeg(GameModel& model);

  // One action on the store panel shown (74, 75, 144, 149); Leave ends the visit.
  StoreChoice storeChoice(GameModel& model);
  // The hunters' food offer (145, 150): buy one more lot?
  bool buyFromHunters(GameModel& model);
  bool acceptOffer(GameModel& model, int code);
  int fordChoice(const GameModel& model) const;
  int giftChoice(GameModel& model);
  // "MANAGE ITEMS": an action 1-4, or 0 to return.
  int manageItemsChoice(GameModel& model);

 private:
  const CostField& destinationField(const GameModel& model);
  // A site's field; `current` also rebuilds one built before the latest
  // hostile discovery (choosing a site can do with the older costs).
  const CostField& siteField(const GameModel& model, const TradeSite& site, bool current);
  void refreshKnownHostile(const GameModel& model);
  // The id of the site with a tile at `tile`, or -1.
  int siteAt(TilePos tile) const;
  bool recentlyVisited(int siteId) const;
  const TradeSite* chooseSite(const GameModel& model, const JourneyNeeds& n);
  bool visitIconNearby(GameModel& model, const JourneyNeeds& n);
  bool iconWorthVisiting(const GameModel& model, const JourneyNeeds& n, int code, bool& needed) const;
  bool walkToSite(GameModel& model, const TradeSite& site);
  void endVisit();

  std::vector<TilePos> destination_;
  std::vector<TradeSite> sites_;
  CostField destinationField_;
  struct SiteField {
    CostField field;
    int knownHostile = -1;  // knownHostile_ when it was built
  };
  std::map<int, SiteField> siteFields_;
  int knownHostile_ = -1;
  int tilesWalked_ = 0;
  TilePos lastTile_{};
  bool startStoreVisited_ = false;
  // The visit of the store shown now.
  int visitSite_ = -1;
  int visitActions_ = 0;
  int visitRecruits_ = 0;
  bool visitWinterTried_ = false;
  std::map<int, int> siteLeftAt_;  // site id -> tiles walked when last left
  int huntersLots_ = 0;
};

}  // namespace Kit
