// The cursor-number table, our open-hand pattern and SDL's cursor state.
#include "framework/platform/cursors.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "framework/platform/sdl_platform.h"

namespace Kit {
namespace {

// Cursor numbers index a table in order, and the last two both hide the cursor. The numbers 13 and
// -1 lie outside the table and fall back to the arrow instead of failing.
TEST(CursorShapeFor, FollowsTheCursorTable) {
  const CursorShape expected[] = {
      CursorShape::Arrow,    CursorShape::Hand,   CursorShape::OpenHand, CursorShape::IBeam,  CursorShape::No,
      CursorShape::SizeAll,  CursorShape::SizeNESW, CursorShape::SizeNS, CursorShape::SizeNWSE, CursorShape::SizeWE,
      CursorShape::Wait,     CursorShape::Hidden, CursorShape::Hidden,
  };
  // Entry n of expected must be the shape for cursor number n. The streamed n names the number
  // that failed.
  for (int n = 0; n < kCursorCount; ++n) EXPECT_EQ(CursorShapeFor(n), expected[n]) << n;
  EXPECT_EQ(CursorShapeFor(13), CursorShape::Arrow);
  EXPECT_EQ(CursorShapeFor(-1), CursorShape::Arrow);
}

// Every row must be exactly 32 characters drawn from '#', '.' and space, and the hot spot must
// land on a drawn pixel rather than a blank one.
TEST(OpenHandPattern, Is32By32WithAnOpaqueHotSpot) {
  const char* const* rows = OpenHandPattern();
  for (int y = 0; y < 32; ++y) {
    // This is ASSERT rather than EXPECT so that a short row ends the test before the inner loop
    // reads past that row's terminator.
    ASSERT_EQ(std::strlen(rows[y]), 32u) << "row " << y;
    // The length check above keeps rows[y][x] off the terminating NUL, which strchr would
    // otherwise also find in "#. ".
    for (int x = 0; x < 32; ++x) EXPECT_NE(std::strchr("#. ", rows[y][x]), nullptr);
  }
  EXPECT_NE(rows[kOpenHandHotY][kOpenHandHotX], ' ');
}

TEST(SdlCursors, NoneHidesTheCursorAndOthersShowIt) {
  SdlPlatform platform;
  // Without a video driver SDL's cursor state can't be queried, so the test is skipped rather than
  // failed.
  if (!platform.Screen().VideoReady()) GTEST_SKIP() << "no SDL video driver";
  Cursors& cursors = platform.GetCursors();
  cursors.Apply(CURSOR_NONE);
  EXPECT_FALSE(cursors.Visible());
  // Visible() must agree with SDL's own show state, not just with the object's bookkeeping.
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
  cursors.Apply(CURSOR_DRAGGING);
  EXPECT_TRUE(cursors.Visible());
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
  // CURSOR_CUSTOM also leaves Visible() false, like CURSOR_NONE.
  cursors.Apply(CURSOR_CUSTOM);
  EXPECT_FALSE(cursors.Visible());
  cursors.Apply(42);  // unknown numbers show the arrow
  EXPECT_TRUE(cursors.Visible());
  // Current() keeps the number exactly as applied, even when that number fell back to the arrow.
  EXPECT_EQ(cursors.Current(), 42);
}

}  // namespace
}  // namespace Kit
