// Constant tables of the river ford: the three ways across with their price,
// odds and losses, and the messages, cues and panels of a crossing.
#pragma once

#include <array>
#include <cstdint>

namespace Kit {

struct FordOption {
  std::int32_t price;          // dollars, paid whatever the outcome
  std::int32_t needsMoreThan;  // the choice is refused with this much money or less
  bool paysBeforeDraw;         // the guide takes the money first; the ferry draws first
  int safeAtMost;              // the crossing succeeds when randRange(1, 100) is at most this
  int settlersFewest, settlersMost;  // settlers a failure takes
  int foodLeast, foodMost;           // food a failure takes
  int failMessage, successMessage;
};

inline constexpr int kFordGuide = 0;
inline constexpr int kFordFerry = 1;
inline constexpr int kFordRiskIt = 2;

inline constexpr std::array<FordOption, 3> kFordOptions = {{
    {.price = 16, .needsMoreThan = 15, .paysBeforeDraw = true, .safeAtMost = 84, .settlersFewest = 2,
     .settlersMost = 3, .foodLeast = 10, .foodMost = 20, .failMessage = 91, .successMessage = 95},
    {.price = 4, .needsMoreThan = 3, .paysBeforeDraw = false, .safeAtMost = 54, .settlersFewest = 3,
     .settlersMost = 4, .foodLeast = 20, .foodMost = 30, .failMessage = 92, .successMessage = 94},
    {.price = 0, .needsMoreThan = -1, .paysBeforeDraw = false, .safeAtMost = 34, .settlersFewest = 4,
     .settlersMost = 5, .foodLeast = 30, .foodMost = 40, .failMessage = 93, .successMessage = 96},
}};

// A failed crossing of a lone settler without food costs turns instead.
inline constexpr std::int32_t kFordTurnsLost = 20;
inline constexpr std::int32_t kFordWagonsLost = 1;

inline constexpr int kPanelFordOutcome = 88;
inline constexpr int kCueFordSuccess = 43;
inline constexpr int kCueFordFailure = 44;

}  // namespace Kit
