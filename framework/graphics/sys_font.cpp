// System font: sizing, measuring and drawing through the platform's faces.
#include "framework/graphics/sys_font.h"

#include "framework/graphics/graphics.h"
#include "framework/graphics/memory_image.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace Kit {
namespace {

// The game's texts are UTF-8 or, byte by byte, Latin-1; decoding as UTF-8
// takes bytes that do not form UTF-8 as Latin-1.
constexpr TextEncoding kEncoding = TextEncoding::Utf8;

bool DrawsOnDisplay(const Graphics& g) {
  const MemoryImage* image = g.GetDestImage() != nullptr ? g.GetDestImage()->AsMemoryImage() : nullptr;
  return image != nullptr && image->IsAlwaysOpaque();
}

}  // namespace

int SysFont::PixelHeight(int pointSize, int dotsPerInch) {
  return static_cast<int>(std::lround(static_cast<double>(pointSize) * dotsPerInch / 72.0));
}

SysFont::SysFont(std::string_view face, int pointSize, bool bold, bool italic, bool underline, int dotsPerInch)
    : mPixelHeight(PixelHeight(pointSize, dotsPerInch)), mUnderline(underline) {
  if (std::optional<FontMatch> match = FindSystemFont(face, bold, italic)) {
    // Without a bold face, bold is drawn twice one pixel apart rather than
    // thickened glyph by glyph, so widths stay those of the regular face.
    mSimulateBold = match->synthesizeBold;
    mMatch = std::move(*match);
    mMatch.synthesizeBold = false;
    Open();
  }
}

SysFont::SysFont(FontMatch match, int pixelHeight, bool underline)
    : mMatch(std::move(match)), mPixelHeight(pixelHeight), mUnderline(underline) {
  mSimulateBold = mMatch.synthesizeBold;
  mMatch.synthesizeBold = false;
  Open();
}

SysFont::SysFont(const SysFont& other)
    : Font(other),
      mMatch(other.mMatch),
      mPixelHeight(other.mPixelHeight),
      mUnderline(other.mUnderline),
      mDrawShadow(other.mDrawShadow),
      mSimulateBold(other.mSimulateBold) {
  // Each font has its own face, so copies may be used on different threads.
  if (other.mFace) Open();
}

SysFont::~SysFont() = default;

void SysFont::Open() {
  mFace = SystemFontFace::Open(mMatch, mPixelHeight);
  if (mFace) {
    mAscent = mFace->Metrics().ascent;
    mHeight = mFace->Metrics().height;
  }
  mAscentPadding = 0;
  mLineSpacingOffset = 0;
}

std::unique_ptr<Font> SysFont::Duplicate() const { return std::make_unique<SysFont>(*this); }

int SysFont::TextWidth(std::string_view text) const { return mFace ? mFace->TextWidth(text, kEncoding) : 0; }

std::unique_ptr<MemoryImage> SysFont::RenderText(std::string_view text, const Color& color, int& left,
                                                 int& top) const {
  CoverageBitmap bitmap = mFace->Render(text, kEncoding);
  if (mUnderline && bitmap.advance > 0) {
    const FontMetrics& metrics = mFace->Metrics();
    const int firstRow = bitmap.baseline + metrics.underlinePosition;
    const int lastRow = std::min(bitmap.height, firstRow + metrics.underlineThickness);
    for (int row = std::max(firstRow, 0); row < lastRow; ++row) {
      auto start = bitmap.coverage.begin() + row * bitmap.width + bitmap.originX;
      std::fill(start, start + bitmap.advance, std::uint8_t{255});
    }
  }
  if (bitmap.width <= 0 || bitmap.height <= 0) return nullptr;
  const std::uint32_t rgb = color.ToInt() & 0x00FFFFFFu;
  const int alpha = std::clamp(color.mAlpha, 0, 255);
  std::vector<std::uint32_t> pixels(bitmap.coverage.size());
  std::transform(bitmap.coverage.begin(), bitmap.coverage.end(), pixels.begin(), [&](std::uint8_t coverage) {
    return static_cast<std::uint32_t>(coverage * alpha / 255) << 24 | rgb;
  });
  auto image = std::make_unique<MemoryImage>();
  image->SetBits(pixels.data(), bitmap.width, bitmap.height);
  left = -bitmap.originX;
  top = -bitmap.baseline;
  return image;
}

void SysFont::DrawText(Graphics& g, int x, int y, std::string_view text, const Color& color,
                       const Rect& clip) const {
  if (!mFace || text.empty()) return;
  Graphics local(g);
  local.mClipRect = local.GetClipRect().Intersection(clip);
  local.SetTintImages(false);
  // The cell's top row is y - ascent + 1 on the display, y - ascent on an
  // off-screen image.
  const int baseline = DrawsOnDisplay(g) ? y + 1 : y;
  auto pass = [&](const Color& passColor, int dx, int dy) {
    int left = 0;
    int top = 0;
    const std::unique_ptr<MemoryImage> image = RenderText(text, passColor, left, top);
    if (!image) return;
    for (int repeat = 0; repeat < (mSimulateBold ? 2 : 1); ++repeat) {
      local.DrawImage(image.get(), x + dx + repeat + left, baseline + dy + top);
    }
  };
  if (mDrawShadow) pass(Color(0, 0, 0, color.mAlpha), 1, 1);
  pass(color, 0, 0);
}

}  // namespace Kit
