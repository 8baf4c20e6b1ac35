// Fades of the game's cues. A fade moves a level (the cue's volume relative
// to the master volume) by a step per update and applies it through
// GameAudio::SetCueVolume. Levels sit on a 1e-9 grid so that a run of equal
// steps lands exactly on 0 and the "0 or below" and "below 0" limits differ
// by exactly one update.
#pragma once

#include <optional>

#include "game/screens/game_audio.h"

namespace Kit {

// A level put on the grid.
double SnapLevel(double level);

// The cue's level: its volume divided by the master volume, so that reading
// a level back and applying it again changes nothing whatever the master
// volume is. 0 for a null slot and for a silent master.
double CueLevel(const GameAudio& audio, int cue);

// Starts the cue when it is not playing (GameAudio starts nothing while sound
// is off), raises the level by step, never above cap (a level above the cap
// comes down to it), applies it and returns it.
double FadeIn(GameAudio& audio, int cue, double level, double step, double cap);

// Where a fade out stops its cue.
enum class StopWhen { BelowZero, ZeroOrBelow };
enum class Rewind { No, Yes };

struct FadeOutStep {
  double level = 0.0;
  bool stopped = false;  // the level passed the limit this update
};

// Lowers the level by step. Past the limit the cue is stopped (rewound when
// asked) and the level becomes 0. Applies the level and returns it; runs
// whether or not the cue plays.
FadeOutStep FadeOut(GameAudio& audio, int cue, double level, double step, StopWhen when, Rewind rewind);

// A level kept for the whole run: the first fade takes it from a start value
// or, without one, from the cue's level; every later fade of the same kind
// continues from where the previous one ended.
class RunLongLevel {
 public:
  RunLongLevel() = default;
  explicit RunLongLevel(double start) : level_(start) {}

  double& Of(const GameAudio& audio, int cue) {
    if (!level_) level_ = CueLevel(audio, cue);
    return *level_;
  }

 private:
  std::optional<double> level_;
};

}  // namespace Kit
