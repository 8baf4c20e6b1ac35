// The game controllers SDL reports, opened while they are plugged in. Starts
// SDL's game controller subsystem for its lifetime; when that fails the game
// runs without controllers and Open always fails. Used only inside the
// platform layer.
#pragma once

#include <map>
#include <memory>
#include <optional>

#include "framework/platform/gamepad_keys.h"

struct _SDL_GameController;

namespace Kit {

class SdlGamepads {
 public:
  SdlGamepads();
  ~SdlGamepads();
  SdlGamepads(const SdlGamepads&) = delete;
  SdlGamepads& operator=(const SdlGamepads&) = delete;

  bool Started() const { return started_; }
  // Opens the controller at SDL device index `deviceIndex` (as a device-added
  // event names it); returns its instance id, also when it was open already;
  // nullopt when it cannot be opened.
  std::optional<GamepadId> Open(int deviceIndex);
  // Closes the controller with that instance id; unknown ids are ignored.
  void Close(GamepadId pad);
  std::size_t OpenCount() const { return open_.size(); }

 private:
  struct ControllerCloser {
    void operator()(_SDL_GameController* controller) const;
  };

  bool started_ = false;
  std::map<GamepadId, std::unique_ptr<_SDL_GameController, ControllerCloser>> open_;
};

}  // namespace Kit
