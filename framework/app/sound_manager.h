// The framework's sound manager: numbered sound slots that the resource
// manager fills and the application plays at the effects volume. Until an
// audio device is attached (and on a device that did not open) it is silent:
// slots are still filled, so resources load the same way everywhere.
#pragma once

#include <memory>
#include <string>

#include "framework/platform/audio.h"
#include "framework/resources/audio_sound_loader.h"
#include "framework/resources/silent_sound_loader.h"
#include "framework/resources/sound_loader.h"

namespace Kit {

class SoundManager final : public SoundLoader {
 public:
  // Plays through `device` from now on. Refused (false) once a sound was
  // loaded silently, so no slot changes its nature; also false for a null
  // device or one that is not open.
  bool AttachDevice(std::shared_ptr<AudioDevice> device);
  bool HasDevice() const { return audio_ != nullptr; }

  int GetFreeSoundId() override { return Backend().GetFreeSoundId(); }
  bool LoadSound(int id, const std::string& path) override { return Backend().LoadSound(id, path); }
  void SetBaseVolume(int id, double volume) override { Backend().SetBaseVolume(id, volume); }
  void SetBasePan(int id, int pan) override { Backend().SetBasePan(id, pan); }
  void ReleaseSound(int id) override { Backend().ReleaseSound(id); }

  // The effects volume 0..1 (0 while muted), applied to playing sounds too.
  void SetVolume(double volume);
  double GetVolume() const { return volume_; }
  // Plays the sound from its start at base volume × effects volume; nothing
  // for a free slot. The device has no panning: `pan` is accepted and ignored.
  void Play(int id, int pan = 0);
  void StopAll();
  bool IsLoaded(int id) const { return Slots().IsLoaded(id); }

 private:
  SoundLoader& Backend() { return audio_ ? static_cast<SoundLoader&>(*audio_) : silent_; }
  const SoundSlots& Slots() const { return audio_ ? audio_->Slots() : silent_.Slots(); }
  void ApplyVolume(int id);

  std::shared_ptr<AudioDevice> device_;
  std::unique_ptr<AudioSoundLoader> audio_;
  SilentSoundLoader silent_;
  double volume_ = 1.0;
};

}  // namespace Kit
