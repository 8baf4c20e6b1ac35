// The application's shared-image cache: one image per (file name, variant),
// handed out as counted references so that resource records and font glyph
// sheets naming the same file share one copy. Lookups ignore letter case.
// An entry whose last reference goes raises the purge flag; the main loop
// then removes such entries (PurgeIfWanted). Safe to use from the loading
// thread and the main thread at once; files load outside the cache's lock.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "framework/graphics/font_data.h"
#include "framework/graphics/memory_image.h"

namespace Kit {

// A counted reference to a loaded image: into the cache when it came from
// there, otherwise a private image. Empty when there is no image. The
// image lives as long as any reference does, even past the cache.
using SharedImageRef = std::shared_ptr<MemoryImage>;

class SharedImageCache {
 public:
  // Makes the image of a file; alphaColor is the RGB given to a picture that
  // consists of an alpha file only. Null when nothing loads.
  using Loader = std::function<std::shared_ptr<MemoryImage>(const std::string& name, std::uint32_t alphaColor)>;

  // Files are read with the image loader (alpha-file search on), pixels
  // left uncommitted for the caller to adjust.
  SharedImageCache();
  explicit SharedImageCache(Loader loader);
  ~SharedImageCache();
  SharedImageCache(const SharedImageCache&) = delete;
  SharedImageCache& operator=(const SharedImageCache&) = delete;

  // The image for (name, variant), loading the file when no entry exists:
  // a name starting with "!" gets a blank image for the caller to fill.
  // created tells whether this call made the entry (and so loaded the file).
  // A file that fails to load gives an empty reference, and so does every
  // request for the same key until the entry is purged. The first form uses
  // the process-wide alpha colour.
  SharedImageRef GetSharedImage(const std::string& name, const std::string& variant, bool* created = nullptr);
  SharedImageRef GetSharedImage(const std::string& name, const std::string& variant, std::uint32_t alphaColor,
                                bool* created);

  // Drops the entry, whatever its references, so that the next request
  // loads the file afresh (used when a caller could not finish preparing a
  // newly loaded image). References handed out keep their image.
  void Forget(const std::string& name, const std::string& variant);

  // A private image of the file, not entered in the cache; null on failure.
  std::shared_ptr<MemoryImage> LoadUnshared(const std::string& name) const;

  // Glyph sheets of bitmap fonts through this cache.
  FontImageSource FontSource();

  // True once a reference to some entry was the last one to go.
  bool PurgeWanted() const { return purgeFlag_->load(); }
  // Removes every entry nobody refers to, when the purge flag is set, and
  // clears the flag. Returns the number removed.
  std::size_t PurgeIfWanted();

  std::size_t EntryCount() const;
  // References handed out for (name, variant) that are still alive.
  long ReferenceCount(const std::string& name, const std::string& variant) const;

 private:
  // Shared by every reference to one entry; its end marks the entry unused.
  struct Holder;
  struct Entry {
    std::shared_ptr<MemoryImage> image;
    std::weak_ptr<Holder> holder;
    bool loading = false;
  };
  using Key = std::pair<std::string, std::string>;

  static Key makeKey(const std::string& name, const std::string& variant);
  std::shared_ptr<MemoryImage> makeImage(const std::string& name, std::uint32_t alphaColor) const;
  SharedImageRef takeReference(Entry& entry);

  Loader loader_;
  mutable std::mutex mutex_;
  std::condition_variable loadDone_;
  std::map<Key, Entry> entries_;
  std::shared_ptr<std::atomic<bool>> purgeFlag_ = std::make_shared<std::atomic<bool>>(false);
};

// Reads a file with the image loader into a new memory image (pixels not
// committed, file path set); null when it cannot be loaded.
std::shared_ptr<MemoryImage> LoadMemoryImage(const std::string& name, std::uint32_t alphaColor);

}  // namespace Kit
