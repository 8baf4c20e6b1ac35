// The controller mapping: which control presses which of the game's keys.
#include "framework/platform/gamepad_mapping.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "framework/platform/platform_messages.h"

namespace Kit {
namespace {

// This builds the AxisSide alternative of GamepadControl. The positive flag chooses the half of
// the axis above zero.
constexpr AxisSide Side(GamepadAxis axis, bool positive) { return AxisSide{.axis = axis, .positive = positive}; }

// This gives a readable label for failure output. The control holds either a GamepadButton or an
// AxisSide, and get_if tests for the button before std::get takes the other alternative.
std::string Name(const GamepadControl& control) {
  if (const auto* button = std::get_if<GamepadButton>(&control)) {
    return "button " + std::to_string(static_cast<int>(*button));
  }
  const AxisSide side = std::get<AxisSide>(control);
  return "axis " + std::to_string(static_cast<int>(side.axis)) + (side.positive ? " +" : " -");
}

// KeyForControl returns 0 for any control that presses nothing. The negative side of LeftY maps to
// Up, matching the stick convention.
TEST(GamepadMapping, EachControlPressesItsKey) {
  const struct {
    GamepadControl control;
    int vk;
  } cases[] = {
      {GamepadButton::DpadUp, VK_UP},
      {GamepadButton::DpadDown, VK_DOWN},
      {GamepadButton::DpadLeft, VK_LEFT},
      {GamepadButton::DpadRight, VK_RIGHT},
      {Side(GamepadAxis::LeftY, false), VK_UP},
      {Side(GamepadAxis::LeftY, true), VK_DOWN},
      {Side(GamepadAxis::LeftX, false), VK_LEFT},
      {Side(GamepadAxis::LeftX, true), VK_RIGHT},
      {GamepadButton::A, VK_RETURN},
      {GamepadButton::B, VK_ESCAPE},
      {GamepadButton::Start, 'P'},
      {GamepadButton::Back, VK_TAB},
      // Everything else presses nothing.
      {GamepadButton::X, 0},
      {GamepadButton::Y, 0},
      {GamepadButton::Guide, 0},
      {GamepadButton::LeftStick, 0},
      {GamepadButton::RightStick, 0},
      {GamepadButton::LeftShoulder, 0},
      {GamepadButton::RightShoulder, 0},
      {Side(GamepadAxis::RightX, false), 0},
      {Side(GamepadAxis::RightX, true), 0},
      {Side(GamepadAxis::RightY, false), 0},
      {Side(GamepadAxis::RightY, true), 0},
      {Side(GamepadAxis::LeftTrigger, true), 0},
      {Side(GamepadAxis::RightTrigger, true), 0},
  };
  // Name(c.control) labels a failure with the control rather than the case index.
  for (const auto& c : cases) EXPECT_EQ(KeyForControl(c.control), c.vk) << Name(c.control);
}

// This checks the table from both directions. Each entry's control appears once and its key is one
// of the eight the game reads, and each of those eight is reachable from some entry.
TEST(GamepadMapping, TableNamesEachControlOnceAndOnlyKeysTheGameReads) {
  const auto table = GamepadKeyTable();
  const int gameKeys[] = {VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT, VK_RETURN, VK_ESCAPE, VK_TAB, 'P'};
  for (const GamepadKey& entry : table) {
    SCOPED_TRACE(Name(entry.control));
    // A control listed twice would give a count of 2 and fail here.
    EXPECT_EQ(std::count_if(table.begin(), table.end(),
                            [&](const GamepadKey& other) { return other.control == entry.control; }),
              1);
    // An entry whose key is not in gameKeys would press something the game ignores.
    EXPECT_NE(std::find(std::begin(gameKeys), std::end(gameKeys), entry.vk), std::end(gameKeys));
  }
  // Every one of those keys can be pressed from a controller.
  for (const int vk : gameKeys) {
    EXPECT_TRUE(std::any_of(table.begin(), table.end(), [vk](const GamepadKey& e) { return e.vk == vk; })) << vk;
  }
}

// A release threshold above 0 leaves a dead zone around rest, and release below press leaves the
// gap that gives hysteresis. A press threshold below 32767 keeps full deflection able to press.
TEST(GamepadMapping, StickThresholdsLeaveADeadZoneAndAGapBetweenThem) {
  EXPECT_GT(kStickReleaseThreshold, 0);
  EXPECT_LT(kStickReleaseThreshold, kStickPressThreshold);
  EXPECT_LT(kStickPressThreshold, 32767);
}

}  // namespace
}  // namespace Kit
