// What the map tools share: a journey's level by name and its seed (the clock
// second) from the command line, and the first journey of that seed and level
// set up as a new player's game would set it up.
#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/model/cue_player.h"
#include "game/model/game_model.h"
#include "game/model/journey_tables.h"
#include "game/texts/message_defaults.h"
#include "game/texts/message_table.h"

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

// The default texts, silent cues and a model (kept off the stack: the map and
// the route grid are large) whose journey has started; the model refers to
// the texts and cues, so the three live together.
struct FirstJourney {
  MessageTable texts;
  SilentCues cues;
  std::unique_ptr<GameModel> model;

  FirstJourney(std::int64_t seed, Difficulty level) {
    for (std::size_t n = 0; n < kMessageCount; ++n) texts.set(static_cast<int>(n), std::string(kDefaultMessages[n]));
    model = std::make_unique<GameModel>(texts, cues);
    model->clockSeconds = [seed] { return seed; };
    model->resetProgress();
    model->difficulty = level;
    model->tutorialOn = false;
    model->startJourney();
  }
  FirstJourney(const FirstJourney&) = delete;
  FirstJourney& operator=(const FirstJourney&) = delete;
};

}  // namespace Kit::tools
