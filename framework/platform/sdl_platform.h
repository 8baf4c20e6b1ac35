// The real platform: SDL video, events, cursors, message boxes and game
// controllers, the system clock, SDL2_mixer audio and the single-instance lock.
#pragma once

#include <memory>
#include <string>

#include "framework/platform/platform.h"
#include "framework/platform/sdl_cursors.h"
#include "framework/platform/sdl_display.h"
#include "framework/platform/sdl_event_pump.h"
#include "framework/platform/sdl_gamepads.h"
#include "framework/platform/sdl_message_boxes.h"

namespace Kit {

class SdlPlatform final : public Platform {
 public:
  // Starts SDL's video; when that fails (no display) the platform still
  // works, the display's Open reports RESULT_DD_CREATE_FAIL and message
  // boxes go to standard error.
  SdlPlatform();
  ~SdlPlatform() override;
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  PlatformKind Kind() const override { return PlatformKind::Sdl; }
  Display& GetDisplay() override { return *display_; }
  EventPump& GetEvents() override { return *events_; }
  Clock& GetClock() override { return clock_; }
  Cursors& GetCursors() override { return *cursors_; }
  MessageBoxes& GetMessageBoxes() override { return *boxes_; }
  std::shared_ptr<AudioDevice> OpenAudioDevice() override;
  InstanceStatus CheckSingleInstance(std::string_view productName) override;

  SdlDisplay& Screen() { return *display_; }

 private:
  bool videoStarted_ = false;
  SystemClock clock_;
  std::unique_ptr<SdlDisplay> display_;
  std::unique_ptr<SdlEventPump> events_;
  std::unique_ptr<SdlGamepads> gamepads_;
  std::unique_ptr<SdlMessageBoxes> boxes_;
  // SDL frees every cursor when video stops: ours must go first.
  std::unique_ptr<SdlCursors> cursors_ = std::make_unique<SdlCursors>();
  std::unique_ptr<SingleInstance> instance_;
};

}  // namespace Kit
