// Finishing steps for rendered sound: loop folding, cue trimming, loudness
// matching and limiting.
#include "tools/game_data/sound_pcm.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace GameData {

namespace {

// 44100 / 20 gives windows of 2205 frames, and the last window may be shorter.
constexpr std::size_t kWindowFrames = kSampleRate / 20;  // 50 ms
// Windows more than 20 dB below the loudest, a power ratio of 100, are left out of the loudness
// average.
constexpr double kGateDb = 20.0;
// Returned for zero power. MatchLoudness also treats it as a sign that there is nothing to scale.
constexpr double kSilenceDb = -120.0;

double ToDb(double power) { return power > 0 ? 10.0 * std::log10(power) : kSilenceDb; }

float FramePeak(const StereoPcm& pcm, std::size_t frame) {
  return std::max(std::abs(pcm.left[frame]), std::abs(pcm.right[frame]));
}

// Each window's mean power averages the squares of both channels. A shorter final window is
// divided by its own length, so a short tail is not diluted.
std::vector<double> WindowPowers(const StereoPcm& pcm) {
  std::vector<double> powers;
  for (std::size_t start = 0; start < pcm.Frames(); start += kWindowFrames) {
    const std::size_t end = std::min(start + kWindowFrames, pcm.Frames());
    double sum = 0;
    for (std::size_t i = start; i < end; ++i) {
      sum += 0.5 * (double(pcm.left[i]) * pcm.left[i] + double(pcm.right[i]) * pcm.right[i]);
    }
    powers.push_back(sum / static_cast<double>(end - start));
  }
  return powers;
}

// The linear ramp never reaches 0 or 1 exactly. With frames = 3 a fade-out applies 0.75, 0.5,
// 0.25. Frames past the buffer's end are skipped.
void Fade(StereoPcm& pcm, std::size_t from, std::size_t frames, bool in) {
  for (std::size_t i = 0; i < frames && from + i < pcm.Frames(); ++i) {
    const float t = static_cast<float>(i + 1) / static_cast<float>(frames + 1);
    const float gain = in ? t : 1.0f - t;
    pcm.left[from + i] *= gain;
    pcm.right[from + i] *= gain;
  }
}

// Gain per frame that keeps every frame under `ceiling`: the running minimum
// over a look-ahead window, smoothed by a box of the same length so it has
// reached the needed value when the peak arrives, then released slowly.
std::vector<float> LimiterGains(const StereoPcm& pcm, float ceiling) {
  const std::size_t frames = pcm.Frames();
  const std::size_t ahead = kSampleRate / 400;  // 2.5 ms
  // The gain that would bring this frame down to the ceiling. For example, a peak of 2 under a
  // ceiling of 1 needs 0.5.
  std::vector<float> needed(frames);
  for (std::size_t i = 0; i < frames; ++i) {
    const float peak = FramePeak(pcm, i);
    needed[i] = peak > ceiling ? ceiling / peak : 1.0f;
  }
  std::vector<float> minimum(frames);
  // Walking backwards, the deque front holds the smallest needed[] value in i..i+ahead (110
  // frames). Each index is pushed and popped at most once, so the pass stays linear.
  std::deque<std::size_t> window;  // indices with increasing needed[] values
  for (std::size_t i = frames; i-- > 0;) {
    while (!window.empty() && needed[window.back()] >= needed[i]) window.pop_back();
    window.push_back(i);
    while (window.front() > i + ahead) window.pop_front();
    minimum[i] = needed[window.front()];
  }
  std::vector<float> gains(frames);
  double sum = 0;
  const float release = 1.0f - std::exp(-1.0f / (0.08f * kSampleRate));
  float current = 1.0f;
  // A running box sum of the last ahead+1 minimum values. Because each minimum already looks
  // ahead, the average has fallen fully by the time the peak frame arrives.
  for (std::size_t i = 0; i < frames; ++i) {
    sum += minimum[i];
    const std::size_t count = std::min(i + 1, ahead + 1);
    if (i > ahead) sum -= minimum[i - ahead - 1];
    // Frames before the start count as unity gain.
    const float smoothed = static_cast<float>((sum + double(ahead + 1 - count)) / double(ahead + 1));
    // Gain drops at once to the smoothed value, but rises back with a one-pole release of about an
    // 80 ms time constant.
    current = smoothed < current ? smoothed : current + (smoothed - current) * release;
    // Capping by needed[i] keeps the ceiling even on frames where the smoothed gain is still too
    // high.
    gains[i] = std::min(current, needed[i]);
  }
  return gains;
}

}  // namespace

// A buffer shorter than the loop is padded with silence, which leaves a tail of 0. A tail longer
// than the loop is cut: with a loop of 100 and 250 frames, frames 200..249 are dropped.
void FoldLoopTail(StereoPcm& pcm, std::size_t loopFrames) {
  if (pcm.Frames() < loopFrames) pcm.Resize(loopFrames);
  const std::size_t tail = std::min(pcm.Frames() - loopFrames, loopFrames);
  for (std::size_t i = 0; i < tail; ++i) {
    // The tail is added in full at first and thinned out towards its end, so
    // nothing stops abruptly inside the loop's opening.
    const float t = static_cast<float>(i) / static_cast<float>(tail);
    // A raised cosine that holds 1 for the first half, then falls towards 0 as t approaches 1.
    const float gain = t < 0.5f ? 1.0f : 0.5f * (1.0f + std::cos(3.14159265f * (t - 0.5f) * 2.0f));
    pcm.left[i] += gain * pcm.left[loopFrames + i];
    pcm.right[i] += gain * pcm.right[loopFrames + i];
  }
  pcm.Resize(loopFrames);
}

void TrimCue(StereoPcm& pcm, std::size_t minFrames, std::size_t maxFrames, double floorDb) {
  float peak = 0;
  for (std::size_t i = 0; i < pcm.Frames(); ++i) peak = std::max(peak, FramePeak(pcm, i));
  // floorDb is relative to the peak, so -60 dB gives a floor of peak * 0.001.
  const float floor = peak * static_cast<float>(std::pow(10.0, floorDb / 20.0));
  // If no frame rises above the floor, end stays 0 and only the padding and minFrames decide the
  // length.
  std::size_t end = 0;
  for (std::size_t i = pcm.Frames(); i-- > 0;) {
    if (FramePeak(pcm, i) > floor) {
      end = i + 1;
      break;
    }
  }
  const std::size_t shortFade = kSampleRate / 50;  // 20 ms
  // 20 ms (882 frames) of the decay is kept past the last loud frame before clamping.
  end = std::clamp(end + shortFade, minFrames, std::max(minFrames, maxFrames));
  pcm.Resize(end);
  // A cut at maxFrames likely falls while the sound still rings, so it gets a 250 ms fade.
  // Otherwise a 20 ms fade covers the added padding.
  if (end == maxFrames) {
    Fade(pcm, end - std::min(end, std::size_t(kSampleRate / 4)), std::min(end, std::size_t(kSampleRate / 4)), false);
  } else {
    Fade(pcm, end - std::min(end, shortFade), std::min(end, shortFade), false);
  }
  // A 22-frame (0.5 ms) fade-in keeps the start from clicking.
  Fade(pcm, 0, std::min(end, std::size_t(kSampleRate / 2000)), true);
}

double GatedLoudnessDb(const StereoPcm& pcm) {
  const auto powers = WindowPowers(pcm);
  if (powers.empty()) return kSilenceDb;
  const double loudest = *std::max_element(powers.begin(), powers.end());
  // The loudest window always passes the gate, so count is at least 1 below.
  const double gate = loudest * std::pow(10.0, -kGateDb / 10.0);
  double sum = 0;
  int count = 0;
  for (double power : powers) {
    if (power >= gate) {
      sum += power;
      ++count;
    }
  }
  return ToDb(sum / count);
}

double PeakDb(const StereoPcm& pcm) {
  float peak = 0;
  for (std::size_t i = 0; i < pcm.Frames(); ++i) peak = std::max(peak, FramePeak(pcm, i));
  // Amplitude rather than power, hence 20 · log10.
  return peak > 0 ? 20.0 * std::log10(peak) : kSilenceDb;
}

void MatchLoudness(StereoPcm& pcm, double targetDb, double ceilingDb) {
  const double loudness = GatedLoudnessDb(pcm);
  if (loudness <= kSilenceDb) return;
  // An amplitude gain. For example, loudness -30 dB with a target of -20 dB gives 10^0.5 ≈ 3.16.
  const auto gain = static_cast<float>(std::pow(10.0, (targetDb - loudness) / 20.0));
  for (std::size_t i = 0; i < pcm.Frames(); ++i) {
    pcm.left[i] *= gain;
    pcm.right[i] *= gain;
  }
  // The limiter runs after the gain, so peaks raised by the scaling are held under the ceiling
  // converted to linear.
  const auto gains = LimiterGains(pcm, static_cast<float>(std::pow(10.0, ceilingDb / 20.0)));
  for (std::size_t i = 0; i < pcm.Frames(); ++i) {
    pcm.left[i] *= gains[i];
    pcm.right[i] *= gains[i];
  }
}

}  // namespace GameData
