// The SDL event pump: drains SDL's queue through the translator and adds the
// single-instance notifications that arrived meanwhile. With controllers
// given, it opens each one SDL announces and closes it once it is removed.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/platform/event_pump.h"

union SDL_Event;

namespace Kit {

class SdlDisplay;
class SdlEventTranslator;
class SdlGamepads;
class SingleInstance;

class SdlEventPump final : public EventPump {
 public:
  explicit SdlEventPump(SdlDisplay& display);
  ~SdlEventPump() override;
  SdlEventPump(const SdlEventPump&) = delete;
  SdlEventPump& operator=(const SdlEventPump&) = delete;

  int Pump(const MessageHandler& handler) override;
  void ListenTo(SingleInstance* instance) { instance_ = instance; }
  // Null stops opening controllers (the open ones are the owner's to close).
  void UseGamepads(SdlGamepads* gamepads) { gamepads_ = gamepads; }

 private:
  void FollowGamepads(const SDL_Event& event);

  SdlDisplay& display_;
  SingleInstance* instance_ = nullptr;
  SdlGamepads* gamepads_ = nullptr;
  const std::unique_ptr<SdlEventTranslator> translator_;
  std::uint32_t windowId_ = 0;
  std::vector<PlatformMessage> messages_;
};

}  // namespace Kit
