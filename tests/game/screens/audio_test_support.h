// Cues for the audio and music tests: the generated sound files opened on the
// headless audio device, which keeps play state, position and volume against
// a scripted clock that moves only when a test says so.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "framework/platform/clock.h"
#include "framework/platform/headless_audio.h"
#include "game/screens/audio_cues.h"
#include "game/screens/game_audio.h"

namespace Kit::testing {

inline std::filesystem::path GameDataFile(std::string_view relative) {
  return std::filesystem::path(OXTREKKA_DATA_DIR) / std::filesystem::path(std::string(relative));
}

// Audio with every generated cue and the theme open (without going through
// the working directory); sound is on and the master volume 1.
struct HeadlessGameAudio {
  HeadlessGameAudio() {
    for (std::size_t cue = 0; cue < kCueCount; ++cue) {
      std::unique_ptr<Sound> sound = device.OpenSound(GameDataFile(kCueFiles[cue].path));
      sounds[cue] = dynamic_cast<HeadlessSound*>(sound.get());
      audio.SetCue(static_cast<unsigned>(cue), std::move(sound));
    }
    audio.SetTheme(device.OpenSound(GameDataFile(kThemeFile)));
    audio.SetCueMasterVolume(1.0);
  }
  // Play position of a cue in milliseconds.
  std::uint64_t PositionMs(int cue) const { return sounds[static_cast<std::size_t>(cue)]->PositionMs(); }

  ScriptedClock clock{1000};
  HeadlessAudioDevice device{clock};
  bool soundOn = true;
  GameAudio audio{[this] { return soundOn; }};
  std::array<HeadlessSound*, kCueCount> sounds{};  // observers of the cues GameAudio owns
};

}  // namespace Kit::testing
