// The native and frontier encounters that are not trades (142, 143, 146-148,
// 151-154): people who ask to join, gifts, and offers of food or an escort
// for a price.
#pragma once

namespace Kit {

class GameModel;

// Serves an encounter: a question (panel = code) or, for a gift, the gain
// at once (panel 268), with a good-news cue. Other codes are ignored.
void serveEncounter(GameModel& model, int code);

// Answers the encounter offer `code`; false when `code` is not one. The
// outcome shows on panel 268; "No" and a "Yes" without the price change
// nothing.
bool answerEncounterOffer(GameModel& model, int code, bool yes);

}  // namespace Kit
