// Sound output for the game's cues and theme. Contract: an audio device may
// fail to open quietly; then, and for a missing or damaged file, OpenSound
// returns null and the game runs silent. A sound is decoded into memory when
// opened; reaching its end stops it and rewinds it to the start.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

namespace Kit {

class Sound {
 public:
  virtual ~Sound() = default;
  virtual void Play() = 0;             // from the current position; nothing while playing
  virtual void Stop() = 0;             // pauses and keeps the position
  virtual bool IsPlaying() const = 0;
  virtual void Reset() = 0;            // back to the start; a playing sound goes on from there
  virtual void SetVolume(double volume) = 0;  // clamped to 0..1
  virtual double GetVolume() const = 0;
};

// Opening and closing sounds is safe from any thread (the loading thread
// opens the cues); one sound is used by one thread at a time.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  virtual bool IsOpen() const = 0;
  // Why the device is not open ("" when it is).
  virtual std::string FailureText() const = 0;
  virtual std::unique_ptr<Sound> OpenSound(const std::filesystem::path& file) = 0;
  virtual std::unique_ptr<Sound> OpenSound(std::span<const std::uint8_t> data) = 0;
};

double ClampVolume(double volume);

}  // namespace Kit
