/*
 * Each fade snaps the given level to the grid, then caps or tests it. It applies the level with
 * SetCueVolume and returns it for the caller to carry to the next update.
 */
#include "game/screens/music_fade.h"

#include <algorithm>
#include <cmath>

namespace Kit {
namespace {

constexpr double kGrid = 1e9;

unsigned Index(int cue) { return static_cast<unsigned>(cue); }

}  // namespace

double SnapLevel(double level) { return std::round(level * kGrid) / kGrid; }

double CueLevel(const GameAudio& audio, int cue) {
  const double master = audio.MasterVolume();
  if (master <= 0.0) return 0.0;
  return SnapLevel(audio.GetCueVolume(Index(cue)) / master);
}

double FadeIn(GameAudio& audio, int cue, double level, double step, double cap) {
  if (!audio.IsCuePlaying(Index(cue))) audio.PlayCue(Index(cue));
  level = std::min(SnapLevel(level + step), cap);
  audio.SetCueVolume(Index(cue), level);
  return level;
}

FadeOutStep FadeOut(GameAudio& audio, int cue, double level, double step, StopWhen when, Rewind rewind) {
  level = SnapLevel(level - step);
  // BelowZero stops one update after ZeroOrBelow. From 0.02 with step 0.01, ZeroOrBelow stops on
  // the second call at 0, and BelowZero stops on the third at -0.01.
  const bool past = when == StopWhen::ZeroOrBelow ? level <= 0.0 : level < 0.0;
  if (past) {
    audio.StopCue(Index(cue), rewind == Rewind::Yes);
    level = 0.0;
  }
  audio.SetCueVolume(Index(cue), level);
  return {.level = level, .stopped = past};
}

}  // namespace Kit
