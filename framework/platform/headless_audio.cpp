// Silent sounds that track play state and position against a clock.
#include "framework/platform/headless_audio.h"

#include <fstream>
#include <iterator>
#include <vector>

#include "framework/platform/ogg_info.h"

namespace Kit {

// Settle applies an end lazily, when the sound is next queried or played, not from a timer. A
// playing sound whose elapsed position has reached its duration is marked stopped and rewound to
// 0. For example, with a duration of 1500 ms started at tick 1000, a call at tick 2600 sees 1600
// >= 1500 and stops the sound.
void HeadlessSound::Settle() const {
  if (playing_ && PositionMs() >= durationMs_) {
    playing_ = false;
    positionMs_ = 0;
  }
}

// While playing, positionMs_ holds the position at startTick_, and the elapsed ticks are added on
// top. This does not settle, so past the end it can report more than DurationMs.
std::uint64_t HeadlessSound::PositionMs() const {
  if (!playing_) return positionMs_;
  return positionMs_ + static_cast<std::uint32_t>(clock_.Ticks() - startTick_);
}

// Settling first lets a sound that has ended be started again. Play resumes from the kept
// position, which is 0 after an end or Reset. Calling it while already playing neither restarts
// nor counts.
void HeadlessSound::Play() {
  Settle();
  if (playing_) return;
  playing_ = true;
  startTick_ = clock_.Ticks();
  ++playCount_;
}

void HeadlessSound::Stop() {
  Settle();
  if (!playing_) return;
  // The position must be saved while playing_ is still true, because PositionMs reads the clock
  // only then.
  positionMs_ = PositionMs();
  playing_ = false;
}

bool HeadlessSound::IsPlaying() const {
  Settle();
  return playing_;
}

void HeadlessSound::Reset() {
  Settle();
  positionMs_ = 0;
  // Rebasing startTick_ lets a playing sound carry on from 0, not jump to the old elapsed time.
  startTick_ = clock_.Ticks();
}

// A missing file or a closed device gives null; otherwise the whole file goes to the span
// overload.
std::unique_ptr<Sound> HeadlessAudioDevice::OpenSound(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!open_ || !in) return nullptr;
  const std::vector<std::uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return OpenSound(std::span<const std::uint8_t>(data));
}

std::unique_ptr<Sound> HeadlessAudioDevice::OpenSound(std::span<const std::uint8_t> data) {
  if (!open_) return nullptr;
  const std::optional<OggVorbisInfo> info = ReadOggVorbisInfo(data);
  if (!info) return nullptr;
  // Only data whose Vorbis header and length both parse becomes a sound, and its length fixes when
  // it ends.
  return std::make_unique<HeadlessSound>(clock_, info->durationMs());
}

}  // namespace Kit
