#include "framework/graphics/gif_decoder.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "framework/graphics/image_file_bytes.h"

namespace Kit {
namespace {

using namespace testing_support;

constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kGreen = 0x00FF00;
constexpr std::uint32_t kBlue = 0x0000FF;
constexpr std::uint32_t kWhite = 0xFFFFFF;

// The textbook LZW encoder (dictionary of prefix code + index), written from
// the GIF definition: the code width grows once the decoder's next free code
// would no longer fit, and a full table is followed by a clear code.
std::vector<std::uint8_t> lzwEncode(const std::vector<std::uint8_t>& indices, int minimumCodeSize) {
  const int clear = 1 << minimumCodeSize;
  int width = minimumCodeSize + 1;
  int next = clear + 2;
  std::map<std::pair<int, int>, int> table;
  GifBitWriter writer;
  writer.put(clear, width);
  int current = indices[0];
  for (std::size_t i = 1; i < indices.size(); ++i) {
    const int index = indices[i];
    const auto found = table.find({current, index});
    if (found != table.end()) {
      current = found->second;
      continue;
    }
    writer.put(current, width);
    if (next < 4096) {
      table[{current, index}] = next++;
      if (next > (1 << width) && width < 12) ++width;
    } else {
      writer.put(clear, width);
      table.clear();
      next = clear + 2;
      width = minimumCodeSize + 1;
    }
    current = index;
  }
  writer.put(current, width);
  if (next == (1 << width) && width < 12) ++width;  // the decoder adds one more entry first
  writer.put(clear + 1, width);
  return writer.bytes();
}

TEST(GifDecoder, HandComputedCodesWithARepeatedString) {
  // Five pixels of index 1, minimum code size 2. Codes: clear (4), 1, 6 (the
  // not-yet-defined "1 1"), 6, then end (5) at 4 bits because entry 7 made
  // the table reach 8. LSB first: 100 100 011 011 1010 -> bytes 0x8C 0x5D.
  std::vector<std::uint8_t> file = {'G', 'I', 'F', '8', '7', 'a', 5, 0, 1, 0, 0x80, 0, 0,
                                    0, 0, 0, 0x12, 0x34, 0x56,  // colours 0 and 1
                                    0x2C, 0, 0, 0, 0, 5, 0, 1, 0, 0,
                                    2, 2, 0x8C, 0x5D, 0, 0x3B};
  const auto picture = DecodeGif(file);
  ASSERT_TRUE(picture);
  ASSERT_EQ(picture->width, 5);
  ASSERT_EQ(picture->height, 1);
  for (const std::uint32_t pixel : picture->pixels) EXPECT_EQ(pixel, 0xFF123456u);
}

TEST(GifDecoder, InterlacedRowsWithTransparentIndexZero) {
  // 2 x 8, row y holds indices (y % 4, 3 - y % 4). Stored rows come in the
  // interlace order 0, 4, 2, 6, 1, 3, 5, 7.
  const int width = 2;
  const int height = 8;
  const std::vector<std::uint32_t> colours = {kRed, kGreen, kBlue, kWhite};
  auto indexAt = [](int x, int y) { return static_cast<std::uint8_t>(x == 0 ? y % 4 : 3 - y % 4); };
  std::vector<std::uint8_t> stored;
  for (const int y : {0, 4, 2, 6, 1, 3, 5, 7}) {
    for (int x = 0; x < width; ++x) stored.push_back(indexAt(x, y));
  }
  GifLayout layout;
  layout.width = width;
  layout.height = height;
  layout.globalColours = colours;
  layout.transparentIndex = 0;
  layout.interlaced = true;
  layout.commentFirst = true;
  const auto picture = DecodeGif(GifFile(layout, GifPlainCodes(stored, 2)));
  ASSERT_TRUE(picture);
  ASSERT_EQ(picture->width, width);
  ASSERT_EQ(picture->height, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::uint8_t index = indexAt(x, y);
      const std::uint32_t expected = index == 0 ? 0u : (0xFF000000u | colours[index]);
      EXPECT_EQ(picture->pixels[static_cast<std::size_t>(y * width + x)], expected) << x << "," << y;
    }
  }
}

TEST(GifDecoder, LocalTableWinsAndIndicesBeyondTheTableAreBlack) {
  const GifLayout layout{.width = 3, .height = 1, .globalColours = {kRed, kGreen}, .localColours = {kBlue, kWhite},
                         .transparentIndex = -1, .interlaced = false, .minimumCodeSize = 2, .commentFirst = false};
  const auto picture = DecodeGif(GifFile(layout, GifPlainCodes({0, 1, 3}, 2)));
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->pixels, (std::vector<std::uint32_t>{0xFF0000FF, 0xFFFFFFFF, 0xFF000000}));
}

TEST(GifDecoder, FullTwelveBitTablesAndClearCodesRoundTrip) {
  // Repeats followed by pseudo-random indices: the table fills, codes reach
  // 12 bits and the encoder restarts it with clear codes several times.
  const int width = 120;
  const int height = 90;
  std::vector<std::uint8_t> indices(static_cast<std::size_t>(width * height));
  std::uint32_t state = 12345;
  for (std::size_t i = 0; i < indices.size(); ++i) {
    state = state * 1103515245u + 12345u;
    indices[i] = i < 700 ? 7 : static_cast<std::uint8_t>(state >> 16);
  }
  std::vector<std::uint32_t> colours(256);
  for (std::size_t i = 0; i < colours.size(); ++i) colours[i] = static_cast<std::uint32_t>(i * 0x010203);
  GifLayout layout;
  layout.width = width;
  layout.height = height;
  layout.globalColours = colours;
  layout.minimumCodeSize = 8;
  const auto picture = DecodeGif(GifFile(layout, lzwEncode(indices, 8)));
  ASSERT_TRUE(picture);
  for (std::size_t i = 0; i < indices.size(); ++i) {
    ASSERT_EQ(picture->pixels[i], 0xFF000000u | colours[indices[i]]) << i;
  }
}

TEST(GifDecoder, DamagedFilesFail) {
  GifLayout layout;
  layout.width = 4;
  layout.height = 2;
  layout.globalColours = {kRed, kGreen};
  const std::vector<std::uint8_t> good = GifFile(layout, GifPlainCodes({0, 1, 1, 0, 0, 1, 1, 0}, 2));
  ASSERT_TRUE(DecodeGif(good));
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
  };
  std::vector<Case> cases;
  std::vector<std::uint8_t> badSignature = good;
  badSignature[4] = '8';  // "GIF88a"
  cases.push_back({.what = "signature", .bytes = badSignature});
  std::vector<std::uint8_t> trailerFirst(good.begin(), good.begin() + 13 + 6);
  trailerFirst.push_back(0x3B);
  trailerFirst.insert(trailerFirst.end(), good.begin() + 13 + 6, good.end());
  cases.push_back({.what = "trailer before the image", .bytes = trailerFirst});
  cases.push_back({.what = "cut in the image data", .bytes = {good.begin(), good.end() - 5}});
  cases.push_back({.what = "cut in the header", .bytes = {good.begin(), good.begin() + 9}});
  std::vector<std::uint8_t> zeroWidth = good;
  zeroWidth[13 + 6 + 5] = 0;  // image descriptor width
  cases.push_back({.what = "zero width", .bytes = zeroWidth});
  // A code far beyond the table right after the first index.
  GifBitWriter writer;
  writer.put(4, 3);
  writer.put(1, 3);
  writer.put(7, 3);
  cases.push_back({.what = "undefined code", .bytes = GifFile(layout, writer.bytes())});
  // Data that ends (end code) before all eight pixels exist.
  cases.push_back({.what = "too few pixels", .bytes = GifFile(layout, GifPlainCodes({0, 1, 1}, 2))});
  for (const Case& c : cases) EXPECT_FALSE(DecodeGif(c.bytes)) << c.what;
}

}  // namespace
}  // namespace Kit
