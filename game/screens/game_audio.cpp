#include "game/screens/game_audio.h"

#include <string>

namespace Kit {

const std::array<int, kCueCount>& GameAudio::LoadOrder() {
  static const std::array<int, kCueCount> order = [] {
    std::array<int, kCueCount> o{};
    int n = 0;
    for (int i = 0; i <= 29; ++i) o[n++] = i;
    for (int i : {35, 36, 33, 34, 38, 39, 40, 30, 31, 32, 37}) o[n++] = i;
    for (int i = 41; i <= 59; ++i) o[n++] = i;
    return o;
  }();
  return order;
}

GameAudio::GameAudio(std::function<bool()> soundOn) : soundOn_(std::move(soundOn)) {}

void GameAudio::OpenTheme(AudioDevice& device) {
  theme_ = device.OpenSound(std::filesystem::path(std::string(kThemeFile)));
}

void GameAudio::OpenCues(AudioDevice& device, const std::function<void()>& afterEach,
                         const std::function<bool()>& stop) {
  for (int index : LoadOrder()) {
    if (stop && stop()) return;
    cues_[index] = device.OpenSound(std::filesystem::path(std::string(kCueFiles[index].path)));
    if (afterEach) afterEach();
  }
}

void GameAudio::SetCue(unsigned index, std::unique_ptr<Sound> sound) {
  if (index < kCueCount) cues_[index] = std::move(sound);
}

void GameAudio::CloseAll() {
  for (auto& cue : cues_) cue.reset();
  theme_.reset();
}

void GameAudio::PlayCue(unsigned index) {
  Sound* sound = Slot(index);
  if (sound == nullptr || !SoundOn() || sound->IsPlaying()) return;
  sound->Play();
}

void GameAudio::StopCue(unsigned index, bool rewind) {
  Sound* sound = Slot(index);
  if (sound == nullptr) return;
  if (sound->IsPlaying()) sound->Stop();
  if (rewind) sound->Reset();
}

bool GameAudio::IsCuePlaying(unsigned index) const {
  const Sound* sound = Slot(index);
  return sound != nullptr && sound->IsPlaying();
}

double GameAudio::GetCueVolume(unsigned index) const {
  const Sound* sound = Slot(index);
  return sound != nullptr ? sound->GetVolume() : 0.0;
}

void GameAudio::SetCueVolume(unsigned index, double level) {
  if (Sound* sound = Slot(index)) sound->SetVolume(masterVolume_ * level);
}

void GameAudio::SetCueMasterVolume(double master) {
  masterVolume_ = master;
  for (auto& cue : cues_)
    if (cue) cue->SetVolume(master);
}

void GameAudio::StopPlayingCues(bool rewind) {
  for (unsigned i = 0; i < kCueCount; ++i)
    if (IsCuePlaying(i)) StopCue(i, rewind);
}

void GameAudio::StopAllCues() {
  for (auto& cue : cues_)
    if (cue) cue->Stop();
}

}  // namespace Kit
