// Targa reading: an 18-byte header, an optional id field, then B, G, R, A bytes.
#include "framework/graphics/targa_decoder.h"

#include <array>

namespace Kit {
namespace {

constexpr std::size_t kHeaderSize = 18;
constexpr std::uint8_t kUncompressedTrueColour = 2;
constexpr std::uint8_t kBitsPerPixel = 32;
constexpr std::uint8_t kDescriptor = 0x28;  // 8 alpha bits, top-left origin

struct TargaHeader {
  std::uint8_t idLength = 0;
  std::uint8_t colourMapType = 0;
  std::uint8_t imageType = 0;
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::uint8_t bitsPerPixel = 0;
  std::uint8_t descriptor = 0;
};

TargaHeader parseHeader(const std::array<std::uint8_t, kHeaderSize>& bytes) {
  return TargaHeader{.idLength = bytes[0],
                     .colourMapType = bytes[1],
                     .imageType = bytes[2],
                     .width = std::uint32_t{bytes[12]} | std::uint32_t{bytes[13]} << 8,
                     .height = std::uint32_t{bytes[14]} | std::uint32_t{bytes[15]} << 8,
                     .bitsPerPixel = bytes[16],
                     .descriptor = bytes[17]};
}

}  // namespace

std::optional<DecodedPicture> DecodeTarga(PakFile& file) {
  std::array<std::uint8_t, kHeaderSize> headerBytes{};
  if (file.Read(headerBytes.data(), 1, kHeaderSize) != kHeaderSize) return std::nullopt;
  const TargaHeader header = parseHeader(headerBytes);
  // The image type is checked too: a run-length or colour-mapped file with the
  // same depth would otherwise be read as raw pixels and give garbage.
  if (header.colourMapType != 0 || header.imageType != kUncompressedTrueColour ||
      header.bitsPerPixel != kBitsPerPixel || header.descriptor != kDescriptor ||
      !PictureSizeAllowed(header.width, header.height)) {
    return std::nullopt;
  }
  if (header.idLength > 0) file.Seek(header.idLength, SeekOrigin::Current);
  const std::size_t count = std::size_t{header.width} * header.height;
  // Read before allocating the picture, in slices, so a header promising
  // more than the file holds fails without a large allocation.
  std::vector<std::uint8_t> raw;
  constexpr std::size_t kSlice = std::size_t{1} << 20;
  const std::size_t total = count * 4;
  while (raw.size() < total) {
    const std::size_t step = std::min(kSlice, total - raw.size());
    const std::size_t before = raw.size();
    raw.resize(before + step);
    if (file.Read(raw.data() + before, 1, step) != step) return std::nullopt;
  }
  DecodedPicture picture{.width = static_cast<int>(header.width), .height = static_cast<int>(header.height)};
  picture.pixels.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t* p = raw.data() + i * 4;
    picture.pixels[i] = PackArgb(p[3], p[2], p[1], p[0]);
  }
  return picture;
}

}  // namespace Kit
