// Abstract font: metrics, measuring and drawing text through a Graphics context.
// The bitmap and system fonts derive from it; the context only knows this.
#pragma once

#include "framework/graphics/color.h"
#include "framework/graphics/rect.h"

#include <memory>
#include <string_view>

namespace Kit {

class Graphics;

class Font {
 public:
  virtual ~Font();

  virtual int GetAscent() const;
  virtual int GetAscentPadding() const;
  // Height minus ascent.
  virtual int GetDescent() const;
  virtual int GetHeight() const;
  virtual int GetLineSpacingOffset() const;
  // Height plus line spacing offset: the distance between baselines.
  virtual int GetLineSpacing() const;

  // Width of the text in pixels; the base class knows no glyphs and says 0.
  virtual int TextWidth(std::string_view text) const;
  // Width of the one-character string.
  virtual int CharWidth(char ch) const;
  // Width of ch when it follows prev; the base ignores kerning.
  virtual int CharWidthKern(char ch, char prev) const;
  // Draws text with its left end at x and its baseline at y, in colour,
  // never outside clip.  Coordinates are in the context's (translated)
  // space; the base draws nothing.
  virtual void DrawText(Graphics& g, int x, int y, std::string_view text,
                        const Color& color, const Rect& clip) const;
  // An independent copy.
  virtual std::unique_ptr<Font> Duplicate() const = 0;

 protected:
  Font() = default;
  Font(const Font&) = default;
  Font& operator=(const Font&) = default;

  int mAscent = 0;
  int mAscentPadding = 0;
  int mHeight = 0;
  int mLineSpacingOffset = 0;
};

}  // namespace Kit
