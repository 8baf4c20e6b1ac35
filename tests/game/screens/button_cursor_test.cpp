/*
 * Checks the cursor rules for a row of buttons numbered 0..last. NextButton and PreviousButton
 * step one place, wrap at either end and hop over at most one disabled button. Missing flags count
 * as enabled. CursorAfterKey maps navigation keys onto those steps and gives no move for any other
 * key.
 */
#include "game/screens/button_cursor.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/widgets/input_codes.h"

namespace Kit {
namespace {

using Flags = std::array<std::uint8_t, 7>;

struct Move {
  std::string name;
  int cursor, last;
  Flags disabled;
  int next, previous;
};

TEST(ButtonCursorTest, MovesOneButtonAndHopsOverAtMostOneDisabled) {
  const Flags none{};
  // Traced case: from 0 with buttons 1 and 2 disabled, a forward step lands on 1, hops once to 2
  // and stops there even though 2 is disabled. A cursor of 6 with last 4 goes forward to 0 and
  // back to 4.
  const Move moves[] = {
      {"middle", 3, 6, none, 4, 2},
      {"wraps past the last", 6, 6, none, 0, 5},
      {"wraps below the first", 0, 6, none, 1, 6},
      {"five buttons", 4, 4, none, 0, 3},
      {"hops a disabled neighbour", 0, 6, {0, 1, 0, 0, 0, 1, 0}, 2, 6},
      {"hops back over a disabled one", 2, 6, {0, 1, 0, 0, 0, 0, 0}, 3, 0},
      {"rests on the second of two disabled", 0, 6, {0, 1, 1, 0, 0, 0, 0}, 2, 6},
      {"rests on the second going back", 3, 6, {0, 1, 1, 0, 0, 0, 0}, 4, 1},
      {"hops a disabled first button after wrapping", 4, 4, {1, 0, 0, 0, 0, 0, 0}, 1, 3},
      {"wraps while hopping", 5, 6, {0, 0, 0, 0, 0, 0, 1}, 0, 4},
      {"hops a disabled last button below the first", 0, 4, {0, 0, 0, 0, 1, 0, 0}, 1, 3},
      {"rests on a disabled last after hopping the first", 1, 4, {1, 0, 0, 0, 1, 0, 0}, 2, 4},
      {"a cursor past the last goes forward to the first", 6, 4, none, 0, 4},
      {"a cursor past the last goes back to the last, or hops it", 5, 4, {0, 0, 0, 0, 1, 0, 0}, 0, 3},
      {"a single button", 0, 0, none, 0, 0},
  };
  for (const Move& m : moves) {
    // The case name is streamed so that a failing row names itself.
    EXPECT_EQ(NextButton(m.cursor, m.last, m.disabled), m.next) << m.name;
    EXPECT_EQ(PreviousButton(m.cursor, m.last, m.disabled), m.previous) << m.name;
  }
}

// Only buttons 0 and 1 have flags. From 0, the forward step to 1 hops to 2. Backward from 0 wraps
// to 4, which has no flag and counts as enabled, as -1 does.
TEST(ButtonCursorTest, ShortFlagsCountTheMissingButtonsAsEnabled) {
  const std::vector<std::uint8_t> two{0, 1};
  EXPECT_EQ(NextButton(0, 4, two), 2);
  EXPECT_EQ(NextButton(2, 4, two), 3);
  EXPECT_EQ(PreviousButton(0, 4, two), 4);
  EXPECT_FALSE(ButtonIsDisabled(two, 4));
  EXPECT_FALSE(ButtonIsDisabled(two, -1));
  EXPECT_TRUE(ButtonIsDisabled(two, 1));
}

// All keys start from 0 with button 1 disabled. The forward keys hop to 2 and the backward keys
// wrap to 6. Enter, Escape, 'P' and 0 give std::nullopt rather than the unchanged cursor.
TEST(ButtonCursorTest, TabRightAndDownGoForwardLeftAndUpBackOtherKeysNowhere) {
  const Flags disabled{0, 1, 0, 0, 0, 0, 0};
  const struct {
    int key, expected;
  } keys[] = {{KeyCode::Tab, 2}, {KeyCode::Right, 2}, {KeyCode::Down, 2}, {KeyCode::Left, 6}, {KeyCode::Up, 6}};
  for (const auto& k : keys) EXPECT_EQ(CursorAfterKey(k.key, 0, 6, disabled), k.expected) << k.key;
  for (const int key : {int{KeyCode::Enter}, int{KeyCode::Escape}, int{'P'}, 0})
    EXPECT_EQ(CursorAfterKey(key, 0, 6, disabled), std::nullopt) << key;
}

}  // namespace
}  // namespace Kit
