// How the rules ask for an audio cue. The game application plays them; tests
// record them. Cue numbers: 0-9 good news, 10-19 bad news, 20-29 information,
// and so on (the game application's cue table).
#pragma once

namespace Kit {

class CuePlayer {
 public:
  virtual ~CuePlayer() = default;
  virtual void playCue(int cue) = 0;
};

// For a model that runs without sound (tools, simulations).
class SilentCues final : public CuePlayer {
 public:
  void playCue(int) override {}
};

}  // namespace Kit
