// A sound loader over the platform's audio device: each slot holds a sound
// decoded into memory, read through the package layer, at its base volume.
// The device has no panning, so the base pan is only kept for the caller.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "framework/platform/audio.h"
#include "framework/resources/sound_loader.h"

namespace Kit {

class AudioSoundLoader final : public SoundLoader {
 public:
  // The device must outlive the loader.
  explicit AudioSoundLoader(AudioDevice& device) : device_(device) {}

  int GetFreeSoundId() override { return slots_.FirstFree(); }
  bool LoadSound(int id, const std::string& path) override;
  void SetBaseVolume(int id, double volume) override;
  void SetBasePan(int id, int pan) override;
  void ReleaseSound(int id) override;

  // The loaded sound in a slot, or null.
  Sound* GetSound(int id) const;
  const SoundSlots& Slots() const { return slots_; }

 private:
  AudioDevice& device_;
  SoundSlots slots_;
  std::array<std::unique_ptr<Sound>, SoundSlots::kMaxSounds> sounds_{};
};

}  // namespace Kit
