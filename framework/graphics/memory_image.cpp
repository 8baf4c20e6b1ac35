// MemoryImage: pixel forms, flags, change tracking and the derived blit forms.
#include "framework/graphics/memory_image.h"

#include "framework/graphics/blitter.h"
#include "framework/graphics/image_registry.h"
#include "framework/graphics/pixel_blend.h"
#include "framework/graphics/run_table.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace Kit {
namespace {

// Negative sizes count as zero and the product is taken in size_t, so a large width times height
// cannot overflow int; for example (-3, 10) gives 0.
size_t PixelCount(int width, int height) {
  return static_cast<size_t>(std::max(width, 0)) * static_cast<size_t>(std::max(height, 0));
}

// Open-addressed set of up to 256 distinct pixel values, for Palettize.
class ColorIndexer {
 public:
  // The index of value, adding it when new; -1 once there would be 257.
  int IndexOf(uint32_t value) {
    // Linear probing from the hashed slot until the value or an empty slot turns up. At most 256
    // keys sit in 1024 slots, so an empty slot always exists and the loop ends.
    size_t slot = Hash(value);
    while (mUsed[slot]) {
      if (mKeys[slot] == value) return mValues[slot];
      slot = (slot + 1) & (kSlots - 1);
    }
    // Checked only for values not yet stored, so a full table still finds each of its 256 colours;
    // the 257th distinct value gets -1 and is not stored.
    if (mTable.size() == MemoryImage::kPaletteSize) return -1;
    mUsed[slot] = true;
    mKeys[slot] = value;
    // Indices follow order of first appearance: the first distinct value gets 0, the second 1, and
    // the size check above keeps the largest at 255, which fits a byte.
    mValues[slot] = static_cast<uint8_t>(mTable.size());
    mTable.push_back(value);
    return mValues[slot];
  }
  std::vector<uint32_t>& Table() { return mTable; }

 private:
  static constexpr size_t kSlots = 1024;
  // Keeps the top 10 bits of the 32-bit product, a slot from 0 to 1023; the shift must change
  // together with kSlots.
  static size_t Hash(uint32_t v) { return (v * 0x9E3779B1u) >> 22; }

  std::array<bool, kSlots> mUsed{};
  std::array<uint32_t, kSlots> mKeys{};
  std::array<uint8_t, kSlots> mValues{};
  std::vector<uint32_t> mTable;
};

}  // namespace

// Every constructor adds the object to the process-wide registry, and the destructor removes it.
MemoryImage::MemoryImage() { ImageRegistry::Instance().Add(this); }

MemoryImage::MemoryImage(const MemoryImage& other) : Image(other) {
  CopyFrom(other);
  ImageRegistry::Instance().Add(this);
}

// The registry is not touched here: the object stays registered under the same address.
MemoryImage& MemoryImage::operator=(const MemoryImage& other) {
  if (this != &other) {
    Image::operator=(other);
    CopyFrom(other);
  }
  return *this;
}

MemoryImage::~MemoryImage() { ImageRegistry::Instance().Remove(this); }

// Copies the derived caches, the change count and the dirty flag too, so the copy needs no rebuild
// and commits exactly when the source would.
void MemoryImage::CopyFrom(const MemoryImage& other) {
  mBits = other.mBits;
  mColorTable = other.mColorTable;
  mColorIndices = other.mColorIndices;
  mPremultiplied = other.mPremultiplied;
  mAlphaRuns = other.mAlphaRuns;
  mAdditiveRuns = other.mAdditiveRuns;
  mHasTrans = other.mHasTrans;
  mHasAlpha = other.mHasAlpha;
  mForcedMode = other.mForcedMode;
  mBitsChangedFlag = other.mBitsChangedFlag;
  mChangeCount = other.mChangeCount;
  mKeepInSurface = other.mKeepInSurface;
  mReleasePixels = other.mReleasePixels;
  mPaletteWanted = other.mPaletteWanted;
}

// Pixels stay unallocated until GetBits asks for them; GetPixel reads them as 0 meanwhile.
void MemoryImage::Create(int width, int height) {
  mWidth = std::max(width, 0);
  mHeight = std::max(height, 0);
  mBits.clear();
  DropPaletteForm();
  mHasTrans = true;
  mHasAlpha = true;
  BitsChanged();
}

void MemoryImage::DropPaletteForm() {
  mColorTable.clear();
  mColorIndices.clear();
}

// Expands each index through the table, so index 5 becomes mColorTable[5]. The change count is not
// bumped, since the picture itself is unchanged.
uint32_t* MemoryImage::GetBits() {
  if (HasPalette()) {
    mBits.resize(mColorIndices.size());
    for (size_t i = 0; i < mColorIndices.size(); ++i) mBits[i] = mColorTable[mColorIndices[i]];
    DropPaletteForm();
    // The premultiplied cache of palette form has one entry per table entry.
    mPremultiplied.clear();
  } else if (mBits.empty()) {
    mBits.assign(PixelCount(mWidth, mHeight), 0);
  }
  return mBits.data();
}

// A null bits gives transparent black pixels; without commit the flags stay stale until
// CommitBits.
void MemoryImage::SetBits(const uint32_t* bits, int width, int height, bool commit) {
  DropPaletteForm();
  mWidth = std::max(width, 0);
  mHeight = std::max(height, 0);
  const size_t count = PixelCount(mWidth, mHeight);
  if (bits != nullptr) {
    mBits.assign(bits, bits + count);
  } else {
    mBits.assign(count, 0);
  }
  BitsChanged();
  if (commit) CommitBits();
}

void MemoryImage::SetPaletteForm(std::span<const uint32_t> table, const uint8_t* indices,
                                 int width, int height, bool commit) {
  mBits.clear();
  mWidth = std::max(width, 0);
  mHeight = std::max(height, 0);
  const size_t count = PixelCount(mWidth, mHeight);
  // The table is always 256 entries: a shorter one is padded with zeros, a longer one cut to 256.
  mColorTable.assign(kPaletteSize, 0);
  std::copy_n(table.begin(), std::min<size_t>(table.size(), kPaletteSize), mColorTable.begin());
  if (indices != nullptr) {
    mColorIndices.assign(indices, indices + count);
  } else {
    mColorIndices.assign(count, 0);
  }
  BitsChanged();
  if (commit) CommitBits();
}

uint32_t MemoryImage::GetPixel(int x, int y) const {
  // Outside the picture the answer is 0 in either form.
  if (x < 0 || y < 0 || x >= mWidth || y >= mHeight) return 0;
  const size_t at = static_cast<size_t>(y) * static_cast<size_t>(mWidth) + static_cast<size_t>(x);
  if (HasPalette()) return mColorTable[mColorIndices[at]];
  return mBits.empty() ? 0 : mBits[at];
}

bool MemoryImage::Palettize() {
  if (HasPalette()) return true;
  const size_t count = PixelCount(mWidth, mHeight);
  std::vector<uint8_t> indices(count);
  ColorIndexer indexer;
  // A blank image becomes a one-entry table holding 0, with every index 0.
  if (mBits.empty()) {
    indexer.IndexOf(0);  // a blank image is all transparent black
  } else {
    // Neighbouring pixels repeat often; remember the last one.
    uint32_t last = 0;
    // -1 forces a lookup for the first pixel even when it equals the initial last value of 0.
    int lastIndex = -1;
    for (size_t i = 0; i < count; ++i) {
      const uint32_t p = mBits[i];
      if (lastIndex < 0 || p != last) {
        lastIndex = indexer.IndexOf(p);
        // Returns before any member is changed, so a failed call leaves the image as it was.
        if (lastIndex < 0) return false;
        last = p;
      }
      indices[i] = static_cast<uint8_t>(lastIndex);
    }
  }
  // No BitsChanged here: the pixels are the same, so the flags and run tables stay valid; only the
  // premultiplied cache is cleared, as its layout changes to one entry per table entry.
  mColorTable = std::move(indexer.Table());
  mColorTable.resize(kPaletteSize, 0);
  mColorIndices = std::move(indices);
  mBits.clear();
  mBits.shrink_to_fit();
  mPremultiplied.clear();
  return true;
}

// Called by every content change, so each derived form is rebuilt from the new pixels on its next
// use.
void MemoryImage::BitsChanged() {
  ++mChangeCount;
  mBitsChangedFlag = true;
  mPremultiplied.clear();
  mAlphaRuns.clear();
  mAdditiveRuns.clear();
}

// In forced mode the stale mark is still cleared, but the forced flag values are kept.
void MemoryImage::CommitBits() {
  if (!mBitsChangedFlag) return;
  mBitsChangedFlag = false;
  if (mForcedMode) return;
  bool trans = false;
  bool partial = false;
  auto note = [&](uint32_t p) {
    const uint32_t a = p >> 24;
    trans |= a == 0;
    partial |= a != 0 && a != 255;
  };
  if (HasPalette()) {
    // Only entries some pixel uses count: unused entries are zero.
    std::array<bool, kPaletteSize> used{};
    for (const uint8_t index : mColorIndices) used[index] = true;
    for (int i = 0; i < kPaletteSize; ++i) {
      if (used[i]) note(mColorTable[i]);
    }
  } else if (!mBits.empty()) {
    for (const uint32_t p : mBits) note(p);
  } else {
    // An unallocated image is all transparent black: transparency without partial alpha.
    trans = true;
  }
  mHasTrans = trans;
  mHasAlpha = partial;
}

void MemoryImage::SetImageMode(bool hasTransparency, bool hasPartialAlpha) {
  mHasTrans = hasTransparency;
  mHasAlpha = hasPartialAlpha;
  mForcedMode = true;
  // The premultiplied copy and alpha runs depend only on pixels, so they are kept.
  mAdditiveRuns.clear();  // it depends on the partial-alpha flag
}

bool MemoryImage::ReleasePixels() { return false; }

// Unlike Create, the zero pixels are allocated at once and any palette form is dropped.
void MemoryImage::ClearAll() {
  DropPaletteForm();
  mBits.assign(PixelCount(mWidth, mHeight), 0);
  BitsChanged();
}

// An unallocated 32-bit image gives an empty span, and the cache is retried on each call.
std::span<const uint32_t> MemoryImage::GetPremultipliedBits() {
  if (mPremultiplied.empty()) {
    if (HasPalette()) {
      mPremultiplied.resize(kPaletteSize);
      std::transform(mColorTable.begin(), mColorTable.end(), mPremultiplied.begin(),
                     PixelBlend::Premultiply);
    } else if (!mBits.empty()) {
      mPremultiplied.resize(mBits.size());
      std::transform(mBits.begin(), mBits.end(), mPremultiplied.begin(), PixelBlend::Premultiply);
    }
  }
  return mPremultiplied;
}

std::span<const uint8_t> MemoryImage::GetAlphaRunTable() {
  // A zero-sized image gets no table and returns an empty span every time.
  if (mAlphaRuns.empty() && mWidth > 0 && mHeight > 0) {
    // Starts all transparent, which is the answer for an unallocated blank image.
    std::vector<uint8_t> classes(PixelCount(mWidth, mHeight), RunTable::Transparent);
    if (HasPalette()) {
      for (size_t i = 0; i < classes.size(); ++i) {
        classes[i] = RunTable::AlphaClassOf(mColorTable[mColorIndices[i]]);
      }
    } else if (!mBits.empty()) {
      std::transform(mBits.begin(), mBits.end(), classes.begin(), RunTable::AlphaClassOf);
    }
    mAlphaRuns = RunTable::Encode(classes, mWidth, mHeight);
  }
  return mAlphaRuns;
}

std::span<const uint8_t> MemoryImage::GetAdditiveRunTable() {
  if (mAdditiveRuns.empty() && mWidth > 0 && mHeight > 0) {
    // Commits first because the additive amount depends on the partial-alpha flag; a forced flag
    // is used as set.
    CommitBits();
    const bool partial = mHasAlpha;
    auto adds = [partial](uint32_t p) -> uint8_t {
      return PixelBlend::AdditiveAmount(p, partial) != 0 ? 1 : 0;
    };
    std::vector<uint8_t> classes(PixelCount(mWidth, mHeight), 0);
    if (HasPalette()) {
      for (size_t i = 0; i < classes.size(); ++i) classes[i] = adds(mColorTable[mColorIndices[i]]);
    } else if (!mBits.empty()) {
      std::transform(mBits.begin(), mBits.end(), classes.begin(), adds);
    }
    mAdditiveRuns = RunTable::Encode(classes, mWidth, mHeight);
  }
  return mAdditiveRuns;
}

void MemoryImage::FillRect(const Rect& rect, const Color& color, int drawMode) {
  Blitter::Fill(*this, rect, color, drawMode);
}

// Outlines w + 1 by h + 1 pixels, edges at x and x + w. For (0, 0, 3, 2): rows y 0 and 2 span x 0
// to 3, and the sides fill y 1 at x 0 and 3. The checks keep a zero width or height from drawing
// one line twice.
void MemoryImage::DrawRect(const Rect& rect, const Color& color, int drawMode) {
  const int x = rect.mX;
  const int y = rect.mY;
  const int w = rect.mWidth;
  const int h = rect.mHeight;
  FillRect({x, y, w + 1, 1}, color, drawMode);
  if (h > 0) FillRect({x, y + h, w + 1, 1}, color, drawMode);
  FillRect({x, y + 1, 1, h - 1}, color, drawMode);
  if (w > 0) FillRect({x + w, y + 1, 1, h - 1}, color, drawMode);
}

void MemoryImage::ClearRect(const Rect& rect) { Blitter::Clear(*this, rect, 0); }

void MemoryImage::Blt(Image& src, int x, int y, const Rect& srcRect, const Color& color,
                      int drawMode) {
  // When the source gives no memory image, nothing is drawn.
  if (MemoryImage* source = src.AsMemoryImage()) {
    Blitter::Blit(*this, *source, x, y, srcRect, color, drawMode);
  }
}

void MemoryImage::StretchBlt(Image& src, const Rect& destRect, const Rect& srcRect,
                             const Rect& clipRect, const Color& color, int drawMode,
                             bool nearest) {
  if (MemoryImage* source = src.AsMemoryImage()) {
    Blitter::Stretch(*this, *source, destRect, srcRect, clipRect, color, drawMode, nearest);
  }
}

}  // namespace Kit
