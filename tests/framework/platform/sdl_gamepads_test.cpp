// Game controllers through the real SDL platform, played with SDL's virtual
// controllers: plugged in, pressed, pulled out while held, plugged in again.
#include "framework/platform/sdl_gamepads.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/platform/sdl_platform.h"
#include "gamepad_test_support.h"

namespace Kit {
namespace {

using namespace gamepad_testing;

// A virtual controller with every standard button and axis, attached while
// the object lives (or until Detach).
class VirtualController {
 public:
  VirtualController() {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Oxtrekka test controller";
    deviceIndex_ = SDL_JoystickAttachVirtualEx(&desc);
    if (deviceIndex_ >= 0) joystick_ = SDL_JoystickOpen(deviceIndex_);
  }
  ~VirtualController() { Detach(); }
  VirtualController(const VirtualController&) = delete;
  VirtualController& operator=(const VirtualController&) = delete;

  bool Attached() const { return joystick_ != nullptr; }
  int DeviceIndex() const { return deviceIndex_; }
  void SetButton(SDL_GameControllerButton button, bool down) {
    SDL_JoystickSetVirtualButton(joystick_, button, down ? SDL_PRESSED : SDL_RELEASED);
  }
  void SetAxis(SDL_GameControllerAxis axis, int value) {
    SDL_JoystickSetVirtualAxis(joystick_, axis, static_cast<Sint16>(value));
  }
  void Detach() {
    if (joystick_ == nullptr) return;
    // Device indexes shift as devices come and go: find ours by its id.
    const SDL_JoystickID id = SDL_JoystickInstanceID(joystick_);
    SDL_JoystickClose(joystick_);
    joystick_ = nullptr;
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
      if (SDL_JoystickGetDeviceInstanceID(index) == id) SDL_JoystickDetachVirtual(index);
    }
  }

 private:
  int deviceIndex_ = -1;
  SDL_Joystick* joystick_ = nullptr;
};

// The key messages one pump hands over.
Messages PumpKeys(Platform& platform) {
  Messages keys;
  platform.GetEvents().Pump([&](const PlatformMessage& m) {
    if (m.message == WM_KEYDOWN || m.message == WM_KEYUP || m.message == WM_CHAR) keys.push_back(m);
  });
  return keys;
}

TEST(SdlGamepads, OpensEachControllerOnceAndClosesItById) {
  SdlGamepads gamepads;
  ASSERT_TRUE(gamepads.Started()) << SDL_GetError();
  EXPECT_FALSE(gamepads.Open(SDL_NumJoysticks() + 5).has_value());
  VirtualController controller;
  if (!controller.Attached()) GTEST_SKIP() << "no virtual controllers in this SDL: " << SDL_GetError();
  const std::optional<GamepadId> pad = gamepads.Open(controller.DeviceIndex());
  ASSERT_TRUE(pad.has_value()) << SDL_GetError();
  EXPECT_EQ(gamepads.Open(controller.DeviceIndex()), pad) << "announced twice";
  EXPECT_EQ(gamepads.OpenCount(), 1u);
  gamepads.Close(*pad + 100);
  EXPECT_EQ(gamepads.OpenCount(), 1u);
  gamepads.Close(*pad);
  EXPECT_EQ(gamepads.OpenCount(), 0u);
}

TEST(SdlGamepads, AControllerPlaysThroughThePlatformsEventPump) {
  SdlPlatform platform;
  auto controller = std::make_unique<VirtualController>();
  if (!controller->Attached()) GTEST_SKIP() << "no virtual controllers in this SDL: " << SDL_GetError();
  EXPECT_TRUE(PumpKeys(platform).empty()) << "plugging in presses nothing";

  controller->SetButton(SDL_CONTROLLER_BUTTON_A, true);
  EXPECT_EQ(Described(PumpKeys(platform)), Described({Down(VK_RETURN), Char(VK_RETURN)}));
  controller->SetButton(SDL_CONTROLLER_BUTTON_A, false);
  EXPECT_EQ(Described(PumpKeys(platform)), Described({Up(VK_RETURN)}));
  controller->SetAxis(SDL_CONTROLLER_AXIS_LEFTX, -30000);
  controller->SetButton(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
  EXPECT_EQ(Described(PumpKeys(platform)), Described({Down(VK_LEFT), Down(VK_UP)}));

  // Pulled out with the stick and the d-pad held: both keys come up once
  // (SDL may centre the controls itself before the removal, in its order).
  controller->Detach();
  std::vector<std::string> released = Described(PumpKeys(platform));
  std::sort(released.begin(), released.end());
  EXPECT_EQ(released, Described({Up(VK_LEFT), Up(VK_UP)}));

  // Plugged in again, it is a new controller that plays as well.
  controller = std::make_unique<VirtualController>();
  ASSERT_TRUE(controller->Attached()) << SDL_GetError();
  EXPECT_TRUE(PumpKeys(platform).empty());
  controller->SetButton(SDL_CONTROLLER_BUTTON_START, true);
  EXPECT_EQ(Described(PumpKeys(platform)), Described({Down('P')}));
}

}  // namespace
}  // namespace Kit
