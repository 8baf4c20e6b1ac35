// The framework's music player. No music library is used on this platform
// (the game plays its own music), so the player the shell creates is the
// silent one: it keeps its volume, and updating or stopping it does nothing.
#pragma once

#include "framework/platform/audio.h"

namespace Kit {

class MusicPlayer {
 public:
  virtual ~MusicPlayer() = default;
  // 0..1, clamped.
  virtual void SetVolume(double volume) { volume_ = ClampVolume(volume); }
  virtual double GetVolume() const { return volume_; }
  // Called with every update of the main loop.
  virtual void Update() {}
  virtual void Stop() {}

 private:
  double volume_ = 1.0;
};

}  // namespace Kit
