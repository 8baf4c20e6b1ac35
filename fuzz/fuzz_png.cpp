// Feeds arbitrary bytes to the decoder as a PNG file: it must fail or succeed
// cleanly, never read out of bounds, hang or crash.
#include <cstddef>
#include <cstdint>

#include "framework/graphics/png_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Kit::PakFilePtr file = Kit::PakFile::FromMemory({data, data + size});
  const auto picture = Kit::DecodePng(*file);
  if (picture && picture->pixels.size() != static_cast<std::size_t>(picture->width) * picture->height) __builtin_trap();
  return 0;
}
