// System fonts through FreeType and fontconfig (DejaVu is installed with the
// build dependencies): sizes, measuring, where the ink lands, shadow,
// underline and bold.
#include "framework/graphics/dd_image.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/sys_font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

namespace Kit {
namespace {

// Bounding box of the pixels whose alpha (or, on an opaque image, red) is
// not 0.
Rect Ink(const MemoryImage& image, bool byRed = false) {
  // The box starts inverted, so if nothing is inked, left stays greater than right and an empty
  // Rect is returned.
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
  for (int y = 0; y < image.GetHeight(); ++y) {
    for (int x = 0; x < image.GetWidth(); ++x) {
      const uint32_t p = image.GetPixel(x, y);
      if ((byRed ? (p >> 16) & 0xFF : p >> 24) == 0) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x);
      bottom = std::max(bottom, y);
    }
  }
  // Right and bottom are inclusive pixel indices, so adding 1 turns them into width and height.
  return left > right ? Rect() : Rect(left, top, right - left + 1, bottom - top + 1);
}

// Draws white text with its baseline at (x, y), clipped to the whole canvas. It returns the ink
// box of the entire canvas, so anything drawn on it earlier also counts.
Rect DrawOn(MemoryImage& canvas, const SysFont& font, std::string_view text, int x, int y,
            bool byRed = false) {
  Graphics g(&canvas);
  font.DrawText(g, x, y, text, Color::White, g.GetClipRect());
  return Ink(canvas, byRed);
}

TEST(SysFont, PixelHeightFromPointSize) {
  // Pixel height is point size × dpi / 72, rounded to the nearest integer: 12 × 96 / 72 = 16 and 9
  // × 72 / 72 = 9.
  EXPECT_EQ(SysFont::PixelHeight(12, 96), 16);
  EXPECT_EQ(SysFont::PixelHeight(10, 96), 13);  // 13.33 rounds down
  EXPECT_EQ(SysFont::PixelHeight(11, 96), 15);  // 14.67 rounds up
  EXPECT_EQ(SysFont::PixelHeight(9, 72), 9);
}

TEST(SysFont, MetricsAndWidthsComeFromTheFace) {
  const SysFont font("DejaVu Sans", 12);
  ASSERT_TRUE(font.IsValid());
  EXPECT_EQ(font.GetFamily(), "DejaVu Sans");
  EXPECT_GT(font.GetAscent(), 0);
  EXPECT_GT(font.GetHeight(), font.GetAscent());
  EXPECT_EQ(font.GetAscentPadding(), 0);
  EXPECT_EQ(font.GetLineSpacingOffset(), 0);
  EXPECT_EQ(font.TextWidth(""), 0);
  EXPECT_GT(font.TextWidth("WW"), font.TextWidth("ii"));
  EXPECT_EQ(font.TextWidth("abab"), 2 * font.TextWidth("ab"));
  EXPECT_EQ(font.CharWidth('W'), font.TextWidth("W"));
  const SysFont larger("DejaVu Sans", 24);
  EXPECT_GT(larger.TextWidth("Hello"), font.TextWidth("Hello"));
  EXPECT_GT(larger.GetHeight(), font.GetHeight());
  const std::unique_ptr<Font> copy = font.Duplicate();
  EXPECT_EQ(copy->TextWidth("Hello"), font.TextWidth("Hello"));
  EXPECT_EQ(copy->GetAscent(), font.GetAscent());
}

// The y passed to DrawText is the baseline. Ink must stay within one ascent above it and within
// the text advance, plus one pixel, to the right of x.
TEST(SysFont, InkSitsOnTheBaselineWithinTheCell) {
  const SysFont font("DejaVu Sans", 12);
  MemoryImage canvas;
  canvas.Create(80, 40);
  const int x = 5;
  const int baseline = 25;
  const Rect ink = DrawOn(canvas, font, "Hx", x, baseline);
  ASSERT_FALSE(ink.IsEmpty());
  // 'H' and 'x' stand on the baseline: the lowest inked row is just above it.
  EXPECT_EQ(ink.Bottom(), baseline);
  EXPECT_GE(ink.mY, baseline - font.GetAscent());
  EXPECT_GE(ink.mX, x);
  EXPECT_LE(ink.Right(), x + font.TextWidth("Hx") + 1);
}

// The same text drawn on a DDImage lands one row lower than on a MemoryImage. The display's ink is
// found by red, as for an opaque image.
TEST(SysFont, TheDisplayDrawsOnePixelLower) {
  const SysFont font("DejaVu Sans", 12);
  MemoryImage offscreen;
  offscreen.Create(60, 40);
  DDImage display(60, 40);
  const Rect a = DrawOn(offscreen, font, "H", 5, 25);
  const Rect b = DrawOn(display, font, "H", 5, 25, true);
  EXPECT_EQ(b, Rect(a.mX, a.mY + 1, a.mWidth, a.mHeight));
}

TEST(SysFont, ShadowAndUnderline) {
  SysFont font("DejaVu Sans", 12);
  MemoryImage plain;
  plain.Create(60, 40);
  const Rect ink = DrawOn(plain, font, "H", 5, 25);
  font.SetShadow(true);
  MemoryImage shadowed;
  shadowed.Create(60, 40);
  // Shadowing extends the ink one pixel to the right and one down; the box grows by one in each
  // size without moving.
  EXPECT_EQ(DrawOn(shadowed, font, "H", 5, 25), Rect(ink.mX, ink.mY, ink.mWidth + 1, ink.mHeight + 1));
  // The shadow is black, under the text.
  const uint32_t corner = shadowed.GetPixel(ink.Right(), ink.Bottom());
  // Right() and Bottom() lie one past the plain ink, so only the offset shadow reaches this pixel:
  // its colour is zero and its alpha is not.
  EXPECT_EQ(corner & 0xFFFFFFu, 0u);
  EXPECT_NE(corner >> 24, 0u);

  // The fifth argument turns underline on; the third is bold, as used below.
  const SysFont underlined("DejaVu Sans", 12, false, false, true);
  MemoryImage line;
  line.Create(60, 40);
  const Rect under = DrawOn(line, underlined, "H", 5, 25);
  EXPECT_GT(under.Bottom(), 25);  // the line runs below the baseline
}

TEST(SysFont, BoldUsesTheFamilysBoldFace) {
  const SysFont regular("DejaVu Sans", 12);
  const SysFont bold("DejaVu Sans", 12, true);
  // A family that has a real bold face uses it, so bold is not simulated, and its glyphs come out
  // wider.
  EXPECT_FALSE(bold.GetSimulatedBold());
  EXPECT_GT(bold.TextWidth("Hello"), regular.TextWidth("Hello"));
}

TEST(SysFont, SimulatedBoldDrawsTheRegularTextTwiceOnePixelApart) {
  std::optional<FontMatch> match = FindSystemFont("DejaVu Sans", false, false);
  ASSERT_TRUE(match);
  const SysFont plain(*match, 16);
  // Synthesized bold keeps the regular face, so advance widths match the plain font. The second
  // drawing one pixel to the right widens the ink by exactly one.
  match->synthesizeBold = true;  // as for a family that has no bold face
  const SysFont simulated(*match, 16);
  EXPECT_TRUE(simulated.GetSimulatedBold());
  EXPECT_EQ(simulated.TextWidth("Hello"), plain.TextWidth("Hello"));
  MemoryImage a;
  a.Create(80, 40);
  MemoryImage b;
  b.Create(80, 40);
  const Rect once = DrawOn(a, plain, "l", 5, 25);
  const Rect twice = DrawOn(b, simulated, "l", 5, 25);
  EXPECT_EQ(twice, Rect(once.mX, once.mY, once.mWidth + 1, once.mHeight));
}

// A family name that matches nothing still falls back to an installed face that can measure text.
TEST(SysFont, UnknownFaceStillGetsAnInstalledFont) {
  const SysFont font("No Such Face Anywhere", 12);
  ASSERT_TRUE(font.IsValid());
  EXPECT_GT(font.TextWidth("abc"), 0);
}

}  // namespace
}  // namespace Kit
