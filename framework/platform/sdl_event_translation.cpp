// SDL events to queued messages: keys, characters, mouse, wheel, window,
// game controllers.
#include "framework/platform/sdl_event_translation.h"

#include <SDL_gamecontroller.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string_view>

#include "framework/platform/sdl_key_codes.h"
#include "framework/platform/text_encoding.h"

namespace Kit {
namespace {

// Maps SDL's left, right and middle buttons to their MK_* flag bit. Any other button gives 0,
// which TranslateButton treats as "ignore this event", so such buttons neither change buttons_ nor
// produce a message.
std::uintptr_t ButtonFlag(std::uint8_t button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return MK_LBUTTON;
    case SDL_BUTTON_RIGHT: return MK_RBUTTON;
    case SDL_BUTTON_MIDDLE: return MK_MBUTTON;
    default: return 0;
  }
}

// The three messages one mouse button can produce. TranslateButton picks one of them by event type
// and click count.
struct ButtonMessages {
  std::uint32_t down;
  std::uint32_t doubleClick;
  std::uint32_t up;
};

// Callers pass only the non-zero flags that ButtonFlag returns, so anything that is neither left
// nor right falls to the middle-button messages.
ButtonMessages MessagesForButton(std::uintptr_t flag) {
  if (flag == MK_LBUTTON) return {WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_LBUTTONUP};
  if (flag == MK_RBUTTON) return {WM_RBUTTONDOWN, WM_RBUTTONDBLCLK, WM_RBUTTONUP};
  return {WM_MBUTTONDOWN, WM_MBUTTONDBLCLK, WM_MBUTTONUP};
}

struct SdlGamepadButton {
  SDL_GameControllerButton sdl;
  GamepadButton button;
};

// Searched linearly by GamepadButtonFor. An SDL button missing from this table produces no message
// at all.
constexpr std::array kGamepadButtons = {
    SdlGamepadButton{.sdl = SDL_CONTROLLER_BUTTON_A, .button = GamepadButton::A},
    SdlGamepadButton{.sdl = SDL_CONTROLLER_BUTTON_B, .button = GamepadButton::B},
    SdlGamepadButton{.sdl = SDL_CONTROLLER_BUTTON_X, .button = GamepadButton::X},
    SdlGamepadButton{.sdl = SDL_CONTROLLER_BUTTON_Y, .button = GamepadButton::Y},
    SdlGamepadButton{.sdl = SDL_CONTROLLER_BUTTON_BACK, .button = GamepadButton::Back},
    SdlGamepadButton{.sdl = SDL_CONTROLLER_BUTTON_GUIDE, .button = GamepadButton::Guide},
    SdlGamepadButton{.sdl = SDL_CONTROLLER_BUTTON_START, .button = GamepadButton::Start},
    SdlGamepadButton{.sdl = SDL_CONTROLLER_BUTTON_LEFTSTICK, .button = GamepadButton::LeftStick},
    SdlGamepadButton{.sdl = SDL_CONTROLLER_BUTTON_RIGHTSTICK, .button = GamepadButton::RightStick},
    SdlGamepadButton{.sdl = SDL_CONTROLLER_BUTTON_LEFTSHOULDER, .button = GamepadButton::LeftShoulder},
    SdlGamepadButton{.sdl = SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, .button = GamepadButton::RightShoulder},
    SdlGamepadButton{.sdl = SDL_CONTROLLER_BUTTON_DPAD_UP, .button = GamepadButton::DpadUp},
    SdlGamepadButton{.sdl = SDL_CONTROLLER_BUTTON_DPAD_DOWN, .button = GamepadButton::DpadDown},
    SdlGamepadButton{.sdl = SDL_CONTROLLER_BUTTON_DPAD_LEFT, .button = GamepadButton::DpadLeft},
    SdlGamepadButton{.sdl = SDL_CONTROLLER_BUTTON_DPAD_RIGHT, .button = GamepadButton::DpadRight},
};

// Buttons of ours for SDL's; nullopt for the extra ones (paddles, touchpad).
std::optional<GamepadButton> GamepadButtonFor(std::uint8_t sdl) {
  const auto* found = std::find_if(kGamepadButtons.begin(), kGamepadButtons.end(),
                                   [sdl](const SdlGamepadButton& entry) { return entry.sdl == sdl; });
  if (found == kGamepadButtons.end()) return std::nullopt;
  return found->button;
}

// The default catches any axis value outside the six listed, which is then dropped like an unknown
// button.
std::optional<GamepadAxis> GamepadAxisFor(std::uint8_t sdl) {
  switch (sdl) {
    case SDL_CONTROLLER_AXIS_LEFTX: return GamepadAxis::LeftX;
    case SDL_CONTROLLER_AXIS_LEFTY: return GamepadAxis::LeftY;
    case SDL_CONTROLLER_AXIS_RIGHTX: return GamepadAxis::RightX;
    case SDL_CONTROLLER_AXIS_RIGHTY: return GamepadAxis::RightY;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return GamepadAxis::LeftTrigger;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return GamepadAxis::RightTrigger;
    default: return std::nullopt;
  }
}

}  // namespace

// The wheel remainder is cleared as well, so a fraction of a notch scrolled over the old window
// cannot complete a notch over the new one.
void SdlEventTranslator::Reset() {
  buttons_ = 0;
  modifiers_ = 0;
  wheelNotches_ = 0.0f;
  gamepads_.ForgetHeldKeys();
}

// An event counts as another window's only when both ids are non-zero and differ. Example: with
// windowId_ 3, an event for window 5 gives true and is dropped, while an event with window 0 gives
// false and is kept.
bool SdlEventTranslator::ForOtherWindow(std::uint32_t eventWindow) const {
  return windowId_ != 0 && eventWindow != 0 && eventWindow != windowId_;
}

// Builds the key-state wParam of mouse messages from the held-button bits plus Shift and Ctrl. The
// modifiers come from the most recent key event seen here, so a modifier change without a key
// event is not reflected.
std::uintptr_t SdlEventTranslator::MouseFlags() const {
  std::uintptr_t flags = buttons_;
  if ((modifiers_ & KMOD_SHIFT) != 0) flags |= MK_SHIFT;
  if ((modifiers_ & KMOD_CTRL) != 0) flags |= MK_CONTROL;
  return flags;
}

// Window-bound events pass the ForOtherWindow filter first. Controller, quit, terminate and
// display events are translated regardless of window.
void SdlEventTranslator::Translate(const SDL_Event& event, std::vector<PlatformMessage>& out) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (!ForOtherWindow(event.key.windowID)) TranslateKeyEvent(event.key, out);
      break;
    case SDL_TEXTINPUT:
      if (!ForOtherWindow(event.text.windowID)) TranslateText(event.text, out);
      break;
    case SDL_MOUSEMOTION:
      if (ForOtherWindow(event.motion.windowID)) break;
      // Stored so that wheel messages, built from the wheel event without its position, report the
      // last known pointer point.
      mouse_ = {event.motion.x, event.motion.y};
      out.push_back({WM_MOUSEMOVE, MouseFlags(), MakeLParam(mouse_.x, mouse_.y)});
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (!ForOtherWindow(event.button.windowID)) TranslateButton(event.button, out);
      break;
    case SDL_MOUSEWHEEL:
      if (!ForOtherWindow(event.wheel.windowID)) TranslateWheel(event.wheel, out);
      break;
    case SDL_WINDOWEVENT:
      if (!ForOtherWindow(event.window.windowID)) TranslateWindow(event.window, out);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      TranslateGamepadButton(event.cbutton, out);
      break;
    case SDL_CONTROLLERAXISMOTION:
      TranslateGamepadAxis(event.caxis, out);
      break;
    // Only releases the keys this controller held. The pump calls Translate before it closes the
    // SDL controller for the same event.
    case SDL_CONTROLLERDEVICEREMOVED:
      gamepads_.Disconnect(event.cdevice.which, out);
      break;
    case SDL_QUIT:
      // Posted as the same close request that the window's close event produces.
      out.push_back({WM_CLOSE, 0, 0});
      break;
    case SDL_APP_TERMINATING:
      // wParam 1 marks the session as really ending.
      out.push_back({WM_ENDSESSION, 1, 0});
      break;
    case SDL_DISPLAYEVENT:
    // All three events become the same WM_DISPLAYCHANGE message.
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      out.push_back({WM_DISPLAYCHANGE, 0, 0});
      break;
    default:
      break;
  }
}

void SdlEventTranslator::TranslateKeyEvent(const SDL_KeyboardEvent& key, std::vector<PlatformMessage>& out) {
  // Updated before the vk check, so keys without a virtual key code still keep MouseFlags' Shift
  // and Ctrl current.
  modifiers_ = key.keysym.mod;
  const int vk = Kit::TranslateKey(key.keysym);
  if (vk == 0) return;
  const bool down = key.type == SDL_KEYDOWN;
  const bool alt = (key.keysym.mod & KMOD_ALT) != 0;
  const bool ctrl = (key.keysym.mod & KMOD_CTRL) != 0;
  // Alt combinations (not Ctrl+Alt, which is AltGr on many layouts) and F10
  // are system keys; releasing Alt itself is one too.
  const bool system = !ctrl && (alt || vk == VK_F10 || (!down && vk == VK_MENU));
  // Repeat count 1 plus flag bits. Example: releasing A gives 1 | KEY_WAS_DOWN | KEY_RELEASED, and
  // an auto-repeat of a held A gives 1 | KEY_WAS_DOWN.
  std::intptr_t lParam = 1;
  if (alt) lParam |= KEY_ALT_HELD;
  if (!down || key.repeat != 0) lParam |= KEY_WAS_DOWN;
  if (!down) lParam |= KEY_RELEASED;
  const std::uint32_t message = down ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
  out.push_back({message, static_cast<std::uintptr_t>(vk), lParam});
  // Only a non-system press whose key has a character gets a WM_CHAR here. Printable text arrives
  // separately through TranslateText, which skips control characters for that reason.
  const int character = CharacterForKey(vk);
  if (down && !system && character != 0) out.push_back({WM_CHAR, static_cast<std::uintptr_t>(character), lParam});
}

void SdlEventTranslator::TranslateText(const SDL_TextInputEvent& text, std::vector<PlatformMessage>& out) const {
  // Each printable code point of the UTF-8 text becomes its own WM_CHAR with lParam 1, so text of
  // several characters yields several messages.
  for (const char32_t c : DecodeText(std::string_view(text.text), TextEncoding::Utf8)) {
    if (c < 0x20 || c == 0x7F) continue;  // control characters come from the keys
    out.push_back({WM_CHAR, static_cast<std::uintptr_t>(c), 1});
  }
}

void SdlEventTranslator::TranslateButton(const SDL_MouseButtonEvent& button, std::vector<PlatformMessage>& out) {
  // Unmapped buttons return before mouse_ is updated, so they do not move the recorded position
  // either.
  const std::uintptr_t flag = ButtonFlag(button.button);
  if (flag == 0) return;
  mouse_ = {button.x, button.y};
  const ButtonMessages messages = MessagesForButton(flag);
  std::uint32_t message = 0;
  if (button.type == SDL_MOUSEBUTTONDOWN) {
    buttons_ |= flag;
    // Every second click of a series is a double click, as on Windows.
    message = button.clicks >= 2 && button.clicks % 2 == 0 ? messages.doubleClick : messages.down;
  } else {
    // The bit is cleared before MouseFlags runs, so the up message's wParam no longer lists the
    // released button.
    buttons_ &= ~flag;
    message = messages.up;
  }
  out.push_back({message, MouseFlags(), MakeLParam(mouse_.x, mouse_.y)});
}

void SdlEventTranslator::TranslateWheel(const SDL_MouseWheelEvent& wheel, std::vector<PlatformMessage>& out) {
  // The fractional preciseY is preferred when it is non-zero; otherwise the whole-notch y is used.
  float notches = wheel.preciseY != 0.0f ? wheel.preciseY : static_cast<float>(wheel.y);
  // Flipped devices report the opposite sign, which is undone here so a positive value always
  // means the same direction.
  if (wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
  // Smooth-scrolling devices report fractions; the shell counts whole notches.
  wheelNotches_ += notches;
  // trunc rounds toward zero, so both directions are treated alike. Example: 0.4 then 0.7 sum to
  // 1.1, which emits one notch and keeps 0.1; -1.3 emits -1 and keeps -0.3.
  const float whole = std::trunc(wheelNotches_);
  if (whole == 0.0f) return;
  wheelNotches_ -= whole;
  // Example: two whole notches give 2 * WHEEL_DELTA.
  const int delta = static_cast<int>(whole) * WHEEL_DELTA;
  out.push_back({WM_MOUSEWHEEL, MakeWParam(static_cast<int>(MouseFlags()), delta), MakeLParam(mouse_.x, mouse_.y)});
}

// Only the listed window events produce messages; all others, such as resizing or pointer enter
// and leave, give none.
void SdlEventTranslator::TranslateWindow(const SDL_WindowEvent& window, std::vector<PlatformMessage>& out) const {
  switch (window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: out.push_back({WM_ACTIVATEAPP, 1, 0}); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: out.push_back({WM_ACTIVATEAPP, 0, 0}); break;
    case SDL_WINDOWEVENT_MINIMIZED: out.push_back({WM_SIZE, SIZE_MINIMIZED, 0}); break;
    case SDL_WINDOWEVENT_MAXIMIZED: out.push_back({WM_SIZE, SIZE_MAXIMIZED, 0}); break;
    case SDL_WINDOWEVENT_RESTORED: out.push_back({WM_SIZE, SIZE_RESTORED, 0}); break;
    // data1 and data2 carry the window's new x and y.
    case SDL_WINDOWEVENT_MOVED: out.push_back({WM_MOVE, 0, MakeLParam(window.data1, window.data2)}); break;
    case SDL_WINDOWEVENT_EXPOSED: out.push_back({WM_PAINT, 0, 0}); break;
    case SDL_WINDOWEVENT_CLOSE: out.push_back({WM_CLOSE, 0, 0}); break;
    case SDL_WINDOWEVENT_DISPLAY_CHANGED: out.push_back({WM_DISPLAYCHANGE, 0, 0}); break;
    default: break;
  }
}

void SdlEventTranslator::TranslateGamepadButton(const SDL_ControllerButtonEvent& button,
                                                std::vector<PlatformMessage>& out) {
  // Presses and releases both go to GamepadKeys, told apart by the pressed flag.
  if (const std::optional<GamepadButton> ours = GamepadButtonFor(button.button)) {
    gamepads_.Button(button.which, *ours, button.type == SDL_CONTROLLERBUTTONDOWN, out);
  }
}

void SdlEventTranslator::TranslateGamepadAxis(const SDL_ControllerAxisEvent& axis, std::vector<PlatformMessage>& out) {
  if (const std::optional<GamepadAxis> ours = GamepadAxisFor(axis.axis)) {
    // The raw SDL axis value, -32768 to 32767 for sticks, is passed unchanged.
    gamepads_.Axis(axis.which, *ours, axis.value, out);
  }
}

}  // namespace Kit
