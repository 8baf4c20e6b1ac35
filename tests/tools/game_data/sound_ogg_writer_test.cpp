// Checks that written Ogg Vorbis files carry the rate, channels and exact length.
#include "tools/game_data/sound_ogg_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "framework/platform/ogg_info.h"

namespace GameData {
namespace {

TEST(SoundOggWriter, FileHoldsEveryFrame) {
  StereoPcm pcm;
  pcm.Resize(12345);
  // Only the left channel gets a ramp from 0 up to 0.495 that restarts every 100 frames.
  for (std::size_t i = 0; i < pcm.Frames(); ++i) pcm.left[i] = (i % 100) / 200.0f;
  const auto file = std::filesystem::temp_directory_path() / "oxtrekka_ogg_writer_test.ogg";
  // Both layouts write to the same path, so the mono run overwrites the stereo file before it is
  // read back.
  for (const bool stereo : {true, false}) {
    WriteOggVorbis(file, pcm, stereo, 0.4f);
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto info = Kit::ReadOggVorbisInfo(bytes);
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->sampleRate, 44100);
    EXPECT_EQ(info->channels, stereo ? 2 : 1);
    // The length read back must equal the 12345 frames given, in both the stereo and the mono
    // layout.
    EXPECT_EQ(info->totalSamples, 12345u);
  }
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace GameData
