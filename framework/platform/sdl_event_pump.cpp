// Pumping SDL events into queued messages.
#include "framework/platform/sdl_event_pump.h"

#include <SDL.h>

#include <optional>

#include "framework/platform/sdl_display.h"
#include "framework/platform/sdl_event_translation.h"
#include "framework/platform/sdl_gamepads.h"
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
    FollowGamepads(event);
  }
  if (instance_ != nullptr) {
    for (const PlatformMessage& message : instance_->TakeNotifications()) messages_.push_back(message);
  }
  for (const PlatformMessage& message : messages_) handler(message);
  return static_cast<int>(messages_.size());
}

// A controller is opened when it is added and closed after the translator
// released the keys it held.
void SdlEventPump::FollowGamepads(const SDL_Event& event) {
  if (gamepads_ == nullptr) return;
  if (event.type == SDL_CONTROLLERDEVICEADDED) {
    if (const std::optional<GamepadId> pad = gamepads_->Open(event.cdevice.which)) translator_->GamepadConnected(*pad);
  } else if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
    gamepads_->Close(event.cdevice.which);
  }
}

}  // namespace Kit
