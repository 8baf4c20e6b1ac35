// Provisional bodies of the hooks whose rules live in other sources; each is
// removed here when its area of rules is written.
#include "game/model/game_model.h"

namespace Kit {

void GameModel::buildMap() { map = TerrainMap{}; }
void GameModel::placeWagonOnStart() {}
void GameModel::fillPathGrid() {}
void GameModel::stepUpdate() {}
void GameModel::stopForEvent() {}

// Until the event rules exist, an event shows its own text with an "Ok".
void GameModel::serveEvent(int code) {
  eventMessage = message(code);
  showPanel(268);
}

}  // namespace Kit
