// The automatic player's choices: needs, legs, trades, offers and gifts.
#include "game/model/auto_strategy.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "game/model/event_tables.h"
#include "game/model/hostile_tables.h"
#include "game/model/movement_tables.h"
#include "game/model/store_tables.h"

namespace Kit {
namespace {

// How careful and how greedy the player is; turns are planned turns.
struct Tuning {
  int turnsMargin;        // turns kept over the planned need of the season
  int storeDetour;        // turns a trip to a store may add for food or a wagon
  int urgentStoreDetour;  // the same when food is below half the need or a wagon is missing
  int winterDetour;       // turns a trip to winter in town may add
  int iconDetour;         // turns an icon close by may add
  int neededIconDetour;   // the same for an icon that meets a need
  int revisitTiles;       // tiles walked before a store is worth another trip
  int minWagons;          // fewer and one more loss ends the journey
  int wagonCushion;       // money left after buying a spare wagon
  int visitActions;       // actions in one store visit at most
  int recruitsPerVisit;
  int recruitRoom;        // free load wanted before recruiting
  int huntersLots;        // lots bought from hunters at most
  int fordReserve;        // the guide's price
  int winterReserve;      // a winter in a settlement
};

constexpr Tuning kTuning = {.turnsMargin = 15,
                            .storeDetour = 40,
                            .urgentStoreDetour = 90,
                            .winterDetour = 80,
                            .iconDetour = 10,
                            .neededIconDetour = 24,
                            .revisitTiles = 20,
                            .minWagons = 2,
                            .wagonCushion = 60,
                            .visitActions = 60,
                            .recruitsPerVisit = 2,
                            .recruitRoom = 40,
                            .huntersLots = 30,
                            .fordReserve = 16,
                            .winterReserve = 20};

constexpr int kTreasureHintFirst = 136, kTreasureHintLast = 138;
constexpr int kMilitia = 151, kCavalry = 153, kFoodForItems = 147;
constexpr int kCavalryFood = 20, kMilitiaPrice = 15;
constexpr int kSiteIdTradingPost = 1000;
// Food a newcomer may cost on the rest of the way and still be worth taking.
constexpr int kJoinerWorthInFood = 30;

// Food a train of `settlers` eats on a tile, as the walk takes it.
int eatPerStep(const GameModel& m, int settlers) {
  int share = settlers / kFoodShareDivisor[static_cast<std::size_t>(m.difficulty)];
  if (m.wagonMaster == WagonMaster::RangerRita) share /= 2;
  return (share < kMinimumShare || settlers < kSmallTrain) ? 1 : share;
}

int freeLoad(const GameModel& m) { return m.capacity - m.weight; }

int chebyshevDistance(TilePos a, TilePos b) { return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y)); }

bool wouldTakeTurnOffer(const GameModel& m, const JourneyNeeds& n, const TurnOffer& offer) {
  if (m.turns < offer.turnsAsked) return false;
  const bool spareTurns = m.turns - offer.turnsAsked >= n.turnsLeft + kTuning.turnsMargin;
  switch (offer.reward) {
    case Quantity::Wagons:
      return spareTurns || m.wagons < kTuning.minWagons;
    case Quantity::Food:
      return freeLoad(m) >= 2 * kFoodLot && (spareTurns || m.food < n.foodWanted);
    default:
      return spareTurns;
  }
}

// More people are welcome while they fit, unless the food they will eat on
// the rest of the way is more than the train can spare (what it carries
// and its spare money buy, over what it needs itself) and more than they
// are worth in food (a settler scores as much as about 200 food).
bool welcomesJoiners(const GameModel& m, const JourneyNeeds& n, int people) {
  if (people <= 0 || freeLoad(m) < kSettlerWeight * people) return false;
  const int extraEaten = (eatPerStep(m, m.settlers + people) - n.eatPerStep) * n.stepsLeft;
  const int surplus = m.food + std::max(m.money - n.moneyReserve, 0) - n.foodWanted;
  return extraEaten <= surplus || extraEaten <= kJoinerWorthInFood * people;
}

}  // namespace

// --- survey and needs -----------------------------------------------------------

void AutoStrategy::beginJourney(const GameModel& model) {
  const TerrainMap& map = model.map;
  *this = AutoStrategy{};
  const TileRect& d = map.destinationTiles;
  for (int y = d.y; y < d.y + d.height; ++y) {
    for (int x = d.x; x < d.x + d.width; ++x) destination_.push_back({x, y});
  }
  // Settlements by block (several may share one), trading posts by tile.
  std::array<int, kBlockCount> settlementSite{};
  settlementSite.fill(-1);
  for (int i = 0; i < kTileCount; ++i) {
    const MapCell& cell = map.cells[static_cast<std::size_t>(i)];
    const TilePos tile = {i % kMapWidth, i / kMapWidth};
    const int code = cell.feature >= 0 ? map.blocks[static_cast<std::size_t>(cell.feature)].code : kNoCode;
    if (code == kSettlementCode && isSettlementTownTile(cell.tile)) {
      int& site = settlementSite[static_cast<std::size_t>(cell.feature)];
      if (site < 0) {
        site = static_cast<int>(sites_.size());
        sites_.push_back({.id = cell.feature, .tiles = {}, .native = false});
      }
      sites_[static_cast<std::size_t>(site)].tiles.push_back(tile);
    } else if (cell.feature == kTradingPostFeature || code == kEventTradingPost) {
      sites_.push_back({.id = kSiteIdTradingPost + i, .tiles = {tile}, .native = true});
    }
  }
  lastTile_ = model.previousTile;
}

void AutoStrategy::noteUpdate(const GameModel& model) {
  if (model.previousTile == lastTile_) return;
  lastTile_ = model.previousTile;
  ++tilesWalked_;
}

void AutoStrategy::refreshKnownHostile(const GameModel& model) {
  const int known = static_cast<int>(std::count_if(model.map.blocks.begin(), model.map.blocks.end(),
                                                   [](const Block& b) { return b.hostile == kHostileKnown; }));
  if (known == knownHostile_) return;
  // Newly discovered hostile land changes the planned costs.
  knownHostile_ = known;
  destinationField_ = CostField{};
}

const CostField& AutoStrategy::destinationField(const GameModel& model) {
  refreshKnownHostile(model);
  if (!destinationField_.built()) destinationField_.build(model.map, destination_);
  return destinationField_;
}

const CostField& AutoStrategy::siteField(const GameModel& model, const TradeSite& site, bool current) {
  refreshKnownHostile(model);
  SiteField& entry = siteFields_[site.id];
  if (!entry.field.built() || (current && entry.knownHostile != knownHostile_)) {
    entry.field.build(model.map, site.tiles);
    entry.knownHostile = knownHostile_;
  }
  return entry.field;
}

JourneyNeeds AutoStrategy::needs(const GameModel& model) {
  const CostField& dest = destinationField(model);
  JourneyNeeds n;
  n.eatPerStep = eatPerStep(model, model.settlers);
  n.stepsLeft = dest.stepsFrom(model.wagonTile);
  n.turnsLeft = dest.turnsFrom(model.wagonTile);
  const int eaten = n.eatPerStep * n.stepsLeft;
  n.foodWanted = eaten + 2 * n.eatPerStep;
  n.foodTarget = eaten + eaten / 5 + 4 * n.eatPerStep + kFoodLot;
  n.turnsShort = model.turns < n.turnsLeft + kTuning.turnsMargin;
  const bool riverAhead = model.wagonTile.x > model.map.riverWestLanding;
  n.moneyReserve = (riverAhead ? kTuning.fordReserve : 0) + (n.turnsShort ? kTuning.winterReserve : 0);
  return n;
}

// --- the map ------------------------------------------------------------------

int AutoStrategy::siteAt(TilePos tile) const {
  for (const TradeSite& site : sites_) {
    if (std::find(site.tiles.begin(), site.tiles.end(), tile) != site.tiles.end()) return site.id;
  }
  return -1;
}

bool AutoStrategy::recentlyVisited(int siteId) const {
  const auto left = siteLeftAt_.find(siteId);
  return left != siteLeftAt_.end() && tilesWalked_ - left->second < kTuning.revisitTiles;
}

const TradeSite* AutoStrategy::chooseSite(const GameModel& model, const JourneyNeeds& n) {
  const bool canWinter = n.turnsShort && !model.justWintered;
  const bool foodShort = model.food < n.foodWanted;
  const bool wagonShort = model.wagons < kTuning.minWagons;
  if (!canWinter && !foodShort && !wagonShort) return nullptr;
  const CostField& dest = destinationField(model);
  const int here = dest.costFrom(model.wagonTile);
  const int spend = model.money - n.moneyReserve;
  const bool urgent = model.food < n.foodWanted / 2 || wagonShort;
  const TradeSite* winterSite = nullptr;
  int winterProgress = 0;
  const TradeSite* tradeSite = nullptr;
  int tradeDetour = 0;
  for (const TradeSite& site : sites_) {
    const PriceSet& prices = pricesFor(site.native);
    const bool winterHere = canWinter && model.money >= prices.winter;
    const bool tradeHere = !recentlyVisited(site.id) && ((foodShort && spend >= prices.buyFood) ||
                                                         (wagonShort && spend >= prices.buyWagon));
    if (!winterHere && !tradeHere) continue;
    int destFromSite = CostField::kUnreachable;
    int tilesAway = kMapWidth;
    for (const TilePos tile : site.tiles) {
      destFromSite = std::min(destFromSite, dest.costFrom(tile));
      tilesAway = std::min(tilesAway, chebyshevDistance(model.wagonTile, tile));
    }
    // Every tile on the way costs at least one turn (bar a few icons), so a
    // site too far for its purpose is dropped before its field is built.
    const int leastDetour = tilesAway + destFromSite - here;
    const int limit = std::max(urgent ? kTuning.urgentStoreDetour : kTuning.storeDetour, kTuning.winterDetour);
    if (leastDetour > limit) continue;
    const int reach = siteField(model, site, false).costFrom(model.wagonTile);
    if (reach >= CostField::kUnreachable) continue;
    const int detour = reach + destFromSite - here;
    // Winter in town rather than be caught by winter in the open: the
    // reachable town farthest along the way.
    if (winterHere && reach < model.turns && detour <= kTuning.winterDetour &&
        (winterSite == nullptr || destFromSite < winterProgress)) {
      winterSite = &site;
      winterProgress = destFromSite;
    }
    const int tradeLimit = urgent ? kTuning.urgentStoreDetour : kTuning.storeDetour;
    if (tradeHere && detour <= tradeLimit && (tradeSite == nullptr || detour < tradeDetour)) {
      tradeSite = &site;
      tradeDetour = detour;
    }
  }
  return winterSite != nullptr ? winterSite : tradeSite;
}

bool AutoStrategy::walkToSite(GameModel& model, const TradeSite& site) {
  const TilePos wagon = model.wagonTile;
  if (std::find(site.tiles.begin(), site.tiles.end(), wagon) != site.tiles.end()) {
    // Standing in it: the store opens from the wagon's own tile, except at a
    // trading post not yet opened (its icon is only used by stopping on it).
    const MapCell& cell = model.map.cell(wagon.x, wagon.y);
    if (!isSettlementTownTile(cell.tile) && cell.feature != kTradingPostFeature) return false;
    model.pointAt(wagon.x, wagon.y);
    return model.selectorTile == wagon;
  }
  return chooseLeg(model, siteField(model, site, true), site.tiles);
}

bool AutoStrategy::iconWorthVisiting(const GameModel& m, const JourneyNeeds& n, int code, bool& needed) const {
  const int spend = m.money - n.moneyReserve;
  const bool foodShort = m.food < n.foodWanted;
  const bool foodRoom = m.food < n.foodTarget && freeLoad(m) >= kFoodLot;
  needed = false;
  if (const EventGift* gift = findByCode(kGifts, code)) {
    needed = (gift->quantity == Quantity::Turns && n.turnsShort) || (gift->quantity == Quantity::Food && foodShort);
    return true;
  }
  if (code >= kTreasureHintFirst && code <= kTreasureHintLast) return true;
  if (const TurnOffer* offer = findByCode(kTurnOffers, code)) {
    needed = (offer->reward == Quantity::Food && foodShort) ||
             (offer->reward == Quantity::Wagons && m.wagons < kTuning.minWagons);
    return wouldTakeTurnOffer(m, n, *offer);
  }
  if (const JoinOffer* join = findByCode(kJoinOffers, code)) return welcomesJoiners(m, n, join->least);
  switch (code) {
    case kStoreTradingPost:
    case kStoreIndianHunters:
      needed = foodShort;
      return foodRoom && spend >= kNativePrices.buyFood;
    case kStoreGameHunters:
      needed = foodShort;
      return foodRoom && spend >= kTownPrices.buyFood;
    case kStoreWagonTrain:
      needed = foodShort || m.wagons < kTuning.minWagons;
      return (foodRoom && spend >= kTownPrices.buyFood) ||
             (m.wagons < kTuning.minWagons && spend >= kTownPrices.buyWagon);
    case kFoodForItems:
      needed = foodShort;
      return foodRoom && spend >= kMilitiaPrice;
    case kMilitia:
      needed = n.turnsShort;
      return n.turnsShort || m.money < kMilitiaPrice;
    case kCavalry:
      needed = n.turnsShort;
      return n.turnsShort || m.food < kCavalryFood;
    default:
      return false;
  }
}

bool AutoStrategy::visitIconNearby(GameModel& model, const JourneyNeeds& n) {
  const TerrainMap& map = model.map;
  const TilePos wagon = model.wagonTile;
  const CostField& dest = destinationField(model);
  const int here = dest.costFrom(wagon);
  bool found = false;
  TilePos best{};
  int bestDetour = 0;
  for (int y = wagon.y - kSelectorReachNorth; y <= wagon.y + kSelectorReachSouth; ++y) {
    for (int x = wagon.x - kSelectorReachWest; x <= wagon.x + kSelectorReachEast; ++x) {
      if (!TerrainMap::inside(x, y) || (TilePos{x, y} == wagon)) continue;
      const int feature = map.cell(x, y).feature;
      if (feature < 0) continue;
      const int code = map.blocks[static_cast<std::size_t>(feature)].code;
      bool needed = false;
      if (isTownCode(code) || !iconWorthVisiting(model, n, code, needed)) continue;
      const int limit = needed ? kTuning.neededIconDetour : kTuning.iconDetour;
      // Cheap bound first: the detour is at least the field's rise plus a
      // turn a tile to get there.
      const int rise = dest.costFrom({x, y}) - here;
      if (rise + chebyshevDistance(wagon, {x, y}) > limit) continue;
      model.pointAt(x, y);
      if (model.routeLength() == 0 || !(model.selectorTile == TilePos{x, y})) continue;
      const int detour = plannedRouteCost(model) + rise;
      if (detour > limit) continue;
      if (!found || detour < bestDetour) {
        found = true;
        best = {x, y};
        bestDetour = detour;
      }
    }
  }
  if (found) model.pointAt(best.x, best.y);
  return found;
}

bool AutoStrategy::planLeg(GameModel& model) {
  const TilePos wagon = model.wagonTile;
  huntersLots_ = 0;
  if (!startStoreVisited_) {
    // First, stock up in the starting town's store.
    startStoreVisited_ = true;
    model.pointAt(wagon.x, wagon.y);
    return model.selectorTile == wagon;
  }
  const JourneyNeeds n = needs(model);
  if (const TradeSite* site = chooseSite(model, n); site != nullptr && walkToSite(model, *site)) return true;
  if (visitIconNearby(model, n)) return true;
  if (chooseLeg(model, destinationField(model), destination_)) return true;
  // No leg found (not expected): any step west, else east.
  for (const int dx : {-1, 1}) {
    model.pointAt(wagon.x + dx, wagon.y);
    if (model.routeLength() > 0) return true;
  }
  return false;
}

// --- stores -------------------------------------------------------------------

void AutoStrategy::endVisit() {
  if (visitSite_ >= 0) siteLeftAt_[visitSite_] = tilesWalked_;
  visitSite_ = -1;
  visitActions_ = 0;
  visitRecruits_ = 0;
  visitWinterTried_ = false;
}

StoreChoice AutoStrategy::storeChoice(GameModel& model) {
  if (visitActions_ == 0) visitSite_ = siteAt(model.wagonTile);
  if (++visitActions_ > kTuning.visitActions) {
    endVisit();
    return StoreChoice::Leave;
  }
  const int panel = model.panelState;
  const bool native = panel == kStoreTradingPost;
  const bool winters = panel == kStoreSettlement || panel == kStoreTradingPost;
  const PriceSet& prices = pricesFor(native);
  const auto enabled = [&](int button) { return model.buttonDisabled[static_cast<std::size_t>(button)] == 0; };
  const JourneyNeeds n = needs(model);
  const int spend = model.money - n.moneyReserve;

  if (model.weight > model.capacity) {
    if (enabled(kButtonBuyWagon) && model.money >= prices.buyWagon) return StoreChoice::BuyWagon;
    if (enabled(kButtonSellFood)) return StoreChoice::SellFood;
  } else {
    if (winters && !visitWinterTried_ && n.turnsShort && !model.justWintered && enabled(kButtonWinter) &&
        model.money >= prices.winter) {
      visitWinterTried_ = true;
      return StoreChoice::Winter;
    }
    if (model.wagons < kTuning.minWagons && enabled(kButtonBuyWagon) && spend >= prices.buyWagon) {
      return StoreChoice::BuyWagon;
    }
    if (model.food < n.foodTarget) {
      if (enabled(kButtonBuyFood) && spend >= prices.buyFood) return StoreChoice::BuyFood;
      // Out of room while short of food: another wagon, if food can still be bought after it.
      if (freeLoad(model) < kFoodLot && model.food < n.foodWanted && enabled(kButtonBuyWagon) &&
          spend >= prices.buyWagon + 3 * prices.buyFood) {
        return StoreChoice::BuyWagon;
      }
    }
    if (model.wagons <= kTuning.minWagons && enabled(kButtonBuyWagon) &&
        spend >= prices.buyWagon + kTuning.wagonCushion) {
      return StoreChoice::BuyWagon;
    }
    if (winters && visitRecruits_ < kTuning.recruitsPerVisit && enabled(kButtonRecruit) &&
        model.turns - prices.recruitTurns >= n.turnsLeft + kTuning.turnsMargin &&
        freeLoad(model) >= kTuning.recruitRoom && model.food >= n.foodWanted) {
      ++visitRecruits_;
      return StoreChoice::Recruit;
    }
  }
  endVisit();
  return StoreChoice::Leave;
}

bool AutoStrategy::buyFromHunters(GameModel& model) {
  const JourneyNeeds n = needs(model);
  const PriceSet& prices = pricesFor(model.panelState == kStoreIndianHunters);
  if (++huntersLots_ > kTuning.huntersLots) return false;
  return model.buttonDisabled[kButtonHuntersBuy] == 0 && model.food < n.foodTarget &&
         model.money - prices.buyFood >= n.moneyReserve;
}

// --- questions ------------------------------------------------------------------

bool AutoStrategy::acceptOffer(GameModel& model, int code) {
  const JourneyNeeds n = needs(model);
  if (const TurnOffer* offer = findByCode(kTurnOffers, code)) return wouldTakeTurnOffer(model, n, *offer);
  if (findByCode(kJoinOffers, code) != nullptr) return welcomesJoiners(model, n, model.eventAmount.settlers);
  const bool turnsWelcome = model.turns < n.turnsLeft + 2 * kTuning.turnsMargin;
  switch (code) {
    case kFoodForItems:
      return model.money - kMilitiaPrice >= n.moneyReserve && freeLoad(model) >= 4 * kFoodLot &&
             model.food < n.foodTarget;
    case kMilitia:
      return turnsWelcome && model.money - kMilitiaPrice >= n.moneyReserve;
    case kCavalry:
      return turnsWelcome && model.food - kCavalryFood >= n.foodWanted;
    default:
      return false;
  }
}

int AutoStrategy::fordChoice(const GameModel& model) const {
  if (!model.guideRefused) return 0;
  if (!model.ferryRefused) return 1;
  return 2;
}

int AutoStrategy::giftChoice(GameModel& model) {
  const JourneyNeeds n = needs(model);
  // Food is the cheaper gift unless the journey needs it.
  if (!model.foodGiftRefused && (model.food - kFoodLot >= n.foodWanted || model.moneyGiftRefused)) return 0;
  if (!model.moneyGiftRefused) return 1;
  return 2;
}

int AutoStrategy::manageItemsChoice(GameModel& model) {
  if (model.weight <= model.capacity) return 0;
  const JourneyNeeds n = needs(model);
  if (model.food >= kFoodLot && (model.food - kFoodLot >= n.foodWanted / 2 || model.settlers < 2)) return 2;
  if (model.settlers >= 2) return 4;
  if (model.food >= kFoodLot) return 2;
  return 0;
}

}  // namespace Kit
