// Bitmap font: choosing active layers, measuring and drawing text.
#include "framework/graphics/image_font.h"

#include "framework/graphics/graphics.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <mutex>

namespace Kit {
namespace {

// One glyph waiting to be drawn: its image, top-left position, source rectangle, mode and colour;
// order sets its place after sorting.
struct GlyphCommand {
  MemoryImage* image;
  int x;
  int y;
  Rect source;
  int drawMode;
  Color color;
  int order;
};

// The pool of glyph draw commands shared by every bitmap font: drawing text
// is serialized by its lock.
struct GlyphPool {
  std::mutex lock;
  std::vector<GlyphCommand> commands;
};

// The pool is created on first use and lives for the rest of the process.
GlyphPool& Pool() {
  static GlyphPool pool;
  return pool;
}

// Keeps values within half the int range, so 3,000,000,000 becomes INT_MAX / 2.
int ClampToInt(long long value) {
  return static_cast<int>(std::clamp<long long>(value, INT_MIN / 2, INT_MAX / 2));
}

// Draw colour × multiplier / 255 + adder per channel, kept within 0-255.
Color GlyphColor(const Color& color, const Color& mult, const Color& add) {
  // Example: colour 200, multiplier 128, adder 10 gives 200 * 128 / 255 = 100, plus 10 = 110;
  // multiplier 255 with adder 0 keeps the colour.
  auto channel = [](int c, int m, int a) { return std::clamp(c * m / 255 + a, 0, 255); };
  return Color(channel(color.mRed, mult.mRed, add.mRed), channel(color.mGreen, mult.mGreen, add.mGreen),
               channel(color.mBlue, mult.mBlue, add.mBlue), channel(color.mAlpha, mult.mAlpha, add.mAlpha));
}

bool Contains(const std::vector<std::string>& list, const std::string& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

ImageFont::ImageFont(std::string_view descriptorPath, FontLoadContext context) {
  auto data = std::make_shared<FontData>(std::move(context));
  data->Load(descriptorPath);
  mFontData = std::move(data);
  mPointSize = mFontData->GetDefaultPointSize();
  Prepare();
}

ImageFont::ImageFont(std::shared_ptr<MemoryImage> glyphImage, std::string_view widthsPath) {
  auto data = std::make_shared<FontData>();
  data->LoadWidthsFile(std::move(glyphImage), widthsPath);
  mFontData = std::move(data);
  mPointSize = mFontData->GetDefaultPointSize();
  Prepare();
}

// A null pointer is replaced by empty data, so every later use of mFontData has an object to call.
ImageFont::ImageFont(std::shared_ptr<const FontData> data) : mFontData(std::move(data)) {
  if (!mFontData) mFontData = std::make_shared<FontData>();
  mPointSize = mFontData->GetDefaultPointSize();
  Prepare();
}

// The copy shares the parsed data through the shared pointer and takes over the cached layers and
// metrics as they are; Duplicate relies on it.
ImageFont::ImageFont(const ImageFont& other) = default;

ImageFont::~ImageFont() = default;

std::unique_ptr<Font> ImageFont::Duplicate() const { return std::make_unique<ImageFont>(*this); }

// ---- Settings ----

void ImageFont::SetPointSize(int pointSize) {
  // Only marks the layers stale; the next metric, measure or draw call rebuilds them.
  mPointSize = pointSize;
  Invalidate();
}

int ImageFont::GetPointSize() const { return mPointSize; }

void ImageFont::SetScale(double scale) {
  mScale = scale;
  Invalidate();
}

int ImageFont::GetDefaultPointSize() const { return mFontData->GetDefaultPointSize(); }

bool ImageFont::AddTag(std::string_view tag) {
  // AddTag("bold") stores "BOLD"; HasTag("bold") then returns false, since HasTag does not
  // upper-case.
  std::string upper = DescParser::ToUpper(tag);
  if (Contains(mTags, upper)) return false;
  mTags.push_back(std::move(upper));
  Invalidate();
  return true;
}

bool ImageFont::RemoveTag(std::string_view tag) {
  const auto found = std::find(mTags.begin(), mTags.end(), DescParser::ToUpper(tag));
  if (found == mTags.end()) return false;
  mTags.erase(found);
  Invalidate();
  return true;
}

bool ImageFont::HasTag(std::string_view tag) const { return Contains(mTags, std::string(tag)); }

std::string ImageFont::GetDefine(std::string_view name) const {
  const DataElement* definition = mFontData->FindDefine(name);
  // A missing define or a list gives an empty string.
  if (definition == nullptr || definition->IsList()) return {};
  return DescParser::Unquote(static_cast<const SingleDataElement*>(definition)->GetString());
}

// ---- Active layers ----

void ImageFont::Prepare() const {
  if (!mActiveLayersValid) GenerateActiveFontLayers();
}

const std::vector<ActiveFontLayer>& ImageFont::GetActiveLayers() const {
  Prepare();
  return mActiveLayers;
}

// A layer needs the point size in [min, max] (max -1 means no upper limit), every required tag on
// the font, and none of the font's tags excluded; min 10, max 20 at size 24 fails.
bool ImageFont::LayerUsed(const FontLayer& layer) const {
  if (mPointSize < layer.mMinPointSize) return false;
  if (layer.mMaxPointSize != -1 && layer.mMaxPointSize < mPointSize) return false;
  for (const std::string& tag : layer.mRequiredTags) {
    if (!Contains(mTags, tag)) return false;
  }
  for (const std::string& tag : mTags) {
    if (Contains(layer.mExcludedTags, tag)) return false;
  }
  return true;
}

void ImageFont::GenerateActiveFontLayers() const {
  mActiveLayers.clear();
  mMetrics = {};
  bool first = true;
  for (std::size_t i = 0; i < mFontData->GetLayerCount(); ++i) {
    const FontLayer& layer = mFontData->GetLayer(i);
    if (!LayerUsed(layer)) continue;
    // Scale factor: a layer drawn at 16 points for a 24-point font with scale 1.5 gets 24 * 1.5 /
    // 16 = 2.25; a layer without a point size gets just the scale.
    const double from = layer.mPointSize != 0 ? layer.mPointSize : 1.0;
    const double to = layer.mPointSize != 0 ? mPointSize * mScale : mScale;
    const bool unscaled = mScale == 1.0 && (layer.mPointSize == 0 || layer.mPointSize == mPointSize);
    // The reference is used only within this pass; a later emplace_back may move the element.
    const ActiveFontLayer& active = mActiveLayers.emplace_back(layer, to / from, unscaled);

    const Metrics scaled{
        .ascent = active.Scaled(layer.mAscent),
        .ascentPadding = active.Scaled(layer.mAscentPadding),
        .height = active.Scaled(layer.mHeight != 0 ? layer.mHeight : layer.mDefaultHeight),
        .lineSpacingOffset = active.Scaled(layer.mLineSpacingOffset),
    };
    // The first used layer sets the metrics; the rest widen ascent, height and spacing offset to
    // the largest and padding to the smallest. With no used layer all stay 0.
    if (first) {
      mMetrics = scaled;
      first = false;
      continue;
    }
    mMetrics.ascent = std::max(mMetrics.ascent, scaled.ascent);
    mMetrics.height = std::max(mMetrics.height, scaled.height);
    mMetrics.ascentPadding = std::min(mMetrics.ascentPadding, scaled.ascentPadding);
    mMetrics.lineSpacingOffset = std::max(mMetrics.lineSpacingOffset, scaled.lineSpacingOffset);
  }
  mActiveLayersValid = true;
}

int ImageFont::GetAscent() const {
  Prepare();
  return mMetrics.ascent;
}

int ImageFont::GetAscentPadding() const {
  Prepare();
  return mMetrics.ascentPadding;
}

int ImageFont::GetDescent() const {
  Prepare();
  // Descent is whatever part of the height lies below the ascent.
  return mMetrics.height - mMetrics.ascent;
}

int ImageFont::GetHeight() const {
  Prepare();
  return mMetrics.height;
}

int ImageFont::GetLineSpacingOffset() const {
  Prepare();
  return mMetrics.lineSpacingOffset;
}

int ImageFont::GetLineSpacing() const {
  Prepare();
  return mMetrics.height + mMetrics.lineSpacingOffset;
}

// ---- Measuring ----

int ImageFont::CharWidthKern(char ch, char prev) const {
  Prepare();
  // Characters are mapped before indexing the 256-entry tables; kerning comes from the previous
  // character's table, at the index of this one.
  const std::uint8_t c = mFontData->MapChar(ch);
  const std::uint8_t p = mFontData->MapChar(prev);
  int widest = 0;
  bool first = true;
  // The widest layer decides, kerning included; with no active layers the width is 0.
  for (const ActiveFontLayer& active : mActiveLayers) {
    const FontLayer& layer = active.GetBaseLayer();
    const int width = active.Scaled(layer.mCharData[c].mWidth);
    const int kern = prev != 0 ? active.Scaled(layer.mCharData[p].mKerningOffsets[c] + layer.mSpacing) : 0;
    widest = first ? width + kern : std::max(widest, width + kern);
    first = false;
  }
  return widest;
}

int ImageFont::CharWidth(char ch) const { return CharWidthKern(ch, 0); }

int ImageFont::TextWidth(std::string_view text) const {
  // The first character has no previous one and gets no kerning; each later one adds kerning
  // against its predecessor. Summing in long long and clamping keeps very long text from
  // overflowing.
  long long width = 0;
  char prev = 0;
  for (const char c : text) {
    width += CharWidthKern(c, prev);
    prev = c;
  }
  return ClampToInt(width);
}

// ---- Drawing ----

void ImageFont::DrawText(Graphics& g, int x, int y, std::string_view text, const Color& color,
                         const Rect& clip) const {
  DrawTextEx(g, x, y, text, color, clip, nullptr, nullptr);
}

void ImageFont::DrawTextEx(Graphics& g, int x, int y, std::string_view text, const Color& color,
                           const Rect& clip, std::vector<Rect>* drawnAreas, int* width) const {
  Prepare();
  GlyphPool& pool = Pool();
  // The lock is held for the whole call, since the command list is shared by every font.
  const std::lock_guard lock(pool.lock);
  std::vector<GlyphCommand>& commands = pool.commands;
  commands.clear();
  commands.reserve(kMaxGlyphCommands);

  // The pen runs in long long and is clamped after each character.
  long long pen = x;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::uint8_t c = mFontData->MapChar(text[i]);
    const bool hasNext = i + 1 < text.size();
    const std::uint8_t next = hasNext ? mFontData->MapChar(text[i + 1]) : 0;
    long long right = pen;
    bool firstLayer = true;
    for (const ActiveFontLayer& active : mActiveLayers) {
      const FontLayer& layer = active.GetBaseLayer();
      const CharData& data = layer.mCharData[c];
      // Past the limit glyphs are no longer queued, but the pen still advances, so width reports
      // the full text.
      if (commands.size() < kMaxGlyphCommands) {
        // Distance from the glyph's top to the baseline; with ascent 20, glyph offset 2 and layer
        // offset 0 it is 18, so at y 100 and scale 1 the glyph's top is at 82.
        const double above = static_cast<double>(layer.mAscent) - data.mOffsetY - layer.mOffsetY;
        commands.push_back({
            .image = active.GetImage(),
            .x = ClampToInt(pen + active.Scaled(static_cast<double>(data.mOffsetX) + layer.mOffsetX)),
            .y = ClampToInt(static_cast<long long>(y) - active.Scaled(above)),
            .source = active.GetCharRect(c),
            .drawMode = layer.mDrawMode,
            .color = GlyphColor(color, layer.mColorMult, layer.mColorAdd),
            .order = static_cast<int>(
                std::clamp<long long>(static_cast<long long>(data.mOrder) + layer.mBaseOrder, -128, 127)),
        });
      }
      // No kerning or spacing after the last character, as in TextWidth.
      const long long kern = hasNext ? active.Scaled(data.mKerningOffsets[next] + layer.mSpacing) : 0;
      const long long candidate = pen + active.Scaled(data.mWidth) + kern;
      // The pen moves to the furthest right end reached by any layer.
      right = firstLayer ? candidate : std::max(right, candidate);
      firstLayer = false;
    }
    pen = std::clamp<long long>(right, INT_MIN / 2, INT_MAX / 2);
  }

  // Lower orders first; equal orders in the order they were collected.
  std::stable_sort(commands.begin(), commands.end(),
                   [](const GlyphCommand& a, const GlyphCommand& b) { return a.order < b.order; });
  Graphics local(g);
  // Glyphs are clipped to both the context's clip and the given rectangle.
  local.mClipRect = local.GetClipRect().Intersection(clip);
  local.SetTintImages(true);
  const int drawMode = local.GetDrawMode();
  for (const GlyphCommand& command : commands) {
    // A layer mode of -1 keeps the context's mode; the saved mode is restored after each glyph so
    // the next glyph starts from it.
    if (command.drawMode != -1) local.SetDrawMode(command.drawMode);
    local.SetColor(command.color);
    local.DrawImage(command.image, command.x, command.y, command.source);
    local.SetDrawMode(drawMode);
  }
  // Areas use the source rectangle's size, and dropped glyphs are not reported.
  if (drawnAreas != nullptr) {
    for (const GlyphCommand& command : commands) {
      drawnAreas->emplace_back(command.x, command.y, command.source.mWidth, command.source.mHeight);
    }
  }
  if (width != nullptr) *width = ClampToInt(pen - x);
}

}  // namespace Kit

