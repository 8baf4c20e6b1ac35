// Cues for the Board tests: generated sounds opened on the headless audio
// device and put into the TestHost's own audio, so a test can watch a cue
// start (its play count) or let the music rules fade real cues. The clock
// moves only when the test says so, so nothing ends by itself.
#pragma once

#include <memory>
#include <vector>

#include "framework/platform/clock.h"
#include "framework/platform/headless_audio.h"
#include "game/screens/audio_cues.h"
#include "game/screens/game_audio.h"
#include "tests/game/screens/audio_test_support.h"

namespace Kit::testing {

class BoardCues {
 public:
  explicit BoardCues(GameAudio& audio) : audio_(audio) {}
  ~BoardCues() {
    for (const int cue : loaded_) audio_.SetCue(static_cast<unsigned>(cue), nullptr);
  }
  BoardCues(const BoardCues&) = delete;
  BoardCues& operator=(const BoardCues&) = delete;

  // The cue's sound in its slot; the returned observer lives as long as this.
  HeadlessSound& Load(int cue) {
    std::unique_ptr<Sound> sound = device_.OpenSound(GameDataFile(kCueFiles[static_cast<std::size_t>(cue)].path));
    auto* observer = dynamic_cast<HeadlessSound*>(sound.get());
    audio_.SetCue(static_cast<unsigned>(cue), std::move(sound));
    loaded_.push_back(cue);
    return *observer;
  }
  void LoadAll() {
    for (int cue = 0; cue < kCueCount; ++cue) Load(cue);
  }

 private:
  GameAudio& audio_;
  ScriptedClock clock_{1000};
  HeadlessAudioDevice device_{clock_};
  std::vector<int> loaded_;
};

}  // namespace Kit::testing
