// Bitmap font: glyphs cut from images, described by a font descriptor (or a
// glyph image plus a widths file). Layers are chosen by point size and tags;
// the chosen ("active") layers are rebuilt lazily after any change. A font
// whose descriptor failed has no layers: it measures 0 and draws nothing.
// Duplicates share the parsed data. Text drawing from any thread is
// serialized by one lock around a shared pool of glyph draw commands.
#pragma once

#include "framework/graphics/active_font_layer.h"
#include "framework/graphics/font.h"
#include "framework/graphics/font_data.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Kit {

class ImageFont : public Font {
 public:
  // Glyph draw commands collected per call; further glyphs are dropped.
  static constexpr std::size_t kMaxGlyphCommands = 4096;

  // Loads the descriptor through the package layer.
  explicit ImageFont(std::string_view descriptorPath, FontLoadContext context = {});
  // The widths-file form: glyphImage holds the glyphs left to right.
  ImageFont(std::shared_ptr<MemoryImage> glyphImage, std::string_view widthsPath);
  // A font over data that is already loaded.
  explicit ImageFont(std::shared_ptr<const FontData> data);
  ImageFont(const ImageFont& other);
  ImageFont& operator=(const ImageFont&) = delete;
  ~ImageFont() override;

  // Metrics of the active layers (rebuilt first when stale).
  int GetAscent() const override;
  int GetAscentPadding() const override;
  int GetDescent() const override;
  int GetHeight() const override;
  int GetLineSpacingOffset() const override;
  int GetLineSpacing() const override;

  int TextWidth(std::string_view text) const override;
  int CharWidth(char ch) const override;
  // prev 0 means no previous character.
  int CharWidthKern(char ch, char prev) const override;
  void DrawText(Graphics& g, int x, int y, std::string_view text, const Color& color,
                const Rect& clip) const override;
  std::unique_ptr<Font> Duplicate() const override;

  // Chooses the layers for the current point size, scale and tags and
  // computes the font's metrics from them.
  virtual void GenerateActiveFontLayers() const;
  // Draws text with its left end at x and its baseline at y. Appends the
  // rectangle of every glyph drawn to drawnAreas and stores the advance in
  // width, when given.
  virtual void DrawTextEx(Graphics& g, int x, int y, std::string_view text, const Color& color,
                          const Rect& clip, std::vector<Rect>* drawnAreas, int* width) const;
  virtual void SetPointSize(int pointSize);
  virtual int GetPointSize() const;
  virtual void SetScale(double scale);
  virtual int GetDefaultPointSize() const;
  // Stored upper-cased; false when the font already has the tag.
  virtual bool AddTag(std::string_view tag);
  // The name is upper-cased before the search; false when absent.
  virtual bool RemoveTag(std::string_view tag);
  // Compares the text as given with the stored (upper-case) tags.
  virtual bool HasTag(std::string_view tag) const;
  // The text of a single-valued "Define" (without quotes), or empty.
  virtual std::string GetDefine(std::string_view name) const;
  // Rebuilds the active layers if a change made them stale.
  virtual void Prepare() const;

  // False when the descriptor or widths file failed to load.
  bool HasFontData() const { return mFontData && mFontData->IsLoaded(); }
  const FontData& GetFontData() const { return *mFontData; }
  double GetScale() const { return mScale; }
  const std::vector<std::string>& GetTags() const { return mTags; }
  const std::vector<ActiveFontLayer>& GetActiveLayers() const;

 private:
  struct Metrics {
    int ascent = 0;
    int ascentPadding = 0;
    int height = 0;
    int lineSpacingOffset = 0;
  };

  bool LayerUsed(const FontLayer& layer) const;
  void Invalidate() { mActiveLayersValid = false; }

  std::shared_ptr<const FontData> mFontData;
  int mPointSize = 0;
  std::vector<std::string> mTags;
  double mScale = 1.0;
  // Derived from the above; rebuilt by const calls, hence mutable.
  mutable bool mActiveLayersValid = false;
  mutable std::vector<ActiveFontLayer> mActiveLayers;
  mutable Metrics mMetrics;
};

}  // namespace Kit
