// The status bar's green and red marks, drawn over the whole bar when a
// resource rises or falls: each lights only the icon whose mouse-over region
// the game defines, reads as green or red, and differs from its partner in
// shape too (an arrow up for a rise, down for a fall), so a player who cannot
// tell red from green still tells a rise from a fall.
#include <gtest/gtest.h>

#include <string>

#include "tools/game_data/picture_measures.h"

namespace GameData {
namespace {

using namespace Measure;

// The game's mouse-over regions of the bar's icons (x, y, width, height).
struct IconRegion {
  const char* mark;  // identifier stem of its green and red marks
  int x, y, width, height;
};
constexpr IconRegion kRegions[] = {
    {"FOOD", 84, 262, 40, 37},  {"WAGONS", 17, 104, 106, 30}, {"TIME", 53, 139, 31, 39},
    {"MONEY", 24, 225, 33, 33}, {"SET", 22, 264, 59, 72},     {"SCALES", 18, 181, 43, 36},
};
constexpr int kGlowMargin = 8;      // a soft glow may spill this far past the region
constexpr int kInvisibleAlpha = 8;  // below this a pixel does not show over the bar
constexpr int kLitAlpha = 64;       // from this a pixel clearly tints the icon
constexpr double kLitShare = 0.10;  // of the region, so the icon visibly lights up

bool Within(const IconRegion& region, int x, int y, int margin) {
  return x >= region.x - margin && x < region.x + region.width + margin && y >= region.y - margin &&
         y < region.y + region.height + margin;
}

class StatusBarMarks : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { sArt = MakeStatusBarArt({.assets = OXTREKKA_ASSETS_DIR}); }
  inline static ArtOutput sArt;
};

TEST_F(StatusBarMarks, EachMarkLightsOnlyItsIconInItsColour) {
  for (const IconRegion& region : kRegions) {
    for (const bool green : {true, false}) {
      const std::string id = std::string("IDB_") + region.mark + (green ? "_GREEN" : "_RED");
      const Picture& mark = Find(sArt, id);
      ASSERT_EQ(mark.width, 194) << id;
      ASSERT_EQ(mark.height, 600) << id;
      long strayPixels = 0, litPixels = 0;
      double red = 0, greenSum = 0;
      for (int y = 0; y < mark.height; ++y) {
        for (int x = 0; x < mark.width; ++x) {
          const Rgba c = PixelAt(mark, x, y);
          if (c.a < kInvisibleAlpha) continue;
          if (!Within(region, x, y, kGlowMargin)) {
            ++strayPixels;
            continue;
          }
          red += c.r * c.a;
          greenSum += c.g * c.a;
          if (c.a >= kLitAlpha && Within(region, x, y, 0)) ++litPixels;
        }
      }
      EXPECT_EQ(strayPixels, 0) << id << " shows outside its icon";
      EXPECT_GE(litPixels, kLitShare * region.width * region.height) << id << " barely lights its icon";
      if (green) {
        EXPECT_GT(greenSum, red) << id << " is not greenish";
      } else {
        EXPECT_GT(red, greenSum) << id << " is not reddish";
      }
    }
  }
}

// Where the green mark is opaque and the red one is not (or the other way
// round): not the same mask recoloured. An arrow pointing up fills the
// lower corners of its frame that one pointing down leaves empty, and
// leaves empty the upper ones it fills, so the rise's own pixels lie lower
// than the fall's.
TEST_F(StatusBarMarks, ARiseAndAFallDifferInShapeAndPointUpAndDown) {
  constexpr int kOpaqueGap = 64;    // alpha difference that shows as shape
  constexpr long kLeastShape = 20;  // pixels of shape difference each side
  for (const IconRegion& region : kRegions) {
    const std::string stem = std::string("IDB_") + region.mark;
    const Picture& rise = Find(sArt, stem + "_GREEN");
    const Picture& fall = Find(sArt, stem + "_RED");
    ASSERT_EQ(rise.width, fall.width) << stem;
    ASSERT_EQ(rise.height, fall.height) << stem;
    long riseOnly = 0, fallOnly = 0;
    double riseY = 0, fallY = 0;
    for (int y = 0; y < rise.height; ++y) {
      for (int x = 0; x < rise.width; ++x) {
        const int gap = PixelAt(rise, x, y).a - PixelAt(fall, x, y).a;
        if (gap >= kOpaqueGap) {
          ++riseOnly;
          riseY += y;
        } else if (-gap >= kOpaqueGap) {
          ++fallOnly;
          fallY += y;
        }
      }
    }
    EXPECT_GE(riseOnly, kLeastShape) << stem << ": the rise has no shape of its own";
    EXPECT_GE(fallOnly, kLeastShape) << stem << ": the fall has no shape of its own";
    if (riseOnly > 0 && fallOnly > 0) {
      EXPECT_GT(riseY / riseOnly, fallY / fallOnly) << stem << ": the rise does not point up or the fall down";
    }
  }
}

}  // namespace
}  // namespace GameData
