// Plays the soundfont parts of a Score through FluidSynth, offline, into a
// stereo buffer, each part feeding our room reverb at its own level. One
// synth per thread: a synth decodes the instruments it uses once and keeps
// them, so it renders many pieces cheaply. Make synths one after another:
// FluidSynth's setup of its first synth is not safe to race.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "tools/game_data/music_score.h"
#include "tools/game_data/sound_pcm.h"

namespace GameData {

// The General MIDI soundfont Debian installs; throws std::runtime_error
// naming every path tried when none exists.
std::filesystem::path FindSoundFont();

class MusicSynth {
 public:
  explicit MusicSynth(const std::filesystem::path& soundFont);
  ~MusicSynth();
  MusicSynth(const MusicSynth&) = delete;
  MusicSynth& operator=(const MusicSynth&) = delete;

  // Renders the score's soundfont parts, `totalSeconds` long (the score
  // plus room for release and reverb tails); notes past that are dropped.
  // Throws if the soundfont lacks a program the score asks for.
  StereoPcm Render(const Score& score, double totalSeconds);

 private:
  struct Handles;
  void SetUpChannel(int channel, const ScorePart& part);
  float Process(std::size_t frames, int channels);
  void Flush();

  std::unique_ptr<Handles> handles_;
  std::vector<std::vector<float>> channelBuffers_;  // left and right of each MIDI channel, one block
  int soundFontId_ = -1;
  std::size_t framesWritten_ = 0;  // since the synth was made, to find its block phase
  std::set<std::pair<int, int>> pinned_;  // (bank, program) kept decoded
};

}  // namespace GameData
