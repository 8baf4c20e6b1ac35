// A plain Schroeder-Moorer room reverb (parallel damped combs into
// allpasses, the classic "freeverb" layout). Ours rather than the synth's:
// it holds no running modulation, so a piece sounds the same whichever
// pieces were rendered before it.
#pragma once

#include "tools/game_data/sound_pcm.h"

namespace GameData {

struct ReverbSettings {
  float roomSize = 0.55f;  // 0..1, longer decay
  float damping = 0.4f;    // 0..1, darker tail
  float wet = 1.0f;        // output level
  float width = 0.9f;      // 0 mono .. 1 full stereo
};

// The reverberated signal of `send` (the wet part only), same length.
StereoPcm Reverberate(const StereoPcm& send, const ReverbSettings& settings);

}  // namespace GameData
