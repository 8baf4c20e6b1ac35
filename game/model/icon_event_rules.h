// The terrain icons (117-135: offers that cost turns and gifts), the hints
// of the legendary treasure (136-138) and its finds (139-141).
#pragma once

namespace Kit {

class GameModel;

// The message naming the direction of a treasure dx tiles east and dy tiles
// south of the wagon (negative: west, north): 204 "North" ... 211
// "Northwest"; -1 when both are 0.
int treasureDirectionMessage(int dx, int dy);

// Serves icon code 117-135: a turn offer shows its question (panel = code),
// a gift is taken at once (panel 268). Other codes are ignored.
void serveTerrainIcon(GameModel& model, int code);

// Hint 136-138: the direction from the wagon to the treasure, the hint known,
// a good-news cue, panel 268.
void serveTreasureHint(GameModel& model, int code);

// Find 139-141: the gain (doubled with LuckyLucy), legendaryFound, a
// legendary cue, panel = code.
void serveTreasureFind(GameModel& model, int code);

// Answers the turn offer `code`; false when `code` is not one. "No" or too
// few turns change nothing; "Yes" pays the turns and gains the reward.
// The outcome shows on panel 268.
bool answerTurnOffer(GameModel& model, int code, bool yes);

}  // namespace Kit
