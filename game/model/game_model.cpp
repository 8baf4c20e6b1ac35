// Journey state: quantities, progress defaults and the set-up of a journey.
#include "game/model/game_model.h"

#include <algorithm>
#include <chrono>
#include <cstring>

namespace Kit {
namespace {

constexpr int kFirstTipMessage = 60;
constexpr int kTipCount = 8;
constexpr int kFirstSlotNameMessage = 286;

std::int64_t calendarSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// Sums in 64 bits so a large n cannot overflow, then caps at kQuantityMax: 9990 + 20 gives 10010,
// stored as 9999. Only the top is capped; a negative n passes through unfloored.
std::int32_t saturatingAdd(std::int32_t value, std::int32_t n) {
  const std::int64_t sum = std::int64_t{value} + n;
  return static_cast<std::int32_t>(std::min<std::int64_t>(sum, kQuantityMax));
}

}  // namespace

// The clock starts as the calendar clock; replacing clockSeconds before startJourney fixes the
// seed, and with it the whole journey.
GameModel::GameModel(const MessageTable& messages, CuePlayer& cues)
    : clockSeconds(calendarSeconds), messages_(messages), cues_(cues) {}

void GameModel::resetProgress() {
  for (int i = 0; i < kSaveSlotCount; ++i) {
    SaveSlot& slot = slots[static_cast<std::size_t>(i)];
    slot = SaveSlot{};
    const std::string& name = message(kFirstSlotNameMessage + i);
    // Copies at most kSlotNameSize - 1 bytes into a slot just zeroed, so the last byte stays zero
    // and the name stays terminated even when the message is longer.
    std::memcpy(slot.name.data(), name.data(), std::min<std::size_t>(name.size(), kSlotNameSize - 1));
  }
  bestScores.fill(BestScore{});
  currentSlot = 0;
  mediumUnlocked = false;
  hardUnlocked = false;
}

std::int32_t& GameModel::quantity(Quantity q) {
  switch (q) {
    case Quantity::Food: return food;
    case Quantity::Wagons: return wagons;
    case Quantity::Turns: return turns;
    case Quantity::Money: return money;
    case Quantity::Settlers: return settlers;
  }
  // Reached only for a value outside the enumerators; it falls back to food.
  return food;
}

std::int32_t GameModel::quantity(Quantity q) const {
  // The cast is harmless here because the non-const overload only returns a reference and changes
  // nothing.
  return const_cast<GameModel*>(this)->quantity(q);
}

void GameModel::gain(Quantity q, std::int32_t n) {
  std::int32_t& value = quantity(q);
  value = saturatingAdd(value, n);
  changeMark[static_cast<std::size_t>(q)] = kChangeRose;
}

std::int32_t GameModel::lose(Quantity q, std::int32_t n) {
  if (q == Quantity::Settlers) return loseSettlers(n);
  std::int32_t& value = quantity(q);
  // Takes no more than is there and nothing from a negative value: food 7, n 10 takes 7 and leaves
  // 0.
  const std::int32_t taken = std::clamp(n, 0, std::max(value, 0));
  value -= taken;
  changeMark[static_cast<std::size_t>(q)] = kChangeFell;
  return taken;
}

std::int32_t GameModel::loseSettlers(std::int32_t n) {
  // Keeps one settler: settlers 3, n 5 takes 2 and leaves 1; with one settler, nothing is taken.
  if (n >= settlers) n = settlers - 1;
  settlers -= n;
  if (settlers <= 0) settlers = 1;
  changeMark[static_cast<std::size_t>(Quantity::Settlers)] = kChangeFell;
  return n;
}

void GameModel::recomputeLoad() {
  // Each settler weighs five units of food; capacity scales with wagons by the wagon master's
  // per-wagon capacity.
  weight = 5 * settlers + food;
  capacity = wagons * kWagonMasters[static_cast<std::size_t>(wagonMaster)].wagonCapacity;
}

void GameModel::restoreSeason() {
  turns = kSeasonTurns[static_cast<std::size_t>(difficulty)];
  if (wagonMaster == WagonMaster::PathfinderPete) turns += kPathfinderSeasonBonus;
}

void GameModel::clampQuantities() {
  turns = std::max(turns, 0);
  money = std::max(money, 0);
  food = std::max(food, 0);
  wagons = std::max(wagons, 0);
  settlers = std::max(settlers, 1);
}

void GameModel::startJourney() {
  // Seeding comes first so that the tip, the map and every later main draw follow from this seed
  // alone.
  mainRandom.seed(static_cast<std::uint32_t>(clockSeconds()));
  journeyTip = kFirstTipMessage + randBelow(kTipCount);

  panelReturnStack.clear();
  events.clear();
  eventActive = false;
  wagonMaster = WagonMaster::BankerBen;

  for (auto& row : pictureVariants) {
    // Picture variants draw from auxRandom, so they never shift the main generator's sequence.
    for (auto& variant : row) variant = static_cast<std::uint8_t>(auxRandom.draw() % 3);
  }

  eventCycles.fill(0);
  troubleCycle = 0;
  hostileCycle = 0;
  offerCursor = 1;
  itemsWarningGiven = false;
  tutorialStep = 0;

  buildMap();
  placeViewOnStart();

  const StartingQuantities& start = kStartingQuantities[static_cast<std::size_t>(difficulty)];
  turns = start.turns;
  food = start.food;
  money = start.money;
  settlers = start.settlers;
  wagons = start.wagons;
  const SaveSlot& slot = slots[static_cast<std::size_t>(currentSlot)];
  int unlocked = 0;
  // Each unlocked territory adds its food and money; unlocking all of them adds one extra wagon.
  for (int i = 0; i < kTerritoryCount; ++i) {
    if (!slot.territories[static_cast<std::size_t>(i)]) continue;
    ++unlocked;
    food += kTerritoryRewards[static_cast<std::size_t>(i)].food;
    money += kTerritoryRewards[static_cast<std::size_t>(i)].money;
  }
  if (unlocked == kTerritoryCount) wagons += 1;
  townWinters = 0;
  winterStrikes = 0;
  finalScore = 0;
  // The last journey's score must not show through a new arrival's tally.
  scoreParts = {};
  tallyRemaining = {};
  tallyIndex = 0;
  tallyPhase = 0;
  placeWagonOnStart();

  // Uses BankerBen's capacity until chooseWagonMaster recomputes the load with the chosen master.
  recomputeLoad();

  justWintered = false;
  legendaryFound = false;
  hostileAnnounced = false;
  lowTurnsWarned = false;
  leftFood = 0;
  leftSettlers = 0;
  for (auto& line : resultLines) line = ResultLine{};
  changeMark.fill(kChangeNone);
  resultIsBad = false;
  playState = PlayState::Running;

  fillPathGrid();
  storeMusicKind = randBelow(3);
  panelState = kPanelWagonMaster;
}

void GameModel::chooseWagonMaster(WagonMaster master) {
  wagonMaster = master;
  const WagonMasterInfo& info = kWagonMasters[static_cast<std::size_t>(master)];
  // The bonus is a gain like any other: the status bar lights it.
  if (info.bonusMoney > 0) gain(Quantity::Money, info.bonusMoney);
  if (info.bonusFood > 0) gain(Quantity::Food, info.bonusFood);
  if (info.bonusTurns > 0) gain(Quantity::Turns, info.bonusTurns);
  recomputeLoad();
  showPanel(tutorialOn ? kPanelTutorialMap : kPanelMap);
}

void GameModel::update() {
  // The walk only advances while the map panel is shown. Then at most one queued event starts per
  // frame, and only once the previous one has finished.
  if (panelState == kPanelMap) stepUpdate();
  if (eventActive) return;
  const std::optional<int> code = events.pop();
  if (!code) return;
  // Marked active before serving, so the next frame's pop waits until the event's rules clear
  // eventActive.
  eventActive = true;
  stopForEvent();
  serveEvent(*code);
}

}  // namespace Kit
