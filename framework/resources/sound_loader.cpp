// Sound slot bookkeeping shared by the sound loaders.
#include "framework/resources/sound_loader.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace Kit {

bool SoundSlots::ValidId(int id) { return id >= 0 && id < kMaxSounds; }

// Scans upward from id 0, so the lowest free id wins; -1 comes back when all 256 slots are filled.
int SoundSlots::FirstFree() const {
  for (int id = 0; id < kMaxSounds; ++id) {
    if (!slots_[static_cast<std::size_t>(id)]) return id;
  }
  return -1;
}

const SoundSlots::Slot* SoundSlots::Find(int id) const {
  if (!ValidId(id)) return nullptr;
  const auto& slot = slots_[static_cast<std::size_t>(id)];
  return slot ? &*slot : nullptr;
}

SoundSlots::Slot* SoundSlots::Find(int id) {
  // Reuses the const lookup's range and occupancy checks; the cast only restores the constness
  // this non-const object already has.
  return const_cast<Slot*>(std::as_const(*this).Find(id));
}

void SoundSlots::Fill(int id, std::string path) {
  // Overwrites whatever the slot held, so volume and pan return to 1.0 and 0; an out-of-range id
  // is ignored.
  if (ValidId(id)) slots_[static_cast<std::size_t>(id)] = Slot{.path = std::move(path)};
}

void SoundSlots::Free(int id) {
  if (ValidId(id)) slots_[static_cast<std::size_t>(id)].reset();
}

int SoundSlots::LoadedCount() const {
  return static_cast<int>(std::count_if(slots_.begin(), slots_.end(), [](const auto& slot) { return slot.has_value(); }));
}

}  // namespace Kit
