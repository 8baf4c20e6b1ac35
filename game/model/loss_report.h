// What an outcome cost the train: every amount goes into the result line of
// its quantity (shown as lost), and a compound loss message lists them after
// its own text, each in its own words ("12 in food", "1 wagon(s)"),
// separated by ", ".
#pragma once

#include <cstdint>
#include <string>

#include "game/model/journey_tables.h"

namespace Kit {

class GameModel;

// Marks `amount` of `q` as lost in its result line.
void writeLossLine(GameModel& model, Quantity q, std::int32_t amount);

class LossReport {
 public:
  explicit LossReport(GameModel& model) : model_(model) {}

  // Records an amount already taken from the train: its result line and its
  // words appended to the list.
  void add(Quantity q, std::int32_t amount);
  const std::string& text() const { return text_; }

 private:
  GameModel& model_;
  std::string text_;
};

}  // namespace Kit
