/*
 * Tests the notices that appear for each resource quantity around the wagons tile. Update takes
 * the array of result lines and the current update count. A line marked with a change starts its
 * own notice. The notice fades in by 16 alpha per update, holds until the count reaches a multiple
 * of 400, and fades out the same way. When it is hidden again, Update clears that line's mark.
 * IconPlace and Draw position and paint the icons, and the tests check positions and pixels.
 */
#include "game/screens/resource_notices.h"

#include <gtest/gtest.h>

#include "tests/game/screens/board_test_support.h"
#include "tests/game/screens/screen_test_pixels.h"

namespace Kit::testing {
namespace {

using Phase = ResourceNotices::Phase;

// Value-initialised: every line is empty and unmarked, so no notice starts.
std::array<ResultLine, kQuantityCount> NoLines() { return {}; }

// Indexes the array by the quantity's underlying value, so the Quantity order must match the array
// layout.
ResultLine& Line(std::array<ResultLine, kQuantityCount>& lines, Quantity q) {
  return lines[static_cast<std::size_t>(q)];
}

TEST(ResourceNoticesTest, ANoticeFadesInHoldsUntilAMultipleOf400FadesOutAndClearsItsLine) {
  ResourceNotices notices;
  auto lines = NoLines();
  Line(lines, Quantity::Money) = {"25", kChangeRose};
  int now = 1000;  // a multiple of 400 lies 200 updates ahead
  notices.Update(lines, ++now);
  EXPECT_EQ(notices.PhaseOf(Quantity::Money), Phase::FadeIn);
  EXPECT_EQ(notices.AlphaOf(Quantity::Money), 16);
  EXPECT_EQ(notices.PhaseOf(Quantity::Food), Phase::Hidden);
  while (notices.PhaseOf(Quantity::Money) == Phase::FadeIn) notices.Update(lines, ++now);
  EXPECT_EQ(now, 1016);  // 16 steps of 16 reach 255
  EXPECT_EQ(notices.AlphaOf(Quantity::Money), 255);
  while (notices.PhaseOf(Quantity::Money) == Phase::Hold) notices.Update(lines, ++now);
  // 1200 is the first multiple of 400 after the fade-in ends at 1016, so the hold ends there.
  EXPECT_EQ(now, 1200);
  while (notices.PhaseOf(Quantity::Money) == Phase::FadeOut) {
    // The line keeps its mark through the whole fade-out; the mark is cleared only once the notice
    // is hidden.
    EXPECT_EQ(Line(lines, Quantity::Money).gained, kChangeRose);
    notices.Update(lines, ++now);
  }
  EXPECT_EQ(now, 1216);
  EXPECT_EQ(notices.PhaseOf(Quantity::Money), Phase::Hidden);
  EXPECT_EQ(Line(lines, Quantity::Money).gained, kChangeNone);
  // A cleared line does not restart the notice on the next update.
  notices.Update(lines, ++now);
  EXPECT_EQ(notices.PhaseOf(Quantity::Money), Phase::Hidden);
}

TEST(ResourceNoticesTest, EachLineHasItsOwnNotice) {
  ResourceNotices notices;
  auto lines = NoLines();
  Line(lines, Quantity::Food) = {"12", kChangeFell};
  notices.Update(lines, 1);
  notices.Update(lines, 2);
  Line(lines, Quantity::Settlers) = {"3", kChangeRose};
  notices.Update(lines, 3);
  // Food was marked before updates 1, 2 and 3, so it reached 3 × 16 = 48. Settlers was marked only
  // before update 3, so it shows 16.
  EXPECT_EQ(notices.AlphaOf(Quantity::Food), 48);
  EXPECT_EQ(notices.AlphaOf(Quantity::Settlers), 16);
  // Quantities never marked stay hidden whatever their neighbours do.
  for (Quantity q : {Quantity::Wagons, Quantity::Turns, Quantity::Money})
    EXPECT_EQ(notices.PhaseOf(q), Phase::Hidden);
}

TEST(ResourceNoticesTest, ARewrittenLineComesBackAndAClearedLineHidesAtOnce) {
  ResourceNotices notices;
  auto lines = NoLines();
  Line(lines, Quantity::Turns) = {"8", kChangeFell};
  int now = 380;
  while (notices.PhaseOf(Quantity::Turns) != Phase::FadeOut) notices.Update(lines, ++now);
  // Starting at 381, the fade-in ends by 396 and the hold lasts until 400, where the fade-out
  // begins.
  EXPECT_EQ(now, 400);
  for (int i = 0; i < 5; ++i) notices.Update(lines, ++now);
  const int faded = notices.AlphaOf(Quantity::Turns);
  EXPECT_LT(faded, 255);
  // Another loss of turns before the notice is gone.
  Line(lines, Quantity::Turns) = {"16", kChangeFell};
  notices.Update(lines, ++now);
  EXPECT_EQ(notices.PhaseOf(Quantity::Turns), Phase::FadeIn);
  // A line rewritten during the fade-out restarts the fade-in from the alpha already reached,
  // adding 16, not from zero.
  EXPECT_EQ(notices.AlphaOf(Quantity::Turns), faded + 16);
  // A new journey clears the lines.
  Line(lines, Quantity::Turns) = ResultLine{};
  notices.Update(lines, ++now);
  // An emptied line hides its notice at once with alpha 0, with no fade-out.
  EXPECT_EQ(notices.PhaseOf(Quantity::Turns), Phase::Hidden);
  EXPECT_EQ(notices.AlphaOf(Quantity::Turns), 0);
}

TEST(ResourceNoticesTest, TheIconsCircleTheWagonsTile) {
  struct Case {
    Quantity q;
    int dx, dy;
  };
  // 64 x (cos, sin) of 72, 144, 216, 288 and 360 degrees.
  const Case cases[] = {
      {Quantity::Food, 20, 61},   {Quantity::Wagons, -52, 38}, {Quantity::Turns, -52, -38},
      {Quantity::Money, 20, -61}, {Quantity::Settlers, 64, 0},
  };
  // The rectangle is centred on (300, 200) and then shifted by the circle offset. For Settlers
  // that gives (300 − 38 + 64, 200 − 14 + 0) = (326, 186), with width 76 and height 28.
  for (const Case& c : cases)
    EXPECT_EQ(ResourceNotices::IconPlace(c.q, 300, 200, 76, 28), Rect(300 - 38 + c.dx, 200 - 14 + c.dy, 76, 28));
}

// Opaque pixels of the icon's picture part (left of its amount) that the
// frame shows unchanged at (x, y).
int PlainPicturePixels(const MemoryImage& frame, const MemoryImage& icon, int x, int y) {
  // Counts only fully opaque icon pixels whose RGB the frame shows unchanged, so a faint blend
  // over the black frame matches far fewer.
  int same = 0;
  for (int dy = 0; dy < icon.GetHeight(); ++dy)
    for (int dx = 0; dx < 26; ++dx) {
      const Color want(icon.GetPixel(dx, dy));
      if (want.mAlpha == 255 && SameRgb(PixelAt(frame, x + dx, y + dy), want)) ++same;
    }
  return same;
}

// The most PlainPicturePixels can return: the count a plainly drawn icon matches.
int OpaquePicturePixels(const MemoryImage& icon) {
  int opaque = 0;
  for (int dy = 0; dy < icon.GetHeight(); ++dy)
    for (int dx = 0; dx < 26; ++dx) opaque += Color(icon.GetPixel(dx, dy)).mAlpha == 255 ? 1 : 0;
  return opaque;
}

TEST(ResourceNoticesTest, AHeldNoticeIsDrawnPlainlyAFadingOneFaintly) {
  const GameImages& images = SharedGameImages();
  const MemoryImage* icon = images.Get(ImageId::IDB_WAGONICON);
  ASSERT_NE(icon, nullptr);
  const int opaque = OpaquePicturePixels(*icon);
  ASSERT_GT(opaque, 100);
  const Rect place = ResourceNotices::IconPlace(Quantity::Wagons, 300, 200, icon->GetWidth(), icon->GetHeight());

  ResourceNotices notices;
  auto lines = NoLines();
  Line(lines, Quantity::Wagons) = {"1", kChangeRose};
  // Each call draws into a fresh frame, so the count reflects the notice's current alpha alone.
  const auto drawn = [&] {
    MemoryImage frame;
    frame.Create(800, 600);
    Graphics g(&frame);
    g.SetFont(images.Default());
    notices.Draw(g, images, 300, 200);
    return PlainPicturePixels(frame, *icon, place.mX, place.mY);
  };
  notices.Update(lines, 1);
  // After one update the alpha is 16, so fewer than a quarter of the opaque pixels come through
  // unchanged.
  EXPECT_LT(drawn(), opaque / 4);
  // Updates 2 to 16 finish the fade-in (16 × 16 reaches 255), so the notice is holding and drawn
  // at full strength.
  for (int now = 2; now <= 16; ++now) notices.Update(lines, now);
  ASSERT_EQ(notices.PhaseOf(Quantity::Wagons), Phase::Hold);
  EXPECT_EQ(drawn(), opaque);
}

}  // namespace
}  // namespace Kit::testing
