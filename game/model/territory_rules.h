// Territory rules over one save slot as plain functions: unlocking after a
// completed journey, the per-trip rewards and the level gates. The GameModel's
// operations (territory_rules.cpp) apply them to the current slot.
#pragma once

#include <array>
#include <cstdint>

#include "game/model/journey_tables.h"
#include "game/model/player_progress.h"
#include "game/model/territory_tables.h"

namespace Kit {

// A completed journey as the territories see it: the level, what arrived and
// whether the train never wintered (neither in a town nor in the open).
struct JourneyOutcome {
  Difficulty level = Difficulty::Easy;
  std::int32_t settlers = 0;
  std::int32_t food = 0;
  std::int32_t money = 0;
  bool noWinter = false;
};

struct UnlockRecord {
  std::array<std::uint8_t, kTerritoryCount> newlyUnlocked{};
  int count = 0;
};

// Adds the journey to the slot's totals and unlocks what it earned.
UnlockRecord recordJourneyInSlot(SaveSlot& slot, const JourneyOutcome& outcome);

std::int32_t slotTotal(const SaveSlot& slot, Difficulty level, TotalKind kind);
std::int32_t slotFoodReward(const SaveSlot& slot);
std::int32_t slotMoneyReward(const SaveSlot& slot);
int unlockedCount(const SaveSlot& slot);
bool allTerritoriesUnlocked(const SaveSlot& slot);
bool mediumUnlockedIn(const SaveSlot& slot);
bool hardUnlockedIn(const SaveSlot& slot);
// Clears the twelve flags and nine totals; the name stays.
void clearSlotProgress(SaveSlot& slot);

}  // namespace Kit
