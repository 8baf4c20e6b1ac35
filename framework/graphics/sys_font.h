// System font: an installed font chosen by face name (fontconfig's closest
// match), rendered by the platform layer with FreeType. Ascent and height
// are the platform's; padding and line spacing offset are 0. Bold uses the
// family's bold face when it has one and otherwise draws every pass twice,
// one pixel apart. A font for which no face could be opened measures 0 and
// draws nothing.
#pragma once

#include "framework/graphics/font.h"
#include "framework/platform/system_font.h"

#include <memory>
#include <string>
#include <string_view>

namespace Kit {

class MemoryImage;

class SysFont : public Font {
 public:
  // Fonts named in the resource manifest are sized for 96 dots per inch.
  static constexpr int kManifestDotsPerInch = 96;

  // pixel height = pointSize × dotsPerInch / 72, rounded.
  SysFont(std::string_view face, int pointSize, bool bold = false, bool italic = false,
          bool underline = false, int dotsPerInch = kManifestDotsPerInch);
  // Over a face already found; match.synthesizeBold asks for simulated bold.
  SysFont(FontMatch match, int pixelHeight, bool underline = false);
  SysFont(const SysFont& other);
  SysFont& operator=(const SysFont&) = delete;
  ~SysFont() override;

  int TextWidth(std::string_view text) const override;
  // Baseline at y. With the shadow flag the text is first drawn in black one
  // pixel right and down; with simulated bold each pass is drawn twice.
  void DrawText(Graphics& g, int x, int y, std::string_view text, const Color& color,
                const Rect& clip) const override;
  std::unique_ptr<Font> Duplicate() const override;

  void SetShadow(bool shadow) { mDrawShadow = shadow; }
  bool GetShadow() const { return mDrawShadow; }
  // Bold asked for but the family has no bold face.
  bool GetSimulatedBold() const { return mSimulateBold; }
  bool IsValid() const { return mFace != nullptr; }
  int GetPixelHeight() const { return mPixelHeight; }
  // The family fontconfig chose for the face name (empty when none).
  const std::string& GetFamily() const { return mMatch.family; }

  // Pixel height of a point size at a resolution, rounded half away from zero.
  static int PixelHeight(int pointSize, int dotsPerInch);

 private:
  void Open();
  // The text in colour as an image, coverage as alpha; null for no ink.
  std::unique_ptr<MemoryImage> RenderText(std::string_view text, const Color& color, int& left,
                                          int& top) const;

  FontMatch mMatch;
  int mPixelHeight = 0;
  bool mUnderline = false;
  bool mDrawShadow = false;
  bool mSimulateBold = false;
  std::unique_ptr<SystemFontFace> mFace;
};

}  // namespace Kit
