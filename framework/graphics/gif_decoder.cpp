// GIF reading: block scan up to the first image, then LZW decoding.
#include "framework/graphics/gif_decoder.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace Kit {
namespace {

constexpr std::uint8_t kExtensionIntroducer = 0x21;
constexpr std::uint8_t kImageSeparator = 0x2C;
constexpr std::uint8_t kTrailer = 0x3B;
constexpr std::uint8_t kGraphicControlLabel = 0xF9;
// Codes never exceed 12 bits, so every dictionary table in decodeLzw holds kMaxCodes (4096)
// entries, indexed directly by code.
constexpr int kMaxCodeBits = 12;
constexpr int kMaxCodes = 1 << kMaxCodeBits;

// Reads forward through the file's bytes; every read checks the end.
class ByteCursor {
 public:
  // The cursor only views the bytes, so their owner must outlive it; at_ never passes
  // bytes_.size(), which keeps the subtractions in u16 and take from wrapping.
  explicit ByteCursor(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  bool u8(std::uint8_t& value) {
    if (at_ >= bytes_.size()) return false;
    value = bytes_[at_++];
    return true;
  }
  // Little-endian: the byte pair 0x34, 0x12 gives 0x1234.
  bool u16(std::uint32_t& value) {
    if (bytes_.size() - at_ < 2) return false;
    value = std::uint32_t{bytes_[at_]} | std::uint32_t{bytes_[at_ + 1]} << 8;
    at_ += 2;
    return true;
  }
  // Hands over every unread byte and leaves the cursor at the end, so every later read fails.
  std::span<const std::uint8_t> rest() {
    const std::span<const std::uint8_t> out = bytes_.subspan(at_);
    at_ = bytes_.size();
    return out;
  }
  // On failure nothing is consumed and out keeps its previous value.
  bool take(std::size_t count, std::span<const std::uint8_t>& out) {
    if (bytes_.size() - at_ < count) return false;
    out = bytes_.subspan(at_, count);
    at_ += count;
    return true;
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
};

// size counts the valid entries; colours past it stay 0.
struct ColourTable {
  std::array<std::uint32_t, 256> colours{};
  std::size_t size = 0;
};

bool readColourTable(ByteCursor& in, std::uint8_t sizeBits, ColourTable& table) {
  // The low three flag bits b give 2^(b+1) entries: b 0 gives 2 and b 7 gives 256, so the table
  // never outgrows colours.
  table.size = std::size_t{1} << ((sizeBits & 7) + 1);
  std::span<const std::uint8_t> rgb;
  if (!in.take(table.size * 3, rgb)) return false;
  for (std::size_t i = 0; i < table.size; ++i) {
    // Each entry is packed as opaque ARGB from three consecutive bytes.
    table.colours[i] = PackArgb(255, rgb[i * 3], rgb[i * 3 + 1], rgb[i * 3 + 2]);
  }
  return true;
}

// Sub-blocks (a length byte, then that many bytes) up to a zero length. The
// first block is handed back; a file cut short ends the chain quietly.
std::span<const std::uint8_t> skipSubBlocks(ByteCursor& in) {
  std::span<const std::uint8_t> first;
  bool isFirst = true;
  std::uint8_t length = 0;
  // A zero length or the end of the data stops the loop; so does a block longer than the bytes
  // left, which are then left unread.
  while (in.u8(length) && length > 0) {
    std::span<const std::uint8_t> block;
    if (!in.take(length, block)) break;
    // Only the first block is kept, since a graphic control extension holds its fields there.
    if (isFirst) first = block;
    isFirst = false;
  }
  return first;
}

// The image data: every sub-block joined.
std::vector<std::uint8_t> joinSubBlocks(ByteCursor& in) {
  std::vector<std::uint8_t> data;
  std::uint8_t length = 0;
  while (in.u8(length) && length > 0) {
    std::span<const std::uint8_t> block;
    // After rest() the cursor is at the end, so the next length read fails and the loop ends.
    if (!in.take(length, block)) block = in.rest();  // a cut-off file keeps what it has
    data.insert(data.end(), block.begin(), block.end());
  }
  return data;
}

// LSB-first codes of a varying width.
class CodeReader {
 public:
  explicit CodeReader(const std::vector<std::uint8_t>& data) : data_(data) {}
  // New bytes go above the bits already held, and the lowest width bits form the code: byte 0xAB
  // read at width 3 gives code 3 and keeps 0x15 in 5 bits. At most 19 bits are ever held.
  bool next(int width, int& code) {
    while (bitCount_ < width) {
      // Fewer than width bits remain: false, and the bits already gathered stay held.
      if (at_ >= data_.size()) return false;
      bits_ |= std::uint32_t{data_[at_++]} << bitCount_;
      bitCount_ += 8;
    }
    code = static_cast<int>(bits_ & ((1u << width) - 1));
    bits_ >>= width;
    bitCount_ -= width;
    return true;
  }

 private:
  const std::vector<std::uint8_t>& data_;
  std::size_t at_ = 0;
  std::uint32_t bits_ = 0;
  int bitCount_ = 0;
};

// Decodes up to `wanted` colour indices; false when the codes break the
// LZW rules or run out before `wanted` indices exist.
bool decodeLzw(const std::vector<std::uint8_t>& data, int minimumCodeSize, std::size_t wanted,
               std::vector<std::uint8_t>& out) {
  // With minimum size 2 the roots are 0 to 3, clear is 4, end is 5 and the first new entry is 6.
  const int clearCode = 1 << minimumCodeSize;
  const int endCode = clearCode + 1;
  // prefix links an entry to the code of its string minus the last index, suffix holds that last
  // index and firstOf the string's first index; stack reverses the walk, which yields indices last
  // first.
  std::array<std::uint16_t, kMaxCodes> prefix{};
  std::array<std::uint8_t, kMaxCodes> suffix{};
  std::array<std::uint8_t, kMaxCodes> firstOf{};
  std::array<std::uint8_t, kMaxCodes> stack{};
  for (int code = 0; code < clearCode; ++code) {
    suffix[static_cast<std::size_t>(code)] = static_cast<std::uint8_t>(code);
    firstOf[static_cast<std::size_t>(code)] = static_cast<std::uint8_t>(code);
  }
  int width = minimumCodeSize + 1;
  int nextCode = clearCode + 2;
  int previous = -1;
  CodeReader reader(data);
  // The reservation is capped at 2^20 so a large claimed size allocates nothing before the data
  // bears it out.
  out.reserve(std::min<std::size_t>(wanted, std::size_t{1} << 20));
  int code = 0;
  while (out.size() < wanted && reader.next(width, code)) {
    // Entries at or above the reset nextCode stay in the arrays but are refused by the range check
    // until rewritten.
    if (code == clearCode) {
      width = minimumCodeSize + 1;
      nextCode = clearCode + 2;
      previous = -1;
      continue;
    }
    // The return below still decides whether enough indices came before the end code.
    if (code == endCode) break;
    if (previous < 0) {
      if (code >= clearCode) return false;  // the first code after a clear must be a root
      out.push_back(static_cast<std::uint8_t>(code));
      previous = code;
      continue;
    }
    // Codes above the next free one are undefined; once the table is full (nextCode 4096) a code
    // equal to it has no slot.
    if (code > nextCode || (code == nextCode && nextCode >= kMaxCodes)) return false;
    // A code equal to the next free one stands for the previous string plus
    // its own first index.
    const bool isNew = code == nextCode;
    // A new string begins with the previous one, so both cases take its first index from previous
    // or code itself.
    const std::uint8_t first = firstOf[static_cast<std::size_t>(isNew ? previous : code)];
    std::size_t depth = 0;
    // The new string is previous plus first; pushing first now makes it come out last.
    if (isNew) stack[depth++] = first;
    // Follows the prefix chain down to a root, pushing each suffix; a code below clearCode is a
    // root and ends the walk.
    for (int walk = isNew ? previous : code; walk >= 0;) {
      stack[depth++] = suffix[static_cast<std::size_t>(walk)];
      walk = walk < clearCode ? -1 : prefix[static_cast<std::size_t>(walk)];
    }
    while (depth > 0 && out.size() < wanted) out.push_back(stack[--depth]);
    // When all 4096 slots are used no entry is added and decoding goes on with the full table at
    // 12 bits.
    if (nextCode < kMaxCodes) {
      prefix[static_cast<std::size_t>(nextCode)] = static_cast<std::uint16_t>(previous);
      suffix[static_cast<std::size_t>(nextCode)] = first;
      firstOf[static_cast<std::size_t>(nextCode)] = firstOf[static_cast<std::size_t>(previous)];
      ++nextCode;
      // Width grows once the next code no longer fits: at width 3, adding entry 7 makes nextCode
      // 8, so the next code is read with 4 bits.
      if (nextCode >= (1 << width) && width < kMaxCodeBits) ++width;
    }
    previous = code;
  }
  return out.size() >= wanted;
}

// Row order of the stored rows: four passes for interlaced images.
std::vector<std::uint32_t> rowOrder(std::uint32_t height, bool interlaced) {
  std::vector<std::uint32_t> rows;
  rows.reserve(height);
  if (!interlaced) {
    for (std::uint32_t y = 0; y < height; ++y) rows.push_back(y);
    return rows;
  }
  struct Pass {
    std::uint32_t start;
    std::uint32_t step;
  };
  // Height 5 gives the order 0, 4, 2, 1, 3; each row appears exactly once, so rows always has
  // height entries.
  constexpr std::array<Pass, 4> kPasses{
      {{.start = 0, .step = 8}, {.start = 4, .step = 8}, {.start = 2, .step = 4}, {.start = 1, .step = 2}}};
  for (const Pass& pass : kPasses) {
    for (std::uint32_t y = pass.start; y < height; y += pass.step) rows.push_back(y);
  }
  return rows;
}

struct ImageHeader {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  bool interlaced = false;
};

std::optional<DecodedPicture> decodeImage(ByteCursor& in, const ColourTable& globalTable, int transparent) {
  // The image's left and top positions are read into ignored and dropped; the picture takes only
  // the image's size.
  std::uint32_t ignored = 0;
  ImageHeader header;
  std::uint8_t flags = 0;
  if (!in.u16(ignored) || !in.u16(ignored) || !in.u16(header.width) || !in.u16(header.height) || !in.u8(flags)) {
    return std::nullopt;
  }
  // Flag bit 0x40 marks interlacing, 0x80 a local colour table whose size is in the low bits.
  header.interlaced = (flags & 0x40) != 0;
  if (!PictureSizeAllowed(header.width, header.height)) return std::nullopt;
  ColourTable localTable;
  if ((flags & 0x80) != 0 && !readColourTable(in, flags, localTable)) return std::nullopt;
  // Without either table, size is 0 and every index gives opaque black.
  const ColourTable& table = (flags & 0x80) != 0 ? localTable : globalTable;
  std::uint8_t minimumCodeSize = 0;
  // Keeping the minimum size within 2 to 11 keeps the starting width at most 12 bits.
  if (!in.u8(minimumCodeSize) || minimumCodeSize < 2 || minimumCodeSize > kMaxCodeBits - 1) return std::nullopt;
  // Widened before multiplying, so two 16-bit sizes cannot overflow the product.
  const std::size_t count = std::size_t{header.width} * header.height;
  std::vector<std::uint8_t> indices;
  // A true result guarantees at least count indices, so indices[i] below stays in range.
  if (!decodeLzw(joinSubBlocks(in), minimumCodeSize, count, indices)) return std::nullopt;

  DecodedPicture picture{.width = static_cast<int>(header.width), .height = static_cast<int>(header.height)};
  picture.pixels.resize(count);
  const std::vector<std::uint32_t> rows = rowOrder(header.height, header.interlaced);
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t index = indices[i];
    // Stored row i / width lands on destination row rows[i / width].
    const std::size_t y = rows[i / header.width];
    std::uint32_t colour = index < table.size ? table.colours[index] : PackArgb(255, 0, 0, 0);
    // transparent -1 never equals a byte index, so no pixel is cleared without a graphic control
    // extension.
    if (index == transparent) colour = 0;
    picture.pixels[y * header.width + i % header.width] = colour;
  }
  return picture;
}

}  // namespace

std::optional<DecodedPicture> DecodeGif(std::span<const std::uint8_t> bytes) {
  ByteCursor in(bytes);
  std::span<const std::uint8_t> signature;
  if (!in.take(6, signature)) return std::nullopt;
  // Only the first five of the six signature bytes are compared.
  const std::string_view text(reinterpret_cast<const char*>(signature.data()), 5);
  if (text != "GIF87" && text != "GIF89") return std::nullopt;
  std::uint32_t screenWidth = 0;
  std::uint32_t screenHeight = 0;
  std::uint8_t flags = 0;
  std::uint8_t ignored = 0;
  // The screen size is read but unused; the two bytes after the flags are skipped.
  if (!in.u16(screenWidth) || !in.u16(screenHeight) || !in.u8(flags) || !in.u8(ignored) || !in.u8(ignored)) {
    return std::nullopt;
  }
  ColourTable globalTable;
  if ((flags & 0x80) != 0 && !readColourTable(in, flags, globalTable)) return std::nullopt;
  int transparent = -1;
  std::uint8_t block = 0;
  // Running out of bytes before an image separator gives none.
  while (in.u8(block)) {
    if (block == kImageSeparator) return decodeImage(in, globalTable, transparent);
    if (block == kTrailer) return std::nullopt;  // the file ends without an image
    if (block != kExtensionIntroducer) return std::nullopt;
    std::uint8_t label = 0;
    if (!in.u8(label)) return std::nullopt;
    const std::span<const std::uint8_t> first = skipSubBlocks(in);
    // Each graphic control extension describes the image after it.
    if (label == kGraphicControlLabel && first.size() >= 4) {
      // Bit 0 of the first byte says whether byte 3 is the transparent index; a later extension
      // overwrites an earlier one, so the last before the image counts.
      transparent = (first[0] & 1) != 0 ? first[3] : -1;
    }
  }
  return std::nullopt;
}

std::optional<DecodedPicture> DecodeGif(PakFile& file) {
  // The vector lives until DecodeGif returns, and the picture it returns holds its own pixels.
  const std::vector<std::uint8_t> bytes = file.ReadRest();
  return DecodeGif(bytes);
}

}  // namespace Kit
