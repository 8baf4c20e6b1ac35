// The controller state machine: buttons, sticks with their dead zone and
// hysteresis, keys shared by several controls, controllers that come and go.
#include "framework/platform/gamepad_keys.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>

#include "gamepad_test_support.h"

namespace Kit {
namespace {

using namespace gamepad_testing;

// These are two distinct controller ids. The fixture connects kPad, and kOtherPad is connected
// only by the tests that need it.
constexpr GamepadId kPad = 3;
constexpr GamepadId kOtherPad = 9;

// The fixture starts with kPad connected. Each helper collects what a single call emits into a
// fresh list, so an expectation sees exactly that call's messages while the held state in keys
// carries over from call to call.
class GamepadKeysTest : public ::testing::Test {
 protected:
  GamepadKeysTest() { keys.Connect(kPad); }

  Messages Button(GamepadButton button, bool down, GamepadId pad = kPad) {
    Messages out;
    keys.Button(pad, button, down, out);
    return out;
  }
  Messages Axis(GamepadAxis axis, int value, GamepadId pad = kPad) {
    Messages out;
    keys.Axis(pad, axis, value, out);
    return out;
  }
  Messages Disconnect(GamepadId pad = kPad) {
    Messages out;
    keys.Disconnect(pad, out);
    return out;
  }

  // This is the state machine under test. Held keys persist across helper calls within one test.
  GamepadKeys keys;
};

// Each button's press gives KEYDOWN. For A, B and Back it is followed by WM_CHAR, but not for
// Start or the D-pad. Release gives KEYUP, and X and RightShoulder press nothing at all.
TEST_F(GamepadKeysTest, ButtonsPressTheirKeyWhileHeld) {
  const struct {
    GamepadButton button;
    Messages down;
    Messages up;
  } cases[] = {
      {GamepadButton::A, {Down(VK_RETURN), Char(VK_RETURN)}, {Up(VK_RETURN)}},
      {GamepadButton::B, {Down(VK_ESCAPE), Char(VK_ESCAPE)}, {Up(VK_ESCAPE)}},
      {GamepadButton::Back, {Down(VK_TAB), Char(VK_TAB)}, {Up(VK_TAB)}},
      {GamepadButton::Start, {Down('P')}, {Up('P')}},
      {GamepadButton::DpadUp, {Down(VK_UP)}, {Up(VK_UP)}},
      {GamepadButton::DpadDown, {Down(VK_DOWN)}, {Up(VK_DOWN)}},
      {GamepadButton::DpadLeft, {Down(VK_LEFT)}, {Up(VK_LEFT)}},
      {GamepadButton::DpadRight, {Down(VK_RIGHT)}, {Up(VK_RIGHT)}},
      {GamepadButton::X, {}, {}},
      {GamepadButton::RightShoulder, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.button));
    EXPECT_EQ(Described(Button(c.button, true)), Described(c.down));
    // The repeated down and up must emit nothing, because the state machine already knows the
    // button's state.
    EXPECT_TRUE(Button(c.button, true).empty()) << "a second down of a held button";
    EXPECT_EQ(Described(Button(c.button, false)), Described(c.up));
    EXPECT_TRUE(Button(c.button, false).empty()) << "a second up of a released button";
  }
}

// A stick moved through `values` in turn, with the messages after each.
struct StickStep {
  // This is the raw axis value fed in this step.
  int value;
  // These are the exact messages expected from that one call, usually none.
  Messages out;
};
struct StickCase {
  std::string name;
  GamepadAxis axis;
  // The steps run in order, each building on the stick position left by the previous one.
  std::vector<StickStep> steps;
};

// Hysteresis means a press needs |value| >= kStickPressThreshold, while a release needs |value| <=
// kStickReleaseThreshold. Values in between keep whatever state the key already has, so in the
// first case kStickPressThreshold after a partial return changes nothing. A swing from +30000 to
// -30000 releases Right before pressing Left in one call. On LeftY the negative side is Up.
TEST_F(GamepadKeysTest, SticksPressPastTheThresholdAndReleaseInsideTheDeadZone) {
  const StickCase cases[] = {
      {"right: press at the threshold, hold above the dead zone, release inside it",
       GamepadAxis::LeftX,
       {{kStickPressThreshold - 1, {}},
        {kStickPressThreshold, {Down(VK_RIGHT)}},
        {32767, {}},
        {kStickReleaseThreshold + 1, {}},
        {kStickPressThreshold, {}},
        {kStickReleaseThreshold, {Up(VK_RIGHT)}},
        {kStickPressThreshold - 1, {}},
        {0, {}}}},
      {"left, to the very end",
       GamepadAxis::LeftX,
       {{-kStickPressThreshold + 1, {}},
        {-32768, {Down(VK_LEFT)}},
        {-kStickReleaseThreshold - 1, {}},
        {-kStickReleaseThreshold, {Up(VK_LEFT)}}}},
      {"flicked straight across",
       GamepadAxis::LeftX,
       {{30000, {Down(VK_RIGHT)}}, {-30000, {Up(VK_RIGHT), Down(VK_LEFT)}}, {500, {Up(VK_LEFT)}}}},
      {"up and down (up is negative)",
       GamepadAxis::LeftY,
       {{-20000, {Down(VK_UP)}}, {0, {Up(VK_UP)}}, {20000, {Down(VK_DOWN)}}, {-2000, {Up(VK_DOWN)}}}},
      {"the right stick presses nothing", GamepadAxis::RightX, {{-32768, {}}, {32767, {}}, {0, {}}}},
      {"nor do the triggers", GamepadAxis::RightTrigger, {{32767, {}}, {0, {}}}},
  };
  // All cases share one fixture. Each ends with its stick back inside the dead zone, so the next
  // case starts with nothing held.
  for (const StickCase& c : cases) {
    SCOPED_TRACE(c.name);
    for (const StickStep& step : c.steps) {
      EXPECT_EQ(Described(Axis(c.axis, step.value)), Described(step.out)) << "at " << step.value;
    }
  }
}

// VK_LEFT is held by three controls at once: kPad's D-pad, kPad's stick and kOtherPad's D-pad.
// KEYDOWN comes only with the first and KEYUP only when the last lets go.
TEST_F(GamepadKeysTest, AKeyHeldByTwoControlsGoesDownOnceAndUpWithTheLast) {
  keys.Connect(kOtherPad);
  EXPECT_EQ(Described(Button(GamepadButton::DpadLeft, true)), Described({Down(VK_LEFT)}));
  EXPECT_TRUE(Axis(GamepadAxis::LeftX, -30000).empty());
  EXPECT_TRUE(Button(GamepadButton::DpadLeft, true, kOtherPad).empty());
  EXPECT_TRUE(Button(GamepadButton::DpadLeft, false).empty());
  EXPECT_TRUE(Axis(GamepadAxis::LeftX, 0).empty());
  EXPECT_EQ(Described(Button(GamepadButton::DpadLeft, false, kOtherPad)), Described({Up(VK_LEFT)}));
  // Once every holder has released, the key is free again, so the next press emits a new KEYDOWN.
  EXPECT_EQ(Described(Axis(GamepadAxis::LeftX, -30000)), Described({Down(VK_LEFT)})) << "a fresh press";
}

// X and LeftTrigger hold no key, so the disconnect releases only the four mapped keys, in the
// order listed. No WM_CHAR accompanies a release.
TEST_F(GamepadKeysTest, RemovingAControllerReleasesEveryKeyItHeld) {
  Button(GamepadButton::A, true);
  Button(GamepadButton::DpadUp, true);
  Button(GamepadButton::X, true);
  Axis(GamepadAxis::LeftX, 25000);
  Axis(GamepadAxis::LeftY, 25000);
  Axis(GamepadAxis::LeftTrigger, 32767);
  EXPECT_EQ(Described(Disconnect()), Described({Up(VK_RETURN), Up(VK_UP), Up(VK_RIGHT), Up(VK_DOWN)}));
  EXPECT_FALSE(keys.IsConnected(kPad));
  // The pad is no longer connected, so a second Disconnect has nothing to release.
  EXPECT_TRUE(Disconnect().empty()) << "removed twice";
}

// VK_LEFT is also held by kOtherPad, so dropping kPad releases only Escape. Left comes up when
// kOtherPad lets go.
TEST_F(GamepadKeysTest, RemovingOneControllerLeavesKeysAnotherStillHolds) {
  keys.Connect(kOtherPad);
  Axis(GamepadAxis::LeftX, -30000);
  Button(GamepadButton::DpadLeft, true, kOtherPad);
  Button(GamepadButton::B, true);
  EXPECT_EQ(Described(Disconnect()), Described({Up(VK_ESCAPE)}));
  EXPECT_EQ(Described(Button(GamepadButton::DpadLeft, false, kOtherPad)), Described({Up(VK_LEFT)}));
}

// Events from a pad that was never connected, or was removed, change no state and emit nothing.
TEST_F(GamepadKeysTest, ControllersNotConnectedPressNothing) {
  EXPECT_TRUE(Button(GamepadButton::A, true, kOtherPad).empty());
  EXPECT_TRUE(Axis(GamepadAxis::LeftX, 30000, kOtherPad).empty());
  // A removed controller's late events neither.
  Disconnect();
  EXPECT_TRUE(Button(GamepadButton::A, true).empty());
  EXPECT_TRUE(Axis(GamepadAxis::LeftY, -30000).empty());
  // Plugged in again, it starts with nothing held.
  keys.Connect(kPad);
  // The reconnected pad holds nothing, so this release of A is ignored. The press after it is a
  // normal first press.
  EXPECT_TRUE(Button(GamepadButton::A, false).empty());
  EXPECT_EQ(Described(Button(GamepadButton::A, true)), Described({Down(VK_RETURN), Char(VK_RETURN)}));
}

// A repeated Connect must not clear the held D-pad key, or its release would go unreported.
TEST_F(GamepadKeysTest, ConnectingAConnectedControllerKeepsWhatItHolds) {
  Button(GamepadButton::DpadDown, true);
  keys.Connect(kPad);
  EXPECT_EQ(Described(Button(GamepadButton::DpadDown, false)), Described({Up(VK_DOWN)}));
}

// ForgetHeldKeys drops all held state without emitting KEYUP and keeps the pad connected. A later
// release is then ignored, while a stick still past the threshold presses afresh on its next
// movement.
TEST_F(GamepadKeysTest, ForgottenKeysComeUpSilentlyAndPressAgainAfresh) {
  Button(GamepadButton::Start, true);
  Axis(GamepadAxis::LeftX, 30000);
  keys.ForgetHeldKeys();
  EXPECT_TRUE(keys.IsConnected(kPad));
  EXPECT_TRUE(Button(GamepadButton::Start, false).empty());
  EXPECT_EQ(Described(Axis(GamepadAxis::LeftX, 31000)), Described({Down(VK_RIGHT)}));
  EXPECT_EQ(Described(Disconnect()), Described({Up(VK_RIGHT)}));
}

// Random play on two controllers, unplugged at the end: each key alternates
// down and up, and every key that went down has come up.
TEST(GamepadKeysRandomPlay, KeysAlwaysAlternateAndAllEndUp) {
  // A fixed seed makes every run play the same sequence, so a failure can be reproduced.
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> pick(0, 99);
  std::uniform_int_distribution<int> axisValue(-32768, 32767);
  GamepadKeys keys;
  Messages out;
  // This maps each virtual key to its last reported state. A key not yet seen reads as false
  // through operator[].
  std::map<std::uintptr_t, bool> down;
  const auto check = [&](const Messages& messages) {
    for (const PlatformMessage& m : messages) {
      // WM_CHAR only accompanies a KEYDOWN and says nothing about held state, so it is skipped.
      if (m.message == WM_CHAR) continue;
      const bool pressed = m.message == WM_KEYDOWN;
      ASSERT_TRUE(pressed || m.message == WM_KEYUP);
      // A key may only go down when it is up, and only come up when it is down.
      ASSERT_NE(down[m.wParam], pressed) << "key " << m.wParam << (pressed ? " down twice" : " up twice");
      down[m.wParam] = pressed;
    }
  };
  // Both pads start disconnected, so input is ignored until the Connect branch picks a pad. Pad
  // ids are 0 or 1 from pick % 2.
  for (int i = 0; i < 20000; ++i) {
    out.clear();
    const GamepadId pad = pick(random) % 2;
    const int what = pick(random);
    // With pick in 0..99, the branches take 2 % disconnect, 2 % connect, 46 % button and 50 %
    // axis.
    if (what < 2) {
      keys.Disconnect(pad, out);
    } else if (what < 4) {
      keys.Connect(pad);
    } else if (what < 50) {
      // This uses a random button, pressed when the roll is below 50, about half the time.
      keys.Button(pad, static_cast<GamepadButton>(pick(random) % kGamepadButtonCount), pick(random) < 50, out);
    } else {
      // Only the first two GamepadAxis enumerators are moved, across their whole signed range.
      keys.Axis(pad, static_cast<GamepadAxis>(pick(random) % 2), axisValue(random), out);
    }
    check(out);
    // An ASSERT inside the lambda returns only from the lambda, so the loop checks for a fatal
    // failure itself to stop at the first one.
    if (::testing::Test::HasFatalFailure()) return;
  }
  out.clear();
  // Disconnecting both ids releases whatever is still held. A pad that isn't connected emits
  // nothing here.
  keys.Disconnect(0, out);
  keys.Disconnect(1, out);
  check(out);
  for (const auto& [vk, held] : down) EXPECT_FALSE(held) << "key " << vk << " never came up";
  // At least 5 distinct keys must have been seen, so the run really exercised the mapping.
  EXPECT_GE(down.size(), 5u) << "the play pressed most of the mapped keys";
}

}  // namespace
}  // namespace Kit
