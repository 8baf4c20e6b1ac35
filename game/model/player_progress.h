// What outlives a journey: save slots, best scores and option bytes.
#pragma once

#include <array>
#include <cstdint>

#include "game/model/journey_tables.h"

namespace Kit {

inline constexpr int kSaveSlotCount = 3;
inline constexpr int kBestScoreCount = 10;
inline constexpr int kSlotNameSize = 32;

struct SaveSlot {
  std::array<char, kSlotNameSize> name{};  // zero-terminated
  std::array<std::uint8_t, kTerritoryCount> territories{};
  std::int32_t easySettlers = 0, easyFood = 0, easyMoney = 0;
  std::int32_t mediumSettlers = 0, mediumFood = 0, mediumMoney = 0;
  std::int32_t hardSettlers = 0, hardFood = 0, hardMoney = 0;
};

struct BestScore {
  std::int32_t slot = -1;  // -1: empty entry
  std::int32_t score = 0;
  std::int32_t money = 0;
  std::int32_t settlers = 0;
  std::int32_t moneyPhrase = 0;
  std::int32_t settlersPhrase = 0;
  std::int32_t landPhrase = 0;
  std::int32_t ranchPhrase = 0;
};

// The four option bytes of the player file.
struct OptionBytes {
  std::uint8_t reserved = 0;  // no rule reads it
  std::uint8_t optFullScreen = 0;
  std::uint8_t optSound = 0;
  std::uint8_t optTips = 0;
};

}  // namespace Kit
