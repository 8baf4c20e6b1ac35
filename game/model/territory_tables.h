// The twelve territories of a save slot: what unlocks each, its messages and
// the order a completed journey tests them in. Rewards are kTerritoryRewards.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "game/model/journey_tables.h"

namespace Kit {

enum class TerritoryTest : std::uint8_t {
  AnyJourney,    // completing any journey
  Total,         // a running total of the level reaches the threshold
  SingleSeason,  // a journey of the level without any winter
};

enum class TotalKind : std::uint8_t { None, Settlers, Food, Money };

struct TerritoryRule {
  Difficulty level;  // the level whose journeys can unlock it (AnyJourney: all)
  TerritoryTest test;
  TotalKind total;
  std::int32_t threshold;
  int unlockMessage;  // formatted with the threshold where it has one
  int lockedMessage;  // formatted with the threshold and what is still missing
};

inline constexpr std::array<TerritoryRule, kTerritoryCount> kTerritoryRules = {{
    {.level = Difficulty::Easy, .test = TerritoryTest::AnyJourney, .total = TotalKind::None, .threshold = 0,
     .unlockMessage = 223, .lockedMessage = 247},
    {.level = Difficulty::Easy, .test = TerritoryTest::Total, .total = TotalKind::Money, .threshold = 1500,
     .unlockMessage = 224, .lockedMessage = 248},
    {.level = Difficulty::Easy, .test = TerritoryTest::Total, .total = TotalKind::Food, .threshold = 800,
     .unlockMessage = 225, .lockedMessage = 249},
    {.level = Difficulty::Easy, .test = TerritoryTest::Total, .total = TotalKind::Settlers, .threshold = 250,
     .unlockMessage = 226, .lockedMessage = 250},
    {.level = Difficulty::Medium, .test = TerritoryTest::Total, .total = TotalKind::Money, .threshold = 1250,
     .unlockMessage = 227, .lockedMessage = 251},
    {.level = Difficulty::Medium, .test = TerritoryTest::Total, .total = TotalKind::Food, .threshold = 600,
     .unlockMessage = 228, .lockedMessage = 252},
    {.level = Difficulty::Medium, .test = TerritoryTest::SingleSeason, .total = TotalKind::None, .threshold = 0,
     .unlockMessage = 229, .lockedMessage = 253},
    {.level = Difficulty::Medium, .test = TerritoryTest::Total, .total = TotalKind::Settlers, .threshold = 200,
     .unlockMessage = 230, .lockedMessage = 254},
    {.level = Difficulty::Hard, .test = TerritoryTest::Total, .total = TotalKind::Money, .threshold = 800,
     .unlockMessage = 231, .lockedMessage = 255},
    {.level = Difficulty::Hard, .test = TerritoryTest::Total, .total = TotalKind::Food, .threshold = 320,
     .unlockMessage = 232, .lockedMessage = 256},
    {.level = Difficulty::Hard, .test = TerritoryTest::Total, .total = TotalKind::Settlers, .threshold = 80,
     .unlockMessage = 233, .lockedMessage = 257},
    {.level = Difficulty::Hard, .test = TerritoryTest::SingleSeason, .total = TotalKind::None, .threshold = 0,
     .unlockMessage = 234, .lockedMessage = 258},
}};

// The territories a completed journey of each level tests, in order: the
// running totals first, the single-season one last (territory 0 is handled
// before these, for every level).
inline constexpr std::array<int, 3> kEasyTestOrder = {1, 2, 3};
inline constexpr std::array<int, 4> kMediumTestOrder = {4, 5, 7, 6};
inline constexpr std::array<int, 4> kHardTestOrder = {8, 9, 10, 11};

inline constexpr std::span<const int> territoryTestOrder(Difficulty level) {
  switch (level) {
    case Difficulty::Easy: return kEasyTestOrder;
    case Difficulty::Medium: return kMediumTestOrder;
    case Difficulty::Hard: return kHardTestOrder;
  }
  return {};
}

// Territories that open the next skill level (and its two wagon masters).
inline constexpr std::array<int, 3> kMediumGate = {1, 2, 3};
inline constexpr std::array<int, 4> kHardGate = {4, 5, 6, 7};

// Lines of the territories screen.
inline constexpr int kFoodRewardLine = 235;
inline constexpr int kMoneyRewardLine = 236;

}  // namespace Kit
