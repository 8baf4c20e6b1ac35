// Colour unpacking/packing and rectangle intersection.
#include "framework/graphics/color.h"
#include "framework/graphics/rect.h"

#include <gtest/gtest.h>

namespace Kit {
namespace {

TEST(Color, DefaultsAreOpaqueBlackAndThreeArgumentsAreOpaque) {
  EXPECT_EQ(Color(), Color(0, 0, 0, 255));
  EXPECT_EQ(Color(1, 2, 3).mAlpha, 255);
  EXPECT_EQ(Color::White, Color(255, 255, 255, 255));
  EXPECT_EQ(Color::Black, Color(0, 0, 0, 255));
}

// The packed constructor reads the bytes as alpha, red, green, blue from the top down. An alpha
// byte of 0 is read as 255, so 0x00804010 gives (0x80, 0x40, 0x10, 255), while 0x01FFFFFF keeps
// alpha 1.
TEST(Color, UnpacksChannelsAndTreatsAlphaByteZeroAsOpaque) {
  struct Case {
    uint32_t packed;
    Color expected;
  };
  const Case cases[] = {
      {.packed = 0x80402010u, .expected = Color(0x40, 0x20, 0x10, 0x80)},
      {.packed = 0x00804010u, .expected = Color(0x80, 0x40, 0x10, 255)},  // alpha byte 0
      {.packed = 0x00000000u, .expected = Color(0, 0, 0, 255)},
      {.packed = 0x01FFFFFFu, .expected = Color(255, 255, 255, 1)},
      // Alpha 128 and above must not be mistaken for "below 0x01000000".
      {.packed = 0x80FF0000u, .expected = Color(255, 0, 0, 128)},
      {.packed = 0xFFFFFFFFu, .expected = Color(255, 255, 255, 255)},
  };
  // The packed value is streamed in hex so that a failure names the case.
  for (const Case& c : cases) EXPECT_EQ(Color(c.packed), c.expected) << std::hex << c.packed;
}

TEST(Color, PacksAsAarrggbbAndClampsChannels) {
  // ToInt puts alpha in the top byte: alpha 0x78 followed by red 0x12, green 0x34 and blue 0x56.
  EXPECT_EQ(Color(0x12, 0x34, 0x56, 0x78).ToInt(), 0x78123456u);
  // Each channel is clamped to 0..255 before packing: alpha 999 becomes FF, red 300 becomes FF,
  // green -5 becomes 00 and blue stays 0x80.
  EXPECT_EQ(Color(300, -5, 128, 999).ToInt(), 0xFFFF0080u);
}

TEST(Rect, IntersectionFollowsEdgesAndEmptiesDisjointRectangles) {
  struct Case {
    Rect a, b, expected;
  };
  // Rects are (x, y, width, height). Touching edges give a zero-width result that keeps x 10 and
  // height 5. Apart rectangles give all zeros. In the last case x runs from max(0, -5) = 0 to
  // min(10, 3) = 3, and y runs from 0 to min(10, 25) = 10.
  const Case cases[] = {
      {.a = {0, 0, 10, 10}, .b = {5, 5, 10, 10}, .expected = {5, 5, 5, 5}},
      {.a = {0, 0, 10, 10}, .b = {2, 3, 4, 5}, .expected = {2, 3, 4, 5}},
      {.a = {0, 0, 10, 10}, .b = {10, 0, 5, 5}, .expected = {10, 0, 0, 5}},  // touching: empty
      {.a = {0, 0, 10, 10}, .b = {11, 0, 5, 5}, .expected = {0, 0, 0, 0}},   // apart
      {.a = {0, 0, 10, 10}, .b = {-5, -5, 8, 30}, .expected = {0, 0, 3, 10}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.a.Intersection(c.b), c.expected);
    // Checking both orders shows that Intersection does not depend on which rectangle it is called
    // on.
    EXPECT_EQ(c.b.Intersection(c.a), c.expected);
  }
}

TEST(Rect, ContainsIncludesLeftTopAndExcludesRightBottom) {
  // The rectangle covers x 2..5 and y 3..7 inclusive, that is, x + width and y + height are
  // outside it.
  const Rect r(2, 3, 4, 5);
  EXPECT_TRUE(r.Contains(2, 3));
  EXPECT_TRUE(r.Contains(5, 7));
  EXPECT_FALSE(r.Contains(6, 7));
  EXPECT_FALSE(r.Contains(5, 8));
  EXPECT_FALSE(r.Contains(1, 3));
}

}  // namespace
}  // namespace Kit
