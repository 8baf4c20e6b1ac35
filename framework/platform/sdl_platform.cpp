// Starting and stopping SDL for the real platform.
#include "framework/platform/sdl_platform.h"

#include <SDL.h>

#include "framework/platform/debug_output.h"
#include "framework/platform/sdl_audio.h"

namespace Kit {
namespace {

std::string StartVideo() {
  // The close button reaches us as a window event; SDL_QUIT then only comes
  // from session ends.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  // SIGTERM and SIGINT end the program without the close question: they are
  // TerminationSignals', not a close request.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Full screen on the desktop's mode stays put when another window is chosen.
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  // The click that activates the window is also a click, as on Windows.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0) return {};
  std::string failure = std::string("video: ") + SDL_GetError();
  DebugOutput(failure);
  return failure;
}

}  // namespace

SdlPlatform::SdlPlatform() {
  const std::string videoFailure = StartVideo();
  videoStarted_ = videoFailure.empty();
  display_ = std::make_unique<SdlDisplay>(videoFailure);
  events_ = std::make_unique<SdlEventPump>(*display_);
  gamepads_ = std::make_unique<SdlGamepads>();
  events_->UseGamepads(gamepads_.get());
  boxes_ = std::make_unique<SdlMessageBoxes>(*display_);
}

SdlPlatform::~SdlPlatform() {
  events_->ListenTo(nullptr);
  events_->UseGamepads(nullptr);
  gamepads_.reset();
  instance_.reset();
  cursors_.reset();
  display_->Close();
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

std::shared_ptr<AudioDevice> SdlPlatform::OpenAudioDevice() { return OpenSdlAudioDevice(); }

InstanceStatus SdlPlatform::CheckSingleInstance(std::string_view productName) {
  if (instance_) return InstanceStatus::First;
  SingleInstance::Result result = SingleInstance::Acquire(InstancePathsFor(productName, ProcessEnvironment()));
  if (result.status == InstanceStatus::Unavailable) DebugOutput("single instance: " + result.detail);
  instance_ = std::move(result.held);
  events_->ListenTo(instance_.get());
  return result.status;
}

}  // namespace Kit
