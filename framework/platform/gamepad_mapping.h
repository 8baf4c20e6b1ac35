// Game controller controls and the keys they stand for. The game is played
// with keys everywhere, so a controller is mapped onto those keys and every
// screen works with it unchanged. Platform-independent: each back end turns
// its own controller events into these buttons and axes.
#pragma once

#include <cstdint>
#include <span>
#include <variant>

namespace Kit {

// The buttons of a standard controller, named by position (A is the lower
// face button, Back and Start the two small middle ones).
enum class GamepadButton : std::uint8_t {
  A, B, X, Y, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
  DpadUp, DpadDown, DpadLeft, DpadRight,
};
inline constexpr int kGamepadButtonCount = static_cast<int>(GamepadButton::DpadRight) + 1;

// Sticks run from -32768 (left, up) to 32767 (right, down); triggers from 0
// (released) to 32767.
enum class GamepadAxis : std::uint8_t { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger };
inline constexpr int kGamepadAxisCount = static_cast<int>(GamepadAxis::RightTrigger) + 1;

// One side of an axis: pushed towards its negative end (left, up) or its
// positive end (right, down).
struct AxisSide {
  GamepadAxis axis = GamepadAxis::LeftX;
  bool positive = false;
  friend constexpr bool operator==(const AxisSide&, const AxisSide&) = default;
};

// What can press a key: a button, or a stick pushed to one side.
using GamepadControl = std::variant<GamepadButton, AxisSide>;

struct GamepadKey {
  GamepadControl control;
  int vk = 0;  // VK_* or a capital letter
};

// A stick presses its key once it is pushed past kStickPressThreshold and
// lets go once it falls back inside kStickReleaseThreshold (the dead zone),
// so a stick resting near the threshold does not chatter.
inline constexpr int kStickPressThreshold = 16384;
inline constexpr int kStickReleaseThreshold = 8192;

// Every control that presses a key, once each.
std::span<const GamepadKey> GamepadKeyTable();

// The key `control` presses; 0 for a control that presses none.
int KeyForControl(const GamepadControl& control);

}  // namespace Kit
