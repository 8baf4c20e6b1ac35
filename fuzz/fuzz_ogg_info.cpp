// Feeds arbitrary bytes to the Ogg Vorbis header reader that the headless
// audio uses to accept sounds: it must answer or refuse, never crash.
#include <cstddef>
#include <cstdint>

#include "framework/platform/ogg_info.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto info = Kit::ReadOggVorbisInfo(std::span<const std::uint8_t>(data, size));
  if (info && (info->sampleRate <= 0 || info->channels <= 0 || info->totalSamples == 0)) __builtin_trap();
  return 0;
}
