// Writes tiny valid files of every decoded format as the starting corpus of
// the fuzz targets: make_fuzz_seeds <corpus folder> puts them in
// <corpus folder>/<target>/.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "framework/graphics/jpeg_codec.h"
#include "framework/graphics/png_codec.h"
#include "framework/files/package_format.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Each seed lands at <corpus folder>/<target>/<name>: target is the subfolder named after the fuzz
// target, name the file inside it.
struct Seed {
  const char* target;
  const char* name;
  Bytes bytes;
};

// Pixels with every kind of alpha and a few colours.
std::vector<std::uint32_t> samplePixels(int width, int height) {
  // One 32-bit value per pixel, row after row, with alpha in the top byte, then red, then green,
  // and a fixed low byte of 0x33.
  std::vector<std::uint32_t> pixels;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Alpha cycles along each diagonal by (x + y) % 3: pixel (0,0) gets 0, (1,0) gets 0x80 and
      // (2,0) gets 0xFF, then the cycle repeats.
      const std::uint32_t alpha = (x + y) % 3 == 0 ? 0 : ((x + y) % 3 == 1 ? 0x80 : 0xFF);
      // Red grows by 40 per column and green by 40 per row, so a 3 x 2 image has red 0, 40, 80 and
      // green 0, 40.
      const auto red = static_cast<std::uint32_t>(x * 40);
      const auto green = static_cast<std::uint32_t>(y * 40);
      pixels.push_back(alpha << 24 | red << 16 | green << 8 | 0x33);
    }
  }
  return pixels;
}

Bytes targa(int width, int height) {
  Bytes out = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, static_cast<std::uint8_t>(width), 0,
               static_cast<std::uint8_t>(height), 0, 32, 0x28};
  // Each pixel is written lowest byte first, four bytes per pixel after the header: the 0x33 byte,
  // green, red, then alpha.
  for (const std::uint32_t pixel : samplePixels(width, height)) {
    out.insert(out.end(), {static_cast<std::uint8_t>(pixel), static_cast<std::uint8_t>(pixel >> 8),
                           static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 24)});
  }
  return out;
}

// 5 x 1 pixels of index 1: clear, 1, 6 (a code defined by its own use), 6, end.
Bytes gifWithStringCodes() {
  return {'G', 'I', 'F', '8', '7', 'a', 5, 0, 1, 0, 0x80, 0, 0, 0, 0, 0, 0x12, 0x34, 0x56,
          0x2C, 0, 0, 0, 0, 5, 0, 1, 0, 0, 2, 2, 0x8C, 0x5D, 0, 0x3B};
}

// 2 x 4 interlaced, local colour table, index 0 transparent; each index
// preceded by a clear code so every code is 3 bits.
Bytes gifInterlacedTransparent() {
  const std::vector<int> indices = {0, 1, 2, 3, 3, 2, 1, 0};
  std::vector<int> codes;
  for (std::size_t i = 0; i < indices.size(); ++i) {
    // The clear code 4 goes in before every second index, which gives 4 0 1 4 2 3 4 3 2 4 1 0 and
    // then the end code 5, thirteen codes in all.
    if (i % 2 == 0) codes.push_back(4);
    codes.push_back(indices[i]);
  }
  codes.push_back(5);
  Bytes data;
  int used = 0;
  for (const int code : codes) {
    // Codes are packed lowest bit first, three bits each. A new zero byte starts whenever the bit
    // count reaches a multiple of 8, so 13 codes take 39 bits in 5 bytes.
    for (int bit = 0; bit < 3; ++bit, ++used) {
      if (used % 8 == 0) data.push_back(0);
      if ((code >> bit) & 1) data.back() |= static_cast<std::uint8_t>(1 << (used % 8));
    }
  }
  Bytes out = {'G', 'I', 'F', '8', '9', 'a', 2, 0, 4, 0, 0x80, 0, 0, 0, 0, 0, 255, 255, 255,
               0x21, 0xF9, 4, 1, 0, 0, 0, 0, 0x21, 0xFE, 2, 'o', 'k', 0,
               0x2C, 0, 0, 0, 0, 2, 0, 4, 0, 0xC1, 255, 0, 0, 0, 255, 0, 0, 0, 255, 9, 9, 9, 2,
               static_cast<std::uint8_t>(data.size())};
  // The packed bytes form a single sub-block whose length is the last byte put in above. The 0
  // after them ends the block list.
  out.insert(out.end(), data.begin(), data.end());
  out.insert(out.end(), {0, 0x3B});
  return out;
}

Bytes png(int width, int height) {
  const auto pixels = samplePixels(width, height);
  // When encoding fails this returns empty bytes, and write() then reports failure for this seed.
  return Kit::EncodePng(width, height, pixels.data()).value_or(Bytes{});
}

Bytes jpeg(int width, int height) {
  const auto pixels = samplePixels(width, height);
  return Kit::EncodeJpeg(width, height, pixels.data()).value_or(Bytes{});
}

// The fuzz target takes packages unscrambled, so mutations hit the fields.
Bytes package() {
  const std::vector<Kit::PakSourceFile> files = {
      {.name = "properties\\resources.xml", .contents = {'<', 'a', '/', '>', '\r', '\n'}, .fileTime = 1},
      {.name = "images\\logo.png", .contents = {1, 2, 3, 4}, .fileTime = 2},
      {.name = "empty", .contents = {}, .fileTime = 3},
  };
  Bytes bytes = Kit::EncodePak(files).value_or(Bytes{});
  Kit::PakScramble(bytes);
  return bytes;
}

bool write(const fs::path& file, const Bytes& bytes) {
  // trunc replaces an older seed of the same name. The file is created even when bytes is empty.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Empty bytes count as failure, because png(), jpeg() and package() return them when encoding
  // fails.
  return !bytes.empty() && out.good();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: make_fuzz_seeds <corpus folder>\n", stderr);
    return 2;
  }
  const fs::path root = argv[1];
  const std::vector<Seed> seeds = {
      {.target = "fuzz_targa", .name = "seed_3x2.tga", .bytes = targa(3, 2)},
      {.target = "fuzz_gif", .name = "seed_strings.gif", .bytes = gifWithStringCodes()},
      {.target = "fuzz_gif", .name = "seed_interlaced.gif", .bytes = gifInterlacedTransparent()},
      {.target = "fuzz_png", .name = "seed_3x2.png", .bytes = png(3, 2)},
      {.target = "fuzz_png", .name = "seed_9x9.png", .bytes = png(9, 9)},
      {.target = "fuzz_jpeg", .name = "seed_8x8.jpg", .bytes = jpeg(8, 8)},
      {.target = "fuzz_jpeg", .name = "seed_17x9.jpg", .bytes = jpeg(17, 9)},
      {.target = "fuzz_package", .name = "seed.pak", .bytes = package()},
  };
  for (const Seed& seed : seeds) {
    std::error_code error;
    // The error code is not checked. A folder that could not be made shows up when writing the
    // seed into it fails.
    fs::create_directories(root / seed.target, error);
    // The first seed that fails ends the program with status 1. Seeds written before it stay on
    // disk.
    if (!write(root / seed.target / seed.name, seed.bytes)) {
      std::fprintf(stderr, "make_fuzz_seeds: cannot write %s\n", (root / seed.target / seed.name).string().c_str());
      return 1;
    }
  }
  return 0;
}
