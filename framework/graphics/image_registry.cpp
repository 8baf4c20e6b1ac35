// Register of live memory images.
#include "framework/graphics/image_registry.h"

namespace Kit {

// Created on first use; every caller shares this one registry.
ImageRegistry& ImageRegistry::Instance() {
  static ImageRegistry registry;
  return registry;
}

void ImageRegistry::Add(MemoryImage* image) {
  const std::lock_guard<std::mutex> guard(mLock);
  mImages.insert(image);
}

void ImageRegistry::Remove(MemoryImage* image) {
  const std::lock_guard<std::mutex> guard(mLock);
  mImages.erase(image);
}

size_t ImageRegistry::Count() const {
  const std::lock_guard<std::mutex> guard(mLock);
  return mImages.size();
}

// The lock is held while visiting, so a visit that calls Add, Remove or Count on this registry
// blocks on the same non-recursive mutex.
void ImageRegistry::ForEach(const std::function<void(MemoryImage&)>& visit) const {
  const std::lock_guard<std::mutex> guard(mLock);
  for (MemoryImage* image : mImages) visit(*image);
}

}  // namespace Kit
