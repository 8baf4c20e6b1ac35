// Opens a list of sound files on a thread of its own, in order, so that
// decoding the music overlaps with the loading of the pictures (decoding a
// minute of Ogg Vorbis into memory is the longest single step of starting
// the game). Results are taken one by one, each exactly once; a file that
// cannot be opened gives a null sound, as the device's OpenSound does.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "framework/platform/audio.h"

namespace Kit {

class SoundDecoder {
 public:
  SoundDecoder(std::shared_ptr<AudioDevice> device, std::vector<std::filesystem::path> files);
  // Stops after the file being decoded; sounds not taken are closed.
  ~SoundDecoder();
  SoundDecoder(const SoundDecoder&) = delete;
  SoundDecoder& operator=(const SoundDecoder&) = delete;

  // Whether file `job` has been decoded (or failed) and not yet taken.
  bool IsReady(std::size_t job) const;
  // Waits for file `job` and hands its sound over; null for a failed file,
  // a job out of range, a job already taken, or after Cancel.
  std::unique_ptr<Sound> Take(std::size_t job);
  // No further file is started; waiting takes return null.
  void Cancel();

 private:
  void Run();

  const std::shared_ptr<AudioDevice> device_;
  const std::vector<std::filesystem::path> files_;
  mutable std::mutex mutex_;
  std::condition_variable done_;
  std::vector<std::unique_ptr<Sound>> sounds_;
  std::vector<bool> finished_;
  std::vector<bool> taken_;
  bool cancelled_ = false;
  std::thread worker_;    // last: starts once everything above exists
};

}  // namespace Kit
