// Fill, clear and blit: clipping, the choice of path for each source and
// destination, and the run-table walks.  The pixel arithmetic itself is in
// the row kernels (blend_rows*.cpp) and pixel_blend.h.
#include "framework/graphics/blitter.h"

#include "framework/graphics/draw_mode.h"
#include "framework/graphics/memory_image.h"
#include "framework/graphics/pixel_blend.h"
#include "framework/graphics/run_table.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <vector>

namespace Kit::Blitter {
namespace {

using RowKernels = BlendRows::Kernels;
using PixelBlend::kAlphaMask;

// Runs of transparent or opaque pixels at least this long are skipped or
// copied; shorter ones stay inside the span given to a blending kernel,
// which handles every alpha itself (a call per tiny run costs more).
constexpr int kLongRun = 16;
// Rows narrower than this go to blendOpaque whole instead of walking the run table.
constexpr int kRunWalkMinWidth = 64;

// When non-null, this table is used instead of BlendRows::Active(). It is shared by every thread
// and set by ScopedKernels.
std::atomic<const RowKernels*> gPinnedKernels{nullptr};

// Per-thread buffer that grows but never shrinks. A call with a larger n can reallocate it and
// leave earlier pointers dangling, so within one blit every call asks for the same row width.
std::vector<uint32_t>& SourceScratch(size_t n) {
  thread_local std::vector<uint32_t> scratch;
  if (scratch.size() < n) scratch.resize(n);
  return scratch;
}

struct Area {
  int destX, destY, srcX, srcY, width, height;
};

// Clips a blit to both images; false when nothing is left.
bool ClipBlit(const MemoryImage& dest, const MemoryImage& src, int x, int y, const Rect& srcRect,
              Area& area) {
  // long long keeps negative offsets and sums from overflowing int. The shift moves the start
  // right until neither the source nor the destination coordinate is negative. For example,
  // srcRect x -3 and dest x 5 shift by 3, giving sx 0, dx 8 and w - 3. The width is then cut to
  // what both images have left.
  long long sx = srcRect.mX, sy = srcRect.mY, w = srcRect.mWidth, h = srcRect.mHeight;
  long long dx = x, dy = y;
  const long long shiftX = std::max({0LL, -sx, -dx});
  const long long shiftY = std::max({0LL, -sy, -dy});
  sx += shiftX, dx += shiftX, w -= shiftX;
  sy += shiftY, dy += shiftY, h -= shiftY;
  w = std::min({w, src.GetWidth() - sx, dest.GetWidth() - dx});
  h = std::min({h, src.GetHeight() - sy, dest.GetHeight() - dy});
  if (w <= 0 || h <= 0) return false;
  area = {static_cast<int>(dx), static_cast<int>(dy), static_cast<int>(sx),
          static_cast<int>(sy), static_cast<int>(w), static_cast<int>(h)};
  return true;
}

Rect ClipToImage(const MemoryImage& image, const Rect& rect) {
  return rect.Intersection({0, 0, image.GetWidth(), image.GetHeight()});
}

// Calls opaqueRun(i, n) for each run of destination pixels with alpha 255
// and pixel(i) for every other pixel, so off-screen images that happen to
// be opaque get the fast kernels too.
template <class OpaqueRun, class Pixel>
void ForDestAlphaRuns(const uint32_t* d, int n, OpaqueRun opaqueRun, Pixel pixel) {
  int i = 0;
  while (i < n) {
    // Example: destination alphas 255, 255, 10, 255 give opaqueRun(0, 2), pixel(2), opaqueRun(3,
    // 1).
    if ((d[i] >> 24) == 255) {
      int j = i + 1;
      while (j < n && (d[j] >> 24) == 255) ++j;
      opaqueRun(i, j - i);
      i = j;
    } else {
      pixel(i);
      ++i;
    }
  }
}

// Source rows as 32-bit pixels: straight from the image, or expanded from
// palette form into per-thread scratch.
class SourceRows {
 public:
  // For palette images the premultiplied cache is indexed by colour index, like the colour table.
  // The pointers are taken once, so the image must not change while the rows are in use.
  SourceRows(MemoryImage& src, bool premultiplied) : mWidth(src.GetWidth()) {
    if (src.HasPalette()) {
      mIndices = src.GetColorIndices().data();
      mTable = premultiplied ? src.GetPremultipliedBits().data() : src.GetColorTable().data();
    } else {
      mBits = premultiplied ? src.GetPremultipliedBits().data() : src.GetBits();
    }
  }

  const uint32_t* Row(int x, int y, int n) const {
    // Rows are stored with the full image width, so x and y index both the pixels and the palette
    // indices.
    const size_t at = static_cast<size_t>(y) * static_cast<size_t>(mWidth) + static_cast<size_t>(x);
    if (mBits != nullptr) return mBits + at;
    // Palette rows are expanded into the thread's scratch. The pointer stays valid until the next
    // Row or CopyRow on this thread.
    uint32_t* out = SourceScratch(static_cast<size_t>(n)).data();
    const uint8_t* indices = mIndices + at;
    for (int i = 0; i < n; ++i) out[i] = mTable[indices[i]];
    return out;
  }

  // A writable copy of the row.
  uint32_t* CopyRow(int x, int y, int n) const {
    const uint32_t* row = Row(x, y, n);
    uint32_t* out = SourceScratch(static_cast<size_t>(n)).data();
    // A palette row was already expanded into this same buffer, so it is not copied onto itself.
    if (row != out) std::copy_n(row, n, out);
    return out;
  }

  // Opaque rows go straight into the destination.
  void CopyInto(uint32_t* d, int x, int y, int n) const {
    if (mBits != nullptr) {
      std::memcpy(d, Row(x, y, n), static_cast<size_t>(n) * sizeof(uint32_t));
      return;
    }
    const uint8_t* indices = mIndices + static_cast<size_t>(y) * static_cast<size_t>(mWidth) + x;
    for (int i = 0; i < n; ++i) d[i] = mTable[indices[i]];
  }

 private:
  int mWidth;
  const uint32_t* mBits = nullptr;
  const uint8_t* mIndices = nullptr;
  const uint32_t* mTable = nullptr;
};

// Narrow blits jump a whole destination row between short spans, which the
// hardware prefetcher follows poorly; ask for the row ahead (64-byte lines).
inline void PrefetchRow(const uint32_t* row, int width) {
  // Wide rows are left to the hardware prefetcher. Otherwise one prefetch with write intent is
  // issued per 16 pixels (64 bytes), plus the last pixel so the final line is covered.
  if (width > 64) return;
  for (int i = 0; i < width; i += 16) __builtin_prefetch(row + i, 1);
  __builtin_prefetch(row + width - 1, 1);
}

// Normal blit with colour white onto an opaque destination: long
// transparent runs skipped, long opaque runs copied, the rest blended.
// Narrow rows go to the kernel whole: it checks opaque and transparent
// blocks itself, cheaper than walking a few short runs.
void BlendWhiteOpaqueDest(const RowKernels& k, uint32_t* d, const uint32_t* s, const uint8_t* runs,
                          int n) {
  if (n < kRunWalkMinWidth) {
    k.blendOpaque(d, s, n);
    return;
  }
  int spanStart = 0;
  int i = 0;
  while (i < n) {
    // runs[i] is the length of the alpha-class run starting at i. It is capped because the run can
    // reach past the clipped width.
    const int len = std::min<int>(runs[i], n - i);
    const uint8_t cls = RunTable::AlphaClassOf(s[i]);
    // Before skipping or copying a long run, the pending mixed span is flushed. A long transparent
    // run leaves d untouched.
    if (cls != RunTable::Partial && len >= kLongRun) {
      if (spanStart < i) k.blendOpaque(d + spanStart, s + spanStart, i - spanStart);
      if (cls == RunTable::Opaque) std::memcpy(d + i, s + i, static_cast<size_t>(len) * 4);
      spanStart = i + len;
    }
    i += len;
  }
  if (spanStart < n) k.blendOpaque(d + spanStart, s + spanStart, n - spanStart);
}

// The same onto a destination that may hold transparent pixels.
void BlendWhiteAnyDest(const RowKernels& k, uint32_t* d, const uint32_t* s, const uint8_t* runs,
                       int n) {
  int i = 0;
  while (i < n) {
    const int len = std::min<int>(runs[i], n - i);
    // Here every transparent run is skipped and every opaque run is copied, whatever its length.
    // Runs of the partial class have source alpha 1-254, which blendPartialOpaque requires, and it
    // is applied only over destination runs with alpha 255.
    switch (RunTable::AlphaClassOf(s[i])) {
      case RunTable::Transparent:
        break;
      case RunTable::Opaque:
        std::memcpy(d + i, s + i, static_cast<size_t>(len) * 4);
        break;
      default: {
        uint32_t* dr = d + i;
        const uint32_t* sr = s + i;
        ForDestAlphaRuns(
            dr, len, [&](int at, int count) { k.blendPartialOpaque(dr + at, sr + at, count); },
            [&](int at) { dr[at] = PixelBlend::BlitNormal(dr[at], sr[at]); });
      }
    }
    i += len;
  }
}

// Runs of one class (skipClass) at least kLongRun long are left alone; the
// spans between them go to span(start, count).
template <class ClassOf, class Span>
void ForSpansSkipping(const uint8_t* runs, const uint32_t* s, int n, ClassOf classOf,
                      uint8_t skipClass, Span span) {
  int spanStart = 0;
  int i = 0;
  while (i < n) {
    const int len = std::min<int>(runs[i], n - i);
    // The class is tested only at the run's first pixel, since the run table groups pixels of one
    // class. Example: with runs of 10, 20 and 30 where the 20 are of skipClass, span(0, 10) and
    // span(30, 30) are called.
    if (len >= kLongRun && classOf(i, s[i]) == skipClass) {
      if (spanStart < i) span(spanStart, i - spanStart);
      spanStart = i + len;
    }
    i += len;
  }
  if (spanStart < n) span(spanStart, n - spanStart);
}


void BlitNormalWhite(MemoryImage& dest, MemoryImage& src, const Area& a, const RowKernels& k) {
  uint32_t* bits = dest.GetBits();
  const int destW = dest.GetWidth();
  const bool trans = src.HasTransparency();
  const bool partial = src.HasPartialAlpha();
  const SourceRows rows(src, false);
  auto destRow = [&](int y) { return bits + static_cast<size_t>(a.destY + y) * destW + a.destX; };

  // Forced mode rewrites source alpha, so each row is copied, fixed, and then blended through the
  // general row path.
  if (src.IsModeForced()) {
    for (int y = 0; y < a.height; ++y) {
      uint32_t* s = rows.CopyRow(a.srcX, a.srcY + y, a.width);
      ApplyForcedMode(src, s, a.width);
      BlendRow(MakeRowBlend(dest, Color::White, DrawModeNormal, partial), destRow(y), s, a.width);
    }
    return;
  }
  if (!trans && !partial) {
    // Widths equal to both image widths imply destX and srcX are 0, so both areas are contiguous.
    // HasBits excludes palette sources.
    if (src.HasBits() && a.width == destW && a.width == src.GetWidth()) {
      // Whole rows on both sides: one block copy.
      std::memcpy(destRow(0), src.GetBits() + static_cast<size_t>(a.srcY) * a.width,
                  static_cast<size_t>(a.width) * a.height * sizeof(uint32_t));
      return;
    }
    for (int y = 0; y < a.height; ++y) rows.CopyInto(destRow(y), a.srcX, a.srcY + y, a.width);
    return;
  }
  const uint8_t* runs = src.GetAlphaRunTable().data();
  const int srcW = src.GetWidth();
  for (int y = 0; y < a.height; ++y) {
    // Prefetches two rows ahead of the row being blended.
    if (y + 2 < a.height) PrefetchRow(destRow(y + 2), a.width);
    const uint32_t* s = rows.Row(a.srcX, a.srcY + y, a.width);
    const uint8_t* r = runs + static_cast<size_t>(a.srcY + y) * srcW + a.srcX;
    if (dest.IsAlwaysOpaque()) {
      BlendWhiteOpaqueDest(k, destRow(y), s, r, a.width);
    } else {
      BlendWhiteAnyDest(k, destRow(y), s, r, a.width);
    }
  }
}

void BlitTinted(MemoryImage& dest, MemoryImage& src, const Area& a, const Color& c,
                const RowKernels& k) {
  // A colour with alpha 0 changes nothing.
  if (c.mAlpha == 0) return;
  uint32_t* bits = dest.GetBits();
  const int destW = dest.GetWidth();
  const SourceRows rows(src, false);
  const bool opaqueDest = dest.IsAlwaysOpaque();
  const bool forced = src.IsModeForced();
  // In forced mode the rows are rewritten before blending, so the transparent-run skip is turned
  // off and every pixel goes to the kernel.
  const bool skipTransparent = src.HasTransparency() && !forced;
  const uint8_t* runs = skipTransparent ? src.GetAlphaRunTable().data() : nullptr;
  const int srcW = src.GetWidth();
  for (int y = 0; y < a.height; ++y) {
    uint32_t* d = bits + static_cast<size_t>(a.destY + y) * destW + a.destX;
    const uint32_t* s = nullptr;
    if (forced) {
      uint32_t* copy = rows.CopyRow(a.srcX, a.srcY + y, a.width);
      ApplyForcedMode(src, copy, a.width);
      s = copy;
    } else {
      s = rows.Row(a.srcX, a.srcY + y, a.width);
    }
    auto span = [&](int start, int count) {
      uint32_t* dr = d + start;
      const uint32_t* sr = s + start;
      if (opaqueDest) {
        k.tintOpaque(dr, sr, count, c);
        return;
      }
      ForDestAlphaRuns(
          dr, count, [&](int at, int n) { k.tintOpaque(dr + at, sr + at, n, c); },
          [&](int at) { dr[at] = PixelBlend::BlitTinted(dr[at], sr[at], c); });
    };
    if (runs == nullptr) {
      span(0, a.width);
      continue;
    }
    const uint8_t* r = runs + static_cast<size_t>(a.srcY + y) * srcW + a.srcX;
    ForSpansSkipping(r, s, a.width, [](int, uint32_t p) { return RunTable::AlphaClassOf(p); },
                     RunTable::Transparent, span);
  }
}

void BlitAdditive(MemoryImage& dest, MemoryImage& src, const Area& a, const Color& c,
                  bool white, const RowKernels& k) {
  uint32_t* bits = dest.GetBits();
  const int destW = dest.GetWidth();
  const bool partial = src.HasPartialAlpha();
  // With colour white the premultiplied cache already holds what each
  // pixel adds.
  const SourceRows rows(src, white && partial);
  const uint8_t* runs = src.GetAdditiveRunTable().data();
  const int srcW = src.GetWidth();
  for (int y = 0; y < a.height; ++y) {
    uint32_t* d = bits + static_cast<size_t>(a.destY + y) * destW + a.destX;
    const uint32_t* s = rows.Row(a.srcX, a.srcY + y, a.width);
    const uint8_t* r = runs + static_cast<size_t>(a.srcY + y) * srcW + a.srcX;
    auto span = [&](int start, int count) {
      if (white) {
        k.add(d + start, s + start, count);
      } else {
        k.addTinted(d + start, s + start, count, c, partial);
      }
    };
    // Class 0 (skipped when the run is long) adds nothing; s holds the
    // premultiplied form when white && partial, the raw pixel otherwise.
    auto classOf = [&](int, uint32_t p) -> uint8_t {
      // Classes are tested on s, which holds what the kernel will add. Class 0 means a pixel adds
      // nothing, so long class-0 runs are skipped.
      const uint32_t adds = white ? (p & PixelBlend::kColorMask) : PixelBlend::AdditiveAmount(p, partial);
      return adds != 0 ? 1 : 0;
    };
    ForSpansSkipping(r, s, a.width, classOf, 0, span);
  }
}

// Normal blits onto a destination whose alpha is disabled.
void BlitWithoutPartialAlpha(MemoryImage& dest, MemoryImage& src, const Area& a, const Color& c) {
  uint32_t* bits = dest.GetBits();
  const int destW = dest.GetWidth();
  const SourceRows rows(src, false);
  // sourcePartial is false because DropPartialAlpha leaves only alphas 0 and 255 in the copied
  // rows.
  const RowBlend blend = MakeRowBlend(dest, c, DrawModeNormal, false);
  for (int y = 0; y < a.height; ++y) {
    uint32_t* s = rows.CopyRow(a.srcX, a.srcY + y, a.width);
    DropPartialAlpha(s, a.width);
    BlendRow(blend, bits + static_cast<size_t>(a.destY + y) * destW + a.destX, s, a.width);
  }
}

}  // namespace

const BlendRows::Kernels& ActiveKernels() {
  const BlendRows::Kernels* pinned = gPinnedKernels.load(std::memory_order_relaxed);
  // A pinned table wins over the CPU choice.
  return pinned != nullptr ? *pinned : BlendRows::Active();
}

// exchange installs the new table and keeps the old one. The destructor puts it back, so nested
// scopes unwind in reverse order. The pin is global and affects every thread.
ScopedKernels::ScopedKernels(const BlendRows::Kernels& kernels)
    : mPrevious(gPinnedKernels.exchange(&kernels)) {}

ScopedKernels::~ScopedKernels() { gPinnedKernels.store(mPrevious); }

Color Clamped(const Color& c) {
  auto clamp = [](int v) { return std::clamp(v, 0, 255); };
  return {clamp(c.mRed), clamp(c.mGreen), clamp(c.mBlue), clamp(c.mAlpha)};
}

void DropPartialAlpha(uint32_t* s, int n) {
  // The top alpha bit decides: 128-255 becomes 255 and 0-127 becomes 0. For example, 200 becomes
  // 255 and 100 becomes 0. The colour bits are kept.
  for (int i = 0; i < n; ++i) s[i] = (s[i] >> 31) != 0 ? (s[i] | kAlphaMask) : (s[i] & ~kAlphaMask);
}

void ApplyForcedMode(const MemoryImage& src, uint32_t* s, int n) {
  // Only sources that are forced and have no partial alpha are changed.
  if (!src.IsModeForced() || src.HasPartialAlpha()) return;
  const bool trans = src.HasTransparency();
  for (int i = 0; i < n; ++i) {
    // Without transparency every pixel becomes opaque. With it, alpha-0 pixels stay transparent
    // and all others become 255.
    if (!trans || (s[i] >> 24) != 0) s[i] |= kAlphaMask;
  }
}

RowBlend MakeRowBlend(const MemoryImage& dest, const Color& color, int drawMode,
                      bool sourcePartial) {
  // Every draw mode other than additive is treated as normal. white compares the clamped colour.
  const Color c = Clamped(color);
  return {.kernels = &ActiveKernels(),
          .color = c,
          .drawMode = drawMode == DrawModeAdditive ? DrawModeAdditive : DrawModeNormal,
          .white = c == Color::White,
          .destAlwaysOpaque = dest.IsAlwaysOpaque(),
          .sourcePartial = sourcePartial};
}

// s must be writable because additive white with partial alpha premultiplies it in place.
void BlendRow(const RowBlend& b, uint32_t* d, uint32_t* s, int n) {
  const RowKernels& k = *b.kernels;
  if (b.drawMode == DrawModeAdditive) {
    if (!b.white) {
      k.addTinted(d, s, n, b.color, b.sourcePartial);
      return;
    }
    if (b.sourcePartial) {
      for (int i = 0; i < n; ++i) s[i] = PixelBlend::Premultiply(s[i]);
    }
    k.add(d, s, n);
    return;
  }
  if (b.white) {
    if (b.destAlwaysOpaque) {
      k.blendOpaque(d, s, n);
      return;
    }
    ForDestAlphaRuns(
        d, n, [&](int at, int count) { k.blendOpaque(d + at, s + at, count); },
        [&](int at) { d[at] = PixelBlend::BlitNormal(d[at], s[at]); });
    return;
  }
  // A tinted normal blend with colour alpha 0 changes nothing.
  if (b.color.mAlpha == 0) return;
  if (b.destAlwaysOpaque) {
    k.tintOpaque(d, s, n, b.color);
    return;
  }
  ForDestAlphaRuns(
      d, n, [&](int at, int count) { k.tintOpaque(d + at, s + at, count, b.color); },
      [&](int at) { d[at] = PixelBlend::BlitTinted(d[at], s[at], b.color); });
}

void Fill(MemoryImage& dest, const Rect& rect, const Color& color, int drawMode) {
  const Rect r = ClipToImage(dest, rect);
  const Color c = Clamped(color);
  if (r.IsEmpty() || c.mAlpha == 0) return;
  const RowKernels& k = ActiveKernels();
  uint32_t* bits = dest.GetBits();
  const bool opaqueDest = dest.IsAlwaysOpaque();
  // packed is used only when the colour alpha is 255, so its alpha is fixed at 255.
  const uint32_t packed = PixelBlend::Pack(255, c.mRed, c.mGreen, c.mBlue);
  const uint32_t amount = PixelBlend::AdditiveFillAmount(c);
  // Width equal to the image width implies r.mX is 0, so the rows are contiguous from r.mY and one
  // fill call covers them.
  if (drawMode != DrawModeAdditive && c.mAlpha == 255 && r.mWidth == dest.GetWidth()) {
    // Whole rows: one run.
    k.fill(bits + static_cast<size_t>(r.mY) * r.mWidth, r.mWidth * r.mHeight, packed);
    dest.BitsChanged();
    return;
  }
  for (int y = r.mY; y < r.Bottom(); ++y) {
    uint32_t* d = bits + static_cast<size_t>(y) * dest.GetWidth() + r.mX;
    if (drawMode == DrawModeAdditive) {
      k.addConstant(d, r.mWidth, amount);
    } else if (c.mAlpha == 255) {
      k.fill(d, r.mWidth, packed);
    } else if (opaqueDest) {
      k.fillOverOpaque(d, r.mWidth, c);
    } else {
      ForDestAlphaRuns(
          d, r.mWidth, [&](int at, int count) { k.fillOverOpaque(d + at, count, c); },
          [&](int at) { d[at] = PixelBlend::FillNormal(d[at], c); });
    }
  }
  dest.BitsChanged();
}

void Clear(MemoryImage& dest, const Rect& rect, uint32_t value) {
  // The value is written exactly as given, alpha included: no clamping and no blending.
  const Rect r = ClipToImage(dest, rect);
  if (r.IsEmpty()) return;
  const RowKernels& k = ActiveKernels();
  uint32_t* bits = dest.GetBits();
  for (int y = r.mY; y < r.Bottom(); ++y) {
    k.fill(bits + static_cast<size_t>(y) * dest.GetWidth() + r.mX, r.mWidth, value);
  }
  dest.BitsChanged();
}

void Blit(MemoryImage& dest, MemoryImage& src, int x, int y, const Rect& srcRect,
          const Color& color, int drawMode) {
  Area area{};
  if (!ClipBlit(dest, src, x, y, srcRect, area)) return;
  // Reading and writing one image could overlap. The clipped area is copied out through GetPixel,
  // and the recursive call uses a different image, so it takes the normal path.
  if (&src == &dest) {
    // Overlapping areas of one image: blit from a snapshot.
    MemoryImage snapshot;
    std::vector<uint32_t> pixels(static_cast<size_t>(area.width) * area.height);
    for (int row = 0; row < area.height; ++row) {
      for (int col = 0; col < area.width; ++col) {
        pixels[static_cast<size_t>(row) * area.width + col] =
            src.GetPixel(area.srcX + col, area.srcY + row);
      }
    }
    snapshot.SetBits(pixels.data(), area.width, area.height);
    Blit(dest, snapshot, area.destX, area.destY, {0, 0, area.width, area.height}, color, drawMode);
    return;
  }
  // Committed before the source's bits and flags are read.
  src.CommitBits();
  if (!src.HasBits() && !src.HasPalette()) return;  // blank: transparent black adds nothing
  const Color c = Clamped(color);
  const bool white = c == Color::White;
  const RowKernels& k = ActiveKernels();
  if (drawMode == DrawModeAdditive) {
    BlitAdditive(dest, src, area, c, white, k);
  } else if (dest.IsAlphaDisabled() && src.HasPartialAlpha()) {
    BlitWithoutPartialAlpha(dest, src, area, c);
  } else if (white) {
    BlitNormalWhite(dest, src, area, k);
  } else {
    BlitTinted(dest, src, area, c, k);
  }
  // Called after every path that writes, so the destination's state follows its new pixels.
  dest.BitsChanged();
}

}  // namespace Kit::Blitter
