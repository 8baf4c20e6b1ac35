// Text through the font interface: colour codes in WriteText, word wrapping
// and measuring, with a fake font whose every character is 10 pixels wide
// (ascent 8, ascent padding 1, height 12, line spacing offset 2, so the
// first baseline is at 7, descent 4 and line spacing 14).
#include "framework/graphics/font.h"
#include "framework/graphics/graphics.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Kit {
namespace {

// One recorded DrawText call; the defaulted == compares text, position and colour, so a whole
// expected vector can be checked in one EXPECT_EQ.
struct DrawCall {
  std::string text;
  int x, y;
  Color color;
  bool operator==(const DrawCall&) const = default;
};

// Lets gtest print a mismatched call readably: the colour is printed in hex from ToInt, then
// std::dec puts the stream back to decimal for whatever follows.
std::ostream& operator<<(std::ostream& out, const DrawCall& c) {
  return out << "\"" << c.text << "\" at " << c.x << "," << c.y << " colour " << std::hex
             << c.color.ToInt() << std::dec;
}

class FakeFont : public Font {
 public:
  FakeFont() {
    mAscent = 8;
    mAscentPadding = 1;
    mHeight = 12;
    mLineSpacingOffset = 2;
  }
  // Width is 10 per byte of the string, so "redback" measures 70 and "aa bb" exactly fills a
  // 50-pixel line.
  int TextWidth(std::string_view text) const override { return 10 * static_cast<int>(text.size()); }
  void DrawText(Graphics&, int x, int y, std::string_view text, const Color& color,
                const Rect&) const override {
    // The Graphics and clip rectangle arguments are ignored; only text, position and colour are
    // kept.
    calls->push_back({std::string(text), x, y, color});
  }
  std::unique_ptr<Font> Duplicate() const override { return std::make_unique<FakeFont>(*this); }

  // A shared_ptr, so a copy made by Duplicate appends to the same vector; draws through a
  // duplicated font still show up in Calls().
  std::shared_ptr<std::vector<DrawCall>> calls = std::make_shared<std::vector<DrawCall>>();
};

// Each test starts with the fake font installed and colour `start` set; g is declared after font,
// so it is destroyed first while the font it points to still exists.
class GraphicsText : public ::testing::Test {
 protected:
  GraphicsText() {
    g.SetFont(&font);
    g.SetColor(start);
  }
  const std::vector<DrawCall>& Calls() const { return *font.calls; }

  const Color start{10, 20, 30, 255};
  FakeFont font;
  Graphics g;
};

// The expected values match height minus ascent (12 - 8 = 4) and height plus line spacing offset
// (12 + 2 = 14); the duplicate must keep the ascent.
TEST(FontBase, DerivesMetricsFromItsFourValues) {
  const FakeFont font;
  EXPECT_EQ(font.GetDescent(), 4);
  EXPECT_EQ(font.GetLineSpacing(), 14);
  EXPECT_EQ(font.CharWidth('x'), 10);
  EXPECT_EQ(font.CharWidthKern('x', 'y'), 10);
  EXPECT_EQ(font.Duplicate()->GetAscent(), 8);
}

TEST_F(GraphicsText, ColourCodesSwitchColourAndOldclrRestoresIt) {
  // The red code switches colour for "red" and oldclr goes back to `start`; "back" starts at 5 + 3
  // * 10 = 35, and codes add no width.
  const int width = g.WriteText("^FF0000^red^oldclr^back", 5, 50);
  EXPECT_EQ(width, 70);  // "redback"
  EXPECT_EQ(Calls(), (std::vector<DrawCall>{{"red", 5, 50, Color(255, 0, 0)},
                                            {"back", 35, 50, start}}));
  EXPECT_EQ(g.GetColor(), start);
}

TEST_F(GraphicsText, CodesKeepTheAlphaAndStayAfterTheCall) {
  g.SetColor(Color(0, 0, 0, 128));
  // A colour code replaces only red, green and blue: the alpha of 128 from the current colour is
  // kept, and the new colour stays set after the call.
  g.WriteText("a^00FF00^b", 0, 0);
  EXPECT_EQ(Calls().back(), (DrawCall{"b", 10, 0, Color(0, 255, 0, 128)}));
  EXPECT_EQ(g.GetColor(), Color(0, 255, 0, 128));
}

TEST_F(GraphicsText, OddCodesMeanBlackOrZeroDigits) {
  g.WriteText("^ozzzzz^a^1G2H3I^b", 0, 0);
  EXPECT_EQ(Calls(), (std::vector<DrawCall>{{"a", 0, 0, Color(0, 0, 0)},
                                            {"b", 10, 0, Color(0x10, 0x20, 0x30)}}));
}

TEST_F(GraphicsText, DoubleCaretIsOneCaretAndAnUnfinishedCodeEndsTheText) {
  // "^^" draws one caret, so "a^b" is 30 wide; a code with no closing caret ends the text, so only
  // "abc" is drawn.
  EXPECT_EQ(g.WriteText("a^^b", 0, 0), 30);
  EXPECT_EQ(g.WriteText("abc^FF00", 0, 10), 30);
  EXPECT_EQ(Calls(), (std::vector<DrawCall>{{"a^b", 0, 0, start}, {"abc", 0, 10, start}}));
}

TEST_F(GraphicsText, JustificationAndSubstrings) {
  // Justification 0 centres and 1 right-aligns within the given width; -1 in the calls below is
  // left alignment.
  g.WriteText("abcd", 0, 0, 100, 0);    // centred: (100 - 40) / 2
  g.WriteText("abcd", 0, 0, 100, 1);    // right: 100 - 40
  g.WriteText("abc", 0, 0, 100, 0);     // (100 - 30) / 2 = 35
  // Start 6 with length 5 selects "world"; a length of 50, past the end, still gives "world"; -1
  // runs to the end, and false only measures, so nothing is drawn and 5 * 10 = 50 is returned.
  g.WriteText("hello world", 0, 0, 0, -1, true, 6, 5);
  g.WriteText("hello world", 0, 0, 0, -1, true, 6, 50);
  EXPECT_EQ(g.WriteText("hello world", 0, 0, 0, -1, false, 6, -1), 50);
  EXPECT_EQ(Calls(), (std::vector<DrawCall>{{"abcd", 30, 0, start},
                                            {"abcd", 60, 0, start},
                                            {"abc", 35, 0, start},
                                            {"world", 0, 0, start},
                                            {"world", 0, 0, start}}));
}

TEST_F(GraphicsText, MeasuringDoesNotDrawOrChangeColour) {
  // The draw flag is false, so the text is only measured: 30 for "abc", the code adds nothing, and
  // the colour is left alone.
  EXPECT_EQ(g.WriteText("^FF0000^abc", 0, 0, 0, -1, false), 30);
  EXPECT_TRUE(Calls().empty());
  EXPECT_EQ(g.GetColor(), start);
}

TEST_F(GraphicsText, WrapsAtSpacesFromTheFirstBaseline) {
  // Rect x 3, y 100, width 50; the first baseline is y + 7 = 107 and the next is 14 lower at 121;
  // the returned height is first baseline + one line spacing + descent = 25.
  const int height = g.WriteWrapped(Rect(3, 100, 50, 0), "aa bb cc");
  // "aa bb" fills the 50 pixels; the following space breaks the line.
  EXPECT_EQ(Calls(), (std::vector<DrawCall>{{"aa bb", 3, 107, start}, {"cc", 3, 121, start}}));
  EXPECT_EQ(height, 7 + 14 + 4);
}

TEST_F(GraphicsText, LongWordsBreakAtTheWidthAndMoveToTheirOwnLine) {
  // "abcdefgh" (80 px) does not fit after "ab", so it starts its own line and is cut after 5
  // characters (50 px), with the rest on a third line.
  g.WriteWrapped(Rect(0, 0, 50, 0), "ab abcdefgh");
  EXPECT_EQ(Calls(), (std::vector<DrawCall>{
                         {"ab", 0, 7, start}, {"abcde", 0, 21, start}, {"fgh", 0, 35, start}}));
  font.calls->clear();
  // Even when the width is less than one character, each line still takes one character.
  g.WriteWrapped(Rect(0, 0, 5, 0), "xy");  // narrower than one character
  EXPECT_EQ(Calls(), (std::vector<DrawCall>{{"x", 0, 7, start}, {"y", 0, 21, start}}));
}

TEST_F(GraphicsText, LineFeedsBreakAndLeadingSpacesAreSkipped) {
  g.WriteWrapped(Rect(0, 0, 50, 0), "ab\ncd");
  // "aaaa " is exactly 50 wide and keeps its single trailing space; the other spaces are dropped
  // at the start of the next line, leaving "bb".
  g.WriteWrapped(Rect(0, 0, 50, 0), "aaaa   bb");
  EXPECT_EQ(Calls(), (std::vector<DrawCall>{{"ab", 0, 7, start},
                                            {"cd", 0, 21, start},
                                            {"aaaa ", 0, 7, start},
                                            {"bb", 0, 21, start}}));
}

TEST_F(GraphicsText, WrappedTextIsJustifiedPerLineAndColoursCarryAcrossLines) {
  // The 20 replaces the line spacing (second baseline 7 + 20 = 27), and 0 centres each line on its
  // own: "cc" is 20 wide, so (50 - 20) / 2 = 15.
  g.WriteWrapped(Rect(0, 0, 50, 0), "^FF0000^aa bb cc", 20, 0);
  EXPECT_EQ(Calls(), (std::vector<DrawCall>{{"aa bb", 0, 7, Color(255, 0, 0)},
                                            {"cc", 15, 27, Color(255, 0, 0)}}));
  EXPECT_EQ(g.GetColor(), start);  // restored afterwards
}

TEST_F(GraphicsText, OldclrInWrappedTextRestoresTheStartingColour) {
  // oldclr inside wrapped text goes back to the colour WriteWrapped started with, not to red.
  g.WriteWrapped(Rect(0, 0, 500, 0), "^FF0000^a^oldclr^b");
  EXPECT_EQ(Calls(), (std::vector<DrawCall>{{"a", 0, 7, Color(255, 0, 0)}, {"b", 10, 7, start}}));
}

TEST(MeasureWrappedHeight, CountsLinesFromAscentToDescent) {
  FakeFont font;
  // ascent - padding + descent - line spacing, with no line: 7 + 4 - 14.
  EXPECT_EQ(Graphics::MeasureWrappedHeight(&font, 50, ""), -3);
  // One line is 7 + 4 = 11; a wrap or a trailing line feed adds one line spacing (11 + 14 = 25);
  // with spacing 20, 11 + 20 = 31.
  EXPECT_EQ(Graphics::MeasureWrappedHeight(&font, 50, "abc"), 11);
  EXPECT_EQ(Graphics::MeasureWrappedHeight(&font, 50, "abc def"), 25);
  EXPECT_EQ(Graphics::MeasureWrappedHeight(&font, 50, "abc\n"), 25);
  EXPECT_EQ(Graphics::MeasureWrappedHeight(&font, 50, "abc def", 20), 31);
}

// With no font set, drawing does nothing and every width or height query returns 0.
TEST(GraphicsTextWithoutFont, DrawsAndMeasuresNothing) {
  Graphics g;
  g.DrawString("abc", 0, 0);
  EXPECT_EQ(g.TextWidth("abc"), 0);
  EXPECT_EQ(g.WriteText("abc", 0, 0), 0);
  EXPECT_EQ(g.WriteWrapped(Rect(0, 0, 10, 0), "abc"), 0);
}

}  // namespace
}  // namespace Kit
