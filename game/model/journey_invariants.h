// Checks of the journey state that must hold after every step of play: the
// quantities' floors and ceilings, the derived load, a panel the screens know,
// a bounded panel return stack and an event queue that can go on; and the
// arrival score against its parts.
// Each check returns the violations it found as readable lines (empty: none).
#pragma once

#include <string>
#include <vector>

#include "game/model/game_model.h"

namespace Kit {

// True for the map (53) and every panel number the screens can show.
bool isKnownPanel(int panel);

// The state checks; `model` must hold a journey (after chooseWagonMaster).
std::vector<std::string> checkInvariants(const GameModel& model);

// The score parts an arrival with the model's current quantities, winters and
// treasure earns on its skill level, worked out from the published scoring
// table independently of the scoring rules.
ScoreParts expectedScoreParts(const GameModel& model);

// On the arrival panel (73): the parts against expectedScoreParts. On the
// score panel (175): also finalScore against the sum of the parts.
std::vector<std::string> checkArrivalScore(const GameModel& model);

}  // namespace Kit
