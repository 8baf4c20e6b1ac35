// Stereo float sample buffers and the finishing steps every sound goes
// through: folding a loop's tail into its start, trimming a cue's silence,
// loudness matching and peak limiting.
#pragma once

#include <cstddef>
#include <vector>

namespace GameData {

inline constexpr int kSampleRate = 44100;

struct StereoPcm {
  std::vector<float> left;
  std::vector<float> right;

  std::size_t Frames() const { return left.size(); }
  double Seconds() const { return static_cast<double>(Frames()) / kSampleRate; }
  void Resize(std::size_t frames) {
    left.resize(frames, 0.0f);
    right.resize(frames, 0.0f);
  }
};

inline std::size_t SecondsToFrames(double seconds) {
  return seconds <= 0 ? 0 : static_cast<std::size_t>(seconds * kSampleRate + 0.5);
}

// Makes the buffer exactly `loopFrames` long by adding everything after that
// point (release and reverb tails) onto the start, fading it out, so playing
// the result over and over sounds like one continuous performance.
void FoldLoopTail(StereoPcm& pcm, std::size_t loopFrames);

// Cuts a one-shot sound after the point where it has decayed to `floorDb`
// below its peak (never before `minFrames`), and to at most `maxFrames`,
// with short fades so neither end clicks.
void TrimCue(StereoPcm& pcm, std::size_t minFrames, std::size_t maxFrames, double floorDb);

// Loudness in dBFS of the loud part: the mean power of 50 ms windows that lie
// within 20 dB of the loudest window (quiet passages do not drag it down).
double GatedLoudnessDb(const StereoPcm& pcm);

double PeakDb(const StereoPcm& pcm);

// Scales to `targetDb` gated loudness, then holds peaks below `ceilingDb`
// with a smooth look-ahead limiter (no hard clipping).
void MatchLoudness(StereoPcm& pcm, double targetDb, double ceilingDb);

}  // namespace GameData
