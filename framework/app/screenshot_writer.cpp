/*
 * Copies a frame into a packed, opaque buffer on the caller's thread, picks a free timestamped
 * name, and hands the buffer to a std::async task that encodes it as PNG and writes the file. Each
 * task's future yields an error text, empty on success. CollectFinished turns finished futures
 * into entries of errors_, which Wait hands out and clears. Names chosen but maybe not yet on disk
 * stay in writing_, so two saves in one second cannot pick the same name; the set is emptied only
 * once no task remains.
 */
#include "framework/app/screenshot_writer.h"

#include <ctime>
#include <fstream>
#include <utility>

#include "framework/graphics/png_codec.h"

namespace Kit {
namespace {

// ORed into every pixel to set the alpha byte to full.
constexpr std::uint32_t kOpaque = 0xFF000000u;

// Returns the error, empty when the file was written whole.
std::string EncodeAndWrite(const std::filesystem::path& file, int width, int height,
                           const std::vector<std::uint32_t>& pixels) {
  const auto png = EncodePng(width, height, pixels.data());
  if (!png) return "cannot encode " + file.string();
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  if (error) return "cannot create " + file.parent_path().string() + ": " + error.message();
  const std::filesystem::path partial = file.string() + ".part";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));
    if (!out.flush()) {
      std::filesystem::remove(partial, error);
      return "cannot write " + file.string();
    }
  }
  // A file is only ever seen whole under its name.
  std::filesystem::rename(partial, file, error);
  if (error) return "cannot write " + file.string() + ": " + error.message();
  return {};
}

}  // namespace

ScreenshotWriter::ScreenshotWriter(std::filesystem::path folder, std::string prefix)
    : folder_(std::move(folder)), prefix_(std::move(prefix)) {}

ScreenshotWriter::~ScreenshotWriter() { CollectFinished(true); }

std::string ScreenshotWriter::FileName(std::string_view prefix, std::chrono::system_clock::time_point when, int n) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
  std::tm local{};
  localtime_r(&seconds, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H-%M-%S", &local);
  std::string name = std::string(prefix) + " " + stamp;
  if (n > 1) name += " (" + std::to_string(n) + ")";
  return name + ".png";
}

std::filesystem::path ScreenshotWriter::ChooseFile(std::chrono::system_clock::time_point when) {
  // Tries n = 1, 2, ... until a name is neither reserved by a running write nor on disk: a third
  // shot in the same second gets " (3)".
  for (int n = 1;; ++n) {
    std::filesystem::path file = folder_ / FileName(prefix_, when, n);
    std::error_code error;
    if (!writing_.contains(file) && !std::filesystem::exists(file, error)) return file;
  }
}

std::filesystem::path ScreenshotWriter::Save(const std::uint32_t* pixels, int width, int height, int pitch,
                                             std::chrono::system_clock::time_point when) {
  CollectFinished(false);
  // The copy is tightly packed and moved into the task, so the caller's buffer may change as soon
  // as Save returns.
  std::vector<std::uint32_t> copy(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    // pitch counts pixels, not bytes, and may exceed width; only the first width pixels of each
    // row are kept.
    const std::uint32_t* row = pixels + static_cast<std::ptrdiff_t>(y) * pitch;
    std::uint32_t* to = copy.data() + static_cast<std::ptrdiff_t>(y) * width;
    for (int x = 0; x < width; ++x) to[x] = row[x] | kOpaque;
  }
  std::filesystem::path file = ChooseFile(when);
  writing_.insert(file);
  jobs_.push_back(std::async(std::launch::async, [file, width, height, pixels = std::move(copy)] {
    return EncodeAndWrite(file, width, height, pixels);
  }));
  return file;
}

void ScreenshotWriter::CollectFinished(bool wait) {
  for (auto job = jobs_.begin(); job != jobs_.end();) {
    // Without wait, futures not yet ready are skipped and stay for a later call; get() on the
    // others returns at once.
    if (!wait && job->wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
      ++job;
      continue;
    }
    if (std::string error = job->get(); !error.empty()) errors_.push_back(std::move(error));
    job = jobs_.erase(job);
  }
  if (jobs_.empty()) writing_.clear();
}

std::vector<std::string> ScreenshotWriter::Wait(bool block) {
  CollectFinished(block);
  return std::exchange(errors_, {});
}

}  // namespace Kit
