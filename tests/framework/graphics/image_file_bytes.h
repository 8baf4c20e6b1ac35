// Hand-built Targa and GIF files for the image tests, written straight from
// the two formats' definitions rather than by the code under test.
#pragma once

#include <cstdint>
#include <vector>

namespace Kit::testing_support {

struct TargaLayout {
  std::uint8_t imageType = 2;  // uncompressed true colour
  std::uint8_t bitsPerPixel = 32;
  std::uint8_t descriptor = 0x28;
  std::uint8_t idLength = 0;
};

// 0xAARRGGBB pixels stored as B, G, R, A bytes (or B, G, R for 24 bits).
inline std::vector<std::uint8_t> TargaBytes(int width, int height, const std::vector<std::uint32_t>& pixels,
                                            TargaLayout layout = {}) {
  std::vector<std::uint8_t> out = {layout.idLength, 0, layout.imageType, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                   static_cast<std::uint8_t>(width), static_cast<std::uint8_t>(width >> 8),
                                   static_cast<std::uint8_t>(height), static_cast<std::uint8_t>(height >> 8),
                                   layout.bitsPerPixel, layout.descriptor};
  for (int i = 0; i < layout.idLength; ++i) out.push_back(0xEE);
  for (const std::uint32_t pixel : pixels) {
    out.push_back(static_cast<std::uint8_t>(pixel));
    out.push_back(static_cast<std::uint8_t>(pixel >> 8));
    out.push_back(static_cast<std::uint8_t>(pixel >> 16));
    if (layout.bitsPerPixel == 32) out.push_back(static_cast<std::uint8_t>(pixel >> 24));
  }
  return out;
}

// LSB-first code packing, as GIF stores its LZW codes.
class GifBitWriter {
 public:
  void put(int code, int width) {
    for (int bit = 0; bit < width; ++bit) {
      if (used_ % 8 == 0) bytes_.push_back(0);
      if ((code >> bit) & 1) bytes_.back() |= static_cast<std::uint8_t>(1u << (used_ % 8));
      ++used_;
    }
  }
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
  int used_ = 0;
};

// LZW data that never uses the string table: a clear code before every two
// indices keeps the decoder's table (and code width) from growing, so each
// index is written as itself with minimum code size + 1 bits.
inline std::vector<std::uint8_t> GifPlainCodes(const std::vector<std::uint8_t>& indices, int minimumCodeSize) {
  const int clear = 1 << minimumCodeSize;
  const int width = minimumCodeSize + 1;
  GifBitWriter writer;
  for (std::size_t i = 0; i < indices.size(); ++i) {
    if (i % 2 == 0) writer.put(clear, width);
    writer.put(indices[i], width);
  }
  writer.put(clear + 1, width);
  return writer.bytes();
}

// Sub-blocks of at most 255 bytes and the zero terminator.
inline void AppendSubBlocks(std::vector<std::uint8_t>& out, const std::vector<std::uint8_t>& data) {
  for (std::size_t at = 0; at < data.size(); at += 255) {
    const std::size_t length = std::min<std::size_t>(255, data.size() - at);
    out.push_back(static_cast<std::uint8_t>(length));
    out.insert(out.end(), data.begin() + static_cast<std::ptrdiff_t>(at),
               data.begin() + static_cast<std::ptrdiff_t>(at + length));
  }
  out.push_back(0);
}

struct GifLayout {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> globalColours;  // 0xRRGGBB; count a power of two >= 2
  std::vector<std::uint32_t> localColours;   // empty: none
  int transparentIndex = -1;                 // -1: no graphic control extension
  bool interlaced = false;
  int minimumCodeSize = 2;
  bool commentFirst = false;                 // a comment extension before the image
};

inline void appendTable(std::vector<std::uint8_t>& out, const std::vector<std::uint32_t>& colours) {
  for (const std::uint32_t c : colours) {
    out.push_back(static_cast<std::uint8_t>(c >> 16));
    out.push_back(static_cast<std::uint8_t>(c >> 8));
    out.push_back(static_cast<std::uint8_t>(c));
  }
}

inline std::uint8_t tableSizeBits(std::size_t count) {
  std::uint8_t bits = 0;
  while ((std::size_t{2} << bits) < count) ++bits;
  return bits;
}

// A GIF89a file around already-encoded LZW data (`codes`).
inline std::vector<std::uint8_t> GifFile(const GifLayout& layout, const std::vector<std::uint8_t>& codes) {
  std::vector<std::uint8_t> out = {'G', 'I', 'F', '8', '9', 'a'};
  const auto w = static_cast<std::uint8_t>(layout.width);
  const auto wHigh = static_cast<std::uint8_t>(layout.width >> 8);
  const auto h = static_cast<std::uint8_t>(layout.height);
  const auto hHigh = static_cast<std::uint8_t>(layout.height >> 8);
  const bool global = !layout.globalColours.empty();
  const auto screenFlags =
      static_cast<std::uint8_t>(global ? 0x80 | tableSizeBits(layout.globalColours.size()) : 0);
  out.insert(out.end(), {w, wHigh, h, hHigh, screenFlags, 0, 0});
  appendTable(out, layout.globalColours);
  if (layout.commentFirst) {
    out.insert(out.end(), {0x21, 0xFE, 3, 'h', 'i', '!', 0});
  }
  if (layout.transparentIndex >= 0) {
    out.insert(out.end(), {0x21, 0xF9, 4, 0x01, 0, 0, static_cast<std::uint8_t>(layout.transparentIndex), 0});
  }
  const bool local = !layout.localColours.empty();
  std::uint8_t flags = layout.interlaced ? 0x40 : 0;
  if (local) flags |= static_cast<std::uint8_t>(0x80 | tableSizeBits(layout.localColours.size()));
  out.insert(out.end(), {0x2C, 0, 0, 0, 0, w, wHigh, h, hHigh, flags});
  appendTable(out, layout.localColours);
  out.push_back(static_cast<std::uint8_t>(layout.minimumCodeSize));
  AppendSubBlocks(out, codes);
  out.push_back(0x3B);
  return out;
}

}  // namespace Kit::testing_support
