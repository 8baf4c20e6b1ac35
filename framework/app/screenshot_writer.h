// Screenshots: the frame's pixels are copied at once, then encoded as PNG and
// written on a thread of their own, so taking one costs the game loop only a
// copy. Files are named by local date and time; two in the same second get a
// number. Writes still running when the writer goes are waited for.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <future>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Kit {

class ScreenshotWriter {
 public:
  ScreenshotWriter(std::filesystem::path folder, std::string prefix);
  ~ScreenshotWriter();
  ScreenshotWriter(const ScreenshotWriter&) = delete;
  ScreenshotWriter& operator=(const ScreenshotWriter&) = delete;

  // Copies `pixels` (0xAARRGGBB rows of `pitch` pixels), made opaque, and
  // starts writing them. Returns the file it writes.
  std::filesystem::path Save(const std::uint32_t* pixels, int width, int height, int pitch,
                             std::chrono::system_clock::time_point when);
  // Collects the writes that ended (with `block`, waits for every one);
  // returns the errors met since the last call (empty when all went well).
  std::vector<std::string> Wait(bool block = true);

  // "<prefix> 2026-12-13 10-40-12.png", or "... 10-40-12 (2).png" for n > 1.
  static std::string FileName(std::string_view prefix, std::chrono::system_clock::time_point when, int n);

 private:
  std::filesystem::path ChooseFile(std::chrono::system_clock::time_point when);
  void CollectFinished(bool wait);

  std::filesystem::path folder_;
  std::string prefix_;
  std::set<std::filesystem::path> writing_;  // chosen, maybe not on disk yet
  std::vector<std::future<std::string>> jobs_;
  std::vector<std::string> errors_;
};

}  // namespace Kit
