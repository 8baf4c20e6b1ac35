// Territories and unlocks: the running totals of a save slot, the territories
// they and single-season journeys unlock, rewards, level gates and the texts
// of the territories screen.
#include "game/model/territory_rules.h"

#include <algorithm>
#include <limits>

#include "game/model/game_model.h"
#include "game/texts/text_format.h"

namespace Kit {
namespace {

// The total of a level and kind; const or not, as the slot is.
template <typename Slot>
auto* totalField(Slot& slot, Difficulty level, TotalKind kind) {
  switch (level) {
    case Difficulty::Easy:
      return kind == TotalKind::Settlers ? &slot.easySettlers : kind == TotalKind::Food ? &slot.easyFood : &slot.easyMoney;
    case Difficulty::Medium:
      return kind == TotalKind::Settlers ? &slot.mediumSettlers
             : kind == TotalKind::Food   ? &slot.mediumFood
                                         : &slot.mediumMoney;
    case Difficulty::Hard: break;
  }
  return kind == TotalKind::Settlers ? &slot.hardSettlers : kind == TotalKind::Food ? &slot.hardFood : &slot.hardMoney;
}

// Totals keep growing for the life of a slot; they stop at the largest value
// rather than wrap (a file may also carry large values).
void addToTotal(std::int32_t& total, std::int32_t amount) {
  const std::int64_t sum = std::int64_t{total} + std::max(amount, 0);
  total = static_cast<std::int32_t>(std::min<std::int64_t>(sum, std::numeric_limits<std::int32_t>::max()));
}

bool isUnlocked(const SaveSlot& slot, int territory) { return slot.territories[static_cast<std::size_t>(territory)] != 0; }

bool allOf(const SaveSlot& slot, std::span<const int> territories) {
  return std::all_of(territories.begin(), territories.end(), [&](int t) { return isUnlocked(slot, t); });
}

void unlock(SaveSlot& slot, int territory, UnlockRecord& record) {
  slot.territories[static_cast<std::size_t>(territory)] = 1;
  record.newlyUnlocked[static_cast<std::size_t>(territory)] = 1;
  ++record.count;
}

bool conditionHolds(const SaveSlot& slot, const TerritoryRule& rule, const JourneyOutcome& outcome) {
  switch (rule.test) {
    case TerritoryTest::AnyJourney: return true;
    case TerritoryTest::Total: return slotTotal(slot, rule.level, rule.total) >= rule.threshold;
    case TerritoryTest::SingleSeason: return outcome.noWinter;
  }
  return false;
}

// What the locked text asks for beyond the total: never less than nothing,
// never more than the whole threshold. A locked territory with its total at
// or above the threshold, or a total below 0, only comes from an edited
// file; the difference is taken in 64 bits so no total can overflow it.
std::int32_t amountStillNeeded(std::int32_t threshold, std::int32_t total) {
  const std::int64_t missing = std::int64_t{threshold} - std::max(total, 0);
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(missing, 0, threshold));
}

bool validTerritory(int territory) { return territory >= 0 && territory < kTerritoryCount; }

}  // namespace

std::int32_t slotTotal(const SaveSlot& slot, Difficulty level, TotalKind kind) {
  if (kind == TotalKind::None) return 0;
  return *totalField(slot, level, kind);
}

UnlockRecord recordJourneyInSlot(SaveSlot& slot, const JourneyOutcome& outcome) {
  UnlockRecord record;
  if (!isUnlocked(slot, 0)) unlock(slot, 0, record);

  addToTotal(*totalField(slot, outcome.level, TotalKind::Settlers), outcome.settlers);
  addToTotal(*totalField(slot, outcome.level, TotalKind::Food), outcome.food);
  addToTotal(*totalField(slot, outcome.level, TotalKind::Money), outcome.money);

  for (const int territory : territoryTestOrder(outcome.level)) {
    const TerritoryRule& rule = kTerritoryRules[static_cast<std::size_t>(territory)];
    if (!isUnlocked(slot, territory) && conditionHolds(slot, rule, outcome)) unlock(slot, territory, record);
  }
  return record;
}

std::int32_t slotFoodReward(const SaveSlot& slot) {
  std::int32_t sum = 0;
  for (int i = 0; i < kTerritoryCount; ++i) {
    if (isUnlocked(slot, i)) sum += kTerritoryRewards[static_cast<std::size_t>(i)].food;
  }
  return sum;
}

std::int32_t slotMoneyReward(const SaveSlot& slot) {
  std::int32_t sum = 0;
  for (int i = 0; i < kTerritoryCount; ++i) {
    if (isUnlocked(slot, i)) sum += kTerritoryRewards[static_cast<std::size_t>(i)].money;
  }
  return sum;
}

int unlockedCount(const SaveSlot& slot) {
  return static_cast<int>(std::count_if(slot.territories.begin(), slot.territories.end(),
                                        [](std::uint8_t flag) { return flag != 0; }));
}

bool allTerritoriesUnlocked(const SaveSlot& slot) { return unlockedCount(slot) == kTerritoryCount; }
bool mediumUnlockedIn(const SaveSlot& slot) { return allOf(slot, kMediumGate); }
bool hardUnlockedIn(const SaveSlot& slot) { return allOf(slot, kHardGate); }

void clearSlotProgress(SaveSlot& slot) {
  const auto name = slot.name;
  slot = SaveSlot{};
  slot.name = name;
}

SaveSlot& GameModel::currentSaveSlot() {
  return slots[static_cast<std::size_t>(std::clamp(currentSlot, 0, kSaveSlotCount - 1))];
}

const SaveSlot& GameModel::currentSaveSlot() const {
  return slots[static_cast<std::size_t>(std::clamp(currentSlot, 0, kSaveSlotCount - 1))];
}

void GameModel::recordJourney() {
  const JourneyOutcome outcome{.level = difficulty,
                               .settlers = settlers,
                               .food = food,
                               .money = money,
                               .noWinter = townWinters + winterStrikes == 0};
  SaveSlot& slot = currentSaveSlot();
  const UnlockRecord record = recordJourneyInSlot(slot, outcome);
  newlyUnlocked = record.newlyUnlocked;
  newlyUnlockedCount = record.count;
  // Set here, never cleared here: only resetSlot and a change of slot clear them.
  if (mediumUnlockedIn(slot)) mediumUnlocked = true;
  if (hardUnlockedIn(slot)) hardUnlocked = true;
}

void GameModel::selectSlot(int slot) {
  if (slot < 0 || slot >= kSaveSlotCount) return;
  currentSlot = slot;
  mediumUnlocked = mediumUnlockedIn(currentSaveSlot());
  hardUnlocked = hardUnlockedIn(currentSaveSlot());
}

void GameModel::resetSlot() {
  clearSlotProgress(currentSaveSlot());
  mediumUnlocked = false;
  hardUnlocked = false;
}

std::int32_t GameModel::foodReward() const { return slotFoodReward(currentSaveSlot()); }
std::int32_t GameModel::moneyReward() const { return slotMoneyReward(currentSaveSlot()); }

void GameModel::forgetNewlyUnlocked() {
  newlyUnlocked.fill(0);
  newlyUnlockedCount = 0;
}

std::string GameModel::requirementText(int territory) const {
  if (!validTerritory(territory)) return {};
  const TerritoryRule& rule = kTerritoryRules[static_cast<std::size_t>(territory)];
  const std::string& text = message(rule.lockedMessage);
  if (rule.test != TerritoryTest::Total) return FormatText(text);
  const std::int32_t total = slotTotal(currentSaveSlot(), rule.level, rule.total);
  return FormatText(text, {rule.threshold, amountStillNeeded(rule.threshold, total)});
}

std::string GameModel::unlockText(int territory) const {
  if (!validTerritory(territory)) return {};
  const TerritoryRule& rule = kTerritoryRules[static_cast<std::size_t>(territory)];
  std::string text = rule.test == TerritoryTest::Total ? FormatText(message(rule.unlockMessage), {rule.threshold})
                                                       : FormatText(message(rule.unlockMessage));
  const bool foodTerritory = kTerritoryRewards[static_cast<std::size_t>(territory)].food > 0;
  text += foodTerritory ? FormatText(message(kFoodRewardLine), {foodReward()})
                        : FormatText(message(kMoneyRewardLine), {moneyReward()});
  return text;
}

}  // namespace Kit
