// Process-wide register of the live memory images, so the display can reach
// every image (to rebuild display copies, for instance).  Images register on
// creation and unregister on destruction, from any thread, under one lock.
#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <unordered_set>

namespace Kit {

class MemoryImage;

class ImageRegistry {
 public:
  static ImageRegistry& Instance();

  void Add(MemoryImage* image);
  void Remove(MemoryImage* image);
  size_t Count() const;
  // Calls visit for every live image while holding the lock; visit must not
  // create or destroy images.
  void ForEach(const std::function<void(MemoryImage&)>& visit) const;
  // The lock, for a display that must keep images from coming and going.
  std::mutex& Lock() const { return mLock; }

 private:
  ImageRegistry() = default;

  mutable std::mutex mLock;
  std::unordered_set<MemoryImage*> mImages;
};

}  // namespace Kit
