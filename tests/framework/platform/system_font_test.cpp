// System font lookup and rendering with the DejaVu fonts that the build
// machine installs (fonts-dejavu-core).
#include "framework/platform/system_font.h"

#include <gtest/gtest.h>

#include <numeric>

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
