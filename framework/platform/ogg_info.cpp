// Ogg page and Vorbis identification header parsing.
#include "framework/platform/ogg_info.h"

#include <array>
#include <cstring>

namespace Kit {
namespace {

constexpr std::size_t kPageHeaderSize = 27;  // before the segment table
constexpr std::uint64_t kNoGranule = ~std::uint64_t{0};

std::uint64_t ReadLe(std::span<const std::uint8_t> data, std::size_t at, int bytes) {
  std::uint64_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | data[at + static_cast<std::size_t>(i)];
  return value;
}

bool IsPageAt(std::span<const std::uint8_t> data, std::size_t at) {
  return at + kPageHeaderSize <= data.size() && std::memcmp(data.data() + at, "OggS", 4) == 0 && data[at + 4] == 0;
}

}  // namespace

std::uint64_t OggVorbisInfo::durationMs() const {
  return sampleRate > 0 ? totalSamples * 1000 / static_cast<std::uint64_t>(sampleRate) : 0;
}

std::optional<OggVorbisInfo> ReadOggVorbisInfo(std::span<const std::uint8_t> data) {
  if (!IsPageAt(data, 0)) return std::nullopt;
  const std::size_t segments = data[26];
  const std::size_t packet = kPageHeaderSize + segments;
  // Identification packet: type 1, "vorbis", version 0, channels, rate.
  constexpr std::array<std::uint8_t, 7> kIdentification = {1, 'v', 'o', 'r', 'b', 'i', 's'};
  if (packet + 16 > data.size() || std::memcmp(data.data() + packet, kIdentification.data(), 7) != 0) {
    return std::nullopt;
  }
  OggVorbisInfo info;
  if (ReadLe(data, packet + 7, 4) != 0) return std::nullopt;
  info.channels = data[packet + 11];
  info.sampleRate = static_cast<int>(ReadLe(data, packet + 12, 4));
  if (info.channels == 0 || info.sampleRate <= 0) return std::nullopt;
  const std::uint32_t serial = static_cast<std::uint32_t>(ReadLe(data, 14, 4));

  // The length is the granule position of the last page of this stream that
  // completes a packet; search backwards for it.
  for (std::size_t at = data.size() >= kPageHeaderSize ? data.size() - kPageHeaderSize + 1 : 0; at-- > 0;) {
    if (!IsPageAt(data, at) || ReadLe(data, at + 14, 4) != serial) continue;
    const std::uint64_t granule = ReadLe(data, at + 6, 8);
    if (granule == kNoGranule) continue;
    // Header pages end at sample 0: a stream without audio is no sound.
    if (granule == 0) return std::nullopt;
    info.totalSamples = granule;
    return info;
  }
  return std::nullopt;
}

}  // namespace Kit
