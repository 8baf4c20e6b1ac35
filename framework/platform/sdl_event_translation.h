// One SDL event to the queued messages of platform_messages.h. Used only
// inside the platform layer (and its tests): it includes SDL. Mouse
// coordinates are taken as the event carries them: the renderer has already
// mapped them to logical coordinates. Game controller events become keys
// through GamepadKeys, for the controllers announced with GamepadConnected.
#pragma once

#include <SDL_events.h>

#include <cstdint>
#include <vector>

#include "framework/platform/gamepad_keys.h"
#include "framework/platform/platform_messages.h"
#include "framework/platform/platform_types.h"

namespace Kit {

class SdlEventTranslator {
 public:
  // Events of other windows are ignored; 0 accepts every window.
  void SetWindowId(std::uint32_t windowId) { windowId_ = windowId; }

  // Appends the messages for `event` (none for events the shell does not use).
  void Translate(const SDL_Event& event, std::vector<PlatformMessage>& out);

  // Forget held buttons, modifiers and controller keys (after the window
  // was re-created); connected controllers stay connected.
  void Reset();

  // A controller was opened: its events are translated from now on, until
  // its device-removed event releases the keys it held.
  void GamepadConnected(GamepadId pad) { gamepads_.Connect(pad); }

 private:
  bool ForOtherWindow(std::uint32_t eventWindow) const;
  void TranslateKeyEvent(const SDL_KeyboardEvent& key, std::vector<PlatformMessage>& out);
  void TranslateText(const SDL_TextInputEvent& text, std::vector<PlatformMessage>& out) const;
  void TranslateButton(const SDL_MouseButtonEvent& button, std::vector<PlatformMessage>& out);
  void TranslateWheel(const SDL_MouseWheelEvent& wheel, std::vector<PlatformMessage>& out);
  void TranslateWindow(const SDL_WindowEvent& window, std::vector<PlatformMessage>& out) const;
  void TranslateGamepadButton(const SDL_ControllerButtonEvent& button, std::vector<PlatformMessage>& out);
  void TranslateGamepadAxis(const SDL_ControllerAxisEvent& axis, std::vector<PlatformMessage>& out);
  std::uintptr_t MouseFlags() const;

  std::uint32_t windowId_ = 0;
  std::uintptr_t buttons_ = 0;  // MK_* of the buttons held
  std::uint16_t modifiers_ = 0; // SDL modifier state of the last key event
  PlatformPoint mouse_;         // last logical mouse position
  float wheelNotches_ = 0.0f;   // fractions of a notch not yet reported
  GamepadKeys gamepads_;
};

}  // namespace Kit
