// Reads the stream facts of an Ogg Vorbis file without decoding it: sample
// rate, channels and length. The headless audio back end uses it to accept
// the same files the real one plays and to know when a sound ends.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace Kit {

struct OggVorbisInfo {
  int sampleRate = 0;
  int channels = 0;
  std::uint64_t totalSamples = 0;  // per channel
  std::uint64_t durationMs() const;
};

// Nothing when the data is not an Ogg stream starting with a Vorbis
// identification header or holds no audio after its headers. A cut-off
// stream gives the length up to its last complete page.
std::optional<OggVorbisInfo> ReadOggVorbisInfo(std::span<const std::uint8_t> data);

}  // namespace Kit
