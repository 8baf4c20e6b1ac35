// Trading: the stores of the settlements, the starting town and the native
// trading posts, the friendly wagon train, the hunters' food offers,
// wintering and recruiting in town, and "MANAGE ITEMS".
#include "game/model/store_rules.h"

#include <algorithm>

#include "game/model/game_model.h"
#include "game/texts/text_format.h"

namespace Kit {
namespace {

constexpr std::uint8_t kDisabled = 1;

TrainHoldings holdingsOf(const GameModel& m) {
  return {.food = m.food,
          .money = m.money,
          .wagons = m.wagons,
          .turns = m.turns,
          .settlers = m.settlers,
          .weight = m.weight,
          .capacity = m.capacity,
          .leftFood = m.leftFood,
          .leftSettlers = m.leftSettlers};
}

bool cannotBuyFood(const TrainHoldings& t, std::int32_t price) {
  return t.food > kQuantityMax - 1 || t.money < price || t.capacity - kFoodLot < t.weight;
}

std::string priceList(const GameModel& m, const StorePlace& place) {
  const std::string& text = m.message(place.code);
  const auto& v = place.values;
  switch (place.valueCount) {
    case 2: return FormatText(text, {v[0], v[1]});
    case 3: return FormatText(text, {v[0], v[1], v[2]});
    default: return FormatText(text, {v[0], v[1], v[2], v[3], v[4]});
  }
}

// Shows a place's panel with its price list and fresh buttons.
void presentStore(GameModel& m, const StorePlace& place) {
  m.eventMessage = priceList(m, place);
  m.showPanel(place.code);
  m.refreshStoreButtons();
}

}  // namespace

const StorePlace* findStorePlace(int code) {
  const auto found = std::find_if(kStorePlaces.begin(), kStorePlaces.end(),
                                  [code](const StorePlace& place) { return place.code == code; });
  return found == kStorePlaces.end() ? nullptr : &*found;
}

ButtonFlags storeButtonsDisabled(const StorePlace& place, const TrainHoldings& t) {
  ButtonFlags flags{};
  flags.fill(kDisabled);
  const PriceSet& prices = pricesFor(place.native);
  if (place.hunters) {
    flags[kButtonHuntersBuy] = cannotBuyFood(t, prices.buyFood);
    return flags;
  }
  // The wagon train will not let an overloaded train go; the stores always do
  // (leaving them raises the too-heavy panel instead).
  flags[kButtonLeave] = place.code == kStoreWagonTrain && t.weight > t.capacity;
  flags[kButtonBuyFood] = cannotBuyFood(t, prices.buyFood);
  flags[kButtonSellFood] = t.money > kQuantityMax - 1 || t.food < kFoodLot;
  flags[kButtonBuyWagon] = t.wagons > kQuantityMax - 1 || t.money < prices.buyWagon;
  flags[kButtonSellWagon] = t.money > kQuantityMax - 1 || t.wagons < 2;
  if (place.winters) {
    // The trading post never greys these; winterHere and recruit refuse there.
    flags[kButtonWinter] = !place.native && t.money < prices.winter;
    flags[kButtonRecruit] = !place.native && t.turns < prices.recruitTurns;
  }
  return flags;
}

ButtonFlags manageItemsButtonsDisabled(const TrainHoldings& t) {
  ButtonFlags flags{};
  flags.fill(kDisabled);
  flags[kButtonLeave] = t.weight > t.capacity;
  flags[kButtonTakeFood] = !(t.leftFood > 0 && t.capacity >= t.weight + kFoodLot);
  flags[kButtonLeaveFood] = !(t.food > 0);
  flags[kButtonTakeSettler] = !(t.leftSettlers > 0 && t.capacity >= t.weight + kSettlerWeight);
  flags[kButtonLeaveSettler] = !(t.settlers >= 2);
  return flags;
}

// --- stores ------------------------------------------------------------------

void GameModel::openStore(int code) {
  const StorePlace* place = findStorePlace(code);
  if (place == nullptr) return;
  if (place->drawsMusic) storeMusicKind = randBelow(kStoreMusicKinds);
  presentStore(*this, *place);
}

void GameModel::refreshStoreButtons() {
  recomputeLoad();
  const TrainHoldings train = holdingsOf(*this);
  if (panelState == kPanelManageItems) {
    buttonDisabled = manageItemsButtonsDisabled(train);
    return;
  }
  const StorePlace* place = findStorePlace(panelState);
  if (place == nullptr) return;
  buttonDisabled = storeButtonsDisabled(*place, train);
  if (place->hunters && buttonDisabled[kButtonHuntersBuy]) offerCursor = 1;
}

namespace {

// The place shown when its `button` (of a store, or "Buy" of a food offer)
// is enabled right now; nullptr otherwise.
const StorePlace* placeOffering(GameModel& m, int storeButton) {
  const StorePlace* place = findStorePlace(m.panelState);
  if (place == nullptr) return nullptr;
  // The hunters only sell food, from their single "Buy".
  if (place->hunters && storeButton != kButtonBuyFood) return nullptr;
  const int button = place->hunters ? kButtonHuntersBuy : storeButton;
  m.refreshStoreButtons();
  return m.buttonDisabled[static_cast<std::size_t>(button)] ? nullptr : place;
}

}  // namespace

void GameModel::buyFood(bool native) {
  if (placeOffering(*this, kButtonBuyFood) == nullptr) return;
  const std::int32_t price = pricesFor(native).buyFood;
  if (money < price || capacity - kFoodLot < weight) return;
  gain(Quantity::Food, kFoodLot);
  lose(Quantity::Money, price);
  playCue(kCueStockUp);
  refreshStoreButtons();
}

void GameModel::sellFood(bool native) {
  if (placeOffering(*this, kButtonSellFood) == nullptr) return;
  if (food < kFoodLot) return;
  lose(Quantity::Food, kFoodLot);
  gain(Quantity::Money, pricesFor(native).sellFood);
  playCue(kCueStockDown);
  refreshStoreButtons();
}

void GameModel::buyWagon(bool native) {
  if (placeOffering(*this, kButtonBuyWagon) == nullptr) return;
  const std::int32_t price = pricesFor(native).buyWagon;
  if (money < price) return;
  gain(Quantity::Wagons, 1);
  lose(Quantity::Money, price);
  playCue(kCueStockUp);
  refreshStoreButtons();
}

void GameModel::sellWagon(bool native) {
  if (placeOffering(*this, kButtonSellWagon) == nullptr) return;
  if (wagons < 2) return;
  lose(Quantity::Wagons, 1);
  gain(Quantity::Money, pricesFor(native).sellWagon);
  playCue(kCueStockDown);
  refreshStoreButtons();
}

// --- wintering and recruiting -----------------------------------------------

void GameModel::winterHere(bool native) {
  const StorePlace* place = placeOffering(*this, kButtonWinter);
  if (place == nullptr || !place->winters) return;
  storeToReturn = place->code;
  const std::int32_t price = pricesFor(native).winter;
  if (justWintered) {
    eventMessage = message(kMessageJustWintered);
  } else if (money < price) {
    eventMessage = message(kMessageWinterNoMoney);
  } else {
    justWintered = true;
    restoreSeason();
    // A new season may warn again when its turns run low.
    lowTurnsWarned = false;
    ++townWinters;
    lose(Quantity::Money, price);
    eventMessage = message(native ? kMessageWinteredNative : kMessageWintered);
    playCue(kCueWintering);
  }
  recomputeLoad();
  showPanel(kPanelWinterResult);
}

void GameModel::recruit() {
  const StorePlace* place = placeOffering(*this, kButtonRecruit);
  if (place == nullptr || !place->winters) return;
  storeToReturn = place->code;
  const std::int32_t cost = pricesFor(place->native).recruitTurns;
  if (turns < cost) {
    eventMessage = message(kMessageRecruitNoTurns);
  } else {
    const int recruits = randRange(kRecruitsFewest, kRecruitsMost);
    if (capacity < weight + kSettlerWeight * recruits) {
      eventMessage = message(kMessageTooHeavyToRecruit);
    } else {
      gain(Quantity::Settlers, recruits);
      lose(Quantity::Turns, cost);
      justWintered = false;
      eventMessage = FormatText(message(kMessageRecruited), {recruits, settlers, cost, turns});
    }
  }
  recomputeLoad();
  showPanel(kPanelRecruitResult);
}

void GameModel::continueToStore() {
  if (panelState != kPanelWinterResult && panelState != kPanelRecruitResult) return;
  playCue(kCueContinue);
  const StorePlace* place = findStorePlace(storeToReturn);
  if (place == nullptr) {
    eventActive = false;
    showPanel(kPanelMap);
    return;
  }
  // Back to the same store: its tune goes on, so no new music is drawn.
  presentStore(*this, *place);
}

// --- leaving -------------------------------------------------------------------

void GameModel::leaveStore() {
  const StorePlace* place = findStorePlace(panelState);
  if (place == nullptr) return;
  // Every way out finishes the store's event, the tutorial's included, so
  // that later events are still served.
  eventActive = false;
  const bool metEvent = place->hunters || place->code == kStoreWagonTrain;
  if (metEvent && tutorialOn && tutorialStep == 5) {
    tutorialStep = 6;
    showPanel(kPanelTutorialMetEvent);
    return;
  }
  if (!metEvent && tutorialOn && tutorialStep == 3) {
    tutorialStep = 4;
    showPanel(kPanelTutorialLeftTown);
    return;
  }
  recomputeLoad();
  showPanel(kPanelMap);
  // The hunters sell only what fits, so only the stores can leave a train overloaded.
  if (!place->hunters && weight > capacity) push(kEventTooHeavy);
}

// --- "MANAGE ITEMS" --------------------------------------------------------------

void GameModel::openManageItems() {
  panelCursor = 0;
  showPanel(kPanelManageItems);
  refreshStoreButtons();
}

void GameModel::manageItems(int action) {
  if (panelState != kPanelManageItems || action < kItemsTakeFood || action > kItemsLeaveSettler) return;
  refreshStoreButtons();
  if (buttonDisabled[static_cast<std::size_t>(action)]) return;
  switch (action) {
    case kItemsTakeFood: {
      const std::int32_t taken = std::min(kFoodLot, leftFood);
      gain(Quantity::Food, taken);
      leftFood -= taken;
      break;
    }
    case kItemsLeaveFood:
      if (food < kFoodLot) return;
      leftFood += lose(Quantity::Food, kFoodLot);
      break;
    case kItemsTakeSettler:
      gain(Quantity::Settlers, 1);
      leftSettlers -= 1;
      break;
    case kItemsLeaveSettler:
      leftSettlers += loseSettlers(1);
      break;
    default:
      return;
  }
  refreshStoreButtons();
}

void GameModel::leaveManageItems() {
  if (panelState != kPanelManageItems) return;
  eventActive = false;
  if (tutorialOn && tutorialStep == 4) {
    tutorialStep = 5;
    popPanel();  // the tutorial page leads to the map itself
    showPanel(kPanelTutorialManagedItems);
    return;
  }
  if (!itemsWarningGiven && (leftFood > 0 || leftSettlers > 0)) {
    itemsWarningGiven = true;
    eventMessage = message(kPanelItemsWarning);
    showPanel(kPanelItemsWarning);  // its "Ok" restores the previous panel
    return;
  }
  const int previous = popPanel();
  showPanel(previous < 0 ? kPanelMap : previous);
  // Back on the map still overloaded: the too-heavy panel leads here again.
  recomputeLoad();
  if (panelState == kPanelMap && weight > capacity) push(kEventTooHeavy);
}

}  // namespace Kit
