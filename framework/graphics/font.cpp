// Font base: metrics from the four stored values; no glyphs.
#include "framework/graphics/font.h"

#include <string>

namespace Kit {

Font::~Font() = default;

int Font::GetAscent() const { return mAscent; }
int Font::GetAscentPadding() const { return mAscentPadding; }
// Descent is derived, never stored: a height of 20 with an ascent of 15 gives 5.
int Font::GetDescent() const { return mHeight - mAscent; }
int Font::GetHeight() const { return mHeight; }
int Font::GetLineSpacingOffset() const { return mLineSpacingOffset; }
int Font::GetLineSpacing() const { return mHeight + mLineSpacingOffset; }
int Font::TextWidth(std::string_view) const { return 0; }
// Goes through the virtual TextWidth, so a subclass that overrides only TextWidth measures single
// characters as well; here it gives 0.
int Font::CharWidth(char ch) const { return TextWidth(std::string_view(&ch, 1)); }
int Font::CharWidthKern(char ch, char) const { return CharWidth(ch); }
void Font::DrawText(Graphics&, int, int, std::string_view, const Color&, const Rect&) const {}

}  // namespace Kit
