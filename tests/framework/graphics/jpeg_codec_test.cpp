/*
 * Tests for DecodeJpeg and EncodeJpeg, running every byte buffer through an in-memory package
 * file. A colour round trip must stay within a few units and decode fully opaque, and a
 * one-component file must decode to equal channels. A file cut in half still decodes at full size.
 * Broken or foreign data must fail, as must a small file whose header claims a huge picture, and
 * the encoder must refuse empty input.
 */
#include "framework/graphics/jpeg_codec.h"

#include <gtest/gtest.h>
#include <jpeglib.h>

#include <cstdio>
#include <cstdlib>

namespace Kit {
namespace {

std::optional<DecodedPicture> decode(const std::vector<std::uint8_t>& bytes) {
  PakFilePtr file = PakFile::FromMemory(bytes);
  return DecodeJpeg(*file);
}

int channel(std::uint32_t pixel, int shift) { return static_cast<int>((pixel >> shift) & 0xFF); }

// A one-component JPEG written by libjpeg directly (the codec only writes
// colour). libjpeg's default error handler ends the process, which is fine
// for a test's own well-formed input.
std::vector<std::uint8_t> greyJpeg(int width, int height, std::uint8_t value) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  // libjpeg needs the error manager in place before jpeg_create_compress, and jpeg_set_defaults
  // reads in_color_space, so the colour space is set first.
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // jpeg_mem_dest allocates the output buffer itself; it is copied into the vector and then
  // released with std::free.
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 1;
  info.in_color_space = JCS_GRAYSCALE;
  jpeg_set_defaults(&info);
  jpeg_start_compress(&info, TRUE);
  // One flat row is reused for every scanline.
  std::vector<JSAMPLE> row(static_cast<std::size_t>(width), value);
  while (info.next_scanline < info.image_height) {
    JSAMPROW rowPointer = row.data();
    jpeg_write_scanlines(&info, &rowPointer, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::vector<std::uint8_t> bytes(buffer, buffer + size);
  std::free(buffer);
  return bytes;
}

TEST(JpegCodec, ColourRoundTripStaysCloseAndOpaque) {
  // A flat colour survives quality 80 within a few units per channel.
  const std::vector<std::uint32_t> pixels(24 * 16, 0x00C86432);  // alpha is dropped
  const auto bytes = EncodeJpeg(24, 16, pixels.data());
  ASSERT_TRUE(bytes);
  const auto picture = decode(*bytes);
  ASSERT_TRUE(picture);
  ASSERT_EQ(picture->width, 24);
  ASSERT_EQ(picture->height, 16);
  for (const std::uint32_t pixel : picture->pixels) {
    EXPECT_EQ(channel(pixel, 24), 255);
    EXPECT_NEAR(channel(pixel, 16), 200, 4);
    EXPECT_NEAR(channel(pixel, 8), 100, 4);
    EXPECT_NEAR(channel(pixel, 0), 50, 4);
  }
}

TEST(JpegCodec, GreyscaleGivesEqualChannels) {
  const auto picture = decode(greyJpeg(10, 7, 0x80));
  ASSERT_TRUE(picture);
  ASSERT_EQ(picture->pixels.size(), 70u);
  for (const std::uint32_t pixel : picture->pixels) {
    EXPECT_EQ(channel(pixel, 24), 255);
    EXPECT_EQ(channel(pixel, 16), channel(pixel, 0));
    EXPECT_EQ(channel(pixel, 8), channel(pixel, 0));
    EXPECT_NEAR(channel(pixel, 0), 0x80, 2);
  }
}

TEST(JpegCodec, CutOffFileIsCompletedAsIfItEndedThere) {
  std::vector<std::uint32_t> pixels(64 * 64);
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint32_t>(i * 2654435761u);
  const auto bytes = EncodeJpeg(64, 64, pixels.data());
  ASSERT_TRUE(bytes);
  // Only the first half of the bytes is passed; the decoder must still return a picture of the
  // full 64 x 64 size.
  const auto picture = decode({bytes->begin(), bytes->begin() + static_cast<std::ptrdiff_t>(bytes->size() / 2)});
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width, 64);
  EXPECT_EQ(picture->height, 64);
}

TEST(JpegCodec, DamagedOrForeignFilesFail) {
  const std::vector<std::uint32_t> pixels(16 * 16, 0xFF808080);
  const auto bytes = EncodeJpeg(16, 16, pixels.data());
  ASSERT_TRUE(bytes);
  std::vector<std::uint8_t> noMarker = *bytes;
  noMarker[1] = 0x00;  // not a start-of-image marker
  // Empty input, a bare start marker, a broken first marker, the first 30 bytes, and 500 filler
  // bytes must all be rejected.
  const std::vector<std::vector<std::uint8_t>> cases = {
      {}, {0xFF, 0xD8}, noMarker, {bytes->begin(), bytes->begin() + 30}, std::vector<std::uint8_t>(500, 0xAB)};
  for (const auto& file : cases) EXPECT_FALSE(decode(file)) << file.size();
}

TEST(JpegCodec, TinyFileClaimingAHugePictureFails) {
  // The frame header (FF C0, length, precision, height, width) patched to
  // 16000 x 2000: far more pixels than a few hundred bytes can describe.
  const std::vector<std::uint32_t> pixels(8 * 8, 0xFF808080);
  auto bytes = EncodeJpeg(8, 8, pixels.data());
  ASSERT_TRUE(bytes);
  // The unpatched file decodes, so the failure below comes from the patched size.
  ASSERT_TRUE(decode(*bytes));
  std::size_t frame = 0;
  while (frame + 1 < bytes->size() && !((*bytes)[frame] == 0xFF && (*bytes)[frame + 1] == 0xC0)) ++frame;
  ASSERT_LT(frame + 9, bytes->size());
  (*bytes)[frame + 5] = 2000 >> 8;
  (*bytes)[frame + 6] = 2000 & 0xFF;
  (*bytes)[frame + 7] = 16000 >> 8;
  (*bytes)[frame + 8] = 16000 & 0xFF;
  EXPECT_FALSE(decode(*bytes));
}

TEST(JpegCodec, EncoderRejectsEmptyPictures) {
  const std::uint32_t pixel = 0;
  // Zero width and a null pixel pointer are both refused.
  EXPECT_FALSE(EncodeJpeg(0, 4, &pixel));
  EXPECT_FALSE(EncodeJpeg(4, 4, nullptr));
}

}  // namespace
}  // namespace Kit
