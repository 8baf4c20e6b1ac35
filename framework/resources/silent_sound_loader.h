// A sound loader that plays nothing, for tests and machines without audio.
#pragma once

#include <string>

#include "framework/resources/sound_loader.h"

namespace Kit {

// Plays nothing: a sound "loads" when its file can be read through the
// package layer and is not empty. For tests and machines without audio.
class SilentSoundLoader final : public SoundLoader {
 public:
  int GetFreeSoundId() override { return slots_.FirstFree(); }
  bool LoadSound(int id, const std::string& path) override;
  void SetBaseVolume(int id, double volume) override;
  void SetBasePan(int id, int pan) override;
  void ReleaseSound(int id) override { slots_.Free(id); }

  const SoundSlots& Slots() const { return slots_; }

 private:
  SoundSlots slots_;
};

}  // namespace Kit
