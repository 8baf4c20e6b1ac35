// Graphics context: origin, clip, state stack, rectangles, images, cells
// and nine-slice boxes, checked pixel by pixel on small back buffers.
#include "framework/graphics/dd_image.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/memory_image.h"

#include <gtest/gtest.h>

#include <vector>

namespace Kit {
namespace {

// Back buffers in these tests start out as this value, so CountChanged counts the pixels that were
// drawn.
constexpr uint32_t kBlack = 0xFF000000u;

int CountChanged(MemoryImage& image) {
  int changed = 0;
  for (int y = 0; y < image.GetHeight(); ++y) {
    for (int x = 0; x < image.GetWidth(); ++x) changed += image.GetPixel(x, y) != kBlack;
  }
  return changed;
}

// Pixel (x, y) of the image is 0xFF00yyxx, so each source pixel is recognisable.
MemoryImage Coded(int w, int h) {
  std::vector<uint32_t> pixels;
  for (int y = 0; y < h; ++y) {
    // x goes in the low byte and y in the next one, which keeps every pixel distinct for images up
    // to 256 pixels on each side.
    for (int x = 0; x < w; ++x) pixels.push_back(0xFF000000u | (static_cast<uint32_t>(y) << 8) | x);
  }
  MemoryImage image;
  image.SetBits(pixels.data(), w, h);
  return image;
}

uint32_t Code(int x, int y) { return 0xFF000000u | (static_cast<uint32_t>(y) << 8) | static_cast<uint32_t>(x); }

TEST(Graphics, StartsWithWholeImageClipAndDefaults) {
  DDImage back(30, 20);
  const Graphics g(&back);
  EXPECT_EQ(g.GetClipRect(), Rect(0, 0, 30, 20));
  EXPECT_EQ(g.GetColor(), Color::Black);
  EXPECT_EQ(g.GetDrawMode(), DrawModeNormal);
  EXPECT_EQ(g.GetFont(), nullptr);
  EXPECT_FALSE(g.GetTintImages());
  EXPECT_FALSE(g.GetNearestStretch());
}

// A default-constructed context has an empty clip and a destination of width 0, so every drawing
// call leaves nothing behind.
TEST(Graphics, ContextWithoutDestinationDrawsNothing) {
  Graphics g;
  EXPECT_TRUE(g.GetClipRect().IsEmpty());
  g.SetColor(Color::White);
  g.FillRect(0, 0, 10, 10);
  g.DrawRect(0, 0, 10, 10);
  MemoryImage image = Coded(2, 2);
  g.DrawImage(&image, 0, 0);
  EXPECT_EQ(g.GetDestImage()->GetWidth(), 0);
}

// DrawRect outlines w + 1 by h + 1 pixels. A zero-size box marks one pixel, and (0, 0, 5, 5) spans
// 0 to 5, giving a border of 6 × 4 - 4 = 20 pixels.
TEST(Graphics, OutlineCoversWidthPlusOneByHeightPlusOne) {
  DDImage back(20, 20);
  Graphics g(&back);
  g.SetColor(Color::White);
  g.DrawRect(10, 10, 0, 0);
  EXPECT_EQ(CountChanged(back), 1);
  EXPECT_EQ(back.GetPixel(10, 10), 0xFFFFFFFFu);

  DDImage back2(20, 20);
  Graphics g2(&back2);
  g2.SetColor(Color::White);
  g2.DrawRect(0, 0, 5, 5);
  EXPECT_EQ(CountChanged(back2), 20);  // the border of a 6 x 6 square
  EXPECT_EQ(back2.GetPixel(5, 5), 0xFFFFFFFFu);
  EXPECT_EQ(back2.GetPixel(1, 1), kBlack);
}

// The colour is translucent, so a pixel blended twice would differ from the whole outline. Cutting
// the outline with the clip must change neither which pixels are drawn nor how often, including
// for boxes of zero width or height.
TEST(Graphics, ClippedOutlineGivesTheSamePixelsAsTheWholeOne) {
  const Color translucent(200, 100, 50, 128);
  for (const Rect& box : {Rect(2, 3, 6, 4), Rect(2, 3, 0, 4), Rect(2, 3, 6, 0)}) {
    DDImage whole(12, 12), clipped(12, 12);
    Graphics a(&whole), b(&clipped);
    a.SetColor(translucent);
    b.SetColor(translucent);
    b.IntersectClip(0, 0, 5, 12);  // cuts the outline
    a.DrawRect(box);
    b.DrawRect(box);
    for (int y = 0; y < 12; ++y) {
      for (int x = 0; x < 12; ++x) {
        EXPECT_EQ(clipped.GetPixel(x, y), x < 5 ? whole.GetPixel(x, y) : kBlack) << x << "," << y;
      }
    }
  }
}

// IntersectClip only shrinks the clip, so the fill covers 10 × 10 = 100 pixels.
TEST(Graphics, ClipLimitsFillsAndOnlyShrinks) {
  DDImage back(40, 40);
  Graphics g(&back);
  g.SetColor(Color::White);
  g.IntersectClip(5, 5, 10, 10);
  g.IntersectClip(0, 0, 100, 100);  // cannot grow back
  g.FillRect(0, 0, 40, 40);
  EXPECT_EQ(CountChanged(back), 100);
  EXPECT_EQ(g.GetClipRect(), Rect(5, 5, 10, 10));
}

// Clip rectangles are given in translated coordinates. FillRect(-1, 0, 5, 1) spans destination x 2
// to 6, and the clip at x 3 to 4 keeps two of those pixels.
TEST(Graphics, OriginTranslatesDrawingAndClipRectangles) {
  DDImage back(20, 20);
  Graphics g(&back);
  g.SetColor(Color::White);
  g.Translate(3, 4);
  g.IntersectClip(0, 0, 2, 10);  // destination (3, 4, 2, 10)
  EXPECT_EQ(g.GetClipRect(), Rect(3, 4, 2, 10));
  g.FillRect(-1, 0, 5, 1);
  EXPECT_EQ(CountChanged(back), 2);
  EXPECT_EQ(back.GetPixel(3, 4), 0xFFFFFFFFu);
  EXPECT_EQ(back.GetPixel(4, 4), 0xFFFFFFFFu);

  // Float origins are truncated after adding.
  DDImage back2(4, 4);
  Graphics h(&back2);
  h.SetColor(Color::White);
  // An origin of 0.5 truncates to 0. After the second call the origin is 1.0, so the next fill
  // lands at (1, 1).
  h.Translate(0.5f, 0.5f);
  h.FillRect(0, 0, 1, 1);
  EXPECT_EQ(back2.GetPixel(0, 0), 0xFFFFFFFFu);
  h.Translate(0.5f, 0.5f);
  h.FillRect(0, 0, 1, 1);
  EXPECT_EQ(back2.GetPixel(1, 1), 0xFFFFFFFFu);
}

// A colour with zero alpha draws nothing, even in additive mode.
TEST(Graphics, ZeroAlphaColourFillsAndOutlinesNothing) {
  DDImage back(4, 4);
  Graphics g(&back);
  g.SetColor(Color(255, 255, 255, 0));
  g.SetDrawMode(DrawModeAdditive);
  g.FillRect(0, 0, 4, 4);
  g.DrawRect(0, 0, 2, 2);
  EXPECT_EQ(CountChanged(back), 0);
}

// PopState on an empty stack changes nothing. A matching PushState and PopState restore the
// origin, clip and colour.
TEST(Graphics, StateStackAndCopies) {
  DDImage back(10, 10);
  Graphics g(&back);
  g.PopState();  // nothing pushed: unchanged
  EXPECT_EQ(g.GetClipRect(), Rect(0, 0, 10, 10));
  g.PushState();
  g.Translate(2, 2);
  g.IntersectClip(0, 0, 3, 3);
  g.SetColor(Color(1, 2, 3));
  g.PopState();
  EXPECT_EQ(g.GetOriginX(), 0.0f);
  EXPECT_EQ(g.GetClipRect(), Rect(0, 0, 10, 10));
  EXPECT_EQ(g.GetColor(), Color::Black);

  g.Translate(1, 1);
  // The copy takes the current origin and clip but none of the saved states, and later changes to
  // it do not reach g. Its origin becomes 6, so the clip (0, 0, 1, 1) becomes (6, 6, 1, 1).
  Graphics copy(g);
  copy.Translate(5, 5);
  copy.IntersectClip(0, 0, 1, 1);
  EXPECT_EQ(g.GetOriginX(), 1.0f);
  EXPECT_EQ(g.GetClipRect(), Rect(0, 0, 10, 10));
  EXPECT_EQ(copy.GetClipRect(), Rect(6, 6, 1, 1));
  copy.PopState();  // the copy has no saved states
  EXPECT_EQ(copy.GetOriginX(), 6.0f);
}

// A negative position shifts into the source, so destination (0, 0) shows source (1, 2).
// Destination row 2 would need source row 4, which is past the 4-pixel height.
TEST(Graphics, DrawImageClipsAndOffsetsTheSource) {
  MemoryImage image = Coded(4, 4);
  DDImage back(3, 3);
  Graphics g(&back);
  g.DrawImage(&image, -1, -2);
  EXPECT_EQ(back.GetPixel(0, 0), Code(1, 2));
  EXPECT_EQ(back.GetPixel(2, 1), Code(3, 3));
  EXPECT_EQ(back.GetPixel(0, 2), kBlack);  // below the image
}

// A source rectangle that reaches past the image is rejected whole, not cropped: x 1 + 4 = 5 is
// greater than 4. Clipping, by contrast, drops only the destination column 0.
TEST(Graphics, DrawImagePartRejectsSourceRectanglesOutsideTheImage) {
  MemoryImage image = Coded(4, 4);
  DDImage back(6, 6);
  Graphics g(&back);
  g.DrawImage(&image, 0, 0, Rect(1, 1, 4, 2));  // one pixel past the right edge
  g.DrawImage(&image, 0, 0, Rect(0, 3, 2, 2));  // one past the bottom
  EXPECT_EQ(CountChanged(back), 0);
  g.IntersectClip(1, 0, 5, 5);
  g.DrawImage(&image, 0, 0, Rect(1, 1, 3, 2));
  EXPECT_EQ(back.GetPixel(0, 0), kBlack);  // clipped away
  EXPECT_EQ(back.GetPixel(1, 0), Code(2, 1));
  EXPECT_EQ(back.GetPixel(2, 1), Code(3, 2));
}

// Tinting applies only while SetTintImages is on, whatever the colour. The colour's zero green and
// blue channels zero those channels of the image.
TEST(Graphics, TintAndAdditiveModeReachTheDestination) {
  MemoryImage image;
  image.SetBits(std::vector<uint32_t>{0xFFC8C8C8u}.data(), 1, 1);
  DDImage back(2, 1);
  Graphics g(&back);
  g.SetColor(Color(255, 0, 0));
  g.DrawImage(&image, 0, 0);  // tinting off: drawn as it is
  g.SetTintImages(true);
  g.DrawImage(&image, 1, 0);  // 200*255/256 = 199, then (199*255)/256 = 198
  EXPECT_EQ(back.GetPixel(0, 0), 0xFFC8C8C8u);
  EXPECT_EQ(back.GetPixel(1, 0), 0xFFC60000u);
  g.SetTintImages(false);
  g.SetDrawMode(DrawModeAdditive);
  g.DrawImage(&image, 0, 0);  // 200 + 200 saturates
  EXPECT_EQ(back.GetPixel(0, 0), 0xFFFFFFFFu);
}

// Stretched drawing is shifted by the origin. With nearest stretch, each source pixel covers two
// destination pixels, x 1 to 4.
TEST(Graphics, StretchedDrawingTranslatesAndUsesNearestSwitch) {
  MemoryImage image = Coded(2, 1);
  DDImage back(6, 2);
  Graphics g(&back);
  g.Translate(1, 0);
  g.SetNearestStretch(true);
  g.DrawImage(&image, Rect(0, 0, 4, 1), Rect(0, 0, 2, 1));
  EXPECT_EQ(back.GetPixel(0, 0), kBlack);
  EXPECT_EQ(back.GetPixel(1, 0), Code(0, 0));
  EXPECT_EQ(back.GetPixel(2, 0), Code(0, 0));
  EXPECT_EQ(back.GetPixel(3, 0), Code(1, 0));
  EXPECT_EQ(back.GetPixel(4, 0), Code(1, 0));
  EXPECT_EQ(back.GetPixel(5, 0), kBlack);
}

// Cells are numbered row by row. With two columns, index 3 is row 1, column 1, and index 1 is
// source (2, 0). Indices outside 0 to 3 draw nothing.
TEST(Graphics, CellsComeFromTheStripAndOutOfRangeIndicesDrawNothing) {
  MemoryImage strip = Coded(4, 2);
  strip.SetCells(2, 2);  // cells of 2 x 1
  DDImage back(4, 4);
  Graphics g(&back);
  g.DrawCell(&strip, 0, 0, 3);  // row 1, column 1: source (2, 1, 2, 1)
  EXPECT_EQ(back.GetPixel(0, 0), Code(2, 1));
  EXPECT_EQ(back.GetPixel(1, 0), Code(3, 1));
  EXPECT_EQ(CountChanged(back), 2);
  g.DrawCell(&strip, 0, 2, 4);   // rows x columns
  g.DrawCell(&strip, 0, 2, -1);
  EXPECT_EQ(CountChanged(back), 2);
  g.DrawCell(&strip, Rect(0, 2, 4, 2), 1);  // stretched: cell (2, 0, 2, 1)
  EXPECT_EQ(back.GetPixel(0, 3), Code(2, 0));
  EXPECT_EQ(back.GetPixel(3, 2), Code(3, 0));
}

// A 3 x 3 source splits into one-pixel pieces. The corners go to the box corners, and the edges
// and centre fill the rest of the 5 x 4 box at (1, 1).
TEST(Graphics, NineSliceWithOnePixelPiecesPutsEachPieceInPlace) {
  MemoryImage frame = Coded(3, 3);
  DDImage back(8, 7);
  Graphics g(&back);
  g.DrawNineSlice(Rect(1, 1, 5, 4), &frame);
  for (int y = 0; y < 7; ++y) {
    for (int x = 0; x < 8; ++x) {
      const bool inside = x >= 1 && x < 6 && y >= 1 && y < 5;
      const int col = x == 1 ? 0 : x == 5 ? 2 : 1;
      const int row = y == 1 ? 0 : y == 4 ? 2 : 1;
      EXPECT_EQ(back.GetPixel(x, y), inside ? Code(col, row) : kBlack) << x << "," << y;
    }
  }
}

TEST(Graphics, NineSliceTilesEdgesAndCutsTheLastTile) {
  // 6 x 6 source: corners 2 x 2, middle 2 x 2.  A 7 x 7 box has 3 middle
  // pixels per side: one whole tile and one cut to a pixel, so destination
  // columns map to source columns 0 1 2 3 2 4 5 (and rows likewise).
  MemoryImage frame = Coded(6, 6);
  DDImage back(7, 7);
  Graphics g(&back);
  g.DrawNineSlice(Rect(0, 0, 7, 7), &frame);
  // Source column 2 appears twice: the 3-pixel middle is one whole tile (2, 3) followed by the
  // first pixel of the next tile.
  const int map[] = {0, 1, 2, 3, 2, 4, 5};
  for (int y = 0; y < 7; ++y) {
    for (int x = 0; x < 7; ++x) EXPECT_EQ(back.GetPixel(x, y), Code(map[x], map[y])) << x << "," << y;
  }
}

// A source part is sliced like a whole image. An empty source part or a null image draws nothing.
TEST(Graphics, NineSliceOfAPartAndOfNothing) {
  MemoryImage sheet = Coded(8, 3);
  DDImage back(3, 3);
  Graphics g(&back);
  g.DrawNineSlice(Rect(0, 0, 3, 3), Rect(5, 0, 3, 3), &sheet);
  EXPECT_EQ(back.GetPixel(0, 0), Code(5, 0));
  EXPECT_EQ(back.GetPixel(2, 2), Code(7, 2));
  DDImage untouched(3, 3);
  Graphics h(&untouched);
  h.DrawNineSlice(Rect(0, 0, 3, 3), Rect(0, 0, 0, 3), &sheet);
  h.DrawNineSlice(Rect(0, 0, 3, 3), nullptr);
  EXPECT_EQ(CountChanged(untouched), 0);
}

}  // namespace
}  // namespace Kit
