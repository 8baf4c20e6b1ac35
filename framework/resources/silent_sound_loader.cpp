// The silent sound loader: slots filled from readable files.
#include "framework/resources/silent_sound_loader.h"

#include <cstdint>
#include <optional>
#include <vector>

#include "framework/platform/audio.h"
#include "framework/files/package_interface.h"

namespace Kit {

// Succeeds only for an in-range id and a file that reads through the package layer with at least
// one byte; the bytes are then dropped, and the slot keeps only the path.
bool SilentSoundLoader::LoadSound(int id, const std::string& path) {
  if (!SoundSlots::ValidId(id)) return false;
  const std::optional<std::vector<std::uint8_t>> bytes = PakReadFile(path);
  if (!bytes || bytes->empty()) return false;
  slots_.Fill(id, path);
  return true;
}

void SilentSoundLoader::SetBaseVolume(int id, double volume) {
  // Find returns null for an out-of-range or free id, so the call is ignored there.
  if (SoundSlots::Slot* slot = slots_.Find(id)) slot->baseVolume = ClampVolume(volume);
}

void SilentSoundLoader::SetBasePan(int id, int pan) {
  if (SoundSlots::Slot* slot = slots_.Find(id)) slot->basePan = pan;
}

}  // namespace Kit
