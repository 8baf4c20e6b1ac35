// Font records: a bitmap font from a descriptor (glyph sheet through the
// shared-image cache), the widths-file form, a system font, a copy of
// another font, tags, and unloading. Widths were worked out by hand from the
// test fonts: "A" advances 5 and "B" 6 in the descriptor font; the widths
// file gives space 3, "A" 4 and "B" 5.
#include "framework/resources/resource_manager.h"

#include <gtest/gtest.h>

#include "framework/graphics/image_font.h"
#include "framework/graphics/sys_font.h"
#include "tests/framework/resources/resource_test_support.h"

namespace Kit {
namespace {

using testing_support::ResourceManagerFixture;

class ResourceFontsTest : public ResourceManagerFixture {
 protected:
  void SetUp() override {
    testing_support::WriteTwoLetterFont("fonts", "main.txt");
    testing_support::WriteSolidImage("fonts/small.png", 9, 6, 0xFFFFFFFF);
    testing_support::WriteText("fonts/small.txt", "3 6\nA 4\nB 5\n");
    ASSERT_TRUE(loadManifest(
        "<Resources id=\"Init\">\n"
        "  <SetDefaults path=\"fonts\" idprefix=\"FONT_\"/>\n"
        "  <Font id=\"MAIN\" path=\"main.txt\" tags=\"outline, Big\"/>\n"
        "  <Font id=\"COPY\" path=\"!ref:FONT_MAIN\" tags=\"extra\"/>\n"
        "  <Font id=\"SMALL\" path=\"small.txt\" image=\"fonts/small\"/>\n"
        "</Resources>\n"
        "<Resources id=\"System\">\n"
        "  <Font id=\"SYS\" path=\"!sys:DejaVu Sans\" size=\"12\" bold=\"\" shadow=\"\"/>\n"
        "</Resources>\n"))
        << manager.ErrorText();
  }
};

TEST_F(ResourceFontsTest, DescriptorFontWithTags) {
  ASSERT_TRUE(manager.LoadGroup("Init")) << manager.ErrorText();
  auto* const main = dynamic_cast<ImageFont*>(manager.RequireFont("FONT_MAIN"));
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->TextWidth("AB"), 11);
  EXPECT_EQ(main->TextWidth("AAB"), 16);
  EXPECT_EQ(main->GetAscent(), 7);
  EXPECT_TRUE(main->HasTag("OUTLINE"));
  EXPECT_TRUE(main->HasTag("BIG"));
  EXPECT_FALSE(main->HasTag("EXTRA"));
  // The glyph sheet came from the shared cache, named beside the descriptor.
  EXPECT_GT(cache.ReferenceCount("fonts/glyphs.png", ""), 0);
}

TEST_F(ResourceFontsTest, RefFontIsACopyWithItsOwnTags) {
  ASSERT_TRUE(manager.LoadGroup("Init")) << manager.ErrorText();
  Font* const main = manager.RequireFont("FONT_MAIN");
  auto* const copy = dynamic_cast<ImageFont*>(manager.RequireFont("FONT_COPY"));
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(static_cast<Font*>(copy), main);
  EXPECT_EQ(copy->TextWidth("AB"), 11);
  EXPECT_TRUE(copy->HasTag("OUTLINE"));
  EXPECT_TRUE(copy->HasTag("EXTRA"));
  EXPECT_EQ(manager.FindFont("FONT_COPY"), copy);
}

TEST_F(ResourceFontsTest, WidthsFileFont) {
  ASSERT_TRUE(manager.LoadGroup("Init")) << manager.ErrorText();
  Font* const small = manager.RequireFont("FONT_SMALL");
  EXPECT_EQ(small->TextWidth("AB"), 9);
  EXPECT_EQ(small->TextWidth("A B"), 12);
  EXPECT_EQ(small->TextWidth("ab"), 9);  // lower case falls back to the capitals
  EXPECT_EQ(small->GetHeight(), 6);
  ASSERT_NE(manager.GetFontRes("FONT_SMALL")->glyphImage, nullptr);
  EXPECT_EQ(manager.GetFontRes("FONT_SMALL")->glyphImage->GetWidth(), 9);
  // Its image is the font's own, not a cache entry.
  EXPECT_EQ(cache.ReferenceCount("fonts/small", ""), 0);
}

TEST_F(ResourceFontsTest, SystemFont) {
  ASSERT_TRUE(manager.LoadGroup("System")) << manager.ErrorText();
  auto* const sys = dynamic_cast<SysFont*>(manager.RequireFont("FONT_SYS"));
  ASSERT_NE(sys, nullptr);
  EXPECT_EQ(sys->GetPixelHeight(), 16);  // 12 points at 96 dots per inch
  EXPECT_TRUE(sys->GetShadow());
  EXPECT_GT(sys->GetHeight(), 0);
  EXPECT_GT(sys->TextWidth("Wagon"), 0);
}

TEST_F(ResourceFontsTest, UnloadDeletesFontsAndReleasesSheets) {
  ASSERT_TRUE(manager.LoadGroup("Init"));
  manager.UnloadGroup("Init");
  EXPECT_EQ(manager.FindFont("FONT_MAIN"), nullptr);
  EXPECT_THROW(manager.RequireFont("FONT_SMALL"), ResourceManagerException);
  EXPECT_EQ(manager.GetFontRes("FONT_SMALL")->glyphImage, nullptr);
  EXPECT_EQ(cache.ReferenceCount("fonts/glyphs.png", ""), 0);
  ASSERT_TRUE(manager.LoadGroup("Init"));
  EXPECT_EQ(manager.RequireFont("FONT_COPY")->TextWidth("BA"), 11);
}

}  // namespace
}  // namespace Kit
