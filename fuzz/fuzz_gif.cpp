// Feeds arbitrary bytes to the GIF decoder: it must fail or succeed cleanly,
// never read out of bounds, hang or crash.
#include <cstddef>
#include <cstdint>

#include "framework/graphics/gif_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto picture = Kit::DecodeGif(std::span<const std::uint8_t>(data, size));
  if (picture && picture->pixels.size() != static_cast<std::size_t>(picture->width) * picture->height) __builtin_trap();
  return 0;
}
