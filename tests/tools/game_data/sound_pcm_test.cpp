// Checks the finishing steps: loop folding, cue trimming and loudness.
#include "tools/game_data/sound_pcm.h"

#include <gtest/gtest.h>

#include <cmath>

namespace GameData {
namespace {

StereoPcm Sine(double seconds, double frequency, float amplitude) {
  StereoPcm pcm;
  pcm.Resize(SecondsToFrames(seconds));
  for (std::size_t i = 0; i < pcm.Frames(); ++i) {
    const float v = amplitude * static_cast<float>(std::sin(2 * 3.14159265358979 * frequency * i / kSampleRate));
    pcm.left[i] = v;
    pcm.right[i] = v;
  }
  return pcm;
}

TEST(SoundPcm, FoldedTailLandsOnTheStart) {
  StereoPcm pcm;
  pcm.Resize(1200);
  pcm.left[900] = 1.0f;   // inside the loop
  pcm.left[1010] = 0.5f;  // release after the loop point
  FoldLoopTail(pcm, 1000);
  ASSERT_EQ(pcm.Frames(), 1000u);
  EXPECT_FLOAT_EQ(pcm.left[900], 1.0f);
  EXPECT_FLOAT_EQ(pcm.left[10], 0.5f);  // early in the tail: added in full
}

TEST(SoundPcm, CueIsTrimmedAfterItDecaysAndNeverPastItsLimit) {
  StereoPcm pcm = Sine(2.0, 440, 0.5f);
  for (std::size_t i = SecondsToFrames(0.5); i < pcm.Frames(); ++i) pcm.left[i] = pcm.right[i] = 0;
  TrimCue(pcm, SecondsToFrames(0.2), SecondsToFrames(1.5), -50);
  EXPECT_NEAR(pcm.Seconds(), 0.52, 0.01);
  EXPECT_LT(std::abs(pcm.left.back()), 0.01f);  // faded, no click

  StereoPcm loud = Sine(3.0, 440, 0.5f);
  TrimCue(loud, SecondsToFrames(0.2), SecondsToFrames(1.5), -50);
  EXPECT_EQ(loud.Frames(), SecondsToFrames(1.5));
}

TEST(SoundPcm, LoudnessIsMatchedAndPeaksHeld) {
  StereoPcm quiet = Sine(1.0, 220, 0.01f);
  MatchLoudness(quiet, -20, -1);
  EXPECT_NEAR(GatedLoudnessDb(quiet), -20, 0.1);

  // A loud click on a soft tone must not push the peak over the ceiling.
  StereoPcm spiky = Sine(1.0, 220, 0.05f);
  spiky.left[22050] = spiky.right[22050] = 1.0f;
  MatchLoudness(spiky, -12, -3);
  EXPECT_LE(PeakDb(spiky), -3 + 0.01);
  EXPECT_NEAR(GatedLoudnessDb(spiky), -12, 1.0);
}

}  // namespace
}  // namespace GameData
