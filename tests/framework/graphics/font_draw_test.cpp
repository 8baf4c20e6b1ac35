// Drawing with bitmap fonts: glyph positions with kerning, layer draw order,
// glyph colours and draw modes, the context left as it was, and the cap on
// glyphs per call. Expected pixels and calls were worked out by hand from
// the descriptors below.
#include "framework/graphics/graphics.h"
#include "framework/graphics/image_font.h"
#include "framework/graphics/image_loader.h"

#include "font_test_support.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace Kit {
namespace {

using font_test::FakeImages;
using font_test::ImageOf;
using font_test::Parse;
using font_test::SolidImage;

constexpr uint32_t R = 0xFFFF0000u;
constexpr uint32_t G = 0xFF00FF00u;
constexpr uint32_t B = 0xFF0000FFu;

// One character per pixel: '.' transparent, 'R', 'G', 'B' those colours,
// '?' anything else.
std::vector<std::string> Picture(MemoryImage& image) {
  const std::map<uint32_t, char> names = {{0u, '.'}, {R, 'R'}, {G, 'G'}, {B, 'B'}};
  std::vector<std::string> rows;
  for (int y = 0; y < image.GetHeight(); ++y) {
    std::string row;
    for (int x = 0; x < image.GetWidth(); ++x) {
      const auto found = names.find(image.GetPixel(x, y));
      row += found == names.end() ? '?' : found->second;
    }
    rows.push_back(row);
  }
  return rows;
}

TEST(ImageFontDraw, GlyphsLandAtKernedPositions) {
  FakeImages images;
  // A red, V green, B blue, each 2 x 3.
  images.images["fonts/sheet.png"] = ImageOf(6, 3, {R, R, G, G, B, B, R, R, G, G, B, B, R, R, G, G, B, B});
  ImageFont font(Parse(
      "CreateLayer Main; LayerSetImage Main 'sheet.png';\n"
      "LayerSetImageMap Main ('A' 'V' 'B') ((0 0 2 3) (2 0 2 3) (4 0 2 3));\n"
      "LayerSetCharWidths Main ('A' 'V' 'B') (3 3 2);\n"
      "LayerSetAscent Main 3;\n"
      "LayerSetKerningPairs Main ('AV') (-1);",
      images));
  MemoryImage canvas;
  canvas.Create(10, 6);
  Graphics g(&canvas);
  std::vector<Rect> areas;
  int width = 0;
  // Baseline 4, ascent 3: glyph tops at row 1. Pens: A at 1, V at 1 + 3 - 1
  // = 3, B at 3 + 3 = 6; the text ends at 6 + 2 = 8.
  font.DrawTextEx(g, 1, 4, "AVB", Color::White, g.GetClipRect(), &areas, &width);
  EXPECT_EQ(Picture(canvas), (std::vector<std::string>{
                                 "..........",
                                 ".RRGG.BB..",
                                 ".RRGG.BB..",
                                 ".RRGG.BB..",
                                 "..........",
                                 "..........",
                             }));
  EXPECT_EQ(width, 7);
  EXPECT_EQ(font.TextWidth("AVB"), 7);
  EXPECT_EQ(areas, (std::vector<Rect>{{1, 1, 2, 3}, {3, 1, 2, 3}, {6, 1, 2, 3}}));

  // Through the context: translated by its origin and clipped to its clip.
  MemoryImage clipped;
  clipped.Create(10, 6);
  Graphics h(&clipped);
  h.Translate(1, 0);
  h.IntersectClip(0, 0, 4, 6);
  h.SetFont(&font);
  h.SetColor(Color::White);
  h.DrawString("AVB", 0, 4);
  EXPECT_EQ(Picture(clipped)[2], ".RRGG.....");
}

TEST(ImageFontDraw, CharacterOrderDrawsOutlinesAboveEveryFill) {
  struct Case {
    const char* order;
    const char* expected;
  };
  // Fill glyph: 2 blue pixels; outline glyph: 4 pixels red, clear, clear,
  // red, one pixel to the left. "AA" at pen 2: fills at 2-3 and 4-5,
  // outlines at 1-4 and 3-6. Drawn in collected order the second fill
  // covers the first outline's right edge at 4.
  const Case cases[] = {
      {.order = "LayerSetCharOrders Outline ('A') (5);", .expected = ".RBRRBR.."},
      {.order = "LayerSetBaseOrder Outline 5;", .expected = ".RBRRBR.."},
      {.order = "LayerSetCharOrders Outline ('A') (0);", .expected = ".RBRBBR.."},
      {.order = "LayerSetBaseOrder Fill 300;", .expected = ".RBBBBR.."},
  };
  for (const Case& c : cases) {
    FakeImages images;
    images.images["fonts/fill.png"] = SolidImage(2, 1, B);
    images.images["fonts/outline.png"] = ImageOf(4, 1, {R, 0, 0, R});
    ImageFont font(Parse(
        std::string("CreateLayer Fill; LayerSetImage Fill 'fill.png'; LayerSetImageMap Fill ('A') ((0 0 2 1));\n"
                    "LayerSetCharWidths Fill ('A') (2); LayerSetAscent Fill 1;\n"
                    "CreateLayer Outline; LayerSetImage Outline 'outline.png';\n"
                    "LayerSetImageMap Outline ('A') ((0 0 4 1)); LayerSetCharWidths Outline ('A') (2);\n"
                    "LayerSetAscent Outline 1; LayerSetCharOffsets Outline ('A') ((-1 0));\n") +
            c.order,
        images));
    ASSERT_TRUE(font.HasFontData()) << c.order;
    MemoryImage canvas;
    canvas.Create(9, 1);
    Graphics g(&canvas);
    font.DrawText(g, 2, 1, "AA", Color::White, g.GetClipRect());
    EXPECT_EQ(Picture(canvas)[0], c.expected) << c.order;
  }
}

TEST(ImageFontDraw, AtMost4096LayerGlyphsPerCall) {
  struct Case {
    const char* layers;
    int drawn;
  };
  const Case cases[] = {
      {.layers = "", .drawn = 4096},
      {.layers = "CreateLayerFrom Second Main;", .drawn = 2048},
  };
  for (const Case& c : cases) {
    FakeImages images;
    images.images["fonts/dot.png"] = SolidImage(1, 1, R);
    ImageFont font(Parse(std::string("CreateLayer Main; LayerSetImage Main 'dot.png';\n"
                                     "LayerSetImageMap Main ('x') ((0 0 1 1)); LayerSetCharWidths Main ('x') (1);"
                                     "LayerSetAscent Main 1;") +
                             c.layers,
                         images));
    MemoryImage canvas;
    canvas.Create(5000, 1);
    Graphics g(&canvas);
    std::vector<Rect> areas;
    int width = 0;
    font.DrawTextEx(g, 0, 1, std::string(5000, 'x'), Color::White, g.GetClipRect(), &areas, &width);
    EXPECT_EQ(areas.size(), 4096u);
    EXPECT_EQ(width, 5000);  // the advance still covers the whole text
    EXPECT_EQ(canvas.GetPixel(c.drawn - 1, 0), R);
    EXPECT_EQ(canvas.GetPixel(c.drawn, 0), 0u);
    EXPECT_EQ(canvas.GetPixel(4999, 0), 0u);
  }
}

// A destination that records every blit asked of it.
class RecordingImage : public Image {
 public:
  struct Call {
    int x, y;
    Rect source;
    Color color;
    int drawMode;
  };
  RecordingImage() {
    mWidth = 100;
    mHeight = 100;
  }
  void Blt(Image&, int x, int y, const Rect& srcRect, const Color& color, int drawMode) override {
    calls.push_back({x, y, srcRect, color, drawMode});
  }
  std::vector<Call> calls;
};

TEST(ImageFontDraw, GlyphColourAndDrawModeComeFromTheLayer) {
  struct Case {
    Color draw;
    const char* layer;
    int contextMode;
    Color expected;
    int expectedMode;
  };
  // Channel = draw × multiplier / 255 + adder, at most 255.
  const Case cases[] = {
      {Color::White, "", 0, Color::White, 0},
      {Color(200, 100, 50), "LayerSetColorMult L 0xFF8000;", 0, Color(200, 50, 0, 255), 0},
      {Color(200, 100, 50), "LayerSetColorAdd L (0.0625 0.125 0.25 0.5);", 0, Color(215, 131, 113, 255), 0},
      {Color(255, 255, 255, 128), "LayerSetColorMult L 0x80FF0000;", 0, Color(255, 0, 0, 64), 0},
      {Color::White, "LayerSetDrawMode L 1;", 0, Color::White, 1},
      {Color::White, "LayerSetDrawMode L 0;", 1, Color::White, 0},
      {Color::White, "", 1, Color::White, 1},
  };
  for (const Case& c : cases) {
    FakeImages images;
    images.images["fonts/s.png"] = SolidImage(4, 4, R);
    const ImageFont font(Parse(std::string("CreateLayer L; LayerSetImage L 's.png';"
                                           "LayerSetImageMap L ('A') ((1 0 2 3)); LayerSetAscent L 3;") +
                                   c.layer,
                               images));
    RecordingImage canvas;
    Graphics g(&canvas);
    g.SetDrawMode(c.contextMode);
    g.SetColor(c.draw);
    g.SetFont(const_cast<ImageFont*>(&font));
    g.DrawString("A", 10, 20);
    ASSERT_EQ(canvas.calls.size(), 1u) << c.layer;
    EXPECT_EQ(canvas.calls[0].x, 10);
    EXPECT_EQ(canvas.calls[0].y, 17);
    EXPECT_EQ(canvas.calls[0].source, Rect(1, 0, 2, 3));
    EXPECT_EQ(canvas.calls[0].color, c.expected) << c.layer;
    EXPECT_EQ(canvas.calls[0].drawMode, c.expectedMode) << c.layer;
    // The caller's context is left as it was.
    EXPECT_EQ(g.GetColor(), c.draw);
    EXPECT_EQ(g.GetDrawMode(), c.contextMode);
    EXPECT_FALSE(g.GetTintImages());
  }
}

TEST(ImageFontDraw, OffsetsAndScalePlaceGlyphs) {
  FakeImages images;
  images.images["fonts/s.png"] = SolidImage(4, 4, R);
  ImageFont font(Parse(
      "SetDefaultPointSize 10;\n"
      "CreateLayer L; LayerSetPointSize L 10; LayerSetImage L 's.png'; LayerSetAscent L 3;\n"
      "LayerSetImageMap L ('A' 'B') ((0 0 2 2) (2 0 2 2)); LayerSetCharWidths L ('A' 'B') (3 3);\n"
      "LayerSetOffset L (1 0); LayerSetCharOffsets L ('B') ((0 1));",
      images));
  font.SetPointSize(20);
  RecordingImage canvas;
  Graphics g(&canvas);
  g.SetFont(&font);
  g.DrawString("AB", 0, 10);
  // Factor 2. A: x = 0 + (0 + 1) × 2 = 2, y = 10 - 3 × 2 = 4. B: pen 6,
  // x = 6 + 2 = 8, y = 10 - (3 - 1) × 2 = 6. The scaled sheet holds A then B,
  // each 4 x 4.
  ASSERT_EQ(canvas.calls.size(), 2u);
  EXPECT_EQ(canvas.calls[0].x, 2);
  EXPECT_EQ(canvas.calls[0].y, 4);
  EXPECT_EQ(canvas.calls[1].x, 8);
  EXPECT_EQ(canvas.calls[1].y, 6);
  EXPECT_EQ(canvas.calls[1].source, Rect(4, 0, 4, 4));
}

TEST(ImageFontDraw, DefaultImageSourceLoadsAndPalettizesTheSheet) {
  const font_test::TempFolder folder;
  DecodedPicture picture{.width = 2, .height = 1, .pixels = {R, G}};
  ASSERT_TRUE(WritePng(folder.File("glyphs.png"), picture));
  const std::string path = folder.Write(
      "font.txt", "CreateLayer L; LayerSetImage L 'glyphs.png'; LayerSetImageMap L ('a') ((1 0 1 1));");
  const ImageFont font(path);
  ASSERT_TRUE(font.HasFontData()) << font.GetFontData().GetError();
  const FontLayer& layer = font.GetFontData().GetLayer(0);
  ASSERT_NE(layer.mImage, nullptr);
  EXPECT_TRUE(layer.mImage->HasPalette());
  EXPECT_EQ(layer.mImage->GetPixel(1, 0), G);
}

}  // namespace
}  // namespace Kit
