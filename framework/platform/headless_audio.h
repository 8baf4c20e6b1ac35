// Silent audio for tests and benchmarks: accepts the same Ogg Vorbis files
// as the real device, plays nothing, and keeps each sound's playing state,
// position and volume against the given clock, so a sound ends on time.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/platform/audio.h"
#include "framework/platform/clock.h"

namespace Kit {

class HeadlessSound final : public Sound {
 public:
  HeadlessSound(const Clock& clock, std::uint64_t durationMs) : clock_(clock), durationMs_(durationMs) {}
  void Play() override;
  void Stop() override;
  bool IsPlaying() const override;
  void Reset() override;
  void SetVolume(double volume) override { volume_ = ClampVolume(volume); }
  double GetVolume() const override { return volume_; }

  std::uint64_t PositionMs() const;
  std::uint64_t DurationMs() const { return durationMs_; }
  int PlayCount() const { return playCount_; }  // times Play started it

 private:
  void Settle() const;  // applies a reached end

  const Clock& clock_;
  const std::uint64_t durationMs_;
  mutable bool playing_ = false;
  mutable std::uint64_t positionMs_ = 0;  // at startTick_ while playing
  std::uint32_t startTick_ = 0;
  double volume_ = 1.0;
  int playCount_ = 0;
};

class HeadlessAudioDevice final : public AudioDevice {
 public:
  // `open` false stands for a machine without an audio device.
  explicit HeadlessAudioDevice(const Clock& clock, bool open = true) : clock_(clock), open_(open) {}
  bool IsOpen() const override { return open_; }
  std::string FailureText() const override { return open_ ? "" : "no audio device"; }
  std::unique_ptr<Sound> OpenSound(const std::filesystem::path& file) override;
  std::unique_ptr<Sound> OpenSound(std::span<const std::uint8_t> data) override;

 private:
  const Clock& clock_;
  const bool open_;
};

}  // namespace Kit
