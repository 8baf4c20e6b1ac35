// The audio-device sound loader.
#include "framework/resources/audio_sound_loader.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "framework/files/package_interface.h"

namespace Kit {

// The slot is filled only after the device has decoded the sound, so an invalid id, an empty or
// missing file or a failed decode leaves the slot as it was; on success any sound already at that
// id is destroyed by the assignment.
bool AudioSoundLoader::LoadSound(int id, const std::string& path) {
  if (!SoundSlots::ValidId(id)) return false;
  const std::optional<std::vector<std::uint8_t>> bytes = PakReadFile(path);
  if (!bytes || bytes->empty()) return false;
  std::unique_ptr<Sound> sound = device_.OpenSound(std::span<const std::uint8_t>(*bytes));
  if (!sound) return false;
  sounds_[static_cast<std::size_t>(id)] = std::move(sound);
  slots_.Fill(id, path);
  return true;
}

void AudioSoundLoader::SetBaseVolume(int id, double volume) {
  SoundSlots::Slot* const slot = slots_.Find(id);
  if (slot == nullptr) return;
  // The clamped volume is both kept in the slot and applied to the device sound at once.
  slot->baseVolume = ClampVolume(volume);
  sounds_[static_cast<std::size_t>(id)]->SetVolume(slot->baseVolume);
}

void AudioSoundLoader::SetBasePan(int id, int pan) {
  if (SoundSlots::Slot* const slot = slots_.Find(id)) slot->basePan = pan;
}

void AudioSoundLoader::ReleaseSound(int id) {
  if (!slots_.IsLoaded(id)) return;
  // The sound is destroyed before its slot is given back, so GetSound no longer hands it out.
  sounds_[static_cast<std::size_t>(id)].reset();
  slots_.Free(id);
}

Sound* AudioSoundLoader::GetSound(int id) const {
  return slots_.IsLoaded(id) ? sounds_[static_cast<std::size_t>(id)].get() : nullptr;
}

}  // namespace Kit
