// Bitmap fonts built from descriptors: layer choice by point size and tags,
// metrics, kerned widths, scaling, duplicates and the widths-file form.
#include "framework/graphics/image_font.h"

#include "font_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Kit {
namespace {

using font_test::FakeImages;
using font_test::Parse;
using font_test::SolidImage;

// Gathers the base-layer names of the active layers in the order GetActiveLayers returns them, so
// layer selection can be compared as plain string lists.
std::vector<std::string> ActiveNames(const ImageFont& font) {
  std::vector<std::string> names;
  for (const ActiveFontLayer& layer : font.GetActiveLayers()) names.push_back(layer.GetBaseLayer().mName);
  return names;
}

// Point ranges include both ends, and an upper bound of -1 leaves the range open. So 12 still
// picks Small, while 13 and 1000 pick Open. A layer with no range (Always) is active at every size
// and is listed after the ranged layers, in descriptor order.
TEST(ImageFont, LayerPointRanges) {
  ImageFont font(Parse(
      "CreateLayer Small; LayerPointRange Small 10 12;\n"
      "CreateLayer Open; LayerPointRange Open 13 -1;\n"
      "CreateLayer Always;"));
  struct Case {
    int pointSize;
    std::vector<std::string> active;
  };
  // The sizes fall on each side of every bound: 9 is just below Small, 10 and 12 are Small's two
  // ends, and 13 is where Open begins.
  const Case cases[] = {
      {9, {"Always"}},          {10, {"Small", "Always"}}, {12, {"Small", "Always"}},
      {13, {"Open", "Always"}}, {14, {"Open", "Always"}},  {1000, {"Open", "Always"}},
  };
  for (const Case& c : cases) {
    font.SetPointSize(c.pointSize);
    EXPECT_EQ(ActiveNames(font), c.active) << c.pointSize;
  }
}

// Every required tag must be present and every excluded tag absent. Tags match regardless of case,
// so the descriptor's 'Bold' is met by the added "bold".
TEST(ImageFont, TagsChooseLayers) {
  ImageFont font(Parse(
      "CreateLayer Plain; LayerExcludeTags Plain ('bold');\n"
      "CreateLayer Bold; LayerRequireTags Bold ('Bold');\n"
      "CreateLayer BoldBig; LayerRequireTags BoldBig ('bold' 'big');"));
  EXPECT_EQ(ActiveNames(font), std::vector<std::string>{"Plain"});
  // Adding "bold" turns Plain off through its exclude tag and turns Bold on; BoldBig stays off
  // because it still needs 'big'.
  EXPECT_TRUE(font.AddTag("bold"));
  EXPECT_EQ(ActiveNames(font), std::vector<std::string>{"Bold"});
  // "BIG" meets the lower-case 'big' requirement, so Bold and BoldBig are both active, in
  // descriptor order.
  EXPECT_TRUE(font.AddTag("BIG"));
  EXPECT_EQ(ActiveNames(font), (std::vector<std::string>{"Bold", "BoldBig"}));
  // Stored upper-cased; HasTag compares the text as given.
  EXPECT_TRUE(font.HasTag("BOLD"));
  EXPECT_FALSE(font.HasTag("bold"));
  // RemoveTag("Bold") finds the stored "BOLD". A second removal then fails, which brings Plain
  // back as the only active layer.
  EXPECT_TRUE(font.RemoveTag("Bold"));
  EXPECT_FALSE(font.RemoveTag("bold"));
  EXPECT_EQ(ActiveNames(font), std::vector<std::string>{"Plain"});
}

// At point size 12 both layers are active. Ascent, height and line-spacing offset take the largest
// layer value, and ascent padding takes the smallest. Layer Two's height comes from its 6-pixel
// glyph rectangle.
TEST(ImageFont, MetricsAreTakenOverTheUsedLayers) {
  FakeImages images;
  images.images["fonts/s.png"] = SolidImage(8, 8, 0xFFFFFFFFu);
  ImageFont font(Parse(
      "SetDefaultPointSize 12;\n"
      "CreateLayer One; LayerSetAscent One 5; LayerSetAscentPadding One 2; LayerSetHeight One 8;\n"
      "LayerSetLineSpacingOffset One -1;\n"
      "CreateLayer Two; LayerPointRange Two 12 12; LayerSetAscent Two 7; LayerSetAscentPadding Two 1;\n"
      "LayerSetLineSpacingOffset Two -3; LayerSetImage Two 's.png';\n"
      "LayerSetImageMap Two ('a') ((0 0 1 6));",
      images));
  EXPECT_EQ(font.GetPointSize(), 12);
  EXPECT_EQ(font.GetAscent(), 7);               // max(5, 7)
  EXPECT_EQ(font.GetHeight(), 8);               // max(8, default height 6)
  EXPECT_EQ(font.GetAscentPadding(), 1);        // min(2, 1)
  EXPECT_EQ(font.GetLineSpacingOffset(), -1);   // max(-1, -3)
  // Line spacing is height plus the line-spacing offset: 8 + (-1) = 7.
  EXPECT_EQ(font.GetLineSpacing(), 7);
  // Descent is height minus ascent: 8 - 7 = 1.
  EXPECT_EQ(font.GetDescent(), 1);
  font.SetPointSize(11);  // only layer One
  EXPECT_EQ(font.GetAscent(), 5);
  EXPECT_EQ(font.GetAscentPadding(), 2);
  // Layer One alone still gives 8 + (-1) = 7.
  EXPECT_EQ(font.GetLineSpacing(), 7);
}

// Shared kerning descriptor: three widths, one pair that cancels V's width when V follows A, and a
// char map that draws 'a' as 'A'.
const char* const kKerned =
    "CreateLayer Main;\n"
    "LayerSetCharWidths Main ('A' 'V' 'B') (3 3 2);\n"
    "LayerSetKerningPairs Main ('AV') (-3);\n"
    "SetCharMap ('a') ('A');";

TEST(ImageFont, KernedWidths) {
  const ImageFont font(Parse(kKerned));
  EXPECT_EQ(font.TextWidth("AV"), 3);  // 3 + 3 - 3
  // Kerning pairs are ordered. "VA" has no entry, so its width is just 3 + 3.
  EXPECT_EQ(font.TextWidth("VA"), 6);
  EXPECT_EQ(font.TextWidth("aV"), 3);  // 'a' is drawn and measured as 'A'
  EXPECT_EQ(font.CharWidth('V'), 3);
  // V's width with A before it is 3 + (-3) = 0, the same kerned advance that makes "AV" only 3
  // wide.
  EXPECT_EQ(font.CharWidthKern('V', 'A'), 0);
  EXPECT_EQ(font.TextWidth(""), 0);
  // Spacing joins every pair but is not added before the first character.
  const ImageFont spaced(Parse(std::string(kKerned) + "LayerSetSpacing Main 2;"));
  // A adds 3, V after A adds 3 - 3 + 2 = 2, and B adds 2 + 2 = 4, for a total of 9.
  EXPECT_EQ(spaced.TextWidth("AVB"), 3 + (3 - 3 + 2) + (2 + 2));
  // CharWidth alone does not include the layer spacing.
  EXPECT_EQ(spaced.CharWidth('B'), 2);
}

// When several layers are active, each character advances by the largest kerned width among them.
TEST(ImageFont, WidestLayerDecidesTheAdvance) {
  const ImageFont font(Parse(
      "CreateLayer Fill; LayerSetCharWidths Fill ('A' 'B') (4 4);\n"
      "CreateLayer Glow; LayerSetCharWidths Glow ('A' 'B') (3 6); LayerSetKerningPairs Glow ('AB') (-1);"));
  // A: max(4, 3) = 4; B after A: max(4 + 0, 6 - 1) = 5.
  EXPECT_EQ(font.TextWidth("AB"), 9);
}

// The layer is designed for size 10, so at size 20 everything scales by 20 / 10 = 2: width 3
// becomes 6, ascent 3 becomes 6, and the 3-pixel glyph height becomes 6. The active layer then
// holds its own 4 x 6 copy of the 2 x 3 glyph.
TEST(ImageFont, PointSizeAndScaleScaleMetricsAndWidths) {
  FakeImages images;
  images.images["fonts/s.png"] = SolidImage(2, 3, 0xFFFF0000u);
  ImageFont font(Parse(
      "SetDefaultPointSize 10;\n"
      "CreateLayer L; LayerSetPointSize L 10; LayerSetImage L 's.png';\n"
      "LayerSetImageMap L ('A') ((0 0 2 3)); LayerSetCharWidths L ('A') (3); LayerSetAscent L 3;",
      images));
  ASSERT_EQ(font.GetActiveLayers().size(), 1u);
  EXPECT_FALSE(font.GetActiveLayers()[0].OwnsImage());  // drawn from the sheet itself
  font.SetPointSize(20);
  EXPECT_EQ(font.TextWidth("A"), 6);
  EXPECT_EQ(font.GetAscent(), 6);
  EXPECT_EQ(font.GetHeight(), 6);
  const ActiveFontLayer& active = font.GetActiveLayers()[0];
  // Once the size differs from the layer's own, the active layer owns a resized image, and its
  // char rectangle is scaled by the same factor.
  EXPECT_TRUE(active.OwnsImage());
  EXPECT_EQ(active.GetCharRect('A'), Rect(0, 0, 4, 6));
  ASSERT_NE(active.GetImage(), nullptr);
  EXPECT_EQ(active.GetImage()->GetWidth(), 4);
  EXPECT_EQ(active.GetImage()->GetHeight(), 6);
  // 10 × 0.5 / 10: widths 3 × 0.5 truncate to 1.
  font.SetPointSize(10);
  // Ascent 3 × 0.5 also truncates to 1, and "AA" measures 1 + 1.
  font.SetScale(0.5);
  EXPECT_EQ(font.TextWidth("AA"), 2);
  EXPECT_EQ(font.GetAscent(), 1);
}

// Duplicate shares the parsed FontData by address but copies the point size and tags, and it
// builds its own scaled layer image. Changing the original's size afterwards leaves the duplicate
// at 20.
TEST(ImageFont, DuplicatesShareDataAndCopySettings) {
  FakeImages images;
  images.images["fonts/s.png"] = SolidImage(2, 3, 0xFFFF0000u);
  ImageFont font(Parse(
      "CreateLayer L; LayerSetPointSize L 10; LayerSetImage L 's.png';\n"
      "LayerSetImageMap L ('A') ((0 0 2 3)); LayerSetCharWidths L ('A') (3);",
      images));
  font.SetPointSize(20);
  font.AddTag("x");
  const std::unique_ptr<Font> copy = font.Duplicate();
  const auto* duplicate = dynamic_cast<const ImageFont*>(copy.get());
  ASSERT_NE(duplicate, nullptr);
  EXPECT_EQ(&duplicate->GetFontData(), &font.GetFontData());
  EXPECT_EQ(duplicate->GetPointSize(), 20);
  // The tag "x" was stored upper-cased, so the duplicate reports "X".
  EXPECT_TRUE(duplicate->HasTag("X"));
  EXPECT_EQ(duplicate->TextWidth("A"), 6);
  const ActiveFontLayer& mine = font.GetActiveLayers()[0];
  const ActiveFontLayer& theirs = duplicate->GetActiveLayers()[0];
  EXPECT_TRUE(theirs.OwnsImage());
  EXPECT_NE(theirs.GetImage(), mine.GetImage());
  font.SetPointSize(10);
  EXPECT_EQ(duplicate->TextWidth("A"), 6);
  EXPECT_EQ(font.TextWidth("A"), 3);
}

// One unknown command ("Bogus") fails the whole descriptor, even after valid commands. The font is
// then left with no data and no active layers, and it measures any text as 0.
TEST(ImageFont, FailedDescriptorGivesAnEmptyFont) {
  const ImageFont font(Parse("CreateLayer L; LayerSetCharWidths L ('A') (5); Bogus;"));
  EXPECT_FALSE(font.HasFontData());
  EXPECT_TRUE(font.GetActiveLayers().empty());
  EXPECT_EQ(font.TextWidth("AAA"), 0);
}

// Glyph rectangles span the full image height of 4 and are placed left to right by width: A covers
// x 0 to 3 and b covers x 3 to 5. The single layer has an empty name, and the ascent is taken from
// the file rather than the image.
TEST(ImageFont, WidthsFileForm) {
  const font_test::TempFolder folder;
  // Space 8 wide, ascent 5; then 'A' 3 wide and 'b' 2 wide, laid out in
  // that order across the 6 x 4 image.
  const std::string widths = folder.Write("widths.txt", "8 5\nA 3\n b\t2\n");
  const ImageFont font(SolidImage(6, 4, 0xFFFFFFFFu), widths);
  ASSERT_TRUE(font.HasFontData());
  const FontLayer& layer = font.GetFontData().GetLayer(0);
  EXPECT_EQ(layer.mName, "");
  EXPECT_EQ(layer.mCharData['A'].mImageRect, Rect(0, 0, 3, 4));
  EXPECT_EQ(layer.mCharData['b'].mImageRect, Rect(3, 0, 2, 4));
  EXPECT_EQ(font.GetAscent(), 5);
  EXPECT_EQ(font.GetHeight(), 4);
  // 'a' has no width but 'A' does, and 'B' none but 'b' does.
  EXPECT_EQ(font.TextWidth("aB "), 3 + 2 + 8);
  // 'c' has no width in either case, so it adds nothing.
  EXPECT_EQ(font.TextWidth("c"), 0);

  // Both a missing file and a file whose first line is not numbers leave the font without data.
  const ImageFont missing(SolidImage(6, 4, 0xFFFFFFFFu), folder.File("none.txt"));
  EXPECT_FALSE(missing.HasFontData());
  const ImageFont damaged(SolidImage(6, 4, 0xFFFFFFFFu), folder.Write("bad.txt", "eight"));
  EXPECT_FALSE(damaged.HasFontData());
}

}  // namespace
}  // namespace Kit
