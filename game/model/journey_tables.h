// Constant tables of a journey: skill levels, wagon masters, starting
// quantities, territory rewards and the season length.
#pragma once

#include <array>
#include <cstdint>

namespace Kit {

enum class Difficulty : std::int32_t { Easy = 0, Medium = 1, Hard = 2 };

enum class WagonMaster : std::int32_t {
  BankerBen = 0,
  FarmerFran = 1,
  RangerRita = 2,
  PathfinderPete = 3,
  WagoneerWally = 4,
  LuckyLucy = 5,
};

inline constexpr int kWagonMasterCount = 6;

// The five journey quantities that gain and lose act on, in the order of the
// result lines (food, wagons, turns, money, settlers).
enum class Quantity : std::int32_t { Food = 0, Wagons = 1, Turns = 2, Money = 3, Settlers = 4 };
inline constexpr int kQuantityCount = 5;

inline constexpr std::int32_t kQuantityMax = 9999;

struct StartingQuantities {
  std::int32_t turns, food, money, settlers, wagons;
};

inline constexpr std::array<StartingQuantities, 3> kStartingQuantities = {{
    {.turns = 450, .food = 275, .money = 150, .settlers = 20, .wagons = 5},  // Easy
    {.turns = 300, .food = 175, .money = 100, .settlers = 10, .wagons = 3},  // Medium
    {.turns = 300, .food = 75, .money = 50, .settlers = 5, .wagons = 2},     // Hard
}};

// Turns of a full season by skill level; PathfinderPete adds kPathfinderSeasonBonus.
inline constexpr std::array<std::int32_t, 3> kSeasonTurns = {450, 300, 300};
inline constexpr std::int32_t kPathfinderSeasonBonus = 200;

struct WagonMasterInfo {
  int nameMessage;
  int descriptionMessage;
  std::int32_t bonusMoney;  // added when the master is chosen
  std::int32_t bonusFood;
  std::int32_t bonusTurns;
  std::int32_t wagonCapacity;  // cargo per wagon
};

inline constexpr std::array<WagonMasterInfo, kWagonMasterCount> kWagonMasters = {{
    {.nameMessage = 354, .descriptionMessage = 38, .bonusMoney = 50, .bonusFood = 0, .bonusTurns = 0, .wagonCapacity = 100},
    {.nameMessage = 355, .descriptionMessage = 39, .bonusMoney = 0, .bonusFood = 50, .bonusTurns = 0, .wagonCapacity = 100},
    {.nameMessage = 356, .descriptionMessage = 40, .bonusMoney = 0, .bonusFood = 0, .bonusTurns = 0, .wagonCapacity = 100},
    {.nameMessage = 357, .descriptionMessage = 41, .bonusMoney = 0, .bonusFood = 0, .bonusTurns = 150, .wagonCapacity = 100},
    {.nameMessage = 358, .descriptionMessage = 42, .bonusMoney = 0, .bonusFood = 0, .bonusTurns = 0, .wagonCapacity = 125},
    {.nameMessage = 359, .descriptionMessage = 43, .bonusMoney = 0, .bonusFood = 0, .bonusTurns = 0, .wagonCapacity = 100},
}};

inline constexpr int kTerritoryCount = 12;
// What an unlocked territory adds to every journey of its slot.
struct TerritoryReward {
  std::int32_t food;
  std::int32_t money;
};
inline constexpr std::array<TerritoryReward, kTerritoryCount> kTerritoryRewards = {{
    {5, 0}, {0, 10}, {5, 0}, {0, 10}, {0, 10}, {5, 0},
    {0, 10}, {5, 0}, {0, 10}, {5, 0}, {0, 10}, {5, 0},
}};

}  // namespace Kit
