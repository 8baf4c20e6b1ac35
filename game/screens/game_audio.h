// The game's own audio: the 60 numbered cues and the title theme, opened from
// the platform's audio device. A cue that could not be opened (no device, a
// missing or damaged file) is a null slot, and every operation on it does
// nothing, so the game runs silent for that cue. Indices are unsigned: a
// negative index counts as out of range.
//
// Threads: the game opens its sounds with StartOpening (a decoding thread of
// their own) and AwaitCues on the loading thread; the main thread uses the
// cues only after loading has finished, and the theme as soon as it is ready.
#pragma once

#include <array>
#include <atomic>
#include <functional>
#include <memory>

#include "framework/platform/audio.h"
#include "game/screens/sound_decoder.h"
#include "game/model/cue_player.h"
#include "game/screens/audio_cues.h"

namespace Kit {

class GameAudio final : public CuePlayer {
 public:
  // The order the cues are opened in (the loading screen's progress follows it).
  static const std::array<int, kCueCount>& LoadOrder();

  // soundOn tells whether the player has sound switched on; it is read at
  // every start, so switching sound off stops new cues from starting.
  explicit GameAudio(std::function<bool()> soundOn);

  // Starts decoding the theme, then the cues in LoadOrder, on a thread of
  // their own, while the loading thread reads the pictures.
  void StartOpening(std::shared_ptr<AudioDevice> device);
  // Loading thread, after StartOpening: takes each cue in LoadOrder as soon
  // as it is decoded. The files are found by their paths relative to the
  // working directory, which is the data folder. afterEach runs after each
  // cue (progress); `stop` is asked before each and ends the loading early
  // when true.
  void AwaitCues(const std::function<void()>& afterEach = {}, const std::function<bool()>& stop = {});
  // Puts a sound into a slot (tests, and a device of their own).
  void SetCue(unsigned index, std::unique_ptr<Sound> sound);
  void SetTheme(std::unique_ptr<Sound> sound) { theme_ = std::move(sound); }
  void CloseAll();

  // Starts the cue unless sound is off or it is already playing.
  void PlayCue(unsigned index);
  // Stops a playing cue; rewinds it when asked, whether it played or not.
  void StopCue(unsigned index, bool rewind);
  bool IsCuePlaying(unsigned index) const;
  // 0 for a null slot.
  double GetCueVolume(unsigned index) const;
  // The cue's volume becomes master volume x level.
  void SetCueVolume(unsigned index, double level);
  // Stores the master volume and sets every cue to it (not the theme).
  void SetCueMasterVolume(double master);
  double MasterVolume() const { return masterVolume_; }
  // Stops every playing cue (rewinding when asked); paused cues keep their place.
  void StopPlayingCues(bool rewind);
  // Stops all 60 cues without rewinding (pausing the journey).
  void StopAllCues();
  bool HasCue(unsigned index) const { return Slot(index) != nullptr; }

  // Null when the theme could not be opened, and while it is still being
  // decoded (main thread only).
  Sound* Theme();
  bool SoundOn() const { return soundOn_ && soundOn_(); }

  // CuePlayer: the rules' way to ask for a cue.
  void playCue(int cue) override { PlayCue(static_cast<unsigned>(cue)); }

 private:
  Sound* Slot(unsigned index) const { return index < kCueCount ? cues_[index].get() : nullptr; }

  std::function<bool()> soundOn_;
  std::array<std::unique_ptr<Sound>, kCueCount> cues_{};
  std::unique_ptr<Sound> theme_;
  std::unique_ptr<SoundDecoder> decoder_;
  double masterVolume_ = 1.0;
};

}  // namespace Kit
