// Controller events to the key messages of platform_messages.h, through the
// mapping of gamepad_mapping.h; shared by every back end so a controller
// gives the same messages on each. A key goes down when the first control
// that presses it does and up when the last one lets go, so the d-pad and
// the stick (or two controllers) holding the same arrow give one key down and
// one key up. Held keys do not repeat. Events of a controller that is not
// connected are ignored: a removed controller's late events cannot press a
// key that nothing would release.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "framework/platform/gamepad_mapping.h"
#include "framework/platform/platform_messages.h"

namespace Kit {

// A controller, as its back end numbers it (SDL's joystick instance id).
using GamepadId = std::int32_t;

class GamepadKeys {
 public:
  using Messages = std::vector<PlatformMessage>;

  void Connect(GamepadId pad);
  // Releases every key the controller held, then forgets it.
  void Disconnect(GamepadId pad, Messages& out);
  bool IsConnected(GamepadId pad) const { return pads_.contains(pad); }

  void Button(GamepadId pad, GamepadButton button, bool down, Messages& out);
  // `value` in the axis' range (see GamepadAxis).
  void Axis(GamepadId pad, GamepadAxis axis, int value, Messages& out);

  // Forget held keys without key ups (the shell released them already);
  // controllers stay connected.
  void ForgetHeldKeys();

 private:
  struct PadState {
    std::array<bool, kGamepadButtonCount> buttons{};
    // The side each axis presses now: -1 negative, 0 none, +1 positive.
    std::array<int, kGamepadAxisCount> sides{};
  };

  void Press(const GamepadControl& control, Messages& out);
  void Release(const GamepadControl& control, Messages& out);

  std::map<GamepadId, PadState> pads_;
  std::map<int, int> holders_;  // key -> how many held controls press it
};

}  // namespace Kit
