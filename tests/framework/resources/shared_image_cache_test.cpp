// The shared-image cache: one image per (name, variant) whatever the letter
// case, counted references, the purge of unused entries, failed loads,
// blank "!" images, and references outliving the cache.
#include "framework/resources/shared_image_cache.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

namespace Kit {
namespace {

// Counts loads and makes a 1 by 1 image whose pixel is the alpha colour, so
// tests can see which colour a load was given; names containing "missing"
// fail.
class CountingLoader {
 public:
  // Each call of the returned lambda counts one load, failed ones included, and the lambda
  // captures this, so the CountingLoader must outlive any cache built from it.
  SharedImageCache::Loader loader() {
    return [this](const std::string& name, std::uint32_t alphaColor) -> std::shared_ptr<MemoryImage> {
      ++loads;
      if (name.find("missing") != std::string::npos) return nullptr;
      auto image = std::make_shared<MemoryImage>();
      // The requested alpha colour is ORed under a full alpha byte, so 0x123456 becomes the pixel
      // 0xFF123456; a request without a colour that reads back 0xFFFFFFFF shows the cache passed a
      // colour whose low 24 bits are all set.
      const std::uint32_t pixel = 0xFF000000u | alphaColor;
      image->SetBits(&pixel, 1, 1);
      image->SetFilePath(name);
      return image;
    };
  }
  // This is atomic because ConcurrentRequestsLoadOnce runs the loader from several threads at
  // once.
  std::atomic<int> loads{0};
};

// Names that differ only in letter case share one entry, while the variant is part of the key, so
// "Big" makes a second load and a second entry.
TEST(SharedImageCacheTest, KeysIgnoreCaseAndSeparateVariants) {
  CountingLoader counting;
  SharedImageCache cache(counting.loader());
  bool created = false;
  const SharedImageRef first = cache.GetSharedImage("images/Logo", "", &created);
  EXPECT_TRUE(created);
  const SharedImageRef second = cache.GetSharedImage("IMAGES/logo", "", &created);
  EXPECT_FALSE(created);
  EXPECT_EQ(first.get(), second.get());
  const SharedImageRef big = cache.GetSharedImage("images/logo", "Big", &created);
  EXPECT_TRUE(created);
  EXPECT_NE(big.get(), first.get());
  EXPECT_EQ(counting.loads, 2);
  EXPECT_EQ(cache.EntryCount(), 2u);
  // The file is loaded under the name as first asked, not upper-cased.
  EXPECT_EQ(first->GetFilePath(), "images/Logo");
}

TEST(SharedImageCacheTest, AlphaColourOfTheRequestIsUsed) {
  CountingLoader counting;
  SharedImageCache cache(counting.loader());
  bool created = false;
  EXPECT_EQ(cache.GetSharedImage("glow", "", 0x123456, &created)->GetPixel(0, 0), 0xFF123456u);
}

// The reference count follows live SharedImageRef copies: a and its copy give 2, found under "A"
// because keys ignore case; PurgeWanted turns true only once some entry has no references left.
TEST(SharedImageCacheTest, CountsReferencesAndPurgesUnusedEntries) {
  CountingLoader counting;
  SharedImageCache cache(counting.loader());
  SharedImageRef a = cache.GetSharedImage("a", "");
  SharedImageRef copy = a;
  SharedImageRef b = cache.GetSharedImage("b", "");
  EXPECT_EQ(cache.ReferenceCount("A", ""), 2);
  EXPECT_FALSE(cache.PurgeWanted());
  EXPECT_EQ(cache.PurgeIfWanted(), 0u);

  a.reset();
  EXPECT_FALSE(cache.PurgeWanted());  // one reference is left
  copy.reset();
  EXPECT_TRUE(cache.PurgeWanted());
  // Asking again before the purge finds the entry without loading.
  SharedImageRef again = cache.GetSharedImage("a", "");
  EXPECT_EQ(counting.loads, 2);
  again.reset();
  // Only the unreferenced "a" is removed, so the purge returns 1 and one entry ("b") stays.
  EXPECT_EQ(cache.PurgeIfWanted(), 1u);
  EXPECT_FALSE(cache.PurgeWanted());
  EXPECT_EQ(cache.EntryCount(), 1u);  // "b" is still held
  // After the purge the entry is gone, so this request calls the loader again and the count goes
  // from 2 to 3.
  cache.GetSharedImage("a", "");
  EXPECT_EQ(counting.loads, 3);
}

// A failed load is kept as an empty entry: the second request neither loads nor creates, and with
// no references the entry is purge-wanted at once, after which the loader is tried again.
TEST(SharedImageCacheTest, FailedLoadStaysEmptyUntilPurged) {
  CountingLoader counting;
  SharedImageCache cache(counting.loader());
  bool created = false;
  EXPECT_EQ(cache.GetSharedImage("missing", "", &created), nullptr);
  EXPECT_TRUE(created);
  EXPECT_EQ(cache.GetSharedImage("missing", "", &created), nullptr);
  EXPECT_FALSE(created);
  EXPECT_EQ(counting.loads, 1);
  EXPECT_TRUE(cache.PurgeWanted());
  EXPECT_EQ(cache.PurgeIfWanted(), 1u);
  cache.GetSharedImage("missing", "");
  EXPECT_EQ(counting.loads, 2);
}

// Names starting with "!" yield a width-0 image without calling the loader, still keyed regardless
// of case.
TEST(SharedImageCacheTest, BangNamesGiveBlankImagesWithoutLoading) {
  CountingLoader counting;
  SharedImageCache cache(counting.loader());
  const SharedImageRef blank = cache.GetSharedImage("!scratch", "");
  ASSERT_NE(blank, nullptr);
  EXPECT_EQ(blank->GetWidth(), 0);
  EXPECT_EQ(counting.loads, 0);
  EXPECT_EQ(cache.GetSharedImage("!SCRATCH", "").get(), blank.get());
}

// Forget drops the entry, so the next request loads a new image while existing references keep the
// old one.
TEST(SharedImageCacheTest, ForgetMakesTheNextRequestLoadAgain) {
  CountingLoader counting;
  SharedImageCache cache(counting.loader());
  const SharedImageRef old = cache.GetSharedImage("a", "");
  cache.Forget("A", "");
  const SharedImageRef fresh = cache.GetSharedImage("a", "");
  EXPECT_NE(old.get(), fresh.get());
  EXPECT_EQ(counting.loads, 2);
  EXPECT_EQ(old->GetWidth(), 1);  // the old reference keeps its image
}

// The reference holds its image on its own, so the pixel can still be read after the cache is
// destroyed.
TEST(SharedImageCacheTest, ReferencesOutliveTheCache) {
  CountingLoader counting;
  SharedImageRef kept;
  {
    SharedImageCache cache(counting.loader());
    kept = cache.GetSharedImage("a", "");
  }
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->GetPixel(0, 0), 0xFFFFFFFFu);
}

// The results vector is sized before the threads start, so each thread writes its own element with
// no reallocation; eight simultaneous requests must cause one load, one shared image and a count
// of 8.
TEST(SharedImageCacheTest, ConcurrentRequestsLoadOnce) {
  CountingLoader counting;
  SharedImageCache cache(counting.loader());
  std::vector<std::thread> threads;
  std::vector<SharedImageRef> results(8);
  for (std::size_t i = 0; i < results.size(); ++i) {
    threads.emplace_back([&, i] { results[i] = cache.GetSharedImage("same", ""); });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(counting.loads, 1);
  for (const SharedImageRef& result : results) EXPECT_EQ(result.get(), results[0].get());
  EXPECT_EQ(cache.ReferenceCount("same", ""), 8);
}

// newlyLoaded is true only for the first request of a path; the second gets the same image flagged
// as not new.
TEST(SharedImageCacheTest, FontSourceReportsNewLoads) {
  CountingLoader counting;
  SharedImageCache cache(counting.loader());
  const FontImageSource source = cache.FontSource();
  const FontImage first = source("fonts/sheet.png");
  const FontImage second = source("fonts/sheet.png");
  EXPECT_TRUE(first.newlyLoaded);
  EXPECT_FALSE(second.newlyLoaded);
  EXPECT_EQ(first.image.get(), second.image.get());
}

}  // namespace
}  // namespace Kit
