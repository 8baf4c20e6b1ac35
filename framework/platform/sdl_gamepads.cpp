// Opening and closing SDL game controllers as they come and go.
#include "framework/platform/sdl_gamepads.h"

#include <SDL.h>

#include <string>

#include "framework/platform/debug_output.h"

namespace Kit {

void SdlGamepads::ControllerCloser::operator()(SDL_GameController* controller) const {
  SDL_GameControllerClose(controller);
}

SdlGamepads::SdlGamepads() {
  started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (!started_) DebugOutput(std::string("game controllers: ") + SDL_GetError());
}

SdlGamepads::~SdlGamepads() {
  // The subsystem frees the controllers it still has when it stops: ours go first.
  open_.clear();
  if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

std::optional<GamepadId> SdlGamepads::Open(int deviceIndex) {
  if (!started_) return std::nullopt;
  const GamepadId known = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  if (open_.contains(known)) return known;
  std::unique_ptr<SDL_GameController, ControllerCloser> controller(SDL_GameControllerOpen(deviceIndex));
  if (!controller) {
    DebugOutput(std::string("game controller ") + std::to_string(deviceIndex) + ": " + SDL_GetError());
    return std::nullopt;
  }
  const GamepadId pad = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller.get()));
  open_.insert_or_assign(pad, std::move(controller));
  return pad;
}

void SdlGamepads::Close(GamepadId pad) { open_.erase(pad); }

}  // namespace Kit
