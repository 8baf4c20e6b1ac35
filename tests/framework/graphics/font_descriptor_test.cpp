// The font descriptor language: reading, tokens, definitions, every command
// and every error text with the line it names.
#include "framework/graphics/font_data.h"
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

// If no layer has the name, the lookup failure is recorded and a static default layer is returned.
// This lets callers read fields without a null check.
const FontLayer& LayerOf(const FontData& data, std::string_view name) {
  const FontLayer* layer = data.FindLayer(name);
  EXPECT_NE(layer, nullptr) << name;
  static const FontLayer none;
  return layer != nullptr ? *layer : none;
}

TEST(FontDescriptor, CommandAndLayerNamesIgnoreCase) {
  // Command names, layer names and define names all match regardless of case. Here "size" resolves
  // to Size's 14 and "gap" resolves to Gap's 3.
  const auto data = Parse(
      "define Size 14; DEFINE Gap 3;\n"
      "CREATELAYER Main;\n"
      "layersetascent MAIN Size;\n"
      "LayerSetSpacing main gap;\n"
      "SetDefaultPointSize size;");
  ASSERT_TRUE(data->IsLoaded()) << data->GetError();
  ASSERT_EQ(data->GetLayerCount(), 1u);
  EXPECT_EQ(LayerOf(*data, "mAiN").mAscent, 14);
  EXPECT_EQ(LayerOf(*data, "Main").mSpacing, 3);
  EXPECT_EQ(data->GetDefaultPointSize(), 14);
}

TEST(FontDescriptor, LayerDefaultsMatchAFreshLayer) {
  const auto data = Parse("CreateLayer Main;");
  ASSERT_TRUE(data->IsLoaded());
  const FontLayer& layer = LayerOf(*data, "Main");
  EXPECT_EQ(layer.mColorMult, Color(255, 255, 255, 255));
  // The colour adder starts at all zeros, so adding it leaves a glyph's colour unchanged.
  EXPECT_EQ(layer.mColorAdd, Color(0, 0, 0, 0));
  EXPECT_EQ(layer.mDrawMode, -1);
  EXPECT_EQ(layer.mMinPointSize, -1);
  EXPECT_EQ(layer.mMaxPointSize, -1);
  EXPECT_EQ(layer.mPointSize, 0);
  EXPECT_EQ(layer.mImage, nullptr);
}

TEST(FontDescriptor, IntegerParametersOfEveryLayerCommand) {
  // Integers may be hex (0x10 is read as 16) or negative. LayerSetOffset takes a two-element list
  // (x y), and LayerPointRange takes a minimum and a maximum.
  const auto data = Parse(
      "CreateLayer L;\n"
      "LayerPointRange L 10 12; LayerSetPointSize L 11; LayerSetHeight L 20;\n"
      "LayerSetDrawMode L 1; LayerSetAscent L 0x10; LayerSetAscentPadding L -2;\n"
      "LayerSetLineSpacingOffset L -3; LayerSetOffset L (4 -5); LayerSetSpacing L 1;\n"
      "LayerSetBaseOrder L -7;");
  ASSERT_TRUE(data->IsLoaded()) << data->GetError();
  const FontLayer& l = LayerOf(*data, "L");
  EXPECT_EQ(l.mMinPointSize, 10);
  EXPECT_EQ(l.mMaxPointSize, 12);
  EXPECT_EQ(l.mPointSize, 11);
  EXPECT_EQ(l.mHeight, 20);
  EXPECT_EQ(l.mDrawMode, 1);
  EXPECT_EQ(l.mAscent, 16);
  EXPECT_EQ(l.mAscentPadding, -2);
  EXPECT_EQ(l.mLineSpacingOffset, -3);
  EXPECT_EQ(l.mOffsetX, 4);
  EXPECT_EQ(l.mOffsetY, -5);
  EXPECT_EQ(l.mSpacing, 1);
  EXPECT_EQ(l.mBaseOrder, -7);
}

TEST(FontDescriptor, ColoursPackedOrAsFractions) {
  struct Case {
    const char* value;
    Color expected;
  };
  // Fractions times 255, truncated: 0.5 -> 127, 0.25 -> 63.
  const Case cases[] = {
      {.value = "0x80FF0000", .expected = Color(255, 0, 0, 128)},
      {.value = "0xFF0000", .expected = Color(255, 0, 0, 255)},
      {.value = "0x00FF00", .expected = Color(0, 255, 0, 255)},
      {.value = "(1 0.5 0 0.25)", .expected = Color(255, 127, 0, 63)},
      {.value = "(0, 1.0, 0.0, 1)", .expected = Color(0, 255, 0, 255)},
  };
  for (const Case& c : cases) {
    // The same text is fed to both colour commands, so the multiplier and the adder parse colours
    // the same way. A packed value with no alpha byte is opaque. A list needs four fractions, and
    // commas between them are accepted.
    const auto data = Parse(std::string("CreateLayer L; LayerSetColorMult L ") + c.value +
                            "; LayerSetColorAdd L " + c.value + ";");
    ASSERT_TRUE(data->IsLoaded()) << c.value << ": " << data->GetError();
    EXPECT_EQ(LayerOf(*data, "L").mColorMult, c.expected) << c.value;
    EXPECT_EQ(LayerOf(*data, "L").mColorAdd, c.expected) << c.value;
  }
}

TEST(FontDescriptor, PerCharacterTables) {
  // A defined list can stand in for a character list. A double-quoted apostrophe is one character.
  // Offsets take a list of (x y) pairs. Each kerning pair is a two-character string that sets the
  // first character's offset toward the second. SetCharMap applies to the whole font.
  const auto data = Parse(
      "CreateLayer L;\n"
      "Define Chars ('A' 'V' \"'\");\n"
      "LayerSetCharWidths L Chars (5 6 2);\n"
      "LayerSetCharOffsets L ('A' 'V') ((1 2) (-1 -2));\n"
      "LayerSetKerningPairs L ('AV' 'VA' 'AA') (-3 -2 200);\n"
      "LayerSetCharOrders L ('V') (5);\n"
      "SetCharMap ('a' 'v') ('A' 'V');");
  ASSERT_TRUE(data->IsLoaded()) << data->GetError();
  const FontLayer& l = LayerOf(*data, "L");
  EXPECT_EQ(l.mCharData['A'].mWidth, 5);
  EXPECT_EQ(l.mCharData['V'].mWidth, 6);
  EXPECT_EQ(l.mCharData['\''].mWidth, 2);
  EXPECT_EQ(l.mCharData['A'].mOffsetX, 1);
  EXPECT_EQ(l.mCharData['V'].mOffsetY, -2);
  EXPECT_EQ(l.mCharData['A'].mKerningOffsets['V'], -3);
  EXPECT_EQ(l.mCharData['V'].mKerningOffsets['A'], -2);
  // Kerning is kept as a signed byte: 200 wraps to -56.
  EXPECT_EQ(l.mCharData['A'].mKerningOffsets['A'], -56);
  EXPECT_EQ(l.mCharData['V'].mOrder, 5);
  EXPECT_EQ(data->MapChar('a'), 'A');
  EXPECT_EQ(data->MapChar('v'), 'V');
  // A character with no mapping maps to itself.
  EXPECT_EQ(data->MapChar('b'), 'b');
}

TEST(FontDescriptor, TagsAreUpperCasedAndLayersCopy) {
  // Tags are stored upper-cased. CreateLayerFrom copies every field of the named layer, tags
  // included. Later changes to the copy leave the source alone, and the copy is appended after its
  // source.
  const auto data = Parse(
      "CreateLayer Base; LayerRequireTags Base ('bold' 'Big'); LayerExcludeTags Base ('small');\n"
      "LayerSetAscent Base 9;\n"
      "CreateLayerFrom Copy Base; LayerSetAscent Copy 4;");
  ASSERT_TRUE(data->IsLoaded()) << data->GetError();
  EXPECT_EQ(LayerOf(*data, "Base").mRequiredTags, (std::vector<std::string>{"BOLD", "BIG"}));
  EXPECT_EQ(LayerOf(*data, "Base").mExcludedTags, std::vector<std::string>{"SMALL"});
  EXPECT_EQ(LayerOf(*data, "Copy").mRequiredTags, (std::vector<std::string>{"BOLD", "BIG"}));
  EXPECT_EQ(LayerOf(*data, "Copy").mAscent, 4);
  EXPECT_EQ(LayerOf(*data, "Base").mAscent, 9);
  EXPECT_EQ(data->GetLayer(1).mName, "Copy");
}

TEST(FontDescriptor, DefinitionsCopyOrWaitForLaterNames) {
  // Defining a name in terms of an already defined one copies its value at that moment, so Y keeps
  // 5 after X becomes 6. An undefined name is kept as text and resolved on use: Later is resolved
  // to Z and then to 7. Inside single quotes, both a doubled quote and a backslash escape give a
  // literal quote.
  const auto data = Parse(
      "Define X 5; Define Y X; Define X 6;\n"  // Y took a copy of X's value then
      "Define Later Z; Define Z 7;\n"          // an undefined name is kept as written
      "Define Quote 'it''s'; Define Escaped 'a\\'b';\n"
      "CreateLayer L; LayerSetAscent L Later; LayerSetHeight L Y;");
  ASSERT_TRUE(data->IsLoaded()) << data->GetError();
  EXPECT_EQ(LayerOf(*data, "L").mAscent, 7);
  EXPECT_EQ(LayerOf(*data, "L").mHeight, 5);
  const ImageFont font(data);
  // GetDefine matches names regardless of case and returns an empty string for an unknown name.
  EXPECT_EQ(font.GetDefine("x"), "6");
  EXPECT_EQ(font.GetDefine("Quote"), "it's");
  EXPECT_EQ(font.GetDefine("Escaped"), "a'b");
  EXPECT_EQ(font.GetDefine("Missing"), "");
}

TEST(FontDescriptor, HorizontalSpanRectangles) {
  FakeImages images;
  images.images["fonts/sheet.png"] = SolidImage(30, 30, 0xFFFFFFFFu);
  // The span list lays widths 3, 4 and 2 side by side from x 10 at y 20 with height 5. Each
  // rectangle starts where the previous one ended: 10, 13, 17. The image name is resolved beside
  // the descriptor, here fonts/test.txt, and is requested just once.
  const auto data = Parse(
      "CreateHorzSpanRectList Rects (10 20 0 5) (3 4 2);\n"
      "CreateLayer L; LayerSetImage L 'sheet.png';\n"
      "LayerSetImageMap L ('a' 'b' 'c') Rects;",
      images);
  ASSERT_TRUE(data->IsLoaded()) << data->GetError();
  const FontLayer& l = LayerOf(*data, "L");
  EXPECT_EQ(l.mCharData['a'].mImageRect, Rect(10, 20, 3, 5));
  EXPECT_EQ(l.mCharData['b'].mImageRect, Rect(13, 20, 4, 5));
  EXPECT_EQ(l.mCharData['c'].mImageRect, Rect(17, 20, 2, 5));
  EXPECT_EQ(images.requests, std::vector<std::string>{"fonts/sheet.png"});
}

TEST(FontDescriptor, ImageMapSetsDefaultHeightFromTallestGlyphAndOffset) {
  FakeImages images;
  images.images["fonts/s.png"] = SolidImage(10, 10, 0xFFFFFFFFu);
  // With no LayerSetDefaultHeight, the default height is the largest glyph-rectangle height plus
  // that character's y offset.
  const auto data = Parse(
      "CreateLayer L; LayerSetImage L 's.png';\n"
      "LayerSetCharOffsets L ('b') ((0 3));\n"
      "LayerSetImageMap L ('a' 'b') ((0 0 2 6) (2 0 2 4));",
      images);
  ASSERT_TRUE(data->IsLoaded()) << data->GetError();
  // max(6 + 0, 4 + 3) = 7.
  EXPECT_EQ(LayerOf(*data, "L").mDefaultHeight, 7);
}

TEST(FontDescriptor, CommentsBlankLinesAndMissingFinalSemicolon) {
  // A '#' comments out the rest of its line, semicolons included, even in the middle of a command.
  // Carriage returns are ignored, a command may run over several lines, and the last command needs
  // no semicolon.
  const auto data = Parse(
      "# a comment; with a semicolon\n"
      "   # an indented comment\n"
      "\r\n"
      "CreateLayer L;\r\n"
      "LayerSetAscent L\n"
      "  # a comment inside a command\n"
      "  12");
  ASSERT_TRUE(data->IsLoaded()) << data->GetError();
  EXPECT_EQ(LayerOf(*data, "L").mAscent, 12);
}

TEST(FontDescriptor, NewlyLoadedSheetsArePalettized) {
  auto sheet = SolidImage(4, 4, 0xFF102030u);
  // When the image source marks a sheet as newly loaded, the loader palettizes it in place. The
  // layer then holds that same shared image.
  FontLoadContext context{.imageSource = [&](const std::string&) {
    return FontImage{.image = sheet, .newlyLoaded = true};
  }};
  FontData data(context);
  ASSERT_TRUE(data.LoadFromText("CreateLayer L; LayerSetImage L 'a.png';", "f.txt"));
  EXPECT_TRUE(sheet->HasPalette());
  EXPECT_EQ(data.GetLayer(0).mImage, sheet);
}

struct ErrorCase {
  const char* text;
  std::vector<std::string> errors;  // each shown text, without the file heading
};

TEST(FontDescriptor, ErrorTextsNameTheLineAndCommand) {
  const ErrorCase cases[] = {
      {"Bogus 1;", {"Unknown Command on Line 1:\r\n\r\nBogus 1"}},
      {"CreateLayer Main;\nLayerSetAscent Main 1 2;",
       {"Invalid Number of Parameters on Line 2:\r\n\r\nLayerSetAscent Main 1 2"}},
      {"CreateLayer Main;\nLayerSetOffset Main (1 2 3);",
       {"Invalid Paramater Type on Line 2:\r\n\r\nLayerSetOffset Main (1 2 3)"}},
      {"CreateLayer M;\nLayerSetCharWidths M ('a' 'b') (1);",
       {"List Size Mismatch on Line 2:\r\n\r\nLayerSetCharWidths M ('a' 'b') (1)"}},
      {"LayerSetAscent Nope 1;",
       {"Undefined Layer on Line 1:\r\n\r\nLayerSetAscent Nope 1",
        "Invalid Paramater Type on Line 1:\r\n\r\nLayerSetAscent Nope 1"}},
      {"CreateLayer Main;\ncreatelayer MAIN;", {"Layer Already Exists on Line 2:\r\n\r\ncreatelayer MAIN"}},
      {"CreateLayer M;\nLayerSetImage M 'missing.png';",
       {"Failed to Load Image on Line 2:\r\n\r\nLayerSetImage M 'missing.png'"}},
      {"CreateLayer M;\nLayerSetImageMap M ('a') ((0 0 1 1));",
       {"Layer image not set on Line 2:\r\n\r\nLayerSetImageMap M ('a') ((0 0 1 1))"}},
      {"CreateLayer M; LayerSetImage M 'four.png';\nLayerSetImageMap M ('a') ((3 0 2 1));",
       {"Image rectangle out of bounds on Line 2:\r\n\r\nLayerSetImageMap M ('a') ((3 0 2 1))"}},
      {"(Define) x 1;", {"Missing Command on Line 1:\r\n\r\n(Define) x 1"}},
      {"Define x a(b);", {"Unexpected List Start on Line 1:\r\n\r\nDefine x a(b)"}},
      {"Define x 1);", {"Unexpected List End on Line 1:\r\n\r\nDefine x 1)"}},
      {"Define x 'abc;\n", {"Unterminated Single Quotes on Line 1:\r\n\r\nDefine x 'abc;"}},
      {"Define x \"abc;", {"Unterminated Double Quotes on Line 1:\r\n\r\nDefine x \"abc;"}},
      {"Define x (1 2;", {"Unterminated List on Line 1:\r\n\r\nDefine x (1 2"}},
      {"CreateLayer M;\n\n  LayerSetAscent\n  M Nowhere;",
       {"Unable to Dereference \"Nowhere\" on Line 3:\r\n\r\nLayerSetAscent\n  M Nowhere"}},
      {"Define L (1 Nowhere);", {"Unable to Dereference \"Nowhere\" on Line 1:\r\n\r\nDefine L (1 Nowhere)"}},
      {"CreateLayer M; LayerSetDrawMode M 2;", {"Invalid Paramater Type on Line 1:\r\n\r\nLayerSetDrawMode M 2"}},
      {"Define 5 3;", {"Invalid Paramater Type on Line 1:\r\n\r\nDefine 5 3"}},
      {"CreateLayer M; LayerSetAscent M 1.5;", {"Invalid Paramater Type on Line 1:\r\n\r\nLayerSetAscent M 1.5"}},
      {"CreateLayer M; LayerSetAscent M +3;", {"Invalid Paramater Type on Line 1:\r\n\r\nLayerSetAscent M +3"}},
      {"CreateLayer M; LayerSetAscent M 2147483648;",
       {"Invalid Paramater Type on Line 1:\r\n\r\nLayerSetAscent M 2147483648"}},
      {"CreateLayer M; LayerSetColorAdd M (1 1 1);",
       {"Invalid Paramater Type on Line 1:\r\n\r\nLayerSetColorAdd M (1 1 1)"}},
      {"CreateLayer M; LayerSetCharWidths M ('ab') (1);",
       {"Invalid Paramater Type on Line 1:\r\n\r\nLayerSetCharWidths M ('ab') (1)"}},
      {"CreateLayer M; LayerSetKerningPairs M ('a') (1);",
       {"Invalid Paramater Type on Line 1:\r\n\r\nLayerSetKerningPairs M ('a') (1)"}},
      {"# heading\r\nCreateLayer M;\r\nBogus;", {"Unknown Command on Line 3:\r\n\r\nBogus"}},
  };
  for (const ErrorCase& c : cases) {
    FakeImages images;
    images.images["fonts/four.png"] = SolidImage(4, 4, 0xFFFFFFFFu);
    // Every case sees fonts/four.png as a 4 x 4 sheet. That is why (3 0 2 1) reaches past its
    // right edge: 3 + 2 = 5 > 4.
    const auto data = Parse(c.text, images);
    EXPECT_FALSE(data->IsLoaded()) << c.text;
    // A failed load keeps no layers, even those created before the failing command.
    EXPECT_EQ(data->GetLayerCount(), 0u) << c.text;
    std::vector<std::string> expected;
    for (const std::string& e : c.errors) expected.push_back("Font Descriptor Error in fonts/test.txt\r\n" + e);
    EXPECT_EQ(data->GetErrorReports(), expected) << c.text;
  }
}

// A garbage descriptor shows at most 80 characters of its line, each one
// printable, whatever the line holds.
TEST(FontDescriptor, GarbageLinesAreShownShortAndPrintable) {
  // A shown line is cut to 80 characters with "..." appended, and a megabyte-long line is cut the
  // same way. Control bytes and bytes above ASCII are written as \x with two upper-case hex
  // digits: a tab becomes \x09. An escape that would cross the limit is dropped whole, so 78 W's
  // plus \x01 is shown as the 78 W's and "...".
  const std::string eighty(80, 'X');
  const struct {
    const char* name;
    std::string text;
    std::string shownLine;
  } cases[] = {
      {"a line of 80 characters", eighty + ";", eighty},
      {"a line of 81 characters", eighty + "Y;", eighty + "..."},
      {"a line of a megabyte", std::string(1 << 20, 'Z') + ";", std::string(80, 'Z') + "..."},
      // Carriage returns are dropped on reading.
      {"control bytes", "Bo\x01gus\x1b[2J\r\t1;", "Bo\\x01gus\\x1B[2J\\x091"},
      {"bytes above ASCII", "\xff\xfe\x80 1;", "\\xFF\\xFE\\x80 1"},
      {"an escape that would pass the limit", std::string(78, 'W') + "\x01;", std::string(78, 'W') + "..."},
      {"a command over lines keeps its line feeds", "Bogus\n  1;", "Bogus\n  1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> shown;
    // The reporter receives each full report text. These cases expect exactly one report per load.
    FontData data({.errorReporter = [&](const std::string& text) { shown.push_back(text); }});
    EXPECT_FALSE(data.LoadFromText(c.text, "g.txt"));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "Font Descriptor Error in g.txt\r\nUnknown Command on Line 1:\r\n\r\n" + c.shownLine);
  }
}

TEST(FontDescriptor, AnUndefinedNameIsShownShortAndPrintable) {
  const std::string name = std::string(100, 'n') + "\x7f";
  // A name that cannot be dereferenced is cut and escaped the same way. GetError holds only the
  // error text, without the line or the command.
  const auto data = Parse("Define L (1 " + name + ");");
  EXPECT_EQ(data->GetError(), "Unable to Dereference \"" + std::string(80, 'n') + "...\"");
}

TEST(FontDescriptor, FirstFailingCommandStopsReading) {
  std::vector<std::string> shown;
  FontData data({.errorReporter = [&](const std::string& text) { shown.push_back(text); }});
  EXPECT_FALSE(data.LoadFromText("CreateLayer A;\nBogus;\nAlsoBogus;\nCreateLayer B;", "x.txt"));
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], "Font Descriptor Error in x.txt\r\nUnknown Command on Line 2:\r\n\r\nBogus");
  EXPECT_EQ(data.GetError(), "Unknown Command");
  EXPECT_EQ(data.GetCurrentLineNum(), 2);
}

TEST(FontDescriptor, HostileNestingAndExpansionEndInAnError) {
  // Nesting 200 lists deep and multiplying a definition eight times over both fail with "List Too
  // Large".
  const std::string deep = "Define x " + std::string(200, '(') + std::string(200, ')') + ";";
  // Each definition holds eight copies of the previous one: without a bound
  // the last would have 8^8 elements.
  std::string doubling = "Define A0 (1 2 3 4 5 6 7 8);";
  for (int i = 1; i <= 8; ++i) {
    const std::string prev = "A" + std::to_string(i - 1);
    doubling += "Define A" + std::to_string(i) + " (";
    for (int k = 0; k < 8; ++k) doubling += prev + " ";
    doubling += ");";
  }
  // Define A B keeps the text "B", since B is undefined at that point. Define B A then copies A's
  // value, so B holds "B". Using B then resolves to itself without end, and this is reported as
  // "Unable to Dereference \"B\"".
  const std::string selfReference = "Define A B; Define B A; CreateLayer L; LayerSetAscent L B;";
  for (const std::string& text : {deep, doubling, selfReference}) {
    const auto data = Parse(text);
    EXPECT_FALSE(data->IsLoaded());
    EXPECT_FALSE(data->GetErrorReports().empty());
  }
  EXPECT_EQ(Parse(deep)->GetError(), "List Too Large");
  EXPECT_EQ(Parse(doubling)->GetError(), "List Too Large");
  EXPECT_EQ(Parse(selfReference)->GetError(), "Unable to Dereference \"B\"");
}

TEST(FontDescriptor, MissingFileLeavesNoData) {
  FontData data;
  EXPECT_FALSE(data.Load("no/such/font.txt"));
  EXPECT_FALSE(data.IsLoaded());
  EXPECT_EQ(data.GetLayerCount(), 0u);
  // An ImageFont built from a missing file has no font data, and it measures text width and height
  // as 0.
  const ImageFont font("no/such/font.txt");
  EXPECT_FALSE(font.HasFontData());
  EXPECT_EQ(font.TextWidth("abc"), 0);
  EXPECT_EQ(font.GetHeight(), 0);
}

TEST(FontDescriptor, ReadsFileAndResolvesImagesBesideIt) {
  const font_test::TempFolder folder;
  const std::string path = folder.Write("font.txt", "CreateLayer L;\nLayerSetImage L 'glyphs.png';\n");
  FakeImages images;
  images.images[folder.File("glyphs.png")] = SolidImage(2, 2, 0xFFFFFFFFu);
  // Images named in the descriptor are looked up in the descriptor's own folder, so exactly one
  // request is made, with the full path of glyphs.png there.
  const ImageFont font(path, images.Context());
  EXPECT_TRUE(font.HasFontData());
  EXPECT_EQ(images.requests, std::vector<std::string>{folder.File("glyphs.png")});
}

}  // namespace
}  // namespace Kit
