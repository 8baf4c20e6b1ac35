// Reads the first image of a GIF file (87a or 89a): colour tables, the
// transparent index of a graphic control extension, interlaced rows and LZW
// codes of up to 12 bits.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "framework/graphics/decoded_picture.h"
#include "framework/files/package_file.h"

namespace Kit {

// The picture has the first image's own size; each pixel is its table
// colour with alpha 255, or 0 (transparent black) for the transparent index.
// Indices beyond the table give opaque black. None for a bad signature, a
// trailer or unknown block before the first image, or image data that ends
// (or breaks the LZW rules) before every pixel is decoded.
std::optional<DecodedPicture> DecodeGif(PakFile& file);
std::optional<DecodedPicture> DecodeGif(std::span<const std::uint8_t> bytes);

}  // namespace Kit
