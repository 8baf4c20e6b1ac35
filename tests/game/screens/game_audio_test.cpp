// The game's cues over the headless audio device (play state, positions and
// volumes against a scripted clock), and a few generated cues on the real
// SDL2_mixer device under SDL's dummy audio driver.
#include "game/screens/game_audio.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <system_error>

#include "framework/platform/sdl_audio.h"
#include "tests/game/screens/audio_test_support.h"

namespace Kit {
namespace {

using testing::GameDataFile;
using testing::HeadlessGameAudio;

constexpr int kUnderscore = 41;  // a long piece of music
constexpr int kHooves = 42;

// Inheriting HeadlessGameAudio makes audio, clock, sounds, soundOn and PositionMs usable
// unqualified in every test.
class GameAudioTest : public ::testing::Test, protected HeadlessGameAudio {};

TEST_F(GameAudioTest, APlayingCueIsNotRestartedAndARewoundCueStartsFromItsBeginning) {
  audio.PlayCue(kUnderscore);
  clock.Advance(300);
  // Playing again while the cue plays neither restarts it nor counts a new play, so after 300 ms
  // the position is still 300.
  audio.PlayCue(kUnderscore);
  EXPECT_EQ(sounds[kUnderscore]->PlayCount(), 1);
  EXPECT_EQ(PositionMs(kUnderscore), 300u);

  audio.StopCue(kUnderscore, false);
  // Time passing while stopped does not move the position; the cue resumes at 300.
  clock.Advance(1000);
  EXPECT_FALSE(audio.IsCuePlaying(kUnderscore));
  audio.PlayCue(kUnderscore);  // goes on where it stopped
  EXPECT_EQ(PositionMs(kUnderscore), 300u);

  // Stopping with true rewinds, so the next play starts at 0.
  audio.StopCue(kUnderscore, true);
  EXPECT_FALSE(audio.IsCuePlaying(kUnderscore));
  audio.PlayCue(kUnderscore);
  EXPECT_TRUE(audio.IsCuePlaying(kUnderscore));
  EXPECT_EQ(PositionMs(kUnderscore), 0u);

  // Rewinding also applies to a cue that was stopped part-way.
  clock.Advance(200);
  audio.StopCue(kUnderscore, false);
  // A second stop with true rewinds a cue that is already stopped at 200 ms.
  audio.StopCue(kUnderscore, true);
  EXPECT_EQ(PositionMs(kUnderscore), 0u);
}

TEST_F(GameAudioTest, SoundOffStartsNothingAndTurningItOnReplaysNothingSkipped) {
  soundOn = false;
  audio.PlayCue(kUnderscore);
  // Both the upper-case call and the rules' call are blocked while sound is off.
  audio.playCue(0);  // the rules' way in
  EXPECT_FALSE(audio.IsCuePlaying(kUnderscore));
  EXPECT_FALSE(audio.IsCuePlaying(0));
  soundOn = true;
  EXPECT_FALSE(audio.IsCuePlaying(kUnderscore));
  audio.PlayCue(kUnderscore);
  EXPECT_TRUE(audio.IsCuePlaying(kUnderscore));
  // A play count of 1 shows the muted calls never reached the sound, and turning sound on queued
  // nothing.
  EXPECT_EQ(sounds[kUnderscore]->PlayCount(), 1);
}

TEST_F(GameAudioTest, LevelsGoThroughTheMasterVolumeAndTheThemeKeepsItsOwn) {
  // The theme's own level is untouched by the master volume set next.
  audio.Theme()->SetVolume(0.75);
  audio.SetCueMasterVolume(0.5);
  EXPECT_EQ(audio.MasterVolume(), 0.5);
  for (unsigned cue = 0; cue < kCueCount; ++cue) EXPECT_EQ(audio.GetCueVolume(cue), 0.5) << cue;
  EXPECT_EQ(audio.Theme()->GetVolume(), 0.75);
  audio.SetCueVolume(10, 0.4);
  // A cue's level is scaled by the master: 0.4 × 0.5 gives 0.2, hence the floating-point
  // comparison. With a master of 0, even 1.0 gives 0.
  EXPECT_DOUBLE_EQ(audio.GetCueVolume(10), 0.2);
  audio.SetCueMasterVolume(0.0);
  audio.SetCueVolume(10, 1.0);
  EXPECT_EQ(audio.GetCueVolume(10), 0.0);
}

TEST_F(GameAudioTest, IndicesOutsideTheTableAndNullSlotsDoNothing) {
  audio.SetCue(5, nullptr);
  // 5 is a slot emptied just above, 60 lies past the table, and -1 converted to unsigned becomes
  // its largest value.
  for (unsigned index : {5u, 60u, static_cast<unsigned>(-1)}) {
    audio.PlayCue(index);
    audio.SetCueVolume(index, 0.5);
    audio.StopCue(index, true);
    EXPECT_FALSE(audio.IsCuePlaying(index)) << index;
    EXPECT_EQ(audio.GetCueVolume(index), 0.0) << index;
    EXPECT_FALSE(audio.HasCue(index)) << index;
  }
  // The rules' signed entry point ignores a negative index and one past the table as well.
  audio.playCue(-1);
  audio.playCue(60);
  for (unsigned cue = 0; cue < kCueCount; ++cue) EXPECT_FALSE(audio.IsCuePlaying(cue)) << cue;
}

TEST_F(GameAudioTest, StoppingAllKeepsPositionsAndStoppingThePlayingOnesRewindsOnlyThose) {
  audio.PlayCue(kUnderscore);
  audio.PlayCue(kHooves);
  clock.Advance(100);
  audio.StopCue(kHooves, false);  // paused at 100 ms
  audio.PlayCue(59);
  clock.Advance(100);
  // At this point the music cue is at 200 ms and 59 at 100 ms, and both are playing. Only these
  // two are rewound; the paused hooves cue keeps its 100.
  audio.StopPlayingCues(true);
  EXPECT_EQ(PositionMs(kUnderscore), 0u);
  EXPECT_EQ(PositionMs(59), 0u);
  EXPECT_EQ(PositionMs(kHooves), 100u);

  audio.PlayCue(kUnderscore);
  clock.Advance(150);
  // Unlike StopPlayingCues(true), this keeps the 150 ms position.
  audio.StopAllCues();
  EXPECT_FALSE(audio.IsCuePlaying(kUnderscore));
  EXPECT_EQ(PositionMs(kUnderscore), 150u);
}

// Opening through the working directory on the decoding thread, collected
// by the loading thread, as the game does.
class OpenCuesTest : public ::testing::Test {
 protected:
  // A data folder with every cue except `missing`, linked to the generated ones.
  void MakeFolder(std::string_view missing) {
    // Clock ticks and the test name make the folder name unique, so parallel or repeated runs do
    // not share a folder.
    folder_ = std::filesystem::temp_directory_path() /
              ("oxtrekka_cues_" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_ / "music");
    for (const CueFile& file : kCueFiles)
      if (file.path != missing) std::filesystem::create_symlink(GameDataFile(file.path), folder_ / file.path);
    std::filesystem::create_symlink(GameDataFile(kThemeFile), folder_ / kThemeFile);
    // The old working directory is kept so TearDown can move back before deleting the folder.
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(folder_);
  }
  void TearDown() override {
    // folder_ stays empty when MakeFolder never ran, leaving nothing to restore or remove.
    if (folder_.empty()) return;
    std::filesystem::current_path(previous_);
    // The error_code overload keeps a failed cleanup from throwing during teardown.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  ScriptedClock clock;
  std::shared_ptr<HeadlessAudioDevice> device = std::make_shared<HeadlessAudioDevice>(clock);
  GameAudio audio{[] { return true; }};

 private:
  std::filesystem::path folder_;
  std::filesystem::path previous_;
};

TEST_F(OpenCuesTest, AMissingFileLeavesOnlyItsCueSilent) {
  MakeFolder("music/Underscore.ogg");
  int progress = 0;
  audio.StartOpening(device);
  audio.AwaitCues([&] { ++progress; });
  // The progress callback still runs once per cue, missing file included.
  EXPECT_EQ(progress, kCueCount);
  EXPECT_TRUE(audio.Theme() != nullptr);
  for (unsigned cue = 0; cue < kCueCount; ++cue) EXPECT_EQ(audio.HasCue(cue), cue != kUnderscore) << cue;
  audio.PlayCue(kUnderscore);
  audio.PlayCue(kHooves);
  EXPECT_FALSE(audio.IsCuePlaying(kUnderscore));
  EXPECT_TRUE(audio.IsCuePlaying(kHooves));
}

TEST_F(OpenCuesTest, LoadingFollowsTheLoadOrderAndStopsWhenAsked) {
  MakeFolder("");
  int opened = 0;
  audio.StartOpening(device);
  // The second callback stops the loading once 33 cues have been reported.
  audio.AwaitCues([&] { ++opened; }, [&] { return opened == 33; });
  EXPECT_EQ(opened, 33);
  // 0-29 first, then the hostile pair and the first legendary cue.
  for (unsigned cue = 0; cue < 30; ++cue) EXPECT_TRUE(audio.HasCue(cue)) << cue;
  EXPECT_TRUE(audio.HasCue(35));
  EXPECT_TRUE(audio.HasCue(36));
  EXPECT_TRUE(audio.HasCue(33));
  // Cues 34 and 30 and the music cue come later in the order, so they are still empty when loading
  // stops.
  EXPECT_FALSE(audio.HasCue(34));
  EXPECT_FALSE(audio.HasCue(30));
  EXPECT_FALSE(audio.HasCue(kUnderscore));

  const auto& order = GameAudio::LoadOrder();
  // The load order must hold as many distinct entries as there are cues.
  EXPECT_EQ(std::set<int>(order.begin(), order.end()).size(), static_cast<std::size_t>(kCueCount));
}

TEST_F(OpenCuesTest, WithoutADeviceEverySlotStaysNullAndLoadingStillProgresses) {
  MakeFolder("");
  int progress = 0;
  // A device made with false behaves as one that failed to open: the theme and every slot stay
  // empty, yet progress is still reported for each cue.
  audio.StartOpening(std::make_shared<HeadlessAudioDevice>(clock, false));
  audio.AwaitCues([&] { ++progress; });
  EXPECT_EQ(progress, kCueCount);
  EXPECT_EQ(audio.Theme(), nullptr);
  for (unsigned cue = 0; cue < kCueCount; ++cue) {
    audio.PlayCue(cue);
    EXPECT_FALSE(audio.HasCue(cue)) << cue;
    EXPECT_FALSE(audio.IsCuePlaying(cue)) << cue;
  }
}

// The generated files on the real mixer (SDL's dummy driver in the tests).
TEST(GameAudioOnMixerTest, GeneratedCuesPlayStopAndRewind) {
  const std::shared_ptr<AudioDevice> device = OpenSdlAudioDevice();
  // The test is skipped, with the device's failure text, when the SDL audio device cannot be
  // opened.
  if (!device->IsOpen()) GTEST_SKIP() << device->FailureText();
  GameAudio audio([] { return true; });
  audio.SetCue(kUnderscore, device->OpenSound(GameDataFile(kCueFiles[kUnderscore].path)));
  audio.SetCue(45, device->OpenSound(GameDataFile(kCueFiles[45].path)));
  audio.SetTheme(device->OpenSound(GameDataFile(kThemeFile)));
  ASSERT_TRUE(audio.HasCue(kUnderscore));
  ASSERT_TRUE(audio.HasCue(45));
  ASSERT_NE(audio.Theme(), nullptr);

  audio.SetCueMasterVolume(0.5);
  audio.SetCueVolume(kUnderscore, 0.2);
  // The master volume scales the cue level: 0.2 × 0.5 gives 0.1.
  EXPECT_DOUBLE_EQ(audio.GetCueVolume(kUnderscore), 0.1);
  audio.PlayCue(kUnderscore);
  audio.PlayCue(45);
  EXPECT_TRUE(audio.IsCuePlaying(kUnderscore));
  EXPECT_TRUE(audio.IsCuePlaying(45));
  audio.StopCue(kUnderscore, false);
  EXPECT_FALSE(audio.IsCuePlaying(kUnderscore));
  audio.PlayCue(kUnderscore);
  EXPECT_TRUE(audio.IsCuePlaying(kUnderscore));
  // Both playing cues stop and rewind.
  audio.StopPlayingCues(true);
  EXPECT_FALSE(audio.IsCuePlaying(kUnderscore));
  EXPECT_FALSE(audio.IsCuePlaying(45));
  audio.PlayCue(kUnderscore);
  EXPECT_TRUE(audio.IsCuePlaying(kUnderscore));
  // Closing everything also stops the cue that is playing.
  audio.CloseAll();
  EXPECT_FALSE(audio.IsCuePlaying(kUnderscore));
}

}  // namespace
}  // namespace Kit
