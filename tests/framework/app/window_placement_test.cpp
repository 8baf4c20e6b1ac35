// Window placement: remembered positions pulled back into the work area,
// centring at 38.2 % of the free height. Every expectation is worked out by
// hand in its comment.
#include "framework/app/window_placement.h"

#include <gtest/gtest.h>

namespace Kit {
namespace {

struct PlacementCase {
  const char* what;
  PlatformRect workArea;
  PlatformSize outer;
  std::optional<PlatformPoint> preferred;
  PlatformPoint expected;
};

TEST(WindowPlacement, FollowsTheRules) {
  const PlacementCase cases[] = {
      // Right edge at 100 + 1600 - 4 = 1696: x = 1696 - 800 = 896; top at 50 + 4.
      {"off right and above", {100, 50, 1600, 900}, {800, 630}, PlatformPoint{5000, -300}, {896, 54}},
      // Left edge at 104; bottom edge at 50 + 900 - 4 = 946: y = 946 - 630 = 316.
      {"off left and below", {100, 50, 1600, 900}, {800, 630}, PlatformPoint{-50, 2000}, {104, 316}},
      {"inside stays", {100, 50, 1600, 900}, {800, 630}, PlatformPoint{300, 200}, {300, 200}},
      // Exactly 4 pixels from the right and bottom edges is still inside.
      {"touching the margin", {0, 0, 1000, 800}, {800, 630}, PlatformPoint{196, 166}, {196, 166}},
      // x = 100 + (1600 - 800) / 2 = 500; y = 50 + floor(270 × 0.382 = 103.14) = 153.
      {"centred", {100, 50, 1600, 900}, {800, 630}, std::nullopt, {500, 153}},
      // x = 225 / 2 = 112 (truncated); y = floor(70 × 0.382 = 26.74) = 26.
      {"centred, odd width", {0, 0, 1025, 700}, {800, 630}, std::nullopt, {112, 26}},
      // A monitor left of the primary: x = -1280 + 480 / 2 = -1040; y = floor(394 × 0.382 = 150.5) = 150.
      {"centred, negative origin", {-1280, 0, 1280, 1024}, {800, 630}, std::nullopt, {-1040, 150}},
      // Too large: pulled back to -104 / -134, then the top-left corner wins at 4, 4.
      {"larger than the work area", {0, 0, 700, 500}, {800, 630}, PlatformPoint{10, 10}, {4, 4}},
  };
  for (const PlacementCase& c : cases) {
    EXPECT_EQ(PlaceWindow(c.workArea, c.outer, c.preferred), c.expected) << c.what;
  }
}

TEST(WindowPlacement, MinusOneMeansCentre) {
  EXPECT_EQ(PreferredPosition(-1, 300), std::nullopt);
  EXPECT_EQ(PreferredPosition(-2, -1), (PlatformPoint{-2, -1}));
  EXPECT_EQ(PreferredPosition(0, 0), (PlatformPoint{0, 0}));
}

}  // namespace
}  // namespace Kit
