// Injected messages, recorded cursors and recorded message boxes.
#include "framework/platform/headless_input.h"

namespace Kit {

int HeadlessEventPump::Pump(const MessageHandler& handler) {
  int count = 0;
  // Messages the handler injects wait for the next pump, as new events would.
  std::deque<PlatformMessage> batch;
  // Swapping out the queue first means messages the handler injects are left for the next Pump.
  // The returned count covers only this batch.
  batch.swap(pending_);
  for (const PlatformMessage& message : batch) {
    handler(message);
    ++count;
  }
  return count;
}

void HeadlessEventPump::InjectKey(int vk, bool down) {
  // The repeat count is 1. A key up also sets the was-down and released bits. Any WM_CHAR that
  // follows reuses the same lParam.
  const std::intptr_t lParam = down ? 1 : (1 | KEY_WAS_DOWN | KEY_RELEASED);
  pending_.push_back({down ? WM_KEYDOWN : WM_KEYUP, static_cast<std::uintptr_t>(vk), lParam});
  if (const int character = CharacterForKey(vk); down && character != 0) {
    pending_.push_back({WM_CHAR, static_cast<std::uintptr_t>(character), lParam});
  }
}

void HeadlessEventPump::InjectText(std::u32string_view text) {
  // Each code point becomes its own WM_CHAR with lParam 1, with no key messages around it.
  for (const char32_t c : text) pending_.push_back({WM_CHAR, static_cast<std::uintptr_t>(c), 1});
}

void HeadlessEventPump::InjectMouse(std::uint32_t message, int x, int y) {
  // wParam carries only the button that a down or double-click press uses. Ups and moves carry 0,
  // and other held buttons are not tracked.
  std::uintptr_t flags = 0;
  if (message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK) flags = MK_LBUTTON;
  if (message == WM_RBUTTONDOWN || message == WM_RBUTTONDBLCLK) flags = MK_RBUTTON;
  if (message == WM_MBUTTONDOWN || message == WM_MBUTTONDBLCLK) flags = MK_MBUTTON;
  pending_.push_back({message, flags, MakeLParam(x, y)});
}

void HeadlessEventPump::InjectWheel(int notches, int x, int y) {
  // The delta sits in the high word with no flags, so -2 notches gives -240.
  pending_.push_back({WM_MOUSEWHEEL, MakeWParam(0, notches * WHEEL_DELTA), MakeLParam(x, y)});
}

void HeadlessEventPump::InjectGamepadRemoved(GamepadId pad) {
  GamepadKeys::Messages messages;
  // Disconnecting yields key ups for whatever the pad held; they queue behind earlier messages.
  gamepads_.Disconnect(pad, messages);
  Queue(messages);
}

void HeadlessEventPump::InjectGamepadButton(GamepadId pad, GamepadButton button, bool down) {
  GamepadKeys::Messages messages;
  gamepads_.Button(pad, button, down, messages);
  Queue(messages);
}

void HeadlessEventPump::InjectGamepadAxis(GamepadId pad, GamepadAxis axis, int value) {
  GamepadKeys::Messages messages;
  gamepads_.Axis(pad, axis, value, messages);
  Queue(messages);
}

void HeadlessMessageBoxes::Show(MessageBoxKind kind, std::string_view caption, std::string_view text) {
  shown_.push_back({kind, std::string(caption), std::string(text), false});
}

bool HeadlessMessageBoxes::AskYesNo(std::string_view caption, std::string_view text, bool answerWithoutDisplay) {
  // A question is recorded with the Information kind. It gets the SetAnswer value once that has
  // ever been called, otherwise the caller's default.
  shown_.push_back({MessageBoxKind::Information, std::string(caption), std::string(text), true});
  return answerSet_ ? answer_ : answerWithoutDisplay;
}

}  // namespace Kit
