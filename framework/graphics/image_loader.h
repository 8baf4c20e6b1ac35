// Image files to pixels: callers name a file, usually without extension, and
// the formats are tried in a fixed order (Targa, JPEG, PNG, GIF). Artwork may
// come as a colour file plus a greyscale alpha file named with an underscore
// ("images/_logo.png" or "images/logo_"). All reading goes through the
// package layer, so files inside main.pak load like files on disk. Also
// writes PNG and JPEG files for screenshots and image dumps.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/graphics/decoded_picture.h"

namespace Kit {

class MemoryImage;

// The RGB given to pictures made from an alpha file alone (process-wide,
// default 0xFFFFFF). Set before loading starts; loads that pass their own
// colour do not depend on it.
inline constexpr std::uint32_t kDefaultAlphaColor = 0xFFFFFF;
void SetAlphaColor(std::uint32_t rgb);
std::uint32_t GetAlphaColor();

// A file name cut at its extension: the extension starts at the last "."
// that comes after the last slash or backslash, and is empty without one.
struct ImageNameParts {
  std::string base;
  std::string extension;  // with its ".", as written
};
ImageNameParts SplitImageName(std::string_view fileName);

// Loads the colour picture and, when `lookForAlpha` is set, its alpha file.
// With both (of equal size) each pixel's alpha is the alpha file's blue
// byte; an alpha file alone gives `alphaColor` with that alpha; none when
// neither loads. Without `alphaColor` the process-wide setting is used.
std::optional<DecodedPicture> LoadPicture(std::string_view fileName, bool lookForAlpha);
std::optional<DecodedPicture> LoadPicture(std::string_view fileName, bool lookForAlpha, std::uint32_t alphaColor);

// Loads into `image` (its pixels and file path); false, leaving the image
// as it was, when nothing loads.
bool LoadImageFile(MemoryImage& image, std::string_view fileName, bool lookForAlpha);

// Writes 8-bit RGBA PNG without interlacing / three-component JPEG at
// quality 80. False when the file cannot be created or written.
bool WritePng(std::string_view fileName, const DecodedPicture& picture);
bool WriteJpeg(std::string_view fileName, const DecodedPicture& picture);
bool WritePng(std::string_view fileName, MemoryImage& image);
bool WriteJpeg(std::string_view fileName, MemoryImage& image);

}  // namespace Kit
