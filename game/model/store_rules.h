// Trading: which buttons of a store-like panel are disabled for the train as
// it stands. The GameModel's store operations (store_rules.cpp) open the
// stores, apply the actions and refresh the flags with these functions; they
// are plain so the thresholds can be checked on their own.
#pragma once

#include <array>
#include <cstdint>

#include "game/model/store_tables.h"

namespace Kit {

// The quantities the availability of a trade depends on.
struct TrainHoldings {
  std::int32_t food = 0, money = 0, wagons = 0, turns = 0, settlers = 0;
  std::int32_t weight = 0, capacity = 0;
  std::int32_t leftFood = 0, leftSettlers = 0;
};

// One flag per button index, 1 = disabled.
using ButtonFlags = std::array<std::uint8_t, 7>;

// The place trading under event code `code`; nullptr for any other code.
const StorePlace* findStorePlace(int code);

// The buttons of a store (74, 75, 144, 149) or a food offer (145, 150).
// Buttons a place does not have are flagged disabled.
ButtonFlags storeButtonsDisabled(const StorePlace& place, const TrainHoldings& train);

// The buttons of "MANAGE ITEMS": "Return" (0) while overloaded, then take
// food, leave food, take a settler, leave a settler.
ButtonFlags manageItemsButtonsDisabled(const TrainHoldings& train);

}  // namespace Kit
