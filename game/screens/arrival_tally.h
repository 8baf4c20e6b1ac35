// The arrival's score tally, one line at a time: each of the six score parts
// waits for a beat, then moves into the running score (finalScore) in
// fourteenths, one step every third update, rests for a beat, and the next
// line follows; after the last line the score is confirmed (panel 175).
// Kept apart from the drawing so the pacing can be checked update by update.
#pragma once

#include <string>

namespace Kit {

class GameModel;
class MessageTable;

// One update of the tally at the Board's update count: advances tallyIndex,
// tallyPhase, tallyRemaining and finalScore. Nothing unless the arrival
// panel is shown.
void StepTally(GameModel& model, int updateCount);
// Enter or a click on the arrival: the whole score at once, the score panel.
void SkipTally(GameModel& model);

// What the arrival writes under its scene for the line being counted.
struct TallyTexts {
  std::string title;  // e.g. "Journey Completed!"
  std::string line;   // e.g. "+100 for completion.", the part not yet moved
};
// The texts of the current line. Winter in the open earns no season bonus
// and has no texts of its own: the completion texts stay up while that line
// counts its nothing. The line has no trailing line break.
TallyTexts CurrentTallyTexts(const GameModel& model, const MessageTable& messages);

}  // namespace Kit
