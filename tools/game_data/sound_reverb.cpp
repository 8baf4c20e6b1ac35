// Room reverb: eight damped feedback combs per side in parallel, then four
// allpasses in series; the right side's delays are a little longer so the
// two sides decorrelate into a stereo room.
#include "tools/game_data/sound_reverb.h"

#include <array>
#include <vector>

namespace GameData {

namespace {

// Delay lengths in samples at 44.1 kHz, mutually prime-ish so the echoes do not pile up.
constexpr std::array<int, 8> kCombDelays = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<int, 4> kAllpassDelays = {556, 441, 341, 225};
constexpr int kStereoSpread = 23;
constexpr float kInputGain = 0.015f;
constexpr float kWetScale = 3.0f;

class Comb {
 public:
  Comb(int delay, float feedback, float damping) : buffer_(static_cast<std::size_t>(delay), 0.0f),
                                                    feedback_(feedback), damping_(damping) {}
  float Process(float input) {
    const float output = buffer_[index_];
    filtered_ = output * (1.0f - damping_) + filtered_ * damping_;
    buffer_[index_] = input + filtered_ * feedback_;
    if (++index_ == buffer_.size()) index_ = 0;
    return output;
  }

 private:
  std::vector<float> buffer_;
  std::size_t index_ = 0;
  float feedback_;
  float damping_;
  float filtered_ = 0.0f;
};

class Allpass {
 public:
  explicit Allpass(int delay) : buffer_(static_cast<std::size_t>(delay), 0.0f) {}
  float Process(float input) {
    const float delayed = buffer_[index_];
    buffer_[index_] = input + delayed * 0.5f;
    if (++index_ == buffer_.size()) index_ = 0;
    return delayed - input;
  }

 private:
  std::vector<float> buffer_;
  std::size_t index_ = 0;
};

// One side of the room.
class Side {
 public:
  Side(int spread, const ReverbSettings& settings) {
    const float feedback = 0.7f + 0.28f * settings.roomSize;
    const float damping = 0.4f * settings.damping;
    for (int delay : kCombDelays) combs_.emplace_back(delay + spread, feedback, damping);
    for (int delay : kAllpassDelays) allpasses_.emplace_back(delay + spread);
  }
  float Process(float input) {
    float sum = 0.0f;
    for (Comb& comb : combs_) sum += comb.Process(input);
    for (Allpass& allpass : allpasses_) sum = allpass.Process(sum);
    return sum;
  }

 private:
  std::vector<Comb> combs_;
  std::vector<Allpass> allpasses_;
};

}  // namespace

StereoPcm Reverberate(const StereoPcm& send, const ReverbSettings& settings) {
  Side left(0, settings);
  Side right(kStereoSpread, settings);
  const float wet = settings.wet * kWetScale;
  const float same = wet * (0.5f + 0.5f * settings.width);
  const float cross = wet * (0.5f - 0.5f * settings.width);
  StereoPcm out;
  out.Resize(send.Frames());
  for (std::size_t i = 0; i < send.Frames(); ++i) {
    const float input = (send.left[i] + send.right[i]) * kInputGain;
    const float l = left.Process(input);
    const float r = right.Process(input);
    out.left[i] = l * same + r * cross;
    out.right[i] = r * same + l * cross;
  }
  return out;
}

}  // namespace GameData
