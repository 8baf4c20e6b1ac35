// PNG reading and writing through libpng. Reading expands palettes and low
// bit depths, turns grey into RGB, fills a missing alpha with 255 and strips
// 16-bit channels to 8; writing makes 8-bit RGBA without interlacing.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "framework/graphics/decoded_picture.h"
#include "framework/files/package_file.h"

namespace Kit {

// Reads from the file's current position; none for any libpng error or a
// file too short for its picture.
std::optional<DecodedPicture> DecodePng(PakFile& file);

// The bytes of a PNG file for `pixels` (width * height 0xAARRGGBB values);
// none when libpng fails.
std::optional<std::vector<std::uint8_t>> EncodePng(int width, int height, const std::uint32_t* pixels);

}  // namespace Kit
