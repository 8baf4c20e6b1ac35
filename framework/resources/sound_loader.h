// What the resource manager needs of a sound manager to load its sound
// records: free numbered slots, loading a file into one, a base volume and
// pan per slot, and freeing it again. The application plugs in a real one
// (AudioSoundLoader) or a silent one (SilentSoundLoader). Loaders are used
// by one thread at a time (the loading thread, then the main thread).
#pragma once

#include <array>
#include <optional>
#include <string>

namespace Kit {

class SoundLoader {
 public:
  virtual ~SoundLoader() = default;
  // A slot that holds no sound, or -1 when every one is taken.
  virtual int GetFreeSoundId() = 0;
  // Loads the file (through the package layer) into the slot; false when it
  // cannot be read or decoded, leaving the slot free.
  virtual bool LoadSound(int id, const std::string& path) = 0;
  // Base volume 0..1 (clamped) and pan of a loaded sound; ignored for a free slot.
  virtual void SetBaseVolume(int id, double volume) = 0;
  virtual void SetBasePan(int id, int pan) = 0;
  // Frees the slot; nothing happens for a slot that is free already.
  virtual void ReleaseSound(int id) = 0;
};

// The slot bookkeeping every loader shares: 256 ids, each free or holding
// the path it was loaded from with its base volume and pan.
class SoundSlots {
 public:
  static constexpr int kMaxSounds = 256;

  struct Slot {
    std::string path;
    double baseVolume = 1.0;
    int basePan = 0;
  };

  static bool ValidId(int id);
  int FirstFree() const;
  bool IsLoaded(int id) const { return Find(id) != nullptr; }
  const Slot* Find(int id) const;
  Slot* Find(int id);
  void Fill(int id, std::string path);
  void Free(int id);
  int LoadedCount() const;

 private:
  std::array<std::optional<Slot>, kMaxSounds> slots_{};
};

}  // namespace Kit
