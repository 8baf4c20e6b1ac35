/*
 * Checks that DecodeTarga accepts only uncompressed, top-down, 32-bit Targa files without a colour
 * map, built by TargaBytes, and returns their pixels unchanged. decode wraps the bytes in an
 * in-memory PakFile, and an empty optional means failure.
 */
#include "framework/graphics/targa_decoder.h"

#include <gtest/gtest.h>

#include "framework/graphics/image_file_bytes.h"

namespace Kit {
namespace {

using namespace testing_support;

// The alphas are mixed, including 0 and partial values, so an exact match shows the decoder
// neither premultiplies nor forces opacity.
const std::vector<std::uint32_t> kPixels = {0xFF102030, 0x80405060, 0x00000000, 0x12345678};

std::optional<DecodedPicture> decode(const std::vector<std::uint8_t>& bytes) {
  PakFilePtr file = PakFile::FromMemory(bytes);
  return DecodeTarga(*file);
}

TEST(TargaDecoder, ReadsTopDownThirtyTwoBitPixels) {
  // Stored bytes B, G, R, A read as a little-endian word are 0xAARRGGBB.
  const auto picture = decode(TargaBytes(2, 2, kPixels));
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width, 2);
  EXPECT_EQ(picture->height, 2);
  EXPECT_EQ(picture->pixels, kPixels);
}

TEST(TargaDecoder, SkipsTheImageIdField) {
  // Three ID bytes sit between the header and the pixels; misreading them would shift every pixel.
  const auto picture = decode(TargaBytes(2, 2, kPixels, {.idLength = 3}));
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->pixels, kPixels);
}

TEST(TargaDecoder, EveryOtherLayoutFails) {
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
  };
  std::vector<std::uint8_t> truncated = TargaBytes(2, 2, kPixels);
  truncated.pop_back();
  const std::vector<std::uint8_t> good = TargaBytes(2, 2, kPixels);
  // This file differs from the good one only at byte 1, so that byte alone must make it fail.
  std::vector<std::uint8_t> colourMapped = good;
  colourMapped[1] = 1;
  const Case cases[] = {
      {.what = "24 bits", .bytes = TargaBytes(2, 2, kPixels, {.bitsPerPixel = 24, .descriptor = 0x20})},
      {.what = "24 bits, usual descriptor", .bytes = TargaBytes(2, 2, kPixels, {.bitsPerPixel = 24})},
      {.what = "bottom-up", .bytes = TargaBytes(2, 2, kPixels, {.descriptor = 0x08})},
      {.what = "run-length encoded", .bytes = TargaBytes(2, 2, kPixels, {.imageType = 10})},
      {.what = "colour map present", .bytes = colourMapped},
      {.what = "one byte short", .bytes = truncated},
      {.what = "zero width", .bytes = TargaBytes(0, 2, {})},
      {.what = "header only", .bytes = {good.begin(), good.begin() + 18}},
      {.what = "shorter than a header", .bytes = {0, 0, 2}},
  };
  // Each layout must fail on its own, and the label names the failing case.
  for (const Case& c : cases) EXPECT_FALSE(decode(c.bytes)) << c.what;
}

}  // namespace
}  // namespace Kit
