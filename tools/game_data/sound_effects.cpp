// Our own effect synthesiser: each effect is a short recipe of noise,
// resonant filters and envelopes. Levels are normalised to peak 1 so the
// tunes set loudness with velocity and part volume like any instrument.
#include "tools/game_data/sound_effects.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "tools/game_data/sound_dsp.h"

namespace GameData {

namespace {

using Wave = std::vector<float>;
using Kind = Biquad::Kind;

// A float copy of the sample rate, so the per-sample time arithmetic below stays in float.
constexpr float kFs = static_cast<float>(kSampleRate);

Wave Silence(double seconds) { return Wave(SecondsToFrames(seconds), 0.0f); }

float Decay(float t, float seconds) { return std::exp(-t / seconds); }

// Divides every sample by the largest absolute value, so the loudest sample becomes exactly ±1; an
// all-zero wave is left as it is because its peak stays 0.
void NormalisePeak(Wave& wave) {
  float peak = 0;
  for (float v : wave) peak = std::max(peak, std::abs(v));
  if (peak > 0) {
    for (float& v : wave) v /= peak;
  }
}

// Raised-cosine fades at both ends, so no effect starts or stops with a click.
void Soften(Wave& wave, float fadeIn, float fadeOut) {
  // Fade lengths are clipped to the wave's length; on a wave shorter than both fades the two ramps
  // overlap and multiply.
  const std::size_t in = std::min(wave.size(), SecondsToFrames(fadeIn));
  const std::size_t out = std::min(wave.size(), SecondsToFrames(fadeOut));
  // rise(0, n) is 0 and rise(n/2, n) is 0.5; i never reaches n, so the last faded sample sits just
  // below full level.
  auto rise = [](std::size_t i, std::size_t n) { return 0.5f - 0.5f * std::cos(float(kPi) * float(i) / float(n)); };
  for (std::size_t i = 0; i < in; ++i) wave[i] *= rise(i, in);
  // Mirrors the fade-in from the end, so the very last sample is multiplied by rise(0) = 0.
  for (std::size_t i = 0; i < out; ++i) wave[wave.size() - 1 - i] *= rise(i, out);
}

// A slowly wandering value in -1..1: noise through a very low low-pass,
// scaled by the filtered noise's expected spread so any rate swings fully.
class Drift {
 public:
  Drift(Noise& noise, double rate)
      : noise_(noise),
        filter_(Kind::LowPass, rate, 0.7),
        gain_(static_cast<float>(0.5 / std::sqrt(kPi * rate / (3.0 * kSampleRate)))) {
    // One second of discarded output lets the filter settle before the first real value; it also
    // draws 48000-odd numbers from the shared Noise, shifting everything the recipe draws
    // afterwards.
    for (int i = 0; i < kSampleRate; ++i) Next();
  }
  // The clamp only bites on rare peaks beyond the expected spread.
  float Next() { return std::clamp(filter_.Process(noise_.White()) * gain_, -1.0f, 1.0f); }

 private:
  // The Drift draws from the caller's generator, so it must not outlive that Noise, and its draws
  // interleave with the recipe's own.
  Noise& noise_;
  Biquad filter_;
  float gain_;
};

// One hoof on packed dirt: a dull low thump, a short knock and a scuff of
// dust; heel and toe land a moment apart.
void AddHoofStrike(Wave& wave, std::size_t at, Noise& noise, float pitch, float level, float knockHz) {
  Biquad knock(Kind::BandPass, knockHz * pitch, 1.6);
  Biquad dust(Kind::LowPass, 1700, 0.7);
  double phase = 0;
  for (std::size_t i = at; i < wave.size(); ++i) {
    const float t = float(i - at) / kFs;
    // Each strike is cut after 0.2 s or at the end of the wave, whichever comes first.
    if (t > 0.2f) break;
    // The pitch glides down from 1.9 times its base toward the base; with pitch 1 it starts near
    // 174.8 Hz and settles toward 92 Hz within a few tens of milliseconds.
    const float frequency = 92.0f * pitch * (1.0f + 0.9f * Decay(t, 0.012f));
    phase += 2.0 * kPi * frequency / kFs;
    // A 1.5 ms linear ramp keeps the strike from starting on a step.
    const float attack = std::min(1.0f, t / 0.0015f);
    const float body = float(std::sin(phase)) * Decay(t, 0.032f);
    const float click = knock.Process(noise.White()) * Decay(t, 0.009f) * 2.2f;
    const float scuff = dust.Process(noise.White()) * Decay(t, 0.045f) * 0.35f;
    wave[i] += level * attack * (body + click + scuff);
  }
}

// The requested length is ignored; every hoof is 0.24 s long.
Wave Hoof(double, Noise& noise, float knockHz) {
  Wave wave = Silence(0.24);
  const float pitch = noise.Uniform(0.88f, 1.12f);
  AddHoofStrike(wave, 0, noise, pitch, 1.0f, knockHz);
  // The toe lands 16 to 30 ms after the heel, 10% higher and at 0.3 to 0.5 of its level.
  const std::size_t toe = SecondsToFrames(noise.Uniform(0.016f, 0.03f));
  AddHoofStrike(wave, toe, noise, pitch * 1.1f, noise.Uniform(0.3f, 0.5f), knockHz);
  NormalisePeak(wave);
  return wave;
}

// Wood rubbing on wood: stick-slip impulses whose rate swells and sags,
// ringing three body resonances.
Wave Creak(double seconds, Noise& noise) {
  // The wave is at least 0.15 s long, whatever length is asked for.
  Wave wave = Silence(std::max(seconds, 0.15));
  Biquad low(Kind::BandPass, 470 * noise.Uniform(0.9f, 1.1f), 7);
  Biquad mid(Kind::BandPass, 1040 * noise.Uniform(0.9f, 1.1f), 9);
  Biquad high(Kind::BandPass, 2200, 10);
  const float baseRate = noise.Uniform(55, 85);
  const float length = float(wave.size()) / kFs;
  float next = 0;
  for (std::size_t i = 0; i < wave.size(); ++i) {
    const float t = float(i) / kFs;
    // A faint noise floor runs under the impulses at every sample.
    float pulse = 0.015f * noise.White();
    if (t >= next) {
      pulse += noise.Uniform(0.6f, 1.0f);
      // The rate follows half a sine over the wave, reaching 1.8 times the base at the middle;
      // with a base of 70 per second, mid-wave impulses come about every 7.9 ms, plus or minus
      // 15%.
      const float rate = baseRate * (1.0f + 0.8f * std::sin(float(kPi) * t / length));
      next = t + noise.Uniform(0.85f, 1.15f) / rate;
    }
    wave[i] = low.Process(pulse) + 0.8f * mid.Process(pulse) + 0.35f * high.Process(pulse);
  }
  Soften(wave, 0.05f, 0.08f);
  NormalisePeak(wave);
  return wave;
}

// Wind across open ground: a band of noise whose centre and strength drift
// in gusts, a faint whistle an octave up and a low buffeting.
Wave Wind(double seconds, Noise& noise) {
  Wave wave = Silence(std::max(seconds, 0.5));
  Drift centre(noise, 0.6);
  Drift gust(noise, 0.9);
  Biquad band(Kind::BandPass, 400, 2.2);
  Biquad whistle(Kind::BandPass, 900, 14);
  Biquad low(Kind::LowPass, 110, 0.7);
  for (std::size_t i = 0; i < wave.size(); ++i) {
    // The band centre wanders between 231 and 609 Hz.
    const float c = 420.0f * (1.0f + 0.45f * centre.Next());
    // Retuning every 64 samples saves trigonometry; Tune keeps the filter history, so each step
    // does not click.
    if (i % 64 == 0) {
      band.Tune(c, 2.2);
      whistle.Tune(c * 2.1f, 14);
    }
    const float white = noise.White();
    // Gust strength stays between 0.3 and 1.
    const float strength = 0.65f + 0.35f * gust.Next();
    wave[i] = strength * (band.Process(white) + 0.6f * whistle.Process(white) + 1.2f * low.Process(white));
  }
  // The fades use the requested length rather than the wave's: for 10 s the sound fades in over
  // 0.3 s and out over 3 s.
  Soften(wave, std::min(0.3f, float(seconds) * 0.3f), float(seconds) * 0.3f);
  NormalisePeak(wave);
  return wave;
}

// Each droplet is a single sine window, 6 to 22 ms long, whose pitch rises.
void AddDroplet(Wave& wave, std::size_t at, Noise& noise, float level) {
  const float length = noise.Uniform(0.006f, 0.022f);
  const float start = noise.Uniform(900, 3000);
  double phase = 0;
  // A droplet that would run past the end of the wave is cut short.
  for (std::size_t i = 0; at + i < wave.size(); ++i) {
    const float t = float(i) / kFs;
    if (t > length) break;
    // The frequency climbs linearly from start to 1.7 times start across the droplet.
    phase += 2.0 * kPi * start * (1.0f + 0.7f * t / length) / kFs;
    wave[at + i] += level * float(std::sin(phase)) * std::sin(float(kPi) * t / length);
  }
}

// Something heavy entering water: a plunge, a spray of white noise and a
// scatter of droplets that thins out.
Wave Splash(double seconds, Noise& noise) {
  Wave wave = Silence(std::max(seconds, 0.6));
  Biquad spray(Kind::BandPass, 1700, 0.6);
  Biquad plunge(Kind::LowPass, 380, 0.8);
  Biquad wash(Kind::BandPass, 3200, 0.8);
  for (std::size_t i = 0; i < wave.size(); ++i) {
    const float t = float(i) / kFs;
    const float attack = std::min(1.0f, t / 0.008f);
    wave[i] = attack * (spray.Process(noise.White()) * Decay(t, 0.2f) * 1.4f +
                        plunge.Process(noise.White()) * Decay(t, 0.12f) * 2.5f +
                        wash.Process(noise.White()) * Decay(t, 0.7f) * 0.35f);
  }
  // Gives 45 droplets per requested second, and none when the request is under about 23 ms.
  const int drops = static_cast<int>(45 * seconds);
  for (int d = 0; d < drops; ++d) {
    const float u = noise.Uniform(0, 1);
    // Squaring u crowds droplets toward the plunge: half of them land in the first quarter of the
    // requested time.
    const float t = float(seconds) * u * u;
    AddDroplet(wave, SecondsToFrames(t), noise, 0.3f * Decay(t, 0.7f));
  }
  Soften(wave, 0.002f, 0.15f);
  NormalisePeak(wave);
  return wave;
}

// A river running past: a steady band of noise with lazy bubbling.
Wave River(double seconds, Noise& noise) {
  Wave wave = Silence(std::max(seconds, 0.3));
  Biquad flow(Kind::BandPass, 650, 0.7);
  Biquad low(Kind::LowPass, 250, 0.7);
  Drift swell(noise, 1.5);
  for (std::size_t i = 0; i < wave.size(); ++i) {
    const float white = noise.White();
    wave[i] = (0.8f + 0.2f * swell.Next()) * (flow.Process(white) + 0.8f * low.Process(white));
  }
  // Ten bubbles per requested second, spread evenly at random over that span.
  const int drops = static_cast<int>(10 * seconds);
  for (int d = 0; d < drops; ++d) {
    AddDroplet(wave, SecondsToFrames(noise.Uniform(0, float(seconds))), noise, 0.12f);
  }
  Soften(wave, 0.1f, 0.1f);
  NormalisePeak(wave);
  return wave;
}

// Distant thunder: low brown noise swelling and rolling away.
Wave Rumble(double seconds, Noise& noise) {
  Wave wave = Silence(std::max(seconds, 0.8));
  Biquad low1(Kind::LowPass, 150, 0.7);
  Biquad low2(Kind::LowPass, 150, 0.7);
  Biquad crack(Kind::HighPass, 700, 0.7);
  Drift roll(noise, 3.0);
  float brown = 0;
  const float length = float(wave.size()) / kFs;
  for (std::size_t i = 0; i < wave.size(); ++i) {
    const float t = float(i) / kFs;
    // A leaky integrator turns white noise into brown; the 0.997 leak keeps it from wandering off
    // without bound.
    brown = 0.997f * brown + 0.03f * noise.White();
    // The shape ramps in over 0.25 s, then falls as (1 − t/length)^1.5 to zero at the end; halfway
    // through it is about 0.35.
    const float shape = std::min(1.0f, t / 0.25f) * std::pow(1.0f - t / length, 1.5f);
    // The absolute value keeps the roll between 0.6 and 1.
    const float rolling = 0.6f + 0.4f * std::abs(roll.Next());
    // The two identical low-passes in series give a steeper cut. The factor 20 sets the roll's
    // weight against the crack; the overall level is set later by NormalisePeak.
    wave[i] = shape * rolling * low2.Process(low1.Process(brown)) * 20.0f +
              crack.Process(noise.White()) * Decay(t, 0.06f) * 0.25f;
  }
  Soften(wave, 0.003f, 0.1f);
  NormalisePeak(wave);
  return wave;
}

// Coins tumbling onto a counter: bright inharmonic clinks, quicker and
// softer as they settle.
Wave Coins(double seconds, Noise& noise) {
  // The extra 0.25 s leaves room for the last clinks to ring out.
  Wave wave = Silence(std::max(seconds, 0.25) + 0.25);
  constexpr float kRatios[] = {1.0f, 1.48f, 2.31f, 3.6f};
  constexpr float kLevels[] = {1.0f, 0.6f, 0.4f, 0.25f};
  constexpr float kDecays[] = {0.09f, 0.07f, 0.05f, 0.03f};
  // Three clinks plus six per second: 1 s gives 9.
  const int clinks = 3 + static_cast<int>(seconds * 6);
  for (int c = 0; c < clinks; ++c) {
    // The exponent below 1 makes the gaps shrink as c grows. With 1 s and 9 clinks, clink 1 falls
    // near 0.138 s, clink 7 near 0.654 s and clink 8 near 0.728 s, all within the first 80% plus
    // up to 20 ms of jitter.
    const float when = float(seconds) * 0.8f * std::pow(float(c) / float(clinks), 0.8f) + noise.Uniform(0, 0.02f);
    const float base = noise.Uniform(2300, 3700);
    // Levels fall linearly toward half for the last clinks.
    const float level = noise.Uniform(0.5f, 1.0f) * (1.0f - 0.5f * float(c) / float(clinks));
    const float ring = noise.Uniform(0.7f, 1.3f);
    const std::size_t at = SecondsToFrames(when);
    for (std::size_t i = 0; at + i < wave.size(); ++i) {
      const float t = float(i) / kFs;
      if (t > 0.3f) break;
      // The first millisecond adds a noise tick for the strike.
      float v = t < 0.001f ? 0.3f * noise.White() : 0.0f;
      for (int p = 0; p < 4; ++p) {
        // Four partials at inharmonic ratios, each higher one quieter and shorter; ring stretches
        // or shrinks all four decays together.
        v += kLevels[p] * Decay(t, kDecays[p] * ring) * std::sin(2.0f * float(kPi) * base * kRatios[p] * t);
      }
      wave[at + i] += level * v;
    }
  }
  Soften(wave, 0.0005f, 0.05f);
  NormalisePeak(wave);
  return wave;
}

// A knuckle on a wooden board: a click ringing three wood resonances.
Wave Knock(double, Noise& noise) {
  Wave wave = Silence(0.15);
  Biquad low(Kind::BandPass, 210, 7);
  Biquad mid(Kind::BandPass, 620, 9);
  Biquad high(Kind::BandPass, 1500, 10);
  for (std::size_t i = 0; i < wave.size(); ++i) {
    const float t = float(i) / kFs;
    // A 1.5 ms burst of noise excites the three resonators, which then ring freely.
    const float hit = t < 0.0015f ? noise.White() : 0.0f;
    wave[i] = 1.3f * low.Process(hit) + mid.Process(hit) + 0.4f * high.Process(hit);
  }
  Soften(wave, 0.0003f, 0.04f);
  NormalisePeak(wave);
  return wave;
}

// A hearth: a soft low roar of flame with sparse crackles and pops.
Wave Crackle(double seconds, Noise& noise) {
  Wave wave = Silence(std::max(seconds, 0.3));
  Biquad roar(Kind::LowPass, 260, 0.7);
  Biquad snap(Kind::HighPass, 1400, 0.7);
  Biquad glow(Kind::BandPass, 800, 6);
  Drift flicker(noise, 4.0);
  float popLeft = 0;
  float popLevel = 0;
  for (std::size_t i = 0; i < wave.size(); ++i) {
    // A chance of 10/kFs per sample gives about ten pops a second, but only while no pop is
    // running.
    if (popLeft <= 0 && noise.Uniform(0, 1) < 10.0f / kFs) {
      // A pop lasts 0.5 to 3 ms, counted in samples.
      popLeft = noise.Uniform(0.0005f, 0.003f) * kFs;
      // Squaring the size makes small pops far more common than loud ones.
      const float size = noise.Uniform(0.15f, 1.0f);
      popLevel = 0.3f * size * size;  // crackles ride on the roar, they do not bury it
    }
    float pop = 0;
    if (popLeft > 0) {
      pop = popLevel * noise.White();
      popLeft -= 1;
    }
    const float bed = roar.Process(noise.White()) * (0.8f + 0.2f * flicker.Next()) * 0.9f;
    wave[i] = bed + snap.Process(pop) + 0.5f * glow.Process(pop);
  }
  Soften(wave, 0.05f, 0.05f);
  NormalisePeak(wave);
  return wave;
}

using Recipe = Wave (*)(double, Noise&);

struct EffectRecipe {
  std::string_view name;
  Recipe make;
};

// Captureless lambdas convert to the Recipe pointer type, so hoof and clop share Hoof with
// different knock frequencies. Names are matched in order, so the first entry with a given name
// wins.
constexpr EffectRecipe kRecipes[] = {
    {"hoof", [](double s, Noise& n) { return Hoof(s, n, 900); }},
    {"clop", [](double s, Noise& n) { return Hoof(s, n, 1500); }},
    {"creak", Creak},
    {"wind", Wind},
    {"splash", Splash},
    {"river", River},
    {"rumble", Rumble},
    {"coins", Coins},
    {"knock", Knock},
    {"crackle", Crackle},
};

// A linear search over the table, returning nullptr for an unknown name.
const EffectRecipe* FindRecipe(std::string_view name) {
  for (const EffectRecipe& recipe : kRecipes) {
    if (recipe.name == name) return &recipe;
  }
  return nullptr;
}

}  // namespace

bool IsKnownEffect(std::string_view name) { return FindRecipe(name) != nullptr; }

// Noise is the only randomness, so the same name, length and seed always give the same samples.
std::vector<float> MakeEffect(std::string_view name, double seconds, std::uint32_t seed) {
  const EffectRecipe* recipe = FindRecipe(name);
  if (!recipe) throw std::runtime_error("unknown sound effect '" + std::string(name) + "'");
  Noise noise(seed);
  return recipe->make(seconds, noise);
}

void MixEffectParts(const Score& score, StereoPcm& pcm) {
  for (std::size_t p = 0; p < score.parts.size(); ++p) {
    const ScorePart& part = score.parts[p];
    if (!part.effects) continue;
    // The pan plus 64 over 127 maps onto a quarter turn: −64 gives angle 0, which is fully left.
    // Pan 0 gives gains of about 0.994 left and 1.006 right, and the squares of the two gains
    // always sum to 2.
    const double angle = (part.pan + 64) / 127.0 * kPi / 2;
    const float toLeft = static_cast<float>(std::cos(angle) * std::sqrt(2.0));
    const float toRight = static_cast<float>(std::sin(angle) * std::sqrt(2.0));
    const float volume = float(part.volume) / 127.0f;
    for (std::size_t n = 0; n < part.notes.size(); ++n) {
      const ScoreNote& note = part.notes[n];
      const double start = score.Seconds(note.start);
      const double seconds = score.Seconds(note.start + note.length) - start;
      // The seed depends only on the part and note indices, so each note gets its own variation,
      // yet every run gets the same one.
      const auto seed = static_cast<std::uint32_t>(p * 7919 + n * 104729 + 17);
      // The note's pitch indexes the part's effect names; at() throws std::out_of_range when the
      // pitch is past the end of that list.
      const Wave wave = MakeEffect(part.effectNames.at(static_cast<std::size_t>(note.pitch)), seconds, seed);
      // Volume counts squared and velocity linearly; full volume and velocity give a gain of 0.5.
      const float gain = 0.5f * volume * volume * float(note.velocity) / 127.0f;
      const std::size_t at = SecondsToFrames(start);
      // Samples past the end of pcm are dropped.
      for (std::size_t i = 0; i < wave.size() && at + i < pcm.Frames(); ++i) {
        pcm.left[at + i] += gain * toLeft * wave[i];
        pcm.right[at + i] += gain * toRight * wave[i];
      }
    }
  }
}

}  // namespace GameData
