/*
 * Owns the game's cue slots and the title theme, and fills them from a SoundDecoder. StartOpening
 * queues the theme as job 0 and the cue files in LoadOrder as jobs 1 onward. AwaitCues takes the
 * cues back in that same order, and Theme takes job 0 once it is ready. Every playback call goes
 * through Slot, so an index at or past kCueCount, or a slot never filled, does nothing.
 */
#include "game/screens/game_audio.h"

#include <string>

namespace Kit {

const std::array<int, kCueCount>& GameAudio::LoadOrder() {
  // Built once, on the first call: 0-29, then the eleven indices 30-40 in a fixed mixed order,
  // then 41-59, so each cue index 0-59 appears exactly once.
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

namespace {
// The decoder's jobs: the theme first (the loading screen plays it), then
// the cues in their load order.
constexpr std::size_t kThemeJob = 0;
constexpr std::size_t kFirstCueJob = 1;
}  // namespace

void GameAudio::StartOpening(std::shared_ptr<AudioDevice> device) {
  std::vector<std::filesystem::path> files;
  files.emplace_back(std::string(kThemeFile));
  for (int index : LoadOrder()) files.emplace_back(std::string(kCueFiles[index].path));
  decoder_ = std::make_unique<SoundDecoder>(std::move(device), std::move(files));
}

void GameAudio::AwaitCues(const std::function<void()>& afterEach, const std::function<bool()>& stop) {
  if (!decoder_) return;
  // Job numbers must match StartOpening's file list: job 1 is LoadOrder()[0], job 2 is
  // LoadOrder()[1], and so on.
  std::size_t job = kFirstCueJob;
  for (int index : LoadOrder()) {
    // On stop the decoder is cancelled, and the cues not yet taken keep whatever their slots
    // already held.
    if (stop && stop()) {
      decoder_->Cancel();
      return;
    }
    cues_[index] = decoder_->Take(job++);
    if (afterEach) afterEach();
  }
}

Sound* GameAudio::Theme() {
  if (!theme_ && decoder_ && decoder_->IsReady(kThemeJob)) theme_ = decoder_->Take(kThemeJob);
  return theme_.get();
}

void GameAudio::SetCue(unsigned index, std::unique_ptr<Sound> sound) {
  if (index < kCueCount) cues_[index] = std::move(sound);
}

void GameAudio::CloseAll() {
  decoder_.reset();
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
  // Scaled by the stored master volume: master 0.5 and level 0.8 give 0.4.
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
