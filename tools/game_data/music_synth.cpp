// Offline FluidSynth rendering of scores: notes become note-on/off and pitch
// wheel events at exact sample times, played in blocks with one output per
// MIDI channel, summed into a dry mix and a reverb send.
#include "tools/game_data/music_synth.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/game_data/sound_reverb.h"

namespace GameData {

namespace {

namespace fs = std::filesystem;

constexpr int kChannels = 16;
constexpr std::size_t kBlockFrames = 4096;  // the most rendered between two looks at the event list
constexpr int kBendSteps = 24;
constexpr int kBendRange = 2;  // semitones at full pitch-wheel travel
constexpr double kFlushStepSeconds = 0.02;
constexpr double kFlushMaxSeconds = 4.0;
constexpr float kSilence = 3e-6f;  // about -110 dBFS: below anything a 16-bit player reproduces
constexpr ReverbSettings kRoom{.roomSize = 0.55f, .damping = 0.4f, .wet = 0.5f, .width = 0.9f};

enum class EventKind { BendReset, NoteOff, NoteOn, Bend };

struct SynthEvent {
  std::size_t frame;
  EventKind kind;
  int channel;
  int value;     // key, or pitch-wheel position
  int velocity;
};

// Small deterministic variation: the same score always renders the same.
double Jitter(std::uint32_t a, std::uint32_t b) {
  std::uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u);
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  return (h & 0xFFFFFF) / double(0xFFFFFF) * 2.0 - 1.0;
}

int WheelFor(double semitones) {
  return std::clamp(8192 + static_cast<int>(std::lround(semitones / kBendRange * 8192.0)), 0, 16383);
}

void AddNoteEvents(const Score& score, const ScorePart& part, int partIndex, int channel,
                   std::vector<SynthEvent>& events) {
  const bool bends =
      std::any_of(part.notes.begin(), part.notes.end(), [](const ScoreNote& n) { return n.bend != 0; });
  const double timing = score.humanize * (part.drums ? 0.003 : 0.006);
  const double loudness = score.humanize * 5.0;
  for (std::size_t i = 0; i < part.notes.size(); ++i) {
    const ScoreNote& note = part.notes[i];
    const auto seed = static_cast<std::uint32_t>(i);
    const double shift = timing * Jitter(partIndex, seed);
    const double on = std::max(0.0, score.Seconds(note.start) + shift);
    const double off = std::max(on + 0.01, score.Seconds(note.start + note.length) + shift);
    const int nudge = static_cast<int>(std::lround(loudness * Jitter(seed, partIndex)));
    const int velocity = std::clamp(note.velocity + nudge, 1, 127);
    const std::size_t onFrame = SecondsToFrames(on);
    if (bends) events.push_back({onFrame, EventKind::BendReset, channel, 8192, 0});
    events.push_back({onFrame, EventKind::NoteOn, channel, note.pitch, velocity});
    events.push_back({SecondsToFrames(off), EventKind::NoteOff, channel, note.pitch, 0});
    if (note.bend == 0) continue;
    // The pitch holds for the first third, then glides to the target.
    for (int step = 1; step <= kBendSteps; ++step) {
      const double t = static_cast<double>(step) / kBendSteps;
      const double when = on + (off - on) * (0.33 + 0.67 * t);
      const double amount = note.bend * (0.5 - 0.5 * std::cos(3.14159265 * t));
      events.push_back({SecondsToFrames(when), EventKind::Bend, channel, WheelFor(amount), 0});
    }
  }
}

}  // namespace

struct MusicSynth::Handles {
  fluid_settings_t* settings = nullptr;
  fluid_synth_t* synth = nullptr;
  ~Handles() {
    if (synth) delete_fluid_synth(synth);
    if (settings) delete_fluid_settings(settings);
  }
};

fs::path FindSoundFont() {
  const fs::path candidates[] = {"/usr/share/sounds/sf3/MuseScore_General.sf3",
                                 "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3",
                                 "/usr/share/sounds/sf3/default-GM.sf3"};
  std::string tried;
  for (const fs::path& candidate : candidates) {
    if (fs::exists(candidate)) return candidate;
    tried += " " + candidate.string();
  }
  throw std::runtime_error("no General MIDI soundfont found; tried" + tried +
                           " (install musescore-general-soundfont-small)");
}

MusicSynth::MusicSynth(const fs::path& soundFont)
    : handles_(std::make_unique<Handles>()),
      channelBuffers_(2 * kChannels, std::vector<float>(kBlockFrames, 0.0f)) {
  handles_->settings = new_fluid_settings();
  if (!handles_->settings) throw std::runtime_error("cannot create FluidSynth settings");
  fluid_settings_setnum(handles_->settings, "synth.sample-rate", kSampleRate);
  // Only the instruments we play get decoded, and pinned ones stay decoded.
  fluid_settings_setint(handles_->settings, "synth.dynamic-sample-loading", 1);
  fluid_settings_setint(handles_->settings, "synth.threadsafe-api", 0);
  fluid_settings_setint(handles_->settings, "synth.polyphony", 256);
  fluid_settings_setnum(handles_->settings, "synth.gain", 0.5);
  // Every MIDI channel gets its own output, so each part can feed our reverb
  // at its own level; the synth's own effects stay off.
  fluid_settings_setint(handles_->settings, "synth.audio-groups", kChannels);
  fluid_settings_setint(handles_->settings, "synth.audio-channels", kChannels);
  fluid_settings_setint(handles_->settings, "synth.reverb.active", 0);
  fluid_settings_setint(handles_->settings, "synth.chorus.active", 0);
  handles_->synth = new_fluid_synth(handles_->settings);
  if (!handles_->synth) throw std::runtime_error("cannot create a FluidSynth synthesiser");
  // No default presets: selecting them would decode instruments we never use.
  soundFontId_ = fluid_synth_sfload(handles_->synth, soundFont.c_str(), 0);
  if (soundFontId_ == FLUID_FAILED) throw std::runtime_error("cannot load soundfont " + soundFont.string());
}

MusicSynth::~MusicSynth() = default;

void MusicSynth::SetUpChannel(int channel, const ScorePart& part) {
  fluid_synth_t* synth = handles_->synth;
  const int bank = part.drums ? 128 : 0;
  const int program = part.program;  // for drums: the kit (0 standard, 40 brushes, 48 orchestra)
  if (pinned_.insert({bank, program}).second) fluid_synth_pin_preset(synth, soundFontId_, bank, program);
  fluid_synth_set_channel_type(synth, channel, part.drums ? CHANNEL_TYPE_DRUM : CHANNEL_TYPE_MELODIC);
  fluid_synth_cc(synth, channel, 121, 0);  // reset controllers left by the previous piece
  if (fluid_synth_program_select(synth, channel, soundFontId_, bank, program) != FLUID_OK) {
    throw std::runtime_error("the soundfont has no " + std::string(part.drums ? "drum kit " : "program ") +
                             std::to_string(program) + " (part " + part.name + ")");
  }
  fluid_synth_cc(synth, channel, 7, part.volume);
  fluid_synth_cc(synth, channel, 10, std::clamp(64 + part.pan, 0, 127));
  fluid_synth_pitch_wheel_sens(synth, channel, kBendRange);
  fluid_synth_pitch_bend(synth, channel, 8192);
}

// Plays `frames` (at most one block) into the buffers of the first
// `channels` MIDI channels and returns their loudest sample.
float MusicSynth::Process(std::size_t frames, int channels) {
  std::vector<float*> outputs(2 * kChannels, nullptr);
  for (int c = 0; c < 2 * channels; ++c) {
    std::fill_n(channelBuffers_[c].begin(), frames, 0.0f);  // FluidSynth adds into the buffers
    outputs[c] = channelBuffers_[c].data();
  }
  fluid_synth_process(handles_->synth, static_cast<int>(frames), 0, nullptr, 2 * kChannels, outputs.data());
  framesWritten_ += frames;
  float peak = 0.0f;
  for (int c = 0; c < 2 * channels; ++c) {
    for (std::size_t i = 0; i < frames; ++i) peak = std::max(peak, std::abs(channelBuffers_[c][i]));
  }
  return peak;
}

StereoPcm MusicSynth::Render(const Score& score, double totalSeconds) {
  fluid_synth_t* synth = handles_->synth;
  std::vector<SynthEvent> events;
  std::vector<float> sends;  // reverb send per channel
  for (std::size_t i = 0; i < score.parts.size(); ++i) {
    const ScorePart& part = score.parts[i];
    if (part.effects) continue;
    const int channel = static_cast<int>(sends.size());
    if (channel == kChannels) throw std::runtime_error(score.name + ": more than 16 instrument parts");
    SetUpChannel(channel, part);
    AddNoteEvents(score, part, static_cast<int>(i), channel, events);
    sends.push_back(static_cast<float>(part.reverb) / 127.0f);
  }
  std::stable_sort(events.begin(), events.end(), [](const SynthEvent& a, const SynthEvent& b) {
    return a.frame != b.frame ? a.frame < b.frame : a.kind < b.kind;
  });
  const int channels = static_cast<int>(sends.size());
  StereoPcm dry;
  StereoPcm send;
  dry.Resize(SecondsToFrames(totalSeconds));
  send.Resize(dry.Frames());
  std::size_t done = 0;
  auto renderTo = [&](std::size_t frame) {
    frame = std::min(frame, dry.Frames());
    while (done < frame) {
      const std::size_t frames = std::min(frame - done, kBlockFrames);
      Process(frames, channels);
      for (int c = 0; c < channels; ++c) {
        const std::vector<float>& left = channelBuffers_[2 * c];
        const std::vector<float>& right = channelBuffers_[2 * c + 1];
        for (std::size_t i = 0; i < frames; ++i) {
          dry.left[done + i] += left[i];
          dry.right[done + i] += right[i];
          send.left[done + i] += sends[c] * left[i];
          send.right[done + i] += sends[c] * right[i];
        }
      }
      done += frames;
    }
  };
  for (const SynthEvent& event : events) {
    if (event.frame >= dry.Frames()) break;  // past the end: never heard
    renderTo(event.frame);
    switch (event.kind) {
      case EventKind::NoteOn: fluid_synth_noteon(synth, event.channel, event.value, event.velocity); break;
      case EventKind::NoteOff: fluid_synth_noteoff(synth, event.channel, event.value); break;
      case EventKind::BendReset:
      case EventKind::Bend: fluid_synth_pitch_bend(synth, event.channel, event.value); break;
    }
  }
  renderTo(dry.Frames());
  Flush();
  const StereoPcm wet = Reverberate(send, kRoom);
  for (std::size_t i = 0; i < dry.Frames(); ++i) {
    dry.left[i] += wet.left[i];
    dry.right[i] += wet.right[i];
  }
  return dry;
}

// Silences every voice and plays on until nothing sounds, so nothing of this
// piece leaks into the next one rendered on the same synth.
void MusicSynth::Flush() {
  fluid_synth_all_sounds_off(handles_->synth, -1);
  const std::size_t step = SecondsToFrames(kFlushStepSeconds);
  for (std::size_t flushed = 0; flushed < SecondsToFrames(kFlushMaxSeconds); flushed += step) {
    if (Process(step, kChannels) < kSilence) break;
  }
  // FluidSynth applies events at its internal block boundaries; starting
  // every piece on one keeps a piece's timing, and so its file, the same
  // whichever pieces the synth played before.
  const auto block = static_cast<std::size_t>(fluid_synth_get_internal_bufsize(handles_->synth));
  if (framesWritten_ % block != 0) Process(block - framesWritten_ % block, kChannels);
}

}  // namespace GameData
