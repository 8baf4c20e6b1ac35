// Constant tables of hostile territory: discovery and encounter odds, the
// encounter cycle, the losses of the encounters and of the captured panel,
// and their messages and cues.
#pragma once

#include <array>
#include <cstdint>

namespace Kit {

// Block hostile bytes.
inline constexpr std::uint8_t kHostileNone = 0;
inline constexpr std::uint8_t kHostileHidden = 1;
inline constexpr std::uint8_t kHostileKnown = 2;

// Chances in percent; LuckyLucy halves both (whole numbers).
inline constexpr int kHostileDiscoverChance = 50;
inline constexpr int kHostileEncounterChance = 35;

inline constexpr int kEventHostileFirst = 68;  // the first discovery of the journey
inline constexpr int kEventHostileMore = 69;   // every later one
inline constexpr int kEventRaid = 105;
inline constexpr int kEventHostileSettlement = 106;
inline constexpr int kEventCaptured = 107;
inline constexpr int kEventChased = 108;
inline constexpr std::array<int, 4> kHostileEncounterCycle = {kEventRaid, kEventHostileSettlement, kEventCaptured,
                                                              kEventChased};

inline constexpr int kCueHostileFirst = 35;  // 35 or 36 by the parity of a draw

// Amounts the encounters take, drawn with randRange(least, most) and never
// more than the train has.
struct HostileLoss {
  std::int32_t least, most;
};
inline constexpr HostileLoss kRaidFood = {.least = 10, .most = 20};
inline constexpr HostileLoss kRaidSettlers = {.least = 2, .most = 3};
inline constexpr HostileLoss kChaseFood = {.least = 5, .most = 10};
inline constexpr std::int32_t kEncounterTurns = 20;  // a raid on an empty train, a chase, a threat
inline constexpr std::int32_t kEvadeTurns = 10;      // the hostile settlement

// Captured: the gifts and the threat.
inline constexpr int kGiftFood = 0;
inline constexpr int kGiftMoney = 1;
inline constexpr int kGiftRiskIt = 2;
inline constexpr std::int32_t kFoodGift = 10;  // refused while the train has less
inline constexpr std::int32_t kMoneyGift = 20;  // likewise
inline constexpr int kMessageNoThreat = 164;
inline constexpr int kMessageFoodAccepted = 165;
inline constexpr int kMessageMoneyAccepted = 166;
inline constexpr int kMessageThreat = 169;
inline constexpr int kRiskItSafeFrom = 50;  // randRange(1, 100) at least this: let go
// The threat takes settlers from a train of kThreatSettlersFrom, else food
// from one with kThreatFoodFrom, else turns when a money loss would be
// small, else money.
inline constexpr std::int32_t kThreatSettlersFrom = 3;
inline constexpr std::int32_t kThreatFoodFrom = 30;
inline constexpr HostileLoss kThreatSettlers = {.least = 2, .most = 3};
inline constexpr HostileLoss kThreatFood = {.least = 20, .most = 30};
inline constexpr HostileLoss kThreatMoney = {.least = 10, .most = 20};

// Every outcome of an encounter shows on the result panel with "Ok".
inline constexpr int kHostileResultPanel = 268;

}  // namespace Kit
