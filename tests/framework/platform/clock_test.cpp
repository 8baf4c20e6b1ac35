// The scripted clock and the system clock's basic promises.
#include "framework/platform/clock.h"

#include <gtest/gtest.h>

namespace Kit {
namespace {

TEST(ScriptedClock, MovesOnlyWhenToldAndSleepAdvancesIt) {
  ScriptedClock clock(500);
  EXPECT_EQ(clock.Ticks(), 500u);
  clock.Advance(10);
  EXPECT_EQ(clock.Ticks(), 510u);
  clock.Sleep(7);
  EXPECT_EQ(clock.Ticks(), 517u);
  EXPECT_EQ(clock.SleepCount(), 1);
  clock.Set(0xFFFFFFFFu);
  clock.Advance(2);  // wraps like a 32-bit millisecond counter
  EXPECT_EQ(clock.Ticks(), 1u);
}

TEST(SystemClock, NeverGoesBackwards) {
  SystemClock clock;
  const std::uint32_t first = clock.Ticks();
  clock.Sleep(1);
  EXPECT_GE(clock.Ticks(), first);
}

TEST(LocalTime, FieldsAreInRange) {
  const LocalTime now = CurrentLocalTime();
  EXPECT_GE(now.hour, 0);
  EXPECT_LE(now.hour, 23);
  EXPECT_GE(now.minute, 0);
  EXPECT_LE(now.minute, 59);
  EXPECT_GE(now.second, 0);
  EXPECT_LE(now.second, 60);  // a leap second
}

}  // namespace
}  // namespace Kit
