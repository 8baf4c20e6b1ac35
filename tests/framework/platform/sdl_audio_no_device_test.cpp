// A machine without usable audio output: the SDL device must still be made,
// report why it is closed and hand out null sounds, so the game runs silent.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "framework/platform/sdl_audio.h"
#include "tests/framework/platform/platform_test_data.h"

namespace Kit {
namespace {

// 0 when the device behaves as a closed one; otherwise which check failed.
int CheckClosedDevice() {
  // Overrides SDL_AUDIODRIVER=dummy from the test environment.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no_such_audio_driver", SDL_HINT_OVERRIDE);
  const std::shared_ptr<AudioDevice> device = OpenSdlAudioDevice();
  if (!device) return 1;
  if (device->IsOpen()) return 2;
  if (device->FailureText().empty()) return 3;
  if (device->OpenSound(PlatformTestFile(kBeepFile))) return 4;
  const std::vector<std::uint8_t> data = ReadPlatformTestFile(kBeepFile);
  if (data.empty()) return 5;
  if (device->OpenSound(data)) return 6;
  return 0;
}

TEST(SdlAudioNoDeviceTest, AnUnavailableDriverGivesAClosedDeviceAndNullSounds) {
  // A fresh process: the device and SDL's audio subsystem are process-wide.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::exit(CheckClosedDevice()), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace Kit
