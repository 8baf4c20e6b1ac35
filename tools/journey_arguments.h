// The command-line values the map tools share: a journey's level by name and
// its seed (the clock second) as a non-negative whole number.
#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

#include "game/model/journey_tables.h"

namespace Kit::tools {

// "easy", "medium" or "hard"; nothing for any other text.
inline std::optional<Difficulty> parseLevel(std::string_view text) {
  if (text == "easy") return Difficulty::Easy;
  if (text == "medium") return Difficulty::Medium;
  if (text == "hard") return Difficulty::Hard;
  return std::nullopt;
}

// The whole text as a number of at least 0; nothing otherwise.
inline std::optional<std::int64_t> parseSeed(std::string_view text) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || value < 0) return std::nullopt;
  return value;
}

}  // namespace Kit::tools
