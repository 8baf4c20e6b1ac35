// State checks of a journey in play and of its arrival score.
#include "game/model/journey_invariants.h"

#include <array>
#include <cstdint>

#include "game/model/score_tables.h"

namespace Kit {
namespace {

struct PanelRange {
  int first, last;
};

// Every panel the board and the event panels can show, by number.
constexpr std::array<PanelRange, 24> kKnownPanels = {{
    {.first = 37, .last = 37},    // wagon master choice
    {.first = 52, .last = 54},    // paused, map, how-to-play pages
    {.first = 68, .last = 69},    // hostile territory found
    {.first = 73, .last = 75},    // arrival, settlement store, general store
    {.first = 81, .last = 82},    // too heavy, manage items
    {.first = 87, .last = 88},    // river crossing and its outcome
    {.first = 107, .last = 107},  // captured
    {.first = 117, .last = 128},  // terrain offers
    {.first = 133, .last = 133},  // the wagon sunk in the mire
    {.first = 139, .last = 141},  // legendary finds
    {.first = 142, .last = 142},  // natives ask to join
    {.first = 144, .last = 145},  // trading post, Indian hunters
    {.first = 147, .last = 147},  // food for items
    {.first = 148, .last = 148},  // abandoned settlers
    {.first = 149, .last = 150},  // wagon train, game hunters
    {.first = 151, .last = 154},  // militia, defectors, cavalry, farmers
    {.first = 163, .last = 163},  // gift outcome
    {.first = 171, .last = 173},  // starvation, low turns, low food
    {.first = 174, .last = 175},  // lost journey, score
    {.first = 212, .last = 212},  // winter without shelter
    {.first = 268, .last = 268},  // result with "Ok"
    {.first = 280, .last = 281},  // winter and recruit results
    {.first = 390, .last = 400},  // tutorial pages
    {.first = 401, .last = 401},  // warning about items left behind
}};

struct Floor {
  const char* name;
  std::int32_t GameModel::*field;
  std::int32_t least;
};

constexpr std::array<Floor, 5> kFloors = {{
    {.name = "turns", .field = &GameModel::turns, .least = 0},
    {.name = "food", .field = &GameModel::food, .least = 0},
    {.name = "money", .field = &GameModel::money, .least = 0},
    {.name = "wagons", .field = &GameModel::wagons, .least = 0},
    {.name = "settlers", .field = &GameModel::settlers, .least = 1},
}};

// The published scoring table, by skill level (Easy, Medium, Hard).
struct ScoreRow {
  std::int32_t completion, seasonNoWinter, seasonTownWinters, foodFactor, moneyFactor, settlerFactor, legendary;
};
constexpr std::array<ScoreRow, 3> kScoreRows = {{
    {.completion = 100, .seasonNoWinter = 1000, .seasonTownWinters = 500, .foodFactor = 1, .moneyFactor = 1,
     .settlerFactor = 200, .legendary = 1000},
    {.completion = 200, .seasonNoWinter = 2000, .seasonTownWinters = 1000, .foodFactor = 2, .moneyFactor = 2,
     .settlerFactor = 400, .legendary = 2500},
    {.completion = 300, .seasonNoWinter = 3000, .seasonTownWinters = 1500, .foodFactor = 3, .moneyFactor = 3,
     .settlerFactor = 800, .legendary = 5000},
}};

constexpr std::size_t kReturnStackLimit = 8;
constexpr std::int32_t kWallyWagonCapacity = 125;
constexpr std::int32_t kWagonCapacity = 100;

std::string numbered(const char* text, std::int64_t a) { return std::string(text) + " " + std::to_string(a); }

}  // namespace

bool isKnownPanel(int panel) {
  for (const PanelRange& range : kKnownPanels) {
    if (panel >= range.first && panel <= range.last) return true;
  }
  return false;
}

std::vector<std::string> checkInvariants(const GameModel& model) {
  std::vector<std::string> found;
  for (const Floor& floor : kFloors) {
    const std::int32_t value = model.*floor.field;
    if (value < floor.least) found.push_back(std::string(floor.name) + " below " + std::to_string(floor.least) + ": " +
                                             std::to_string(value));
    if (value > kQuantityMax) found.push_back(std::string(floor.name) + " above 9999: " + std::to_string(value));
  }
  const std::int64_t weight = std::int64_t{5} * model.settlers + model.food;
  if (model.weight != weight) {
    found.push_back(numbered("weight", model.weight) + " is not 5 x settlers + food = " + std::to_string(weight) +
                    numbered(" on panel", model.panelState));
  }
  const std::int32_t perWagon =
      model.wagonMaster == WagonMaster::WagoneerWally ? kWallyWagonCapacity : kWagonCapacity;
  const std::int64_t capacity = std::int64_t{perWagon} * model.wagons;
  if (model.capacity != capacity) {
    found.push_back(numbered("capacity", model.capacity) + " is not wagons x " + std::to_string(perWagon) + " = " +
                    std::to_string(capacity) + numbered(" on panel", model.panelState));
  }
  if (!isKnownPanel(model.panelState)) found.push_back(numbered("unknown panel", model.panelState));
  if (model.panelReturnStack.size() > kReturnStackLimit) {
    found.push_back(numbered("the panel return stack holds", static_cast<std::int64_t>(model.panelReturnStack.size())) +
                    " panels, more than 8");
  }
  // The map is shown only when no event is being served; an event left
  // active there would hold every later event back.
  if (model.panelState == kPanelMap && model.eventActive) {
    found.push_back("an event is still being served while the map shows");
  }
  return found;
}

ScoreParts expectedScoreParts(const GameModel& model) {
  const ScoreRow& row = kScoreRows[static_cast<std::size_t>(model.difficulty)];
  std::int32_t season = 0;
  if (model.winterStrikes == 0) season = model.townWinters == 0 ? row.seasonNoWinter : row.seasonTownWinters;
  ScoreParts parts{};
  parts[kScoreCompletion] = row.completion;
  parts[kScoreSeason] = season;
  parts[kScoreFood] = model.food * row.foodFactor;
  parts[kScoreMoney] = model.money * row.moneyFactor;
  parts[kScoreLegendary] = model.legendaryFound ? row.legendary : 0;
  parts[kScoreSettlers] = model.settlers * row.settlerFactor;
  return parts;
}

std::vector<std::string> checkArrivalScore(const GameModel& model) {
  static constexpr std::array<const char*, kScorePartCount> kPartNames = {"completion", "season", "food",
                                                                          "money",      "legendary", "settlers"};
  std::vector<std::string> found;
  const ScoreParts expected = expectedScoreParts(model);
  std::int64_t sum = 0;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    sum += model.scoreParts[i];
    if (model.scoreParts[i] != expected[i]) {
      found.push_back(std::string("score part ") + kPartNames[i] + " is " + std::to_string(model.scoreParts[i]) +
                      ", the arrival earns " + std::to_string(expected[i]));
    }
  }
  if (model.panelState == kPanelScore && model.finalScore != sum) {
    found.push_back(numbered("final score", model.finalScore) + " is not the sum of its parts " +
                    std::to_string(sum));
  }
  return found;
}

}  // namespace Kit
