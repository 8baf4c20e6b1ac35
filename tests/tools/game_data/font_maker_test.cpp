// The generated bitmap fonts, loaded back with the game's own font code:
// metrics in the wanted ranges, labels that fit their buttons, Latin-1,
// kerning, descriptor quoting, and white glyphs that the draw colour tints.
#include "tools/game_data/font_maker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>

#include "framework/graphics/font_data.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/image_font.h"
#include "framework/graphics/image_loader.h"
#include "framework/graphics/memory_image.h"
#include "tools/game_data/font_descriptor_writer.h"
#include "tools/game_data/image_catalog.h"

namespace GameData {
namespace {

namespace fs = std::filesystem;

class GeneratedFonts : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::random_device seed;
    sFolder = fs::temp_directory_path() / ("oxtrekka_fonts_" + std::to_string(seed()) + std::to_string(seed()));
    MakeFonts(sFolder);
  }
  static void TearDownTestSuite() {
    std::error_code error;
    fs::remove_all(sFolder, error);
  }
  static std::string Descriptor(std::string_view id) {
    for (const FontEntry& entry : FontCatalog()) {
      if (entry.id == id) return (sFolder / entry.file).string();
    }
    return {};
  }
  inline static fs::path sFolder;
};

struct FontCase {
  std::string_view id;
  int minHeight, maxHeight;
  int maxWinterHere;  // "Winter Here" within a 124 px button, with margins
};

constexpr FontCase kCases[] = {
    {.id = "FONT_DEFAULT", .minHeight = 16, .maxHeight = 18, .maxWinterHere = 110},
    {.id = "FONT_SMALL", .minHeight = 11, .maxHeight = 14, .maxWinterHere = 90},
};

TEST_F(GeneratedFonts, LoadWithWantedMetrics) {
  for (const FontCase& c : kCases) {
    SCOPED_TRACE(c.id);
    const Kit::ImageFont font(Descriptor(c.id));
    ASSERT_TRUE(font.HasFontData()) << (font.GetFontData().GetErrorReports().empty()
                                            ? std::string("no data")
                                            : font.GetFontData().GetErrorReports().front());
    EXPECT_GE(font.GetHeight(), c.minHeight);
    EXPECT_LE(font.GetHeight(), c.maxHeight);
    EXPECT_GT(font.GetAscent(), font.GetDescent());
    EXPECT_GT(font.GetDescent(), 0);
    EXPECT_LE(font.TextWidth("Winter Here"), c.maxWinterHere);
    EXPECT_GT(font.TextWidth("Winter Here"), font.TextWidth("Winter"));
    EXPECT_GT(font.TextWidth("iiii"), 0);
    EXPECT_LT(font.TextWidth("iiii"), font.TextWidth("MMMM"));
    // Latin-1 and the characters the descriptor has to quote.
    for (const char ch : {'\xE9', '\xC4', '\xDF', '\'', '"', '\\', ';', '#', '(', ' '}) {
      EXPECT_GT(font.CharWidth(ch), 0) << static_cast<int>(static_cast<unsigned char>(ch));
    }
  }
  const Kit::ImageFont main(Descriptor("FONT_DEFAULT"));
  EXPECT_LE(main.TextWidth("View Territories"), 311);
  const Kit::ImageFont small(Descriptor("FONT_SMALL"));
  EXPECT_LE(2 * small.GetLineSpacing(), 28);  // two hint lines in their box
}

TEST_F(GeneratedFonts, KernsCommonPairs) {
  const Kit::ImageFont font(Descriptor("FONT_DEFAULT"));
  int kerned = 0;
  for (const char* pair : {"AV", "AT", "Te", "To", "Yo", "LT", "VA", "Wa", "P."}) {
    const int apart = font.CharWidth(pair[0]) + font.CharWidth(pair[1]);
    if (font.TextWidth(pair) < apart) ++kerned;
  }
  EXPECT_GE(kerned, 3);
}

TEST_F(GeneratedFonts, GlyphsAreWhiteAndTintedWhenDrawn) {
  const Kit::ImageFont font(Descriptor("FONT_DEFAULT"));
  ASSERT_TRUE(font.HasFontData());
  Kit::MemoryImage sheet;
  ASSERT_TRUE(Kit::LoadImageFile(sheet, (sFolder / "oxtrekka_default.png").string(), true));
  int inked = 0;
  for (int i = 0; i < sheet.GetWidth() * sheet.GetHeight(); ++i) {
    const std::uint32_t px = sheet.GetBits()[i];
    if (px >> 24 == 0) continue;
    ++inked;
    EXPECT_EQ(px & 0xFFFFFFu, 0xFFFFFFu) << i;
  }
  EXPECT_GT(inked, 1000);

  // Drawn in the game's brown onto white: ink only between the line's top
  // and bottom, and of the draw colour's hue.
  Kit::MemoryImage canvas;
  canvas.Create(120, 40);
  std::fill_n(canvas.GetBits(), 120 * 40, 0xFFFFFFFFu);
  canvas.BitsChanged();
  Kit::Graphics g(&canvas);
  g.SetFont(const_cast<Kit::ImageFont*>(&font));
  g.SetColor(Kit::Color(128, 64, 16));
  const int top = 10;
  g.DrawString("Wagon Jog", 4, top + font.GetAscent());
  int darkest = 255, inkedTop = 40, inkedBottom = -1;
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 120; ++x) {
      const std::uint32_t px = canvas.GetBits()[y * 120 + x];
      const int red = static_cast<int>(px >> 16 & 255), blue = static_cast<int>(px & 255);
      if (px == 0xFFFFFFFFu) continue;
      EXPECT_GE(red, blue);  // brown, never bluish
      darkest = std::min(darkest, red);
      inkedTop = std::min(inkedTop, y);
      inkedBottom = std::max(inkedBottom, y);
    }
  }
  EXPECT_LE(darkest, 140);  // full coverage shows the draw colour itself
  EXPECT_GE(inkedTop, top);
  EXPECT_LT(inkedBottom, top + font.GetHeight());
  // Capitals reach well above the baseline and descenders below it.
  EXPECT_LT(inkedTop, top + font.GetAscent() / 2);
  EXPECT_GT(inkedBottom, top + font.GetAscent());
}

// Any pair of awkward characters written by QuoteChars reads back as itself.
TEST(FontDescriptorQuoting, PairsReadBackExactly) {
  const std::string awkward = "'\"\\;#() ,a\xE9";
  for (const char first : awkward) {
    for (const char second : awkward) {
      const std::string pair{first, second};
      Kit::FontData data;
      const std::string text = "CreateLayer Main;\nLayerSetKerningPairs Main (" + QuoteChars(pair) + ") (-3);\n";
      ASSERT_TRUE(data.LoadFromText(text, "fonts/test.txt")) << text << data.GetError();
      const auto& chars = data.FindLayer("Main")->mCharData;
      EXPECT_EQ(chars[static_cast<unsigned char>(first)].mKerningOffsets[static_cast<unsigned char>(second)], -3)
          << text;
    }
  }
}

}  // namespace
}  // namespace GameData
