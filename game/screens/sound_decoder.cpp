/*
 * Decodes each file on worker_ and hands the results over under mutex_. Run fills sounds_ and
 * finished_ in order and signals done_. Take waits on done_ and marks taken_, and Cancel stops Run
 * before its next file.
 */
#include "game/screens/sound_decoder.h"

namespace Kit {

SoundDecoder::SoundDecoder(std::shared_ptr<AudioDevice> device, std::vector<std::filesystem::path> files)
    : device_(std::move(device)),
      files_(std::move(files)),
      sounds_(files_.size()),
      finished_(files_.size(), false),
      taken_(files_.size(), false),
      worker_([this] { Run(); }) {}

SoundDecoder::~SoundDecoder() {
  Cancel();
  if (worker_.joinable()) worker_.join();
}

void SoundDecoder::Run() {
  for (std::size_t job = 0; job < files_.size(); ++job) {
    {
      const std::lock_guard lock(mutex_);
      if (cancelled_) return;
    }
    // Decoding runs outside the lock so that IsReady and Take are not held up meanwhile; with no
    // device, each file finishes with a null sound.
    std::unique_ptr<Sound> sound = device_ ? device_->OpenSound(files_[job]) : nullptr;
    const std::lock_guard lock(mutex_);
    sounds_[job] = std::move(sound);
    finished_[job] = true;
    done_.notify_all();
  }
}

bool SoundDecoder::IsReady(std::size_t job) const {
  const std::lock_guard lock(mutex_);
  return job < files_.size() && finished_[job] && !taken_[job];
}

std::unique_ptr<Sound> SoundDecoder::Take(std::size_t job) {
  std::unique_lock lock(mutex_);
  if (job >= files_.size() || taken_[job]) return nullptr;
  done_.wait(lock, [&] { return finished_[job] || cancelled_; });
  // A file that finished before Cancel is still handed over.
  if (!finished_[job]) return nullptr;
  taken_[job] = true;
  return std::move(sounds_[job]);
}

void SoundDecoder::Cancel() {
  const std::lock_guard lock(mutex_);
  cancelled_ = true;
  done_.notify_all();
}

}  // namespace Kit
