// Trouble on rough terrain: the chance of a tile, the alternation of the two
// trouble cycles, the codes dropped for want of something to lose, and the
// serving of the trouble events. GameModel::rollTrouble (trouble_rules.cpp)
// is the roll the tile rules call.
#pragma once

#include "game/model/journey_tables.h"

namespace Kit {

class GameModel;

// Chance of trouble in percent on a tile code; 0 off rough terrain.
// LuckyLucy halves it (whole numbers).
int troubleChance(int tile, Difficulty level, WagonMaster master);

// The code the trouble counter picks before it counts: even counts walk
// 112, 109, 110, 111, 113 and odd counts 103, 104, 97, ..., 102, each cycle
// from its own position. A negative counter counts as 0.
int troubleCodeAt(int counter);

// Whether the train has what trouble `code` takes (food for 97 and 102, a
// spare settler for 99, 101, 110 and 113, money for 111); other codes always.
// whenServed: only the codes that are checked again when served (110, 111,
// 113) are tested; the others always pass.
bool troubleFits(int code, std::int32_t food, std::int32_t settlers, std::int32_t money, bool whenServed);

// Serves trouble code 97-104 or 109-113: the losses, the message, a bad-news
// cue and the result panel; the lost journey when the last wagon goes; a code
// that no longer fits is finished at once (eventActive cleared).
void serveTrouble(GameModel& model, int code);

}  // namespace Kit
