// Format order, the alpha-file convention and file writing.
#include "framework/graphics/image_loader.h"

#include <algorithm>
#include <array>
#include <atomic>

#include "framework/graphics/gif_decoder.h"
#include "framework/graphics/jpeg_codec.h"
#include "framework/graphics/memory_image.h"
#include "framework/graphics/png_codec.h"
#include "framework/graphics/targa_decoder.h"
#include "framework/files/package_interface.h"

namespace Kit {
namespace {

// Atomic, so SetAlphaColor and GetAlphaColor may run on different threads.
std::atomic<std::uint32_t> gAlphaColor{kDefaultAlphaColor};

using Decoder = std::optional<DecodedPicture> (*)(PakFile&);

struct ImageFormat {
  std::string_view extension;
  Decoder decode;
};

// Tried in this order for a name without extension. JPEG 2000 is not read:
// nothing in the game uses it.
const std::array<ImageFormat, 4> kFormats{{
    {.extension = ".tga", .decode = DecodeTarga},
    {.extension = ".jpg", .decode = DecodeJpeg},
    {.extension = ".png", .decode = DecodePng},
    {.extension = ".gif", .decode = static_cast<Decoder>(DecodeGif)},
}};

// ASCII-only case folding; different lengths never match.
bool sameIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return lower(x) == lower(y);
  });
}

// Without an extension each format is tried in table order ("logo" → logo.tga, logo.jpg, ...);
// with one only the matching format is tried, and an unknown extension such as ".bmp" loads
// nothing. A file that opens but fails to decode moves on to the next format.
std::optional<DecodedPicture> loadOneFile(std::string_view fileName) {
  const ImageNameParts parts = SplitImageName(fileName);
  for (const ImageFormat& format : kFormats) {
    if (!parts.extension.empty() && !sameIgnoringCase(parts.extension, format.extension)) continue;
    // A name given with an extension is opened as written, which matters on
    // case-sensitive file systems ("logo.PNG").
    const std::string name = parts.base + (parts.extension.empty() ? std::string(format.extension) : parts.extension);
    PakFilePtr file = PakOpen(name, "rb");
    if (!file) continue;
    std::optional<DecodedPicture> picture = format.decode(*file);
    if (picture) return picture;
  }
  return std::nullopt;
}

std::optional<DecodedPicture> loadAlphaFile(std::string_view fileName) {
  // The underscore goes after the last slash or backslash: "images/logo" tries "images/_logo",
  // then "images/logo_".
  const std::size_t slash = fileName.find_last_of("/\\");
  const std::size_t fileStart = slash == std::string_view::npos ? 0 : slash + 1;
  std::string underscoreFirst(fileName.substr(0, fileStart));
  underscoreFirst += '_';
  underscoreFirst += fileName.substr(fileStart);
  if (std::optional<DecodedPicture> alpha = loadOneFile(underscoreFirst)) return alpha;
  return loadOneFile(std::string(fileName) + '_');
}

// False when encoding produced nothing, the file cannot be opened, fewer bytes are written or
// closing fails.
bool writeBytes(std::string_view fileName, const std::optional<std::vector<std::uint8_t>>& bytes) {
  if (!bytes) return false;
  PakFilePtr file = PakOpen(fileName, "wb");
  if (!file) return false;
  const bool written = file->Write(bytes->data(), 1, bytes->size()) == bytes->size();
  return written && file->Close();
}

// The pixel count must equal width × height, computed in size_t.
bool pictureIsWhole(const DecodedPicture& picture) {
  return picture.width > 0 && picture.height > 0 &&
         picture.pixels.size() == static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height);
}

}  // namespace

// The top byte is dropped, so only RGB is stored.
void SetAlphaColor(std::uint32_t rgb) { gAlphaColor.store(rgb & 0xFFFFFF); }

std::uint32_t GetAlphaColor() { return gAlphaColor.load(); }

ImageNameParts SplitImageName(std::string_view fileName) {
  const std::size_t dot = fileName.find_last_of('.');
  const std::size_t slash = fileName.find_last_of("/\\");
  // A dot before the last slash belongs to a directory: "dir.v2/logo" has no extension.
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) {
    return ImageNameParts{.base = std::string(fileName), .extension = {}};
  }
  return ImageNameParts{.base = std::string(fileName.substr(0, dot)), .extension = std::string(fileName.substr(dot))};
}

std::optional<DecodedPicture> LoadPicture(std::string_view fileName, bool lookForAlpha) {
  return LoadPicture(fileName, lookForAlpha, GetAlphaColor());
}

std::optional<DecodedPicture> LoadPicture(std::string_view fileName, bool lookForAlpha, std::uint32_t alphaColor) {
  std::optional<DecodedPicture> colour = loadOneFile(fileName);
  if (!lookForAlpha) return colour;
  // The alpha file is searched even when the colour file failed, so alpha-only artwork can load.
  std::optional<DecodedPicture> alpha = loadAlphaFile(fileName);
  if (colour) {
    // Alpha comes from the low byte of each alpha-file pixel (0xFF808080 gives 0x80); a size
    // mismatch leaves the colour picture unchanged.
    if (alpha && alpha->width == colour->width && alpha->height == colour->height) {
      for (std::size_t i = 0; i < colour->pixels.size(); ++i) {
        colour->pixels[i] = (colour->pixels[i] & 0xFFFFFF) | (alpha->pixels[i] & 0xFF) << 24;
      }
    }
    return colour;
  }
  if (alpha) {
    // Each pixel becomes alphaColor with the alpha file's low byte as its alpha.
    for (std::uint32_t& pixel : alpha->pixels) pixel = (pixel & 0xFF) << 24 | (alphaColor & 0xFFFFFF);
  }
  return alpha;
}

bool LoadImageFile(MemoryImage& image, std::string_view fileName, bool lookForAlpha) {
  const std::optional<DecodedPicture> picture = LoadPicture(fileName, lookForAlpha);
  if (!picture) return false;
  image.SetBits(picture->pixels.data(), picture->width, picture->height);
  image.SetFilePath(std::string(fileName));
  return true;
}

bool WritePng(std::string_view fileName, const DecodedPicture& picture) {
  if (!pictureIsWhole(picture)) return false;
  return writeBytes(fileName, EncodePng(picture.width, picture.height, picture.pixels.data()));
}

bool WriteJpeg(std::string_view fileName, const DecodedPicture& picture) {
  if (!pictureIsWhole(picture)) return false;
  return writeBytes(fileName, EncodeJpeg(picture.width, picture.height, picture.pixels.data()));
}

bool WritePng(std::string_view fileName, MemoryImage& image) {
  // Only the size is checked; the pixels come straight from GetBits.
  if (image.GetWidth() <= 0 || image.GetHeight() <= 0) return false;
  return writeBytes(fileName, EncodePng(image.GetWidth(), image.GetHeight(), image.GetBits()));
}

bool WriteJpeg(std::string_view fileName, MemoryImage& image) {
  if (image.GetWidth() <= 0 || image.GetHeight() <= 0) return false;
  return writeBytes(fileName, EncodeJpeg(image.GetWidth(), image.GetHeight(), image.GetBits()));
}

}  // namespace Kit
