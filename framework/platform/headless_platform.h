// The headless platform: scripted clock, screenless display, injected input,
// recorded cursors and message boxes, silent audio that keeps its state.
// Tests reach the headless parts through the typed accessors. Sounds and the
// audio device read the platform's clock: they must not outlive it.
#pragma once

#include <memory>

#include "framework/platform/headless_audio.h"
#include "framework/platform/headless_display.h"
#include "framework/platform/headless_input.h"
#include "framework/platform/platform.h"

namespace Kit {

struct HeadlessOptions {
  HeadlessMonitor monitor;
  bool audioAvailable = true;
  std::uint32_t startTick = 0;
};

class HeadlessPlatform final : public Platform {
 public:
  explicit HeadlessPlatform(HeadlessOptions options = {});

  PlatformKind Kind() const override { return PlatformKind::Headless; }
  Display& GetDisplay() override { return display_; }
  EventPump& GetEvents() override { return events_; }
  Clock& GetClock() override { return clock_; }
  Cursors& GetCursors() override { return cursors_; }
  MessageBoxes& GetMessageBoxes() override { return boxes_; }
  std::shared_ptr<AudioDevice> OpenAudioDevice() override { return audio_; }
  // Always First: parallel test runs must not lock each other out.
  InstanceStatus CheckSingleInstance(std::string_view) override { return InstanceStatus::First; }

  ScriptedClock& ScriptedTime() { return clock_; }
  HeadlessDisplay& Screen() { return display_; }
  HeadlessEventPump& Input() { return events_; }
  HeadlessCursors& CursorLog() { return cursors_; }
  HeadlessMessageBoxes& BoxLog() { return boxes_; }

 private:
  ScriptedClock clock_;
  HeadlessDisplay display_;
  HeadlessEventPump events_;
  HeadlessCursors cursors_;
  HeadlessMessageBoxes boxes_;
  std::shared_ptr<HeadlessAudioDevice> audio_;
};

}  // namespace Kit
