// Pumping SDL events into queued messages.
#include "framework/platform/sdl_event_pump.h"

#include <SDL.h>

#include "framework/platform/sdl_display.h"
#include "framework/platform/sdl_event_translation.h"
#include "framework/platform/single_instance.h"

namespace Kit {

SdlEventPump::SdlEventPump(SdlDisplay& display)
    : display_(display), translator_(std::make_unique<SdlEventTranslator>()) {}

SdlEventPump::~SdlEventPump() = default;

int SdlEventPump::Pump(const MessageHandler& handler) {
  const std::uint32_t windowId = display_.WindowId();
  if (windowId != windowId_) {
    // A new window: buttons and keys held over the old one are forgotten.
    windowId_ = windowId;
    translator_->Reset();
    translator_->SetWindowId(windowId);
  }
  messages_.clear();
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    if (event.type == SDL_RENDER_DEVICE_RESET) display_.DropTexture();
    translator_->Translate(event, messages_);
  }
  if (instance_ != nullptr) {
    for (const PlatformMessage& message : instance_->TakeNotifications()) messages_.push_back(message);
  }
  for (const PlatformMessage& message : messages_) handler(message);
  return static_cast<int>(messages_.size());
}

}  // namespace Kit
