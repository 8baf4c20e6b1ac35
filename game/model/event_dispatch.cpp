// Serving a queued event code: its picture, then the rules of its family;
// and the answers of the question panels.
#include "game/model/encounter_rules.h"
#include "game/model/event_tables.h"
#include "game/model/game_model.h"
#include "game/model/icon_event_rules.h"
#include "game/model/trouble_rules.h"

namespace Kit {

void GameModel::serveEvent(int code) {
  eventPicture = pictureId(eventPictureFor(code));
  switch (eventFamily(code)) {
    case EventFamily::Walk:
      serveWalkEvent(code);
      return;
    case EventFamily::Store:
      openStore(code);
      return;
    case EventFamily::ManageItems:
      openManageItems();
      return;
    case EventFamily::River:
      serveRiver();
      return;
    case EventFamily::Hostile:
      serveHostile(code);
      return;
    case EventFamily::Trouble:
      serveTrouble(*this, code);
      return;
    case EventFamily::TerrainIcon:
      serveTerrainIcon(*this, code);
      return;
    case EventFamily::TreasureHint:
      serveTreasureHint(*this, code);
      return;
    case EventFamily::TreasureFind:
      serveTreasureFind(*this, code);
      return;
    case EventFamily::Encounter:
      serveEncounter(*this, code);
      return;
    case EventFamily::Unknown:
      break;
  }
  // Nothing to show: leaving eventActive set would hold the queue forever.
  eventActive = false;
}

void GameModel::answerOffer(int code, OfferAnswer answer) {
  if (panelState != code) return;  // answered already, or not a question
  const bool yes = answer == OfferAnswer::Yes;
  if (!answerTurnOffer(*this, code, yes)) answerEncounterOffer(*this, code, yes);
}

}  // namespace Kit
