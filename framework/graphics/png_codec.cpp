// libpng glue. libpng reports errors by longjmp, so every function that calls
// setjmp keeps only trivially destructible locals and the C++ objects live in
// its caller, which the jump never crosses.
#include "framework/graphics/png_codec.h"

#include <png.h>

#include <csetjmp>

namespace Kit {
namespace {

// Deflate cannot shrink data by more than about 1032 to 1, so a file with
// fewer bytes than that fraction of the image cannot hold it.
constexpr std::uint64_t kMaxDeflateRatio = 1032;

// Handed to libpng as its io pointer, and readBytes gets it back through png_get_io_ptr; DecodePng
// keeps it on its own stack, so it lives through both readHeader and readRows.
struct PngReadSource {
  PakFile* file;
};

struct PngWriteTarget {
  std::vector<std::uint8_t>* bytes;
};

// libpng calls this for each block of input it needs. A short read raises png_error, which goes
// through onError and jumps back into whichever of readHeader or readRows set the jump buffer, so
// that function returns false.
void readBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* source = static_cast<PngReadSource*>(png_get_io_ptr(png));
  if (source->file->Read(data, 1, length) != length) png_error(png, "file too short");
}

// Appends each block libpng emits to the caller's vector in order, so the vector ends up holding
// the whole file.
void writeBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* target = static_cast<PngWriteTarget*>(png_get_io_ptr(png));
  target->bytes->insert(target->bytes->end(), data, data + length);
}

// Output goes to memory, so there is nothing to flush; png_set_write_fn still takes a flush
// callback.
void flushNothing(png_structp) {}

// libpng's default handlers print to standard error; a failed picture is
// reported by the loader instead.
void onError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
// Warnings are dropped and decoding goes on.
void onWarning(png_structp, png_const_charp) {}

// Filled by readHeader and read by DecodePng afterwards; it stays at zero if readHeader fails
// before it reaches the dimensions.
struct PngShape {
  png_uint_32 width = 0;
  png_uint_32 height = 0;
};

// Reads the header and sets up the conversions; false on any error or a
// picture that is too large or cannot fit in `available` bytes.
bool readHeader(png_structp png, png_infop info, std::int64_t available, PngShape* shape) {
  // setjmp returns nonzero when onError jumps back here, so any libpng error in the steps below
  // makes readHeader return false.
  if (setjmp(png_jmpbuf(png))) return false;
  // With these limits, png_read_info itself rejects a side above kMaxPictureSide before any row
  // size is computed.
  png_set_user_limits(png, kMaxPictureSide, kMaxPictureSide);
  png_read_info(png, info);
  shape->width = png_get_image_width(png, info);
  shape->height = png_get_image_height(png, info);
  if (!PictureSizeAllowed(shape->width, shape->height)) return false;
  // Each stored row is its unexpanded byte count plus one filter byte. For example, 100 by 50
  // 8-bit RGB gives rows of 300 bytes and 50 × 301 = 15050 raw bytes.
  const std::uint64_t rawBytes = std::uint64_t{shape->height} * (png_get_rowbytes(png, info) + 1);
  // A negative `available` means the size is unknown, and the check is skipped. For 15050 raw
  // bytes, 14 remaining bytes are rejected (14 × 1032 = 14448), while 15 pass (15480).
  if (available >= 0 && static_cast<std::uint64_t>(available) * kMaxDeflateRatio < rawBytes) return false;
  // These transforms must all be set before png_read_update_info, which folds them into the row
  // layout that png_read_image then produces.
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  // DecodePng allocates exactly 4 bytes per pixel per row, so any layout the transforms did not
  // bring to 8-bit RGBA fails here. For example, a width of 100 must give 400 bytes.
  return png_get_rowbytes(png, info) == std::size_t{shape->width} * 4;
}

// Has its own jump target, so corrupt row data or a short file during png_read_image makes it
// return false.
bool readRows(png_structp png, png_bytepp rows) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_image(png, rows);
  return true;
}

// EncodePng has already checked that width and height are positive, so the casts to png_uint_32
// keep their values.
bool writeImage(png_structp png, png_infop info, int width, int height, png_bytepp rows) {
  if (setjmp(png_jmpbuf(png))) return false;
  // 8-bit RGBA without interlacing matches the 4-byte rows that EncodePng builds.
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_write_image(png, rows);
  // A null info writes the closing chunk with no extra chunks after the image.
  png_write_end(png, nullptr);
  return true;
}

// Owns the libpng read structures.
class PngReader {
 public:
  // The error and warning hooks are installed when the struct is created, so every later libpng
  // failure ends in png_longjmp. The info struct is made only when the read struct exists, and
  // valid() needs both.
  PngReader() {
    png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, onError, onWarning);
    if (png_ != nullptr) info_ = png_create_info_struct(png_);
  }
  // Runs in DecodePng's frame, which a longjmp into readHeader or readRows never leaves, so the
  // structures are freed on failure too.
  ~PngReader() { png_destroy_read_struct(&png_, &info_, nullptr); }
  // Copying is deleted so that each pair of structures is destroyed exactly once.
  PngReader(const PngReader&) = delete;
  PngReader& operator=(const PngReader&) = delete;
  png_structp png() const { return png_; }
  png_infop info() const { return info_; }
  bool valid() const { return png_ != nullptr && info_ != nullptr; }

 private:
  png_structp png_ = nullptr;
  png_infop info_ = nullptr;
};

class PngWriter {
 public:
  // Same pattern as PngReader, for writing.
  PngWriter() {
    png_ = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, onError, onWarning);
    if (png_ != nullptr) info_ = png_create_info_struct(png_);
  }
  ~PngWriter() { png_destroy_write_struct(&png_, &info_); }
  PngWriter(const PngWriter&) = delete;
  PngWriter& operator=(const PngWriter&) = delete;
  png_structp png() const { return png_; }
  png_infop info() const { return info_; }
  bool valid() const { return png_ != nullptr && info_ != nullptr; }

 private:
  png_structp png_ = nullptr;
  png_infop info_ = nullptr;
};

}  // namespace

std::optional<DecodedPicture> DecodePng(PakFile& file) {
  PngReader reader;
  if (!reader.valid()) return std::nullopt;
  PngReadSource source{&file};
  png_set_read_fn(reader.png(), &source, readBytes);
  PngShape shape;
  // The bytes remaining in the file feed readHeader's deflate-ratio check.
  if (!readHeader(reader.png(), reader.info(), file.Remaining(), &shape)) return std::nullopt;
  const std::size_t width = shape.width;
  const std::size_t height = shape.height;
  std::vector<std::uint8_t> rgba(width * height * 4);
  std::vector<png_bytep> rows(height);
  // Row y starts at y × width × 4; for a width of 100, row 2 starts at byte 800.
  for (std::size_t y = 0; y < height; ++y) rows[y] = rgba.data() + y * width * 4;
  if (!readRows(reader.png(), rows.data())) return std::nullopt;
  DecodedPicture picture{.width = static_cast<int>(width), .height = static_cast<int>(height)};
  picture.pixels.resize(width * height);
  for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
    const std::uint8_t* p = rgba.data() + i * 4;
    // libpng yields R, G, B, A bytes, which are reordered into PackArgb's alpha, red, green, blue
    // arguments.
    picture.pixels[i] = PackArgb(p[3], p[0], p[1], p[2]);
  }
  return picture;
}

std::optional<std::vector<std::uint8_t>> EncodePng(int width, int height, const std::uint32_t* pixels) {
  // Rejects bad input before any libpng structure is created.
  if (width <= 0 || height <= 0 || pixels == nullptr) return std::nullopt;
  PngWriter writer;
  if (!writer.valid()) return std::nullopt;
  const std::size_t w = static_cast<std::size_t>(width);
  const std::size_t h = static_cast<std::size_t>(height);
  std::vector<std::uint8_t> rgba(w * h * 4);
  // Splits each 0xAARRGGBB value into R, G, B, A bytes; for example, 0x80FF4020 becomes FF, 40,
  // 20, 80.
  for (std::size_t i = 0; i < w * h; ++i) {
    const std::uint32_t pixel = pixels[i];
    rgba[i * 4] = static_cast<std::uint8_t>(pixel >> 16);
    rgba[i * 4 + 1] = static_cast<std::uint8_t>(pixel >> 8);
    rgba[i * 4 + 2] = static_cast<std::uint8_t>(pixel);
    rgba[i * 4 + 3] = static_cast<std::uint8_t>(pixel >> 24);
  }
  std::vector<png_bytep> rows(h);
  for (std::size_t y = 0; y < h; ++y) rows[y] = rgba.data() + y * w * 4;
  std::vector<std::uint8_t> bytes;
  PngWriteTarget target{&bytes};
  png_set_write_fn(writer.png(), &target, writeBytes, flushNothing);
  // On failure, whatever bytes were already appended are discarded along with `bytes`.
  if (!writeImage(writer.png(), writer.info(), width, height, rows.data())) return std::nullopt;
  return bytes;
}

}  // namespace Kit
