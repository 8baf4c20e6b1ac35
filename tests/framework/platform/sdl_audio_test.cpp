// SDL2_mixer sounds on SDL's dummy audio driver.
#include "framework/platform/sdl_audio.h"

#include <gtest/gtest.h>

#include "tests/framework/platform/platform_test_data.h"

#include <chrono>
#include <thread>
#include <vector>

namespace Kit {
namespace {

class SdlAudioTest : public ::testing::Test {
 protected:
  // A machine whose audio device would not open skips these tests instead of failing them, and the
  // skip message carries the device's FailureText.
  void SetUp() override {
    device = OpenSdlAudioDevice();
    ASSERT_TRUE(device);
    if (!device->IsOpen()) GTEST_SKIP() << device->FailureText();
  }
  std::shared_ptr<AudioDevice> device;
};

// Every call to OpenSdlAudioDevice hands back the same shared device, so all the tests in one
// process use one device.
TEST_F(SdlAudioTest, TheDeviceIsShared) { EXPECT_EQ(OpenSdlAudioDevice(), device); }

TEST_F(SdlAudioTest, PlayStopResumeAndReset) {
  std::unique_ptr<Sound> sound = device->OpenSound(PlatformTestFile(kBeepFile));
  ASSERT_TRUE(sound);
  EXPECT_FALSE(sound->IsPlaying());
  sound->Play();
  EXPECT_TRUE(sound->IsPlaying());
  sound->Stop();
  EXPECT_FALSE(sound->IsPlaying());
  sound->Play();  // resumes
  EXPECT_TRUE(sound->IsPlaying());
  // Reset rewinds without changing whether the sound plays. While playing it keeps playing, and
  // after Stop it stays stopped, as the last check expects.
  sound->Reset();  // from the start, still playing
  EXPECT_TRUE(sound->IsPlaying());
  sound->Stop();
  sound->Reset();
  EXPECT_FALSE(sound->IsPlaying());
}

TEST_F(SdlAudioTest, VolumeIsKeptAndClamped) {
  std::unique_ptr<Sound> sound = device->OpenSound(PlatformTestFile(kBeepFile));
  ASSERT_TRUE(sound);
  EXPECT_EQ(sound->GetVolume(), 1.0);
  sound->SetVolume(0.25);
  EXPECT_EQ(sound->GetVolume(), 0.25);
  sound->SetVolume(3.0);
  EXPECT_EQ(sound->GetVolume(), 1.0);
  sound->SetVolume(-1.0);
  EXPECT_EQ(sound->GetVolume(), 0.0);
}

TEST_F(SdlAudioTest, ASoundThatEndsCanBePlayedAgain) {
  std::unique_ptr<Sound> sound = device->OpenSound(PlatformTestFile(kBeepFile));
  ASSERT_TRUE(sound);
  sound->Play();
  // The dummy driver consumes audio in real time; 249 ms of sound, generous limit.
  for (int i = 0; i < 500 && sound->IsPlaying(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // The loop allows up to 500 waits of 10 ms, about 5 s, for the 249 ms sound. A sound still
  // playing here means its end was never noticed.
  ASSERT_FALSE(sound->IsPlaying());
  sound->Play();
  EXPECT_TRUE(sound->IsPlaying());
}

TEST_F(SdlAudioTest, SoundsFromMemoryAndManyAtOnce) {
  const std::vector<std::uint8_t> data = ReadPlatformTestFile(kBeepFile);
  ASSERT_FALSE(data.empty());
  // More sounds than the first block of mixer channels; each keeps its own state.
  std::vector<std::unique_ptr<Sound>> sounds;
  // All 150 sounds come from one in-memory buffer, and each must open on its own.
  for (int i = 0; i < 150; ++i) {
    sounds.push_back(device->OpenSound(data));
    ASSERT_TRUE(sounds.back()) << i;
  }
  sounds[3]->Play();
  sounds[140]->Play();
  sounds[140]->SetVolume(0.5);
  EXPECT_TRUE(sounds[3]->IsPlaying());
  EXPECT_TRUE(sounds[140]->IsPlaying());
  // sounds[4] shares the data of sounds[3] but not its play state. The check after it shows that
  // the volume set on sounds[140] leaves sounds[3] at 1.0.
  EXPECT_FALSE(sounds[4]->IsPlaying());
  EXPECT_EQ(sounds[3]->GetVolume(), 1.0);
  sounds.clear();
  // Clearing the vector destroys every sound, and their channels must be free again for a new
  // sound to open.
  EXPECT_TRUE(device->OpenSound(data));  // channels came back
}

TEST_F(SdlAudioTest, MissingAndDamagedFilesGiveNull) {
  EXPECT_FALSE(device->OpenSound(PlatformTestFile("no_such_sound.ogg")));
  const std::vector<std::uint8_t> data = ReadPlatformTestFile(kBeepFile);
  ASSERT_GT(data.size(), 200u);
  // Three bad inputs must each give null rather than a broken sound: the first 200 bytes of a real
  // file, 4000 bytes of 0x41 in no known format, and an empty span.
  EXPECT_FALSE(device->OpenSound(std::span(data).first(200)));
  EXPECT_FALSE(device->OpenSound(std::vector<std::uint8_t>(4000, 0x41)));
  EXPECT_FALSE(device->OpenSound(std::span<const std::uint8_t>()));
}

}  // namespace
}  // namespace Kit
