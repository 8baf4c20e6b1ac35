// The platform the shell runs on: one object that owns the display, the
// event pump, the clock, the cursors, the message boxes, the audio device
// and the single-instance lock. Two back ends: SDL (the real one) and
// headless (tests, benchmarks), chosen when the program starts.
#pragma once

#include <memory>
#include <string_view>

#include "framework/platform/audio.h"
#include "framework/platform/clock.h"
#include "framework/platform/cursors.h"
#include "framework/platform/display.h"
#include "framework/platform/event_pump.h"
#include "framework/platform/message_boxes.h"
#include "framework/platform/single_instance.h"

namespace Kit {

enum class PlatformKind { Sdl, Headless };

class Platform {
 public:
  virtual ~Platform() = default;
  virtual PlatformKind Kind() const = 0;
  virtual Display& GetDisplay() = 0;
  virtual EventPump& GetEvents() = 0;
  virtual Clock& GetClock() = 0;
  virtual Cursors& GetCursors() = 0;
  virtual MessageBoxes& GetMessageBoxes() = 0;
  // The default audio device, shared by every caller (any thread); never
  // null, but possibly not open (then every sound is null).
  virtual std::shared_ptr<AudioDevice> OpenAudioDevice() = 0;
  // The single-instance check for `productName`. First: this process holds
  // the lock until the platform is destroyed, and notifications from later
  // starts arrive as WM_INSTANCE_NOTIFY from GetEvents(). AlreadyRunning: the
  // running copy was notified. Unavailable: no lock could be made; run anyway.
  virtual InstanceStatus CheckSingleInstance(std::string_view productName) = 0;
};

// OXTREKKA_PLATFORM=headless selects the headless back end; anything else SDL.
PlatformKind PlatformKindFromEnvironment();
std::unique_ptr<Platform> CreatePlatform(PlatformKind kind);

}  // namespace Kit
