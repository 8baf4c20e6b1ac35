// Silent sounds keep play state, position and volume against a scripted clock.
#include "framework/platform/headless_audio.h"

#include <gtest/gtest.h>

#include "tests/framework/platform/platform_test_data.h"

#include <vector>

namespace Kit {
namespace {

// The clock starts at 1000 ms and the device reads it, so play time advances only through
// clock.Advance.
class HeadlessAudioTest : public ::testing::Test {
 protected:
  ScriptedClock clock{1000};
  HeadlessAudioDevice device{clock};
};

// The test sound lasts kBeepMs = 249 ms (platform_test_data.h).
TEST_F(HeadlessAudioTest, PlaysUntilItsEndThenRewinds) {
  std::unique_ptr<Sound> sound = device.OpenSound(PlatformTestFile(kBeepFile));
  ASSERT_TRUE(sound);
  auto& headless = dynamic_cast<HeadlessSound&>(*sound);
  EXPECT_FALSE(sound->IsPlaying());
  sound->Play();
  clock.Advance(100);
  EXPECT_TRUE(sound->IsPlaying());
  // Stop pauses without rewinding, and the 5000 ms that follow don't move the position.
  sound->Stop();  // pauses at 100 ms
  clock.Advance(5000);
  EXPECT_FALSE(sound->IsPlaying());
  EXPECT_EQ(headless.PositionMs(), 100u);
  sound->Play();
  // 100 + 148 = 248 ms, still short of the 249 ms length.
  clock.Advance(148);
  EXPECT_TRUE(sound->IsPlaying());  // at 248 ms
  clock.Advance(1);
  // At exactly 249 ms the sound ends: it stops playing and its position rewinds to 0.
  EXPECT_FALSE(sound->IsPlaying());  // reached 249 ms: ended
  EXPECT_EQ(headless.PositionMs(), 0u);
  sound->Play();
  EXPECT_TRUE(sound->IsPlaying());
  // PlayCount counts the three Play calls made from a stopped state.
  EXPECT_EQ(headless.PlayCount(), 3);
}

TEST_F(HeadlessAudioTest, PlayWhilePlayingChangesNothingAndResetRestarts) {
  std::unique_ptr<Sound> sound = device.OpenSound(PlatformTestFile(kBeepFile));
  ASSERT_TRUE(sound);
  auto& headless = dynamic_cast<HeadlessSound&>(*sound);
  sound->Play();
  clock.Advance(200);
  // Play on a sound already playing leaves both the position and PlayCount unchanged.
  sound->Play();
  EXPECT_EQ(headless.PositionMs(), 200u);
  EXPECT_EQ(headless.PlayCount(), 1);
  // Reset rewinds to 0 without changing whether the sound plays. Here it keeps playing, and below
  // it stays stopped.
  sound->Reset();
  EXPECT_TRUE(sound->IsPlaying());
  EXPECT_EQ(headless.PositionMs(), 0u);
  sound->Stop();
  clock.Advance(10);
  sound->Reset();
  EXPECT_FALSE(sound->IsPlaying());
  EXPECT_EQ(headless.PositionMs(), 0u);
}

// The volume starts at 1.0, and SetVolume clamps 7.0 down to 1.0 and -0.5 up to 0.0.
TEST_F(HeadlessAudioTest, VolumeIsClampedToZeroToOne) {
  std::unique_ptr<Sound> sound = device.OpenSound(PlatformTestFile(kBeepFile));
  ASSERT_TRUE(sound);
  EXPECT_EQ(sound->GetVolume(), 1.0);
  sound->SetVolume(0.3);
  EXPECT_EQ(sound->GetVolume(), 0.3);
  sound->SetVolume(7.0);
  EXPECT_EQ(sound->GetVolume(), 1.0);
  sound->SetVolume(-0.5);
  EXPECT_EQ(sound->GetVolume(), 0.0);
}

// A missing file and 500 bytes of junk both give null. A device built with false reports itself
// closed, gives a failure text, and refuses even a valid file.
TEST_F(HeadlessAudioTest, MissingOrDamagedFilesAndNoDeviceGiveNull) {
  EXPECT_FALSE(device.OpenSound(PlatformTestFile("no_such_sound.ogg")));
  const std::vector<std::uint8_t> junk(500, 0x55);
  EXPECT_FALSE(device.OpenSound(junk));
  HeadlessAudioDevice none(clock, false);
  EXPECT_FALSE(none.IsOpen());
  EXPECT_FALSE(none.FailureText().empty());
  EXPECT_FALSE(none.OpenSound(PlatformTestFile(kBeepFile)));
}

}  // namespace
}  // namespace Kit
