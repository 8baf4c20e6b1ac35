// libjpeg glue. libjpeg reports errors by longjmp, so every function that
// calls setjmp keeps only trivially destructible locals and the C++ objects
// live in its caller, which the jump never crosses.
#include "framework/graphics/jpeg_codec.h"

#include <jerror.h>
#include <jpeglib.h>

#include <csetjmp>
#include <cstdio>
#include <memory>

namespace Kit {
namespace {

constexpr std::size_t kSourceBlock = 4096;
constexpr std::size_t kDestinationBlock = 4096;
// A damaged progressive file can hold endless tiny scans; real ones have ten
// or so.
constexpr int kMaxScans = 256;
constexpr long kMaxDecoderMemory = 512L * 1024 * 1024;
// Every 8 x 8 block of a full-resolution component costs at least one bit,
// so a real file holds at least one byte per 512 pixels; half of that bound
// still lets cut-off files through but stops tiny files that claim huge
// pictures from keeping the decoder busy.
constexpr std::uint64_t kMaxPixelsPerByte = 1024;

struct JpegErrors {
  jpeg_error_mgr manager;  // first, so libjpeg's pointer is ours too
  std::jmp_buf jump;
};

struct JpegSource {
  jpeg_source_mgr manager;
  PakFile* file;
  JOCTET buffer[kSourceBlock];
};

struct JpegDestination {
  jpeg_destination_mgr manager;
  std::vector<std::uint8_t>* bytes;
  JOCTET buffer[kDestinationBlock];
};

[[noreturn]] void onError(j_common_ptr info) {
  auto* errors = reinterpret_cast<JpegErrors*>(info->err);
  std::longjmp(errors->jump, 1);
}

// Warnings (such as a premature end of data) are not failures; stay quiet.
void onMessage(j_common_ptr) {}

void stopEndlessScans(j_common_ptr info) {
  if (!info->is_decompressor) return;
  const auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
  if (decompress->input_scan_number > kMaxScans) {
    info->err->msg_code = JERR_NOT_COMPILED;
    info->err->error_exit(info);
  }
}

void initSource(j_decompress_ptr) {}

boolean fillSource(j_decompress_ptr info) {
  auto* source = reinterpret_cast<JpegSource*>(info->src);
  std::size_t got = source->file->Read(source->buffer, 1, kSourceBlock);
  if (got == 0) {
    // Premature end: hand libjpeg an end-of-image marker so it finishes.
    source->buffer[0] = 0xFF;
    source->buffer[1] = JPEG_EOI;
    got = 2;
  }
  source->manager.next_input_byte = source->buffer;
  source->manager.bytes_in_buffer = got;
  return TRUE;
}

void skipSource(j_decompress_ptr info, long count) {
  auto* source = reinterpret_cast<JpegSource*>(info->src);
  if (count <= 0) return;
  auto remaining = static_cast<std::size_t>(count);
  while (remaining > source->manager.bytes_in_buffer) {
    remaining -= source->manager.bytes_in_buffer;
    fillSource(info);
  }
  source->manager.next_input_byte += remaining;
  source->manager.bytes_in_buffer -= remaining;
}

void termSource(j_decompress_ptr) {}

void initDestination(j_compress_ptr info) {
  auto* destination = reinterpret_cast<JpegDestination*>(info->dest);
  destination->manager.next_output_byte = destination->buffer;
  destination->manager.free_in_buffer = kDestinationBlock;
}

boolean emptyDestination(j_compress_ptr info) {
  auto* destination = reinterpret_cast<JpegDestination*>(info->dest);
  destination->bytes->insert(destination->bytes->end(), destination->buffer, destination->buffer + kDestinationBlock);
  destination->manager.next_output_byte = destination->buffer;
  destination->manager.free_in_buffer = kDestinationBlock;
  return TRUE;
}

void termDestination(j_compress_ptr info) {
  auto* destination = reinterpret_cast<JpegDestination*>(info->dest);
  const std::size_t used = kDestinationBlock - destination->manager.free_in_buffer;
  destination->bytes->insert(destination->bytes->end(), destination->buffer, destination->buffer + used);
}

void installErrors(jpeg_error_mgr* manager) {
  jpeg_std_error(manager);
  manager->error_exit = onError;
  manager->output_message = onMessage;
}

struct JpegShape {
  JDIMENSION width = 0;
  JDIMENSION height = 0;
  int components = 0;
};

// Sets up and reads the header; false on any error, an unsupported colour
// layout or an oversized picture.
bool startDecompress(jpeg_decompress_struct* info, JpegErrors* errors, JpegSource* source, jpeg_progress_mgr* progress,
                     std::int64_t available, JpegShape* shape) {
  if (setjmp(errors->jump)) return false;
  jpeg_create_decompress(info);
  info->src = &source->manager;
  info->progress = progress;
  info->mem->max_memory_to_use = kMaxDecoderMemory;
  if (jpeg_read_header(info, TRUE) != JPEG_HEADER_OK) return false;
  if (!PictureSizeAllowed(info->image_width, info->image_height)) return false;
  const std::uint64_t pixels = std::uint64_t{info->image_width} * info->image_height;
  if (available >= 0 && static_cast<std::uint64_t>(available) * kMaxPixelsPerByte < pixels) return false;
  if (info->num_components == 3) {
    info->out_color_space = JCS_RGB;
  } else if (info->num_components == 1) {
    info->out_color_space = JCS_GRAYSCALE;
  } else {
    return false;
  }
  jpeg_start_decompress(info);
  shape->width = info->output_width;
  shape->height = info->output_height;
  shape->components = info->output_components;
  return true;
}

bool readScanlines(jpeg_decompress_struct* info, JpegErrors* errors, JSAMPLE* samples, std::size_t stride) {
  if (setjmp(errors->jump)) return false;
  while (info->output_scanline < info->output_height) {
    JSAMPROW row = samples + std::size_t{info->output_scanline} * stride;
    if (jpeg_read_scanlines(info, &row, 1) != 1) return false;
  }
  return true;
}

bool compress(jpeg_compress_struct* info, JpegErrors* errors, JpegDestination* destination, int width, int height,
              int quality, JSAMPLE* samples) {
  if (setjmp(errors->jump)) return false;
  jpeg_create_compress(info);
  info->dest = &destination->manager;
  info->image_width = static_cast<JDIMENSION>(width);
  info->image_height = static_cast<JDIMENSION>(height);
  info->input_components = 3;
  info->in_color_space = JCS_RGB;
  jpeg_set_defaults(info);
  jpeg_set_quality(info, quality, TRUE);
  jpeg_start_compress(info, TRUE);
  const std::size_t stride = static_cast<std::size_t>(width) * 3;
  while (info->next_scanline < info->image_height) {
    JSAMPROW row = samples + std::size_t{info->next_scanline} * stride;
    jpeg_write_scanlines(info, &row, 1);
  }
  jpeg_finish_compress(info);
  return true;
}

// Owns the decompressor; destroying one that was never created is harmless
// because the structure starts zeroed.
struct Decompressor {
  jpeg_decompress_struct info{};
  ~Decompressor() { jpeg_destroy_decompress(&info); }
};

struct Compressor {
  jpeg_compress_struct info{};
  ~Compressor() { jpeg_destroy_compress(&info); }
};

}  // namespace

std::optional<DecodedPicture> DecodeJpeg(PakFile& file) {
  // Declared before the decompressor, which refers to them until destroyed.
  JpegErrors errors{};
  installErrors(&errors.manager);
  auto source = std::make_unique<JpegSource>();
  source->manager.init_source = initSource;
  source->manager.fill_input_buffer = fillSource;
  source->manager.skip_input_data = skipSource;
  source->manager.resync_to_restart = jpeg_resync_to_restart;
  source->manager.term_source = termSource;
  source->file = &file;
  jpeg_progress_mgr progress{};
  progress.progress_monitor = stopEndlessScans;
  Decompressor decompressor;
  decompressor.info.err = &errors.manager;
  JpegShape shape;
  const std::int64_t available = file.Remaining();
  if (!startDecompress(&decompressor.info, &errors, source.get(), &progress, available, &shape)) return std::nullopt;
  const std::size_t width = shape.width;
  const std::size_t height = shape.height;
  const std::size_t components = static_cast<std::size_t>(shape.components);
  if (components != 1 && components != 3) return std::nullopt;
  std::vector<JSAMPLE> samples(width * height * components);
  if (!readScanlines(&decompressor.info, &errors, samples.data(), width * components)) return std::nullopt;
  DecodedPicture picture{.width = static_cast<int>(width), .height = static_cast<int>(height)};
  picture.pixels.resize(width * height);
  for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
    const JSAMPLE* p = samples.data() + i * components;
    picture.pixels[i] = components == 3 ? PackArgb(255, p[0], p[1], p[2]) : PackArgb(255, p[0], p[0], p[0]);
  }
  return picture;
}

std::optional<std::vector<std::uint8_t>> EncodeJpeg(int width, int height, const std::uint32_t* pixels, int quality) {
  if (width <= 0 || height <= 0 || pixels == nullptr || width > JPEG_MAX_DIMENSION || height > JPEG_MAX_DIMENSION) {
    return std::nullopt;
  }
  const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  std::vector<JSAMPLE> samples(count * 3);
  for (std::size_t i = 0; i < count; ++i) {
    samples[i * 3] = static_cast<JSAMPLE>(pixels[i] >> 16);
    samples[i * 3 + 1] = static_cast<JSAMPLE>(pixels[i] >> 8);
    samples[i * 3 + 2] = static_cast<JSAMPLE>(pixels[i]);
  }
  JpegErrors errors{};
  installErrors(&errors.manager);
  std::vector<std::uint8_t> bytes;
  auto destination = std::make_unique<JpegDestination>();
  destination->manager.init_destination = initDestination;
  destination->manager.empty_output_buffer = emptyDestination;
  destination->manager.term_destination = termDestination;
  destination->bytes = &bytes;
  Compressor compressor;
  compressor.info.err = &errors.manager;
  if (!compress(&compressor.info, &errors, destination.get(), width, height, quality, samples.data())) {
    return std::nullopt;
  }
  return bytes;
}

}  // namespace Kit
