// Reads the one Targa layout the artwork uses: uncompressed true colour,
// 32 bits per pixel, image descriptor 0x28 (8 alpha bits, top-left origin).
#pragma once

#include <optional>

#include "framework/graphics/decoded_picture.h"
#include "framework/files/package_file.h"

namespace Kit {

// Reads from the file's current position. None for any other layout
// (24-bit, colour-mapped, run-length encoded, bottom-up) or a short file.
std::optional<DecodedPicture> DecodeTarga(PakFile& file);

}  // namespace Kit
