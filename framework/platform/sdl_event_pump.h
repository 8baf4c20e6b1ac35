// The SDL event pump: drains SDL's queue through the translator and adds the
// single-instance notifications that arrived meanwhile.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/platform/event_pump.h"

namespace Kit {

class SdlDisplay;
class SdlEventTranslator;
class SingleInstance;

class SdlEventPump final : public EventPump {
 public:
  explicit SdlEventPump(SdlDisplay& display);
  ~SdlEventPump() override;
  SdlEventPump(const SdlEventPump&) = delete;
  SdlEventPump& operator=(const SdlEventPump&) = delete;

  int Pump(const MessageHandler& handler) override;
  void ListenTo(SingleInstance* instance) { instance_ = instance; }

 private:
  SdlDisplay& display_;
  SingleInstance* instance_ = nullptr;
  const std::unique_ptr<SdlEventTranslator> translator_;
  std::uint32_t windowId_ = 0;
  std::vector<PlatformMessage> messages_;
};

}  // namespace Kit
