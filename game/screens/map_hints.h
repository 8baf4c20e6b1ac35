// The hint box's text for a point of the board during a journey: the name of
// the status bar region under it, or what the map tile under it holds (the
// wagon, the treasure, a trading post, an event icon, hostile land, the
// terrain or a town). Empty where nothing has a hint.
#pragma once

#include <string>

namespace Kit {

class GameModel;
class MessageTable;

// (x, y) in board pixels; the status bar starts at barLeft, the map view
// (scrolled by the model's camera) fills the board left of it.
std::string MapHint(const GameModel& model, const MessageTable& messages, int barLeft, int x, int y);

}  // namespace Kit
