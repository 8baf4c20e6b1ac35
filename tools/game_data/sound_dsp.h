// Small signal-processing pieces the effect synthesiser is built from: a
// seeded noise source and biquad filters.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "tools/game_data/sound_pcm.h"

namespace GameData {

inline constexpr double kPi = 3.14159265358979323846;

// xorshift32: cheap, seeded, the same numbers on every machine.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed ? seed * 2654435761u + 1 : 0x1234567u) {
    for (int i = 0; i < 4; ++i) Next();
  }
  std::uint32_t Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  float White() { return static_cast<float>(Next() & 0xFFFFFF) / float(0x800000) - 1.0f; }  // -1..1
  float Uniform(float low, float high) {
    return low + (high - low) * static_cast<float>(Next() & 0xFFFFFF) / float(0xFFFFFF);
  }

 private:
  std::uint32_t state_;
};

// RBJ cookbook biquad; coefficients may be changed while running for sweeps.
class Biquad {
 public:
  enum class Kind { LowPass, HighPass, BandPass };

  Biquad(Kind kind, double frequency, double q) : kind_(kind) { Tune(frequency, q); }

  void Tune(double frequency, double q) {
    const double w0 = 2.0 * kPi * std::clamp(frequency, 0.1, kSampleRate * 0.45) / kSampleRate;
    const double alpha = std::sin(w0) / (2.0 * q);
    const double c = std::cos(w0);
    double b0 = 0, b1 = 0, b2 = 0;
    switch (kind_) {
      case Kind::LowPass: b0 = (1 - c) / 2; b1 = 1 - c; b2 = (1 - c) / 2; break;
      case Kind::HighPass: b0 = (1 + c) / 2; b1 = -(1 + c); b2 = (1 + c) / 2; break;
      case Kind::BandPass: b0 = alpha; b1 = 0; b2 = -alpha; break;
    }
    const double a0 = 1 + alpha;
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = -2 * c / a0;
    a2_ = (1 - alpha) / a0;
  }

  float Process(float x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return static_cast<float>(y);
  }

 private:
  Kind kind_;
  double b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace GameData
