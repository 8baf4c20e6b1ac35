// Widget basics: colours, click-code translation, geometry helpers, Tab
// traversal, enabling and disabling, deletion while attached, and the text
// and digit-strip drawing helpers.
#include "framework/widgets/widget.h"

#include "framework/graphics/dd_image.h"
#include "framework/graphics/digit_strip.h"
#include "framework/graphics/memory_image.h"
#include "framework/widgets/input_codes.h"
#include "tests/framework/widgets/widget_test_support.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Kit::test {
namespace {

// The fixture combines gtest with a 100 x 80 manager whose back buffer is used by the drawing
// tests.
class WidgetBasics : public ::testing::Test, public ManagerFixture {};

TEST(WidgetColors, MissingEntriesFallBackAndSettingGrowsWithBlack) {
  Widget widget;
  // A missing colour index reads as black, or as the given fallback.
  EXPECT_EQ(widget.GetColor(3), Color::Black);
  EXPECT_EQ(widget.GetColorOr(3, Color::White), Color::White);
  // Setting index 2 grows the list to three entries and fills the gaps with opaque black.
  widget.SetColor(2, Color(1, 2, 3, 4));
  ASSERT_EQ(widget.colors.size(), 3u);
  EXPECT_EQ(widget.colors[0], Color(0, 0, 0, 255));
  EXPECT_EQ(widget.GetColor(2), Color(1, 2, 3, 4));
  widget.SetColor(-1, Color::White);  // ignored
  EXPECT_EQ(widget.colors.size(), 3u);

  const std::array<std::array<int, 3>, 2> rgb{{{10, 20, 30}, {40, 50, 60}}};
  // SetColorsRgb replaces the whole list, here shrinking it from three entries to two, with alpha
  // 255.
  widget.SetColorsRgb(rgb);
  ASSERT_EQ(widget.colors.size(), 2u);
  EXPECT_EQ(widget.colors[1], Color(40, 50, 60, 255));
  const std::array<std::array<int, 4>, 1> rgba{{{1, 2, 3, 4}}};
  widget.SetColorsRgba(rgba);
  EXPECT_EQ(widget.colors, (std::vector<Color>{Color(1, 2, 3, 4)}));
}

TEST(WidgetClickCodes, TranslateToButtonAndClickCount) {
  struct Case {
    int code;
    const char* down;
  };
  // 3 is the middle button once; negative codes are the right button.
  const Case cases[] = {
      {.code = 1, .down = "down 4,5,0,1"},  {.code = 2, .down = "down 4,5,0,2"},
      {.code = -1, .down = "down 4,5,1,1"}, {.code = -2, .down = "down 4,5,1,2"},
      {.code = 3, .down = "down 4,5,2,1"},
  };
  // Each case uses a fresh widget, so its log holds exactly one entry. A code of magnitude 1 or 2
  // gives that click count.
  for (const Case& c : cases) {
    RecordingWidget widget;
    widget.MouseDown(4, 5, c.code);
    EXPECT_EQ(widget.log, (std::vector<std::string>{c.down})) << "code " << c.code;
  }
}

TEST(WidgetClickCodes, ReleaseCallsTheTwoArgumentFormFirst) {
  struct Widget2 : RecordingWidget {
    using RecordingWidget::MouseUp;
    void MouseUp(int x, int y) override { log.push_back("up2 " + std::to_string(x + y)); }
  } widget;
  // The code -1 first calls the two-argument form (1 + 2 = 3), then the four-argument form with
  // button 1 and count 1.
  widget.MouseUp(1, 2, -1);
  EXPECT_EQ(widget.log, (std::vector<std::string>{"up2 3", "up 1,2,1,1"}));
}

TEST(WidgetGeometry, CountDigits) {
  // 0 counts as one digit; the largest int, 2147483647, has ten.
  const std::pair<int, int> cases[] = {{0, 1}, {9, 1}, {10, 2}, {99, 2}, {1000, 4}, {2147483647, 10}};
  const Widget widget;
  for (const auto& [number, digits] : cases) EXPECT_EQ(widget.CountDigits(number), digits) << number;
}

TEST(WidgetGeometry, ContainsPointAndInnerRect) {
  Widget widget;
  widget.SetBounds(10, 20, 30, 40);
  // Bounds are half-open: x runs 10 to 39 and y runs 20 to 59, so x 40 and y 60 are outside.
  EXPECT_TRUE(widget.ContainsPoint(10, 20));
  EXPECT_TRUE(widget.ContainsPoint(39, 59));
  EXPECT_FALSE(widget.ContainsPoint(40, 20));
  EXPECT_FALSE(widget.ContainsPoint(10, 60));
  // Insets are left, top, right and bottom: 10 + 1 = 11, 20 + 2 = 22, 30 - 1 - 3 = 26, 40 - 2 - 4
  // = 34.
  widget.insets = {1, 2, 3, 4};
  EXPECT_EQ(widget.GetInnerRect(), Rect(11, 22, 26, 34));
}

TEST(WidgetGeometry, OverlapNeedsSharedPixels) {
  Widget a, b;
  a.SetBounds(0, 0, 10, 10);
  b.SetBounds(10, 0, 10, 10);  // touching edges
  // a covers x 0 to 9 and b starts at 10, so they share no pixel; after the move they share (9,
  // 9).
  EXPECT_FALSE(a.Overlaps(b));
  b.MoveTo(9, 9);
  EXPECT_TRUE(a.Overlaps(b));
}

TEST_F(WidgetBasics, AbsolutePositionAddsTheParents) {
  Widget outer, inner;
  outer.SetBounds(10, 20, 50, 50);
  inner.SetBounds(3, 4, 5, 5);
  outer.AddChild(&inner);
  manager.AddChild(&outer);
  // inner's position adds outer's: 10 + 3 = 13 and 20 + 4 = 24.
  EXPECT_EQ(inner.GetAbsolutePosition(), (WidgetPoint{13, 24}));
}

TEST_F(WidgetBasics, TabMovesFocusForwardAndShiftTabBackward) {
  RecordingWidget a("a"), b("b"), c("c");
  for (RecordingWidget* w : {&a, &b, &c}) manager.AddChild(w);
  // Tab moves the focus to tabNext; with Shift held, Tab moves it to tabPrevious.
  a.tabNext = &b;
  a.tabPrevious = &c;
  manager.SetFocusTo(&a);
  manager.OnKeyDown(KeyCode::Tab);
  EXPECT_EQ(manager.GetFocusWidget(), &b);
  EXPECT_TRUE(b.hasFocus);
  EXPECT_FALSE(a.hasFocus);

  manager.SetFocusTo(&a);
  manager.OnKeyDown(KeyCode::Shift);
  manager.OnKeyDown(KeyCode::Tab);
  EXPECT_EQ(manager.GetFocusWidget(), &c);
}

TEST_F(WidgetBasics, DisablingForgetsHoverPressAndFocusEnablingRestoresHover) {
  RecordingWidget widget;
  widget.SetBounds(10, 10, 20, 20);
  widget.focusable = true;
  manager.AddChild(&widget);
  manager.OnMousePosition(15, 15);
  manager.OnMouseDown(15, 15, ClickCode::Left);
  ASSERT_EQ(manager.GetPressedWidget(), &widget);

  // Disabling a widget that is hovered, pressed and focused clears all three. It delivers one
  // release and finishes with focus lost.
  widget.SetDisabled(true);
  EXPECT_EQ(manager.GetOverWidget(), nullptr);
  EXPECT_EQ(manager.GetPressedWidget(), nullptr);
  EXPECT_EQ(manager.GetFocusWidget(), nullptr);
  EXPECT_FALSE(widget.isOver || widget.isDown || widget.hasFocus);
  EXPECT_EQ(widget.log.back(), "focus lost");
  EXPECT_EQ(widget.Count("up "), 1);  // the press ended with a release

  manager.OnMouseUp(15, 15, ClickCode::Left);
  // The pointer is still over the widget, but a disabled widget gets no hover.
  EXPECT_EQ(manager.GetOverWidget(), nullptr);  // disabled: no hover
  // Enabling re-runs hover at the last position (15, 15).
  widget.SetDisabled(false);
  EXPECT_EQ(manager.GetOverWidget(), &widget);
  EXPECT_TRUE(widget.isOver);
}

TEST_F(WidgetBasics, HidingAWidgetMovesTheHoverAndItIsNotHitWhileHidden) {
  RecordingWidget below("below"), above("above");
  below.SetBounds(0, 0, 50, 50);
  above.SetBounds(0, 0, 50, 50);
  manager.AddChild(&below);
  manager.AddChild(&above);
  manager.OnMousePosition(5, 5);
  ASSERT_EQ(manager.GetOverWidget(), &above);
  // Hiding the top widget moves the hover to the one below without a mouse event, and the hidden
  // widget gets a leave.
  above.SetVisible(false);
  EXPECT_EQ(manager.GetOverWidget(), &below);
  EXPECT_EQ(above.log.back(), "leave");
}

TEST_F(WidgetBasics, DeletingAnAttachedWidgetLeavesNoReferences) {
  auto widget = std::make_unique<RecordingWidget>();
  widget->SetBounds(0, 0, 20, 20);
  widget->focusable = true;
  manager.AddChild(widget.get());
  manager.OnMousePosition(5, 5);
  manager.OnMouseDown(5, 5, ClickCode::Left);
  // Destroying the widget while it is hovered, pressed and focused detaches it and clears every
  // reference, so the later mouse up has no widget to reach.
  widget.reset();
  EXPECT_TRUE(manager.GetChildren().empty());
  EXPECT_EQ(manager.GetOverWidget(), nullptr);
  EXPECT_EQ(manager.GetPressedWidget(), nullptr);
  EXPECT_EQ(manager.GetFocusWidget(), nullptr);
  manager.OnMouseUp(5, 5, ClickCode::Left);  // nothing left to reach
}

TEST_F(WidgetBasics, DrawCenteredLineCentresOnTheBaseline) {
  // The arguments are ascent 8, padding 1, height 12, line spacing 0 and characters 10 wide; the
  // rectangle's height 12 is the font height.
  FakeFont font(8, 1, 12, 0, 10);
  Widget widget;
  widget.SetBounds(0, 0, 60, 20);
  Graphics g(&backBuffer);
  g.SetFont(&font);
  g.SetColor(Color(0, 255, 0));
  // "ab" is 20 wide: left = (60 - 20) / 2 = 20; top = 15 - ascent 8.
  EXPECT_EQ(widget.DrawCenteredLine(g, 15, "ab"), Rect(20, 7, 20, 12));
  ASSERT_EQ(font.calls->size(), 1u);
  EXPECT_EQ(font.calls->at(0).x, 20);
  // The first glyph box spans x 20 to 28 and y 7 to 14, drawn in green.
  EXPECT_EQ(Pixel(20, 14), 0xFF00FF00u);

  // With a shadow one pixel down-right: the shadow first, the text on top;
  // the area covers both.
  const Rect area = widget.DrawCenteredLine(g, 40, "ab", Color::White, Color(255, 0, 0), {1, 1});
  // With a (1, 1) shadow offset, the width is 20 + 1 = 21, the height is 12 + 1 = 13 and the top
  // is 40 - 8 = 32.
  EXPECT_EQ(area, Rect(20, 32, 21, 13));
  // (28, 39) is the first glyph's last column and row, so the white text covers the shadow there.
  EXPECT_EQ(Pixel(28, 39), 0xFFFFFFFFu);  // text over the shadow
  // The shadow glyph spans x 21 to 29 and y 33 to 40, so (29, 40) shows only red shadow.
  EXPECT_EQ(Pixel(29, 40), 0xFFFF0000u);  // shadow below the text's baseline row

  Graphics noFont(&backBuffer);
  // Without a font, nothing is measured and the returned area is empty.
  EXPECT_EQ(widget.DrawCenteredLine(noFont, 15, "ab"), Rect());
}

// The drawing itself is the graphics layer's (tested there); the member must
// give exactly the same pixels.
TEST_F(WidgetBasics, DrawNumberFromStripDrawsAsTheGraphicsLayerDoes) {
  // Ten 2 x 3 cells; cell d has red = 10 * d + 5.
  std::vector<uint32_t> pixels(20 * 3);
  // Each column x belongs to cell x / 2.
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 20; ++x) {
      pixels[static_cast<size_t>(y * 20 + x)] = 0xFF000000u | (static_cast<uint32_t>(10 * (x / 2) + 5) << 16);
    }
  }
  MemoryImage strip;
  strip.SetBits(pixels.data(), 20, 3);
  Widget widget;
  Graphics g(&backBuffer);
  // With 2-pixel cells and spacing 1, the digits of 307 start at x 10, 13 and 16. The 0 therefore
  // fills (13, 10) with cell 0's red, 10 * 0 + 5 = 5.
  widget.DrawNumberFromStrip(g, 307, 10, 10, &strip, 1);
  widget.DrawNumberFromStrip(g, -58, 10, 20, &strip, 0);

  // The reference is drawn by the free function onto a fresh image of the same size, then compared
  // pixel by pixel.
  DDImage expected(backBuffer.GetWidth(), backBuffer.GetHeight());
  Graphics direct(&expected);
  DrawNumberFromStrip(direct, 307, 10, 10, &strip, 1);
  DrawNumberFromStrip(direct, -58, 10, 20, &strip, 0);
  EXPECT_EQ(Pixel(13, 10), 0xFF050000u);  // the 0 of 307: something was drawn
  for (int y = 0; y < backBuffer.GetHeight(); ++y) {
    for (int x = 0; x < backBuffer.GetWidth(); ++x) {
      // ASSERT stops at the first mismatch, so a wrong draw reports one pixel rather than every
      // pixel.
      ASSERT_EQ(Pixel(x, y), expected.GetPixel(x, y)) << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace Kit::test
