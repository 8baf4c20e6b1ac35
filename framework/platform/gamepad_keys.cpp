// The controller state machine: held controls, stick thresholds, key counts.
#include "framework/platform/gamepad_keys.h"

#include <cstdlib>

namespace Kit {
namespace {

// The side a stick presses at `value`, given the side it pressed before: a
// push past the press threshold takes that side; a pressed side holds until
// the stick falls back inside the release threshold.
int StickSide(int value, int before) {
  if (std::abs(value) >= kStickPressThreshold) return value > 0 ? 1 : -1;
  if (before != 0 && value * before > kStickReleaseThreshold) return before;
  return 0;
}

AxisSide SideOf(GamepadAxis axis, int side) { return AxisSide{.axis = axis, .positive = side > 0}; }

PlatformMessage KeyDown(int vk) { return {WM_KEYDOWN, static_cast<std::uintptr_t>(vk), 1}; }

PlatformMessage KeyUp(int vk) {
  return {WM_KEYUP, static_cast<std::uintptr_t>(vk), 1 | KEY_WAS_DOWN | KEY_RELEASED};
}

}  // namespace

void GamepadKeys::Connect(GamepadId pad) { pads_.try_emplace(pad); }

void GamepadKeys::Disconnect(GamepadId pad, Messages& out) {
  const auto found = pads_.find(pad);
  if (found == pads_.end()) return;
  const PadState& state = found->second;
  for (int button = 0; button < kGamepadButtonCount; ++button) {
    if (state.buttons[button]) Release(static_cast<GamepadButton>(button), out);
  }
  for (int axis = 0; axis < kGamepadAxisCount; ++axis) {
    if (state.sides[axis] != 0) Release(SideOf(static_cast<GamepadAxis>(axis), state.sides[axis]), out);
  }
  pads_.erase(found);
}

void GamepadKeys::Button(GamepadId pad, GamepadButton button, bool down, Messages& out) {
  const auto found = pads_.find(pad);
  if (found == pads_.end()) return;
  bool& held = found->second.buttons[static_cast<int>(button)];
  if (held == down) return;
  held = down;
  if (down) {
    Press(button, out);
  } else {
    Release(button, out);
  }
}

void GamepadKeys::Axis(GamepadId pad, GamepadAxis axis, int value, Messages& out) {
  const auto found = pads_.find(pad);
  if (found == pads_.end()) return;
  int& side = found->second.sides[static_cast<int>(axis)];
  const int now = StickSide(value, side);
  if (now == side) return;
  // A flick straight across lets go of one side before pressing the other.
  if (side != 0) Release(SideOf(axis, side), out);
  side = now;
  if (now != 0) Press(SideOf(axis, now), out);
}

void GamepadKeys::ForgetHeldKeys() {
  for (auto& [pad, state] : pads_) state = PadState{};
  holders_.clear();
}

void GamepadKeys::Press(const GamepadControl& control, Messages& out) {
  const int vk = KeyForControl(control);
  if (vk == 0) return;
  if (++holders_[vk] > 1) return;
  out.push_back(KeyDown(vk));
  if (const int character = CharacterForKey(vk); character != 0) {
    out.push_back({WM_CHAR, static_cast<std::uintptr_t>(character), 1});
  }
}

void GamepadKeys::Release(const GamepadControl& control, Messages& out) {
  const int vk = KeyForControl(control);
  const auto found = holders_.find(vk);
  if (vk == 0 || found == holders_.end()) return;
  if (--found->second > 0) return;
  holders_.erase(found);
  out.push_back(KeyUp(vk));
}

}  // namespace Kit
