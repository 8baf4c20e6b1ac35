// The shared-image cache: entries by upper-cased (name, variant), counted
// references, loading outside the lock and purging of unused entries.
#include "framework/resources/shared_image_cache.h"

#include <optional>

#include "framework/graphics/image_loader.h"

namespace Kit {

// All references handed out for an entry share one Holder, while the entry keeps only a weak
// pointer. When the last reference goes, the Holder dies and raises the purge flag.
struct SharedImageCache::Holder {
  Holder(std::shared_ptr<MemoryImage> held, std::shared_ptr<std::atomic<bool>> flag)
      : image(std::move(held)), purgeFlag(std::move(flag)) {}
  ~Holder() { purgeFlag->store(true); }
  Holder(const Holder&) = delete;
  Holder& operator=(const Holder&) = delete;

  std::shared_ptr<MemoryImage> image;
  std::shared_ptr<std::atomic<bool>> purgeFlag;
};

namespace {

// Only ASCII letters change, so "bg.png" and "BG.PNG" share one entry.
std::string upperCase(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

}  // namespace

std::shared_ptr<MemoryImage> LoadMemoryImage(const std::string& name, std::uint32_t alphaColor) {
  const std::optional<DecodedPicture> picture = LoadPicture(name, true, alphaColor);
  if (!picture) return nullptr;
  auto image = std::make_shared<MemoryImage>();
  image->SetBits(picture->pixels.data(), picture->width, picture->height, false);
  image->SetFilePath(name);
  return image;
}

SharedImageCache::SharedImageCache() : SharedImageCache(LoadMemoryImage) {}

SharedImageCache::SharedImageCache(Loader loader) : loader_(std::move(loader)) {}

SharedImageCache::~SharedImageCache() = default;

SharedImageCache::Key SharedImageCache::makeKey(const std::string& name, const std::string& variant) {
  return {upperCase(name), upperCase(variant)};
}

std::shared_ptr<MemoryImage> SharedImageCache::makeImage(const std::string& name, std::uint32_t alphaColor) const {
  // Names starting with "!" never reach the loader; they get a blank image that carries only the
  // name.
  if (!name.empty() && name.front() == '!') {
    auto blank = std::make_shared<MemoryImage>();
    blank->SetFilePath(name);
    return blank;
  }
  return loader_ ? loader_(name, alphaColor) : nullptr;
}

SharedImageRef SharedImageCache::takeReference(Entry& entry) {
  // A failed load stays in the map with a null image, so later requests for that key get null
  // without a retry until a purge removes it.
  if (!entry.image) {
    // Nobody holds the failed entry, so the next purge may drop it.
    purgeFlag_->store(true);
    return nullptr;
  }
  // A live Holder is reused, so every reference to the entry shares one count.
  std::shared_ptr<Holder> holder = entry.holder.lock();
  if (!holder) {
    holder = std::make_shared<Holder>(entry.image, purgeFlag_);
    entry.holder = holder;
  }
  MemoryImage* const image = holder->image.get();
  return SharedImageRef(std::move(holder), image);
}

SharedImageRef SharedImageCache::GetSharedImage(const std::string& name, const std::string& variant, bool* created) {
  return GetSharedImage(name, variant, GetAlphaColor(), created);
}

SharedImageRef SharedImageCache::GetSharedImage(const std::string& name, const std::string& variant,
                                                std::uint32_t alphaColor, bool* created) {
  const Key key = makeKey(name, variant);
  std::unique_lock lock(mutex_);
  for (;;) {
    // Only the thread whose try_emplace inserts the key loads it; the others take the finished
    // entry or wait.
    auto [found, inserted] = entries_.try_emplace(key);
    Entry& entry = found->second;
    if (inserted) {
      // A loading entry is never purged, so it stays put while unlocked.
      entry.loading = true;
      lock.unlock();
      std::shared_ptr<MemoryImage> image;
      try {
        image = makeImage(name, alphaColor);
      } catch (...) {
        lock.lock();
        entry.loading = false;
        purgeFlag_->store(true);
        loadDone_.notify_all();
        throw;
      }
      lock.lock();
      entry.image = std::move(image);
      entry.loading = false;
      loadDone_.notify_all();
      if (created != nullptr) *created = true;
      return takeReference(entry);
    }
    if (!entry.loading) {
      if (created != nullptr) *created = false;
      return takeReference(entry);
    }
    // Another thread is loading this key: wait, then look again (the entry
    // may have been purged meanwhile).
    loadDone_.wait(lock);
  }
}

void SharedImageCache::Forget(const std::string& name, const std::string& variant) {
  const std::lock_guard lock(mutex_);
  const auto found = entries_.find(makeKey(name, variant));
  // An entry being loaded is left alone. Erasing an entry whose image is still referenced does not
  // free the image, because its Holder owns a share of it.
  if (found != entries_.end() && !found->second.loading) entries_.erase(found);
}

std::shared_ptr<MemoryImage> SharedImageCache::LoadUnshared(const std::string& name) const {
  return makeImage(name, GetAlphaColor());
}

FontImageSource SharedImageCache::FontSource() {
  // The function captures this, so the cache must outlive every source it hands out. Its loads use
  // an empty variant and the cache's alpha colour.
  return [this](const std::string& path) {
    bool created = false;
    SharedImageRef image = GetSharedImage(path, "", &created);
    return FontImage{.image = std::move(image), .newlyLoaded = created};
  };
}

std::size_t SharedImageCache::PurgeIfWanted() {
  // exchange clears the flag first, so a call when nothing was released returns 0 without locking.
  if (!purgeFlag_->exchange(false)) return 0;
  const std::lock_guard lock(mutex_);
  return std::erase_if(entries_, [](const auto& item) {
    const Entry& entry = item.second;
    // Failed entries qualify as well, since they never get a Holder.
    return !entry.loading && entry.holder.expired();
  });
}

std::size_t SharedImageCache::EntryCount() const {
  const std::lock_guard lock(mutex_);
  return entries_.size();
}

long SharedImageCache::ReferenceCount(const std::string& name, const std::string& variant) const {
  const std::lock_guard lock(mutex_);
  const auto found = entries_.find(makeKey(name, variant));
  // The weak pointer's use_count: 0 when the key is absent or nothing holds the entry.
  return found == entries_.end() ? 0 : found->second.holder.use_count();
}

}  // namespace Kit
