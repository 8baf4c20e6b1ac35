// The plain result of decoding an image file: 32-bit 0xAARRGGBB pixels,
// row-major from the top row, which the caller copies into an image.
#pragma once

#include <cstdint>
#include <vector>

namespace Kit {

struct DecodedPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels{};  // width * height values
};

// Decoders refuse larger pictures, so a damaged or hostile header cannot make
// them allocate gigabytes. Far above anything a 2D game draws.
inline constexpr std::uint32_t kMaxPictureSide = 16384;
inline constexpr std::uint64_t kMaxPicturePixels = std::uint64_t{1} << 25;

inline bool PictureSizeAllowed(std::uint64_t width, std::uint64_t height) {
  return width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide &&
         width * height <= kMaxPicturePixels;
}

inline std::uint32_t PackArgb(std::uint32_t alpha, std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
  return alpha << 24 | red << 16 | green << 8 | blue;
}

}  // namespace Kit
