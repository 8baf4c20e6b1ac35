// Stretch blit: samples the source rectangle for each destination pixel
// (nearest pixel, or the average of the covered source area weighted by
// coverage and alpha) and blends the samples with the ordinary blit rules.
#include "framework/graphics/blitter.h"

#include "framework/graphics/draw_mode.h"
#include "framework/graphics/memory_image.h"

#include <algorithm>
#include <vector>

namespace Kit::Blitter {
namespace {

// Reads source pixels in either form; outside the image reads transparent black.
class PixelReader {
 public:
  // Chooses once between palette and direct pixels. At tells them apart by whether mBits is set.
  // The pointers are borrowed from src.
  explicit PixelReader(MemoryImage& src) : mWidth(src.GetWidth()), mHeight(src.GetHeight()) {
    if (src.HasPalette()) {
      mTable = src.GetColorTable().data();
      mIndices = src.GetColorIndices().data();
    } else {
      mBits = src.GetBits();
    }
  }

  // Takes long long so that srcRect offsets plus coverage indexes cannot overflow. Outside reads
  // give 0, which Average weights as zero alpha.
  uint32_t At(long long x, long long y) const {
    if (x < 0 || y < 0 || x >= mWidth || y >= mHeight) return 0;
    const size_t at = static_cast<size_t>(y) * static_cast<size_t>(mWidth) + static_cast<size_t>(x);
    return mBits != nullptr ? mBits[at] : mTable[mIndices[at]];
  }

 private:
  long long mWidth;
  long long mHeight;
  const uint32_t* mBits = nullptr;
  const uint32_t* mTable = nullptr;
  const uint8_t* mIndices = nullptr;
};

// The source pixels one destination pixel covers along one axis, with their
// overlap in units of 1/destSize source pixels (the weights sum to srcSize).
struct Coverage {
  long long first = 0;
  std::vector<long long> weights;
};

// Works in a scaled space: destination pixel i spans [i × srcSize, (i + 1) × srcSize), and source
// pixel k spans [k × destSize, (k + 1) × destSize). For srcSize 3, destSize 2 and i = 1, the span
// is [3, 6), first is 1, and the weights are 1 and 2, summing to 3.
Coverage Cover(long long i, long long srcSize, long long destSize) {
  const long long begin = i * srcSize;
  const long long end = begin + srcSize;
  Coverage c;
  c.first = begin / destSize;
  for (long long k = c.first; k * destSize < end; ++k) {
    c.weights.push_back(std::min(end, (k + 1) * destSize) - std::max(begin, k * destSize));
  }
  return c;
}

// Each pixel counts by row weight × column weight × alpha, so transparent pixels add no colour.
// Colour is divided by that alpha sum, and alpha by totalWeight (srcW × srcH, the sum of all
// weight products). For example, equal weights 1 and 1 over opaque red and transparent give alpha
// 255 / 2 = 127 and red 255.
uint32_t Average(const PixelReader& reader, long long srcX, long long srcY, const Coverage& cols,
                 const Coverage& rows, long long totalWeight) {
  long long alpha = 0, red = 0, green = 0, blue = 0;
  for (size_t r = 0; r < rows.weights.size(); ++r) {
    for (size_t c = 0; c < cols.weights.size(); ++c) {
      const uint32_t p = reader.At(srcX + cols.first + static_cast<long long>(c),
                                   srcY + rows.first + static_cast<long long>(r));
      const long long wa = rows.weights[r] * cols.weights[c] * static_cast<long long>(p >> 24);
      alpha += wa;
      red += wa * ((p >> 16) & 0xFF);
      green += wa * ((p >> 8) & 0xFF);
      blue += wa * (p & 0xFF);
    }
  }
  // Every covered pixel is transparent, which also avoids dividing by zero.
  if (alpha == 0) return 0;
  return (static_cast<uint32_t>(alpha / totalWeight) << 24) |
         (static_cast<uint32_t>(red / alpha) << 16) | (static_cast<uint32_t>(green / alpha) << 8) |
         static_cast<uint32_t>(blue / alpha);
}

// A per-thread buffer that only grows, reused across rows and calls; Stretch fetches it again on
// every row.
std::vector<uint32_t>& SampleScratch(size_t n) {
  thread_local std::vector<uint32_t> scratch;
  if (scratch.size() < n) scratch.resize(n);
  return scratch;
}

}  // namespace

void Stretch(MemoryImage& dest, MemoryImage& src, const Rect& destRect, const Rect& srcRect,
             const Rect& clipRect, const Color& color, int drawMode, bool nearest) {
  if (destRect.IsEmpty() || srcRect.IsEmpty()) return;
  // The pixels to write are destRect clipped by clipRect and then by the destination's bounds.
  const Rect area = destRect.Intersection(clipRect).Intersection(
      {0, 0, dest.GetWidth(), dest.GetHeight()});
  if (area.IsEmpty()) return;
  // When drawing an image onto itself, the source area is first copied into a separate image, so
  // writes cannot feed later samples. The recursion then takes the snapshot's own path.
  if (&src == &dest) {
    MemoryImage snapshot;
    std::vector<uint32_t> pixels(static_cast<size_t>(srcRect.mWidth) * srcRect.mHeight);
    for (int y = 0; y < srcRect.mHeight; ++y) {
      for (int x = 0; x < srcRect.mWidth; ++x) {
        pixels[static_cast<size_t>(y) * srcRect.mWidth + x] =
            src.GetPixel(srcRect.mX + x, srcRect.mY + y);
      }
    }
    snapshot.SetBits(pixels.data(), srcRect.mWidth, srcRect.mHeight);
    Stretch(dest, snapshot, destRect, {0, 0, srcRect.mWidth, srcRect.mHeight}, clipRect, color,
            drawMode, nearest);
    return;
  }
  src.CommitBits();
  if (!src.HasBits() && !src.HasPalette()) return;
  const RowBlend blend = MakeRowBlend(dest, color, drawMode, src.HasPartialAlpha());
  // In normal mode, a blend colour with alpha 0 draws nothing, so the call returns before any
  // sampling.
  if (blend.drawMode == DrawModeNormal && blend.color.mAlpha == 0) return;

  const PixelReader reader(src);
  const long long srcW = srcRect.mWidth, srcH = srcRect.mHeight;
  const long long destW = destRect.mWidth, destH = destRect.mHeight;
  std::vector<Coverage> columns;
  // Column coverage is computed once per destination column and reused by every row; nearest
  // sampling needs none.
  if (!nearest) {
    columns.reserve(static_cast<size_t>(area.mWidth));
    // Offsets are taken from destRect rather than area, so clipping does not shift which source
    // pixels a column samples.
    for (int x = area.mX; x < area.Right(); ++x) columns.push_back(Cover(x - destRect.mX, srcW, destW));
  }
  uint32_t* bits = dest.GetBits();
  for (int y = area.mY; y < area.Bottom(); ++y) {
    uint32_t* samples = SampleScratch(static_cast<size_t>(area.mWidth)).data();
    const long long i = y - destRect.mY;
    if (nearest) {
      // The source pixel under the centre of the destination pixel.
      const long long sy = srcRect.mY + (2 * i + 1) * srcH / (2 * destH);
      for (int x = area.mX; x < area.Right(); ++x) {
        const long long j = x - destRect.mX;
        samples[x - area.mX] = reader.At(srcRect.mX + (2 * j + 1) * srcW / (2 * destW), sy);
      }
    } else {
      const Coverage rows = Cover(i, srcH, destH);
      for (int x = 0; x < area.mWidth; ++x) {
        // columns[x] belongs to destination column area.mX + x, the same offset as samples[x].
        samples[x] = Average(reader, srcRect.mX, srcRect.mY, columns[static_cast<size_t>(x)], rows,
                             srcW * srcH);
      }
    }
    ApplyForcedMode(src, samples, area.mWidth);
    if (dest.IsAlphaDisabled() && blend.drawMode == DrawModeNormal) DropPartialAlpha(samples, area.mWidth);
    // Blends into destination row y, starting at the area's left edge.
    BlendRow(blend, bits + static_cast<size_t>(y) * dest.GetWidth() + area.mX, samples,
             area.mWidth);
  }
  // Signalled once, after all rows have been written.
  dest.BitsChanged();
}

}  // namespace Kit::Blitter
