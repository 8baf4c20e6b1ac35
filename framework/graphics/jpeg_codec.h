// JPEG reading and writing through libjpeg. Reading takes 4096-byte blocks
// from the package layer and gives (255, R, G, B) for colour and
// (255, g, g, g) for greyscale images; writing drops alpha.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "framework/graphics/decoded_picture.h"
#include "framework/files/package_file.h"

namespace Kit {

inline constexpr int kJpegWriteQuality = 80;

// Reads from the file's current position. Data that ends early is completed
// as if the end-of-image marker followed, so a cut-off file still gives its
// decoded part. None for any libjpeg error, other component counts
// (e.g. CMYK) or an oversized picture.
std::optional<DecodedPicture> DecodeJpeg(PakFile& file);

// The bytes of a three-component JPEG file; none when libjpeg fails.
std::optional<std::vector<std::uint8_t>> EncodeJpeg(int width, int height, const std::uint32_t* pixels,
                                                    int quality = kJpegWriteQuality);

}  // namespace Kit
