// The platform's input and window events, turned into queued messages.
// Contract: Pump hands every event pending now to the handler, translated as
// platform_messages.h describes, in arrival order, and never blocks.
#pragma once

#include <functional>

#include "framework/platform/platform_messages.h"

namespace Kit {

using MessageHandler = std::function<void(const PlatformMessage&)>;

class EventPump {
 public:
  virtual ~EventPump() = default;
  // Returns how many messages were handed over.
  virtual int Pump(const MessageHandler& handler) = 0;
};

}  // namespace Kit
