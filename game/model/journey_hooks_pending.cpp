// Provisional bodies of the hooks whose rules live in other sources; each is
// removed here when its area of rules is written.
#include "game/model/game_model.h"

namespace Kit {

// Until the event rules exist, an event shows its own text with an "Ok";
// the walk's own events are served by the tile rules.
void GameModel::serveEvent(int code) {
  if (serveWalkEvent(code)) return;
  eventMessage = message(code);
  showPanel(268);
}

// Map events: the trouble roll of a tile without a feature rolls nothing yet.
void GameModel::rollTrouble(int, int) {}

// Hostile territory: nothing is discovered yet.
void GameModel::checkHostile(int, int) {}

}  // namespace Kit
