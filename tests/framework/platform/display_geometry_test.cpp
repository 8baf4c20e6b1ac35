// Window scale, letterbox and window-to-logical mapping arithmetic.
#include "framework/platform/display_geometry.h"

#include <gtest/gtest.h>

namespace Kit {
namespace {

constexpr PlatformSize kLogical{800, 600};

struct ScaleCase {
  PlatformSize workArea;
  PlatformSize frame;
  int expected;
};

// Each expectation is min((work w − frame w) / 800, (work h − frame h) / 600),
// worked out by hand.
TEST(LargestWindowScale, PicksTheLargestWholeMultipleThatFits) {
  const ScaleCase cases[] = {
      {.workArea = {1920, 1040}, .frame = {0, 30}, .expected = 1},   // 1010 / 600 = 1
      {.workArea = {2560, 1400}, .frame = {0, 30}, .expected = 2},   // 1370 / 600 = 2
      {.workArea = {3840, 2120}, .frame = {0, 30}, .expected = 3},   // 2090 / 600 = 3, 3840 / 800 = 4
      {.workArea = {1600, 1230}, .frame = {0, 30}, .expected = 2},   // exactly 2 × 600 + 30
      {.workArea = {1600, 1229}, .frame = {0, 30}, .expected = 1},   // one pixel short of 2
      {.workArea = {800, 630}, .frame = {0, 30}, .expected = 1},     // exact fit counts
      {.workArea = {1024, 600}, .frame = {0, 30}, .expected = 0},    // the title bar does not fit
      {.workArea = {799, 2000}, .frame = {0, 0}, .expected = 0},     // too narrow
      {.workArea = {4000, 1300}, .frame = {10, 40}, .expected = 2},  // 1260 / 600 = 2
  };
  for (const ScaleCase& c : cases) {
    EXPECT_EQ(LargestWindowScale(c.workArea, kLogical, c.frame), c.expected)
        << c.workArea.width << "x" << c.workArea.height;
  }
}

TEST(LargestWindowScale, EmptySizesGiveZero) {
  EXPECT_EQ(LargestWindowScale({0, 0}, kLogical, {}), 0);
  EXPECT_EQ(LargestWindowScale({1920, 1080}, {0, 600}, {}), 0);
  EXPECT_EQ(LargestWindowScale({1920, 1080}, {800, -1}, {}), 0);
}

TEST(LetterboxViewport, CentresThePictureBetweenBars) {
  // Same proportions: the whole output.
  EXPECT_EQ(LetterboxViewport({1600, 1200}, kLogical), (PlatformRect{0, 0, 1600, 1200}));
  // Wider: scale 600/600 = 1, picture 800 wide, bars of (1000 − 800) / 2 = 100.
  EXPECT_EQ(LetterboxViewport({1000, 600}, kLogical), (PlatformRect{100, 0, 800, 600}));
  // 1920 × 1080: scale 1080 / 600 = 1.8, picture 1440 wide, bars of 240.
  EXPECT_EQ(LetterboxViewport({1920, 1080}, kLogical), (PlatformRect{240, 0, 1440, 1080}));
  // Taller: scale 800 / 800 = 1, picture 600 high, bars of (1000 − 600) / 2 = 200.
  EXPECT_EQ(LetterboxViewport({800, 1000}, kLogical), (PlatformRect{0, 200, 800, 600}));
  EXPECT_EQ(LetterboxViewport({0, 600}, kLogical), (PlatformRect{}));
}

struct MappingCase {
  PlatformSize window;
  PlatformPoint point;
  PlatformPoint expected;
};

TEST(WindowToLogical, UndoesScaleAndBars) {
  const MappingCase cases[] = {
      // Twice the size: halve, truncating.
      {.window = {1600, 1200}, .point = {800, 600}, .expected = {400, 300}},
      {.window = {1600, 1200}, .point = {1599, 1199}, .expected = {799, 599}},
      {.window = {1600, 1200}, .point = {1, 1}, .expected = {0, 0}},
      // Bars of 100 left and right at scale 1.
      {.window = {1000, 600}, .point = {100, 0}, .expected = {0, 0}},
      {.window = {1000, 600}, .point = {899, 599}, .expected = {799, 599}},
      {.window = {1000, 600}, .point = {50, 300}, .expected = {-50, 300}},
      {.window = {1000, 600}, .point = {950, 10}, .expected = {850, 10}},
      // Scale 1.8 with bars of 240: (960 − 240) / 1.8 = 400, 540 / 1.8 = 300.
      {.window = {1920, 1080}, .point = {960, 540}, .expected = {400, 300}},
      // Bars of 200 above and below.
      {.window = {800, 1000}, .point = {400, 100}, .expected = {400, -100}},
  };
  for (const MappingCase& c : cases) {
    EXPECT_EQ(WindowToLogical(c.point, c.window, kLogical), c.expected)
        << c.window.width << "x" << c.window.height << " at " << c.point.x << "," << c.point.y;
  }
}

TEST(IsWholeMultiple, OnlyEqualWholeFactors) {
  EXPECT_TRUE(IsWholeMultiple({800, 600}, kLogical));
  EXPECT_TRUE(IsWholeMultiple({2400, 1800}, kLogical));
  EXPECT_FALSE(IsWholeMultiple({1600, 600}, kLogical));  // 2 across, 1 down
  EXPECT_FALSE(IsWholeMultiple({1920, 1080}, kLogical));
  EXPECT_FALSE(IsWholeMultiple({0, 0}, kLogical));
}

}  // namespace
}  // namespace Kit
