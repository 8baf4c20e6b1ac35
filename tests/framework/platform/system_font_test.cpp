// System font lookup and rendering with the DejaVu fonts that the build
// machine installs (fonts-dejavu-core).
#include "framework/platform/system_font.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string_view>

namespace Kit {
namespace {

std::optional<FontMatch> DejaVu(bool bold, bool italic) {
  std::optional<FontMatch> match = FindSystemFont("DejaVu Sans", bold, italic);
  if (match && match->family != "DejaVu Sans") return std::nullopt;
  return match;
}

TEST(FindSystemFont, PicksTheFileForFaceAndStyle) {
  const std::optional<FontMatch> regular = DejaVu(false, false);
  ASSERT_TRUE(regular) << "DejaVu Sans is not installed";
  EXPECT_EQ(regular->file.filename(), "DejaVuSans.ttf");
  EXPECT_FALSE(regular->synthesizeBold);
  EXPECT_FALSE(regular->synthesizeItalic);
  EXPECT_EQ(DejaVu(true, false)->file.filename(), "DejaVuSans-Bold.ttf");
  EXPECT_EQ(DejaVu(false, true)->file.filename(), "DejaVuSans-Oblique.ttf");
  EXPECT_EQ(DejaVu(true, true)->file.filename(), "DejaVuSans-BoldOblique.ttf");
}

TEST(FindSystemFont, AnUnknownFaceGetsTheClosestInstalledFont) {
  const std::optional<FontMatch> match = FindSystemFont("No Such Face 12345", false, false);
  ASSERT_TRUE(match);
  EXPECT_TRUE(std::filesystem::exists(match->file));
}

// DejaVu Sans: 2048 units per em, Windows ascent 1901 and descent 483 (OS/2
// table), advances H 1540, i 569, I 604, read from the font file by hand.
// At 20 pixels: ascent ceil(18.56) = 19, descent ceil(4.72) = 5, advances
// round(15.04) = 15, round(5.56) = 6, round(5.90) = 6.
class DejaVuAt20 : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::optional<FontMatch> match = DejaVu(false, false);
    if (!match) GTEST_SKIP() << "DejaVu Sans is not installed";
    font = SystemFontFace::Open(*match, 20);
    ASSERT_TRUE(font);
  }
  std::unique_ptr<SystemFontFace> font;
};

TEST_F(DejaVuAt20, Metrics) {
  EXPECT_EQ(font->Metrics().ascent, 19);
  EXPECT_EQ(font->Metrics().descent, 5);
  EXPECT_EQ(font->Metrics().height, 24);
  EXPECT_GE(font->Metrics().lineSpacing, 24);
  EXPECT_GE(font->Metrics().underlineThickness, 1);
}

TEST_F(DejaVuAt20, AdvancesAreWholePixelsPerCharacter) {
  EXPECT_EQ(font->TextWidth("H", TextEncoding::Utf8), 15);
  EXPECT_EQ(font->TextWidth("Hi", TextEncoding::Utf8), 21);
  EXPECT_EQ(font->TextWidth("", TextEncoding::Utf8), 0);
}

TEST_F(DejaVuAt20, RendersCoverageOnTheBaseline) {
  const CoverageBitmap bitmap = font->Render("I", TextEncoding::Utf8);
  EXPECT_EQ(bitmap.advance, 6);
  EXPECT_EQ(bitmap.baseline, 19);
  EXPECT_EQ(bitmap.height, 24);
  ASSERT_EQ(bitmap.coverage.size(), static_cast<std::size_t>(bitmap.width * bitmap.height));
  const auto rowInk = [&](int y) {
    int sum = 0;
    for (int x = 0; x < bitmap.width; ++x) sum += bitmap.at(x, y);
    return sum;
  };
  // The capital's stem runs from about 14.6 pixels above the baseline down to it.
  for (int y = bitmap.baseline - 12; y < bitmap.baseline; ++y) EXPECT_GE(rowInk(y), 255) << "row " << y;
  for (int y = bitmap.baseline; y < bitmap.height; ++y) EXPECT_EQ(rowInk(y), 0) << "row " << y;
  for (int y = 0; y < bitmap.baseline - 16; ++y) EXPECT_EQ(rowInk(y), 0) << "row " << y;
}

TEST_F(DejaVuAt20, Latin1AndUtf8GiveTheSamePicture) {
  const CoverageBitmap latin1 = font->Render("caf\xE9", TextEncoding::Latin1);
  const CoverageBitmap utf8 = font->Render("caf\xC3\xA9", TextEncoding::Utf8);
  EXPECT_EQ(latin1.width, utf8.width);
  EXPECT_EQ(latin1.coverage, utf8.coverage);
  EXPECT_GT(std::accumulate(utf8.coverage.begin(), utf8.coverage.end(), 0), 0);
}

TEST(SystemFontFace, SynthesizedBoldHasMoreInk) {
  std::optional<FontMatch> match = DejaVu(false, false);
  if (!match) GTEST_SKIP() << "DejaVu Sans is not installed";
  const auto ink = [](const CoverageBitmap& b) { return std::accumulate(b.coverage.begin(), b.coverage.end(), 0); };
  const auto regular = SystemFontFace::Open(*match, 20);
  match->synthesizeBold = true;
  const auto bold = SystemFontFace::Open(*match, 20);
  ASSERT_TRUE(regular && bold);
  EXPECT_GT(ink(bold->Render("Wagon", TextEncoding::Utf8)), ink(regular->Render("Wagon", TextEncoding::Utf8)));
}

// DejaVu Math TeX Gyre ships only a regular face, so fontconfig answers a
// bold or italic request with that file and asks for emboldening or a shear.
constexpr std::string_view kRegularOnly = "DejaVu Math TeX Gyre";

std::optional<FontMatch> RegularOnly(bool bold, bool italic) {
  std::optional<FontMatch> match = FindSystemFont(kRegularOnly, bold, italic);
  if (match && match->family != kRegularOnly) return std::nullopt;
  return match;
}

TEST(FindSystemFont, AFamilyWithOnlyARegularFaceGetsSyntheticStyles) {
  struct Case {
    bool bold;
    bool italic;
  };
  constexpr Case kCases[] = {
      {.bold = false, .italic = false},
      {.bold = true, .italic = false},
      {.bold = false, .italic = true},
      {.bold = true, .italic = true},
  };
  const std::optional<FontMatch> regular = RegularOnly(false, false);
  if (!regular) GTEST_SKIP() << kRegularOnly << " is not installed";
  for (const Case& c : kCases) {
    const std::optional<FontMatch> match = RegularOnly(c.bold, c.italic);
    ASSERT_TRUE(match) << c.bold << c.italic;
    EXPECT_EQ(match->file, regular->file) << c.bold << c.italic;
    EXPECT_EQ(match->synthesizeBold, c.bold) << c.bold << c.italic;
    EXPECT_EQ(match->synthesizeItalic, c.italic) << c.bold << c.italic;
  }
}

// Ink-weighted mean x of one row, relative to the pen.
double RowCentre(const CoverageBitmap& b, int y) {
  double sum = 0;
  double weighted = 0;
  for (int x = 0; x < b.width; ++x) {
    sum += b.at(x, y);
    weighted += static_cast<double>(b.at(x, y)) * (x - b.originX);
  }
  return sum > 0 ? weighted / sum : 0;
}

// How far the topmost inked row of a glyph sits right of the row just above
// the baseline, and how many rows apart they are.
struct Lean {
  double shift = 0;
  int rows = 0;
};
Lean LeanOf(const CoverageBitmap& b) {
  int top = 0;
  while (top < b.baseline && RowCentre(b, top) == 0) ++top;
  const int bottom = b.baseline - 1;
  return {.shift = RowCentre(b, top) - RowCentre(b, bottom), .rows = bottom - top};
}

TEST(SystemFontFace, SyntheticItalicOfARegularOnlyFamilyIsSheared) {
  const std::optional<FontMatch> upright = RegularOnly(false, false);
  const std::optional<FontMatch> italic = RegularOnly(false, true);
  if (!upright || !italic) GTEST_SKIP() << kRegularOnly << " is not installed";
  const auto uprightFont = SystemFontFace::Open(*upright, 40);
  const auto italicFont = SystemFontFace::Open(*italic, 40);
  ASSERT_TRUE(uprightFont && italicFont);
  const Lean straight = LeanOf(uprightFont->Render("I", TextEncoding::Utf8));
  const Lean leaning = LeanOf(italicFont->Render("I", TextEncoding::Utf8));
  // The serifed capital I is symmetric, so upright its top and bottom rows
  // are centred alike; the shear moves each row 0.2 pixel right per pixel
  // above the baseline, so at about 28 rows apart the top sits some 5-6
  // pixels further right. A pixel and a half allows for rounding at the edges.
  EXPECT_NEAR(straight.shift, 0.0, 1.0);
  ASSERT_GT(leaning.rows, 20);
  EXPECT_NEAR(leaning.shift - straight.shift, 0.2 * leaning.rows, 1.5);
}

TEST(SystemFontFace, RefusesOddSizesAndFilesThatAreNoFonts) {
  std::optional<FontMatch> match = DejaVu(false, false);
  if (!match) GTEST_SKIP() << "DejaVu Sans is not installed";
  EXPECT_FALSE(SystemFontFace::Open(*match, 0));
  EXPECT_FALSE(SystemFontFace::Open(*match, -12));
  EXPECT_FALSE(SystemFontFace::Open(*match, 100000));
  FontMatch missing = *match;
  missing.file = "/no/such/font.ttf";
  EXPECT_FALSE(SystemFontFace::Open(missing, 20));
  FontMatch notAFont = *match;
  notAFont.file = "/proc/self/exe";
  EXPECT_FALSE(SystemFontFace::Open(notAFont, 20));
}

}  // namespace
}  // namespace Kit
