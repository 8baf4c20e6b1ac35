// The one table of controller controls and the keys they press.
#include "framework/platform/gamepad_mapping.h"

#include <algorithm>
#include <array>

#include "framework/platform/platform_messages.h"

namespace Kit {
namespace {

// Each control appears once, but the d-pad and the left stick both press the arrow keys, so
// GamepadKeys counts how many controls hold each key. The stick's negative Y side is up.
constexpr std::array kGamepadKeys = {
    GamepadKey{.control = GamepadButton::DpadUp, .vk = VK_UP},
    GamepadKey{.control = GamepadButton::DpadDown, .vk = VK_DOWN},
    GamepadKey{.control = GamepadButton::DpadLeft, .vk = VK_LEFT},
    GamepadKey{.control = GamepadButton::DpadRight, .vk = VK_RIGHT},
    GamepadKey{.control = AxisSide{.axis = GamepadAxis::LeftY, .positive = false}, .vk = VK_UP},
    GamepadKey{.control = AxisSide{.axis = GamepadAxis::LeftY, .positive = true}, .vk = VK_DOWN},
    GamepadKey{.control = AxisSide{.axis = GamepadAxis::LeftX, .positive = false}, .vk = VK_LEFT},
    GamepadKey{.control = AxisSide{.axis = GamepadAxis::LeftX, .positive = true}, .vk = VK_RIGHT},
    GamepadKey{.control = GamepadButton::A, .vk = VK_RETURN},
    GamepadKey{.control = GamepadButton::B, .vk = VK_ESCAPE},
    GamepadKey{.control = GamepadButton::Start, .vk = 'P'},
    GamepadKey{.control = GamepadButton::Back, .vk = VK_TAB},
};

}  // namespace

// The span covers static storage, so it stays valid for the whole run.
std::span<const GamepadKey> GamepadKeyTable() { return kGamepadKeys; }

int KeyForControl(const GamepadControl& control) {
  // A linear search that returns the first match. Variant equality compares the alternative first,
  // so a button never matches an AxisSide.
  const auto* found = std::find_if(kGamepadKeys.begin(), kGamepadKeys.end(),
                                   [&control](const GamepadKey& entry) { return entry.control == control; });
  // Controls not in the table, such as X or the right stick, give 0, and GamepadKeys::Press then
  // ignores them.
  return found == kGamepadKeys.end() ? 0 : found->vk;
}

}  // namespace Kit
