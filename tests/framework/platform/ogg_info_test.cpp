// Ogg Vorbis stream facts read from the header and the last page.
#include "framework/platform/ogg_info.h"

#include <gtest/gtest.h>

#include "tests/framework/platform/platform_test_data.h"

#include <vector>

namespace Kit {
namespace {

TEST(OggVorbisInfo, ReadsRateChannelsAndLength) {
  const std::vector<std::uint8_t> data = ReadPlatformTestFile(kBeepFile);
  ASSERT_FALSE(data.empty()) << PlatformTestFile(kBeepFile);
  const std::optional<OggVorbisInfo> info = ReadOggVorbisInfo(data);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->sampleRate, 22050);
  EXPECT_EQ(info->channels, 1);
  EXPECT_EQ(info->totalSamples, 5512u);
  EXPECT_EQ(info->durationMs(), kBeepMs);
}

TEST(OggVorbisInfo, RejectsDamagedData) {
  const std::vector<std::uint8_t> data = ReadPlatformTestFile(kBeepFile);
  ASSERT_GT(data.size(), 200u);
  EXPECT_FALSE(ReadOggVorbisInfo({}));
  EXPECT_FALSE(ReadOggVorbisInfo(std::vector<std::uint8_t>(64, 0x4F)));
  // Only the header pages: nothing fixes the length.
  EXPECT_FALSE(ReadOggVorbisInfo(std::span(data).first(120)));
  std::vector<std::uint8_t> notVorbis = data;
  notVorbis[29] = 'X';  // "vorbis" of the identification packet
  EXPECT_FALSE(ReadOggVorbisInfo(notVorbis));
  std::vector<std::uint8_t> noRate = data;
  for (int i = 40; i < 44; ++i) noRate[i] = 0;  // the sample rate field
  EXPECT_FALSE(ReadOggVorbisInfo(noRate));
}

}  // namespace
}  // namespace Kit
