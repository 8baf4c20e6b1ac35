/*
 * Checks the PNG decoder against files from two writers: the codec's own EncodePng, which must
 * round-trip every 32-bit ARGB pixel exactly, and libpng itself, whose palette, low-bit grey,
 * 16-bit, grey-with-alpha and Adam7 layouts must all expand to the same ARGB words. A PngLayout
 * describes a libpng file, libpngFile builds it through writeWithLibpng with appendBytes
 * collecting the output in a vector, and decode feeds any byte vector through an in-memory PakFile
 * to DecodePng. Damaged or impossible files, made by truncation, byte flips or hand-built chunks
 * from appendChunk, must make decode return an empty optional.
 */
#include "framework/graphics/png_codec.h"

#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <csetjmp>

namespace Kit {
namespace {

// What a test PNG holds: rows already packed for libpng in the given layout.
struct PngLayout {
  int width = 0;
  int height = 0;
  // The defaults give 8-bit RGB without interlacing, so a row holds three bytes per pixel unless a
  // case overrides bitDepth or colourType.
  int bitDepth = 8;
  int colourType = PNG_COLOR_TYPE_RGB;
  int interlace = PNG_INTERLACE_NONE;
  std::vector<png_color> palette{};
  std::vector<png_byte> transparency{};  // alpha per palette entry
};

// libpng write callback: the io pointer is the vector that libpngFile registered with
// png_set_write_fn, and each call appends its bytes, so the vector ends up holding the whole file
// in order.
void appendBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

// Flush callback for png_set_write_fn, with nothing to do because the bytes already sit in memory.
void noFlush(png_structp) {}

// Only trivially destructible locals here: libpng errors arrive by longjmp.
bool writeWithLibpng(png_structp png, png_infop info, const PngLayout* layout, png_bytepp rows) {
  // A libpng error jumps back here with a nonzero value and the write reports failure; the caller
  // still destroys the structs.
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_IHDR(png, info, static_cast<png_uint_32>(layout->width), static_cast<png_uint_32>(layout->height),
               layout->bitDepth, layout->colourType, layout->interlace, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  // PLTE and tRNS are set only when the layout carries them, so non-palette cases write neither
  // chunk; a transparency list shorter than the palette leaves the later entries without alpha.
  if (!layout->palette.empty()) {
    png_set_PLTE(png, info, layout->palette.data(), static_cast<int>(layout->palette.size()));
  }
  if (!layout->transparency.empty()) {
    png_set_tRNS(png, info, layout->transparency.data(), static_cast<int>(layout->transparency.size()), nullptr);
  }
  // Header chunks go first, then every row through the pointer array, then the closing chunk;
  // png_write_image runs the Adam7 passes itself when interlacing is set.
  png_write_info(png, info);
  png_write_image(png, rows);
  png_write_end(png, nullptr);
  return true;
}

// A PNG written by libpng itself, independently of the codec's writer.
std::vector<std::uint8_t> libpngFile(const PngLayout& layout, std::vector<std::vector<png_byte>> rows) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  std::vector<std::uint8_t> out;
  png_set_write_fn(png, &out, appendBytes, noFlush);
  // rows is a by-value parameter, so these pointers into it stay valid for the whole write; libpng
  // expects one pointer per image row.
  std::vector<png_bytep> pointers;
  for (auto& row : rows) pointers.push_back(row.data());
  const bool written = writeWithLibpng(png, info, &layout, pointers.data());
  // The structs are destroyed whether or not the write succeeded, and a failure is only reported
  // through EXPECT_TRUE.
  png_destroy_write_struct(&png, &info);
  EXPECT_TRUE(written);
  return out;
}

// Wraps the bytes in an in-memory PakFile and decodes it; an empty optional means the decoder
// refused the file.
std::optional<DecodedPicture> decode(const std::vector<std::uint8_t>& bytes) {
  PakFilePtr file = PakFile::FromMemory(bytes);
  return DecodePng(*file);
}

// The round trip must be exact for every alpha: 0x12345678 and 0x01FEDCBA keep all their colour
// bits under alpha 0x12 and 0x01, so neither the writer nor the reader may premultiply or clear
// colour under low alpha.
TEST(PngCodec, OwnWriterRoundTripsEveryAlpha) {
  const std::vector<std::uint32_t> pixels = {0xFF102030, 0x80405060, 0x00000000, 0x12345678, 0xFFFFFFFF, 0x01FEDCBA};
  const auto bytes = EncodePng(3, 2, pixels.data());
  ASSERT_TRUE(bytes);
  const auto picture = decode(*bytes);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width, 3);
  EXPECT_EQ(picture->height, 2);
  EXPECT_EQ(picture->pixels, pixels);
}

// Only palette entries 0 and 1 get tRNS alpha (255 and 128), so entry 2 decodes opaque as
// 0xFF0000FF. One-bit grey maps 1 to 0xFF and 0 to 0x00, and grey with alpha copies the grey into
// all three channels, so grey 0x40 at alpha 0x80 becomes 0x80404040.
TEST(PngCodec, ExpandsLibpngLayoutsToArgb) {
  struct Case {
    const char* what;
    PngLayout layout;
    std::vector<std::vector<png_byte>> rows;
    std::vector<std::uint32_t> expected;
  };
  const std::vector<Case> cases = {
      // Two-bit palette indices 0, 1, 2, 1 packed high bits first: 00 01 10 01 = 0x19.
      {.what = "palette with transparency",
       .layout = {.width = 4,
                  .height = 1,
                  .bitDepth = 2,
                  .colourType = PNG_COLOR_TYPE_PALETTE,
                  .palette = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}},
                  .transparency = {255, 128}},
       .rows = {{0x19}},
       .expected = {0xFFFF0000, 0x8000FF00, 0xFF0000FF, 0x8000FF00}},
      // One-bit grey 1, 0, 1: 101 = 0xA0.
      {.what = "one-bit grey",
       .layout = {.width = 3, .height = 1, .bitDepth = 1, .colourType = PNG_COLOR_TYPE_GRAY},
       .rows = {{0xA0}},
       .expected = {0xFFFFFFFF, 0xFF000000, 0xFFFFFFFF}},
      // 16-bit channels keep their high byte: 0x1234 0xABCD 0xFF00.
      {.what = "16-bit RGB",
       .layout = {.width = 1, .height = 1, .bitDepth = 16, .colourType = PNG_COLOR_TYPE_RGB},
       .rows = {{0x12, 0x34, 0xAB, 0xCD, 0xFF, 0x00}},
       .expected = {0xFF12ABFF}},
      {.what = "grey with alpha",
       .layout = {.width = 2, .height = 1, .bitDepth = 8, .colourType = PNG_COLOR_TYPE_GRAY_ALPHA},
       .rows = {{0x40, 0x80, 0xFF, 0x00}},
       .expected = {0x80404040, 0x00FFFFFF}},
  };
  // Each case is written by libpng and then decoded; the case name tags any failure.
  for (const Case& c : cases) {
    const auto picture = decode(libpngFile(c.layout, c.rows));
    ASSERT_TRUE(picture) << c.what;
    EXPECT_EQ(picture->pixels, c.expected) << c.what;
  }
}

TEST(PngCodec, ReadsInterlacedImages) {
  const int size = 9;  // every Adam7 pass has pixels
  std::vector<std::vector<png_byte>> rows;
  std::vector<std::uint32_t> expected;
  for (int y = 0; y < size; ++y) {
    rows.emplace_back();
    for (int x = 0; x < size; ++x) {
      // x*20 and y*20 reach at most 160 at index 8, so the casts never wrap and no two pixels in a
      // row share a red value.
      const auto r = static_cast<png_byte>(x * 20);
      const auto g = static_cast<png_byte>(y * 20);
      const png_byte b = 7;
      rows.back().insert(rows.back().end(), {r, g, b});
      // The expected pixels are listed in row-major order as opaque 0xFFRRGGBB, which is the order
      // decode must return once it has undone the interlace.
      expected.push_back(0xFF000000u | std::uint32_t{r} << 16 | std::uint32_t{g} << 8 | b);
    }
  }
  // Only the size and interlace are set; the default 8-bit RGB layout matches the three bytes
  // pushed per pixel.
  const PngLayout layout{.width = size, .height = size, .interlace = PNG_INTERLACE_ADAM7};
  const auto picture = decode(libpngFile(layout, rows));
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->pixels, expected);
}

// Five inputs must all fail: the first 40 bytes, the file without its last 20 bytes, one flipped
// IHDR checksum byte, a changed second signature byte, and an empty vector. The streamed size
// identifies which case failed.
TEST(PngCodec, DamagedFilesFail) {
  const std::vector<std::uint32_t> pixels(64, 0xFF336699);
  const auto good = EncodePng(8, 8, pixels.data());
  ASSERT_TRUE(good);
  std::vector<std::uint8_t> badCrc = *good;
  badCrc[29] ^= 0xFF;  // last byte of the IHDR checksum (8 signature + 8 + 13 data)
  std::vector<std::uint8_t> badSignature = *good;
  badSignature[1] = 'Q';
  const std::vector<std::vector<std::uint8_t>> cases = {
      {good->begin(), good->begin() + 40}, {good->begin(), good->end() - 20}, badCrc, badSignature, {}};
  for (const auto& bytes : cases) EXPECT_FALSE(decode(bytes)) << bytes.size();
}

// Builds one PNG chunk as the format lays it out: a big-endian data length, four type bytes, the
// data, and then a big-endian CRC-32 from zlib over the type and data only. Because the checksum
// is right, a decoder can reject such a chunk only for its content.
void appendChunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
  const auto length = static_cast<std::uint32_t>(data.size());
  out.insert(out.end(), {static_cast<std::uint8_t>(length >> 24), static_cast<std::uint8_t>(length >> 16),
                         static_cast<std::uint8_t>(length >> 8), static_cast<std::uint8_t>(length)});
  std::vector<std::uint8_t> typed(type, type + 4);
  typed.insert(typed.end(), data.begin(), data.end());
  const auto crc = static_cast<std::uint32_t>(crc32(0, typed.data(), static_cast<uInt>(typed.size())));
  out.insert(out.end(), typed.begin(), typed.end());
  out.insert(out.end(), {static_cast<std::uint8_t>(crc >> 24), static_cast<std::uint8_t>(crc >> 16),
                         static_cast<std::uint8_t>(crc >> 8), static_cast<std::uint8_t>(crc)});
}

TEST(PngCodec, HeadersPromisingTooMuchFail) {
  // Valid chunks around a header whose picture the file cannot hold, or
  // that is larger than any picture the decoder accepts.
  for (const std::uint32_t width : {16384u, 30000u}) {
    // The IHDR data is 13 bytes: the width, a height of 0x00000800 = 2048, bit depth 8, colour
    // type RGBA, and zero compression, filter and interlace. No IDAT chunk follows, so 16384 x
    // 2048 promises 33,554,432 pixels with none stored, and 30000 x 2048 raises that to
    // 61,440,000.
    std::vector<std::uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    appendChunk(file, "IHDR",
                {static_cast<std::uint8_t>(width >> 24), static_cast<std::uint8_t>(width >> 16),
                 static_cast<std::uint8_t>(width >> 8), static_cast<std::uint8_t>(width), 0, 0, 8, 0, 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, 0, 0, 0});
    appendChunk(file, "IEND", {});
    EXPECT_FALSE(decode(file)) << width;
  }
}

// A zero width and a null pixel pointer must each give an empty result rather than a file.
TEST(PngCodec, EncoderRejectsEmptyPictures) {
  const std::uint32_t pixel = 0;
  EXPECT_FALSE(EncodePng(0, 1, &pixel));
  EXPECT_FALSE(EncodePng(1, 1, nullptr));
}

}  // namespace
}  // namespace Kit
