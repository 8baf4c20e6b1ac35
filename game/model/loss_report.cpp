// The result lines and the listed amounts of a loss.
#include "game/model/loss_report.h"

#include <array>

#include "game/model/game_model.h"
#include "game/texts/text_format.h"

namespace Kit {
namespace {

// The words of each quantity's amount, in result-line order (food, wagons,
// turns, money, settlers): "%d in food", "%d wagon(s)", "%d turns",
// "%d dollars", "%d settlers".
constexpr std::array<int, kQuantityCount> kAmountMessages = {158, 162, 159, 161, 160};

}  // namespace

void writeLossLine(GameModel& model, Quantity q, std::int32_t amount) {
  ResultLine& line = model.resultLines[static_cast<std::size_t>(q)];
  line.amount = std::to_string(amount);
  line.gained = kChangeFell;
}

void LossReport::add(Quantity q, std::int32_t amount) {
  writeLossLine(model_, q, amount);
  if (!text_.empty()) text_ += ", ";
  text_ += FormatText(model_.message(kAmountMessages[static_cast<std::size_t>(q)]), {amount});
}

}  // namespace Kit
