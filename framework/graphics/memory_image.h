// An image that owns its pixels: 32-bit 0xAARRGGBB (row-major, top row
// first, no padding) or palette form (256-entry colour table plus one index
// byte per pixel), the transparency flags derived from them, a change count,
// and the forms derived lazily for fast blitting (premultiplied copy, alpha
// and additive run tables).  Every change goes through BitsChanged().
#pragma once

#include "framework/graphics/image.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Kit {

class MemoryImage : public Image {
 public:
  static constexpr int kPaletteSize = 256;

  MemoryImage();
  MemoryImage(const MemoryImage& other);
  MemoryImage& operator=(const MemoryImage& other);
  ~MemoryImage() override;

  MemoryImage* AsMemoryImage() override { return this; }

  // Blank image of the given size: no pixels allocated yet (they read as
  // transparent black), both transparency flags set, marked changed.
  virtual void Create(int width, int height);

  // The 32-bit pixels (width x height).  Converts palette form back to 32-bit
  // (dropping the table, the indices and the premultiplied cache) and
  // allocates transparent black pixels for a blank image.  Call BitsChanged()
  // after writing through the pointer.
  uint32_t* GetBits();
  // Replaces the pixels with a copy of bits (width x height values); drops
  // palette form; with commit the flags are recomputed at once.
  void SetBits(const uint32_t* bits, int width, int height, bool commit = true);
  // Replaces the content with palette form: table holds up to 256 colours
  // (missing entries become 0), indices width x height bytes.
  void SetPaletteForm(std::span<const uint32_t> table, const uint8_t* indices, int width,
                      int height, bool commit = true);

  bool HasBits() const { return !mBits.empty(); }
  bool HasPalette() const { return !mColorTable.empty(); }
  // Palette form, or empty spans when the image is 32-bit.
  std::span<const uint32_t> GetColorTable() const { return mColorTable; }
  std::span<const uint8_t> GetColorIndices() const { return mColorIndices; }
  // The pixel at (x, y) in whichever form the image holds; 0 outside.
  uint32_t GetPixel(int x, int y) const;

  // Switches to palette form when there are at most 256 distinct pixel
  // values (table in order of first appearance); false, and unchanged, with
  // 257 or more.  Succeeds at once when already in palette form.
  bool Palettize();

  // Bumps the change count, marks the flags stale and drops the derived forms.
  void BitsChanged();
  // Recomputes the transparency flags if stale and not forced.
  void CommitBits();
  // Sets both flags and keeps them from being recomputed.
  void SetImageMode(bool hasTransparency, bool hasPartialAlpha);
  bool IsModeForced() const { return mForcedMode; }
  bool IsBitsDirty() const { return mBitsChangedFlag; }
  // Some pixel has alpha 0 (as of the last commit).
  bool HasTransparency() const { return mHasTrans; }
  // Some pixel has alpha 1-254 (as of the last commit).
  bool HasPartialAlpha() const { return mHasAlpha; }
  uint64_t GetChangeCount() const { return mChangeCount; }

  // Drops the pixels when the picture is kept elsewhere (a display copy).
  // A plain memory image has no other copy, so it keeps its pixels; returns
  // whether they were dropped.
  virtual bool ReleasePixels();
  // Every pixel becomes transparent black.
  virtual void ClearAll();

  // Manifest switches, kept for the display and resource manager.
  bool GetKeepInSurface() const { return mKeepInSurface; }
  void SetKeepInSurface(bool on) { mKeepInSurface = on; }
  bool GetReleasePixelsWanted() const { return mReleasePixels; }
  void SetReleasePixelsWanted(bool on) { mReleasePixels = on; }
  bool GetPaletteWanted() const { return mPaletteWanted; }
  void SetPaletteWanted(bool on) { mPaletteWanted = on; }

  // Derived forms, built on first use and dropped by BitsChanged().
  // Premultiplied copy: colour channels c * (alpha + 1) / 256, alpha kept;
  // 256 entries (one per table entry) in palette form, else width x height.
  std::span<const uint32_t> GetPremultipliedBits();
  // One byte per pixel: how many pixels from here to the end of the run of
  // equal class (transparent / opaque / partial alpha) in this row, at most 255.
  std::span<const uint8_t> GetAlphaRunTable();
  // The same encoding for pixels that add nothing in additive mode versus
  // the rest, so additive blits skip them.
  std::span<const uint8_t> GetAdditiveRunTable();
  bool HasPremultipliedCache() const { return !mPremultiplied.empty(); }
  bool HasAlphaRunTable() const { return !mAlphaRuns.empty(); }
  bool HasAdditiveRunTable() const { return !mAdditiveRuns.empty(); }

  // True when every pixel is known to keep alpha 255 (the display's back
  // buffer); lets blitters use the cheaper opaque-destination rules.
  virtual bool IsAlwaysOpaque() const { return false; }
  // True when images blitted onto this one are drawn without partial
  // transparency: each source pixel whole or not at all.
  virtual bool IsAlphaDisabled() const { return false; }

  void FillRect(const Rect& rect, const Color& color, int drawMode) override;
  void DrawRect(const Rect& rect, const Color& color, int drawMode) override;
  void ClearRect(const Rect& rect) override;
  void Blt(Image& src, int x, int y, const Rect& srcRect, const Color& color,
           int drawMode) override;
  void StretchBlt(Image& src, const Rect& destRect, const Rect& srcRect, const Rect& clipRect,
                  const Color& color, int drawMode, bool nearest) override;

 protected:
  // Pixels written by drawing; allocated on demand.
  uint32_t* WritableBits() { return GetBits(); }

 private:
  void DropPaletteForm();
  void CopyFrom(const MemoryImage& other);

  std::vector<uint32_t> mBits;
  std::vector<uint32_t> mColorTable;    // 256 entries in palette form, else empty
  std::vector<uint8_t> mColorIndices;   // width x height in palette form, else empty
  std::vector<uint32_t> mPremultiplied;
  std::vector<uint8_t> mAlphaRuns;
  std::vector<uint8_t> mAdditiveRuns;
  bool mHasTrans = false;
  bool mHasAlpha = false;
  bool mForcedMode = false;
  bool mBitsChangedFlag = false;
  uint64_t mChangeCount = 0;
  bool mKeepInSurface = false;
  bool mReleasePixels = false;
  bool mPaletteWanted = false;
};

}  // namespace Kit
