// The framework's sound manager over the platform's audio device.
#include "framework/app/sound_manager.h"

namespace Kit {

bool SoundManager::AttachDevice(std::shared_ptr<AudioDevice> device) {
  // Slots live inside the loader that filled them, so switching loaders after a silent load would
  // make Slots() see the audio loader's empty slots instead.
  if (audio_ || device == nullptr || !device->IsOpen() || silent_.Slots().LoadedCount() > 0) return false;
  device_ = std::move(device);
  // The loader is built on *device_, which this manager keeps owned through device_.
  audio_ = std::make_unique<AudioSoundLoader>(*device_);
  return true;
}

void SoundManager::ApplyVolume(int id) {
  if (!audio_) return;
  const SoundSlots::Slot* slot = audio_->Slots().Find(id);
  Sound* sound = audio_->GetSound(id);
  // Base volume 0.8 at effects volume 0.5 plays at 0.4.
  if (slot != nullptr && sound != nullptr) sound->SetVolume(slot->baseVolume * volume_);
}

void SoundManager::SetVolume(double volume) {
  volume_ = ClampVolume(volume);
  // Every slot id is visited so sounds already playing change at once; ApplyVolume skips empty
  // ids.
  for (int id = 0; id < SoundSlots::kMaxSounds; ++id) ApplyVolume(id);
}

void SoundManager::Play(int id, int pan) {
  static_cast<void>(pan);
  if (!audio_) return;
  Sound* sound = audio_->GetSound(id);
  if (sound == nullptr) return;
  // Applied before each play so a base volume set since the last play takes effect.
  ApplyVolume(id);
  sound->Reset();
  sound->Play();
}

void SoundManager::StopAll() {
  if (!audio_) return;
  for (int id = 0; id < SoundSlots::kMaxSounds; ++id) {
    if (Sound* sound = audio_->GetSound(id)) sound->Stop();
  }
}

}  // namespace Kit
