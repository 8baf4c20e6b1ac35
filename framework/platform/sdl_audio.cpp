// SDL2_mixer audio: device lifetime, channel bookkeeping and the sounds.
#include "framework/platform/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "framework/platform/alsa_messages.h"
#include "framework/platform/debug_output.h"

namespace Kit {
namespace {

// Output format handed to Mix_OpenAudio: 44.1 kHz, stereo, with a buffer of 2048 sample frames.
constexpr int kSampleRate = 44100;
constexpr int kOutputChannels = 2;
constexpr int kChunkSamples = 2048;
// Channels are made in blocks: growing reallocates the mixer's channel table,
// which must not happen while another thread asks a sound for its state.
constexpr int kChannelBlock = 128;

// Owns the mixer and gives each sound its own channel. Every sound holds the device through a
// shared_ptr, so the mixer closes only after the last sound and the last caller let go.
class SdlAudioDevice final : public AudioDevice, public std::enable_shared_from_this<SdlAudioDevice> {
 public:
  SdlAudioDevice();
  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  bool IsOpen() const override { return open_; }
  std::string FailureText() const override { return failure_; }
  std::unique_ptr<Sound> OpenSound(const std::filesystem::path& file) override;
  std::unique_ptr<Sound> OpenSound(std::span<const std::uint8_t> data) override;

  void ReleaseChannel(int channel);

 private:
  void Fail(const std::string& reason);
  std::unique_ptr<Sound> Adopt(Mix_Chunk* chunk, const std::string& what);
  int TakeChannel();

  AlsaMessagesOff alsaMessagesOff_;  // first in, last out: around every ALSA call
  bool open_ = false;
  bool audioSubsystem_ = false;
  std::string failure_;
  std::mutex channelsMutex_;
  // Unused channel numbers, used as a stack whose back is handed out next. This and channelCount_
  // are read and changed only under channelsMutex_, which both TakeChannel and ReleaseChannel
  // lock.
  std::vector<int> freeChannels_;
  int channelCount_ = 0;
};

class SdlSound final : public Sound {
 public:
  // Takes ownership of the chunk and the channel. Full volume is set because a reused channel
  // keeps whatever volume its previous sound left on it.
  SdlSound(std::shared_ptr<SdlAudioDevice> device, Mix_Chunk* chunk, int channel)
      : device_(std::move(device)), chunk_(chunk), channel_(channel) {
    Mix_Volume(channel_, MIX_MAX_VOLUME);
  }
  // Halting first stops the mixer reading the chunk before it is freed. The channel goes back to
  // the pool last, so no new sound can start on it before the halt.
  ~SdlSound() override {
    Mix_HaltChannel(channel_);
    Mix_FreeChunk(chunk_);
    device_->ReleaseChannel(channel_);
  }
  SdlSound(const SdlSound&) = delete;
  SdlSound& operator=(const SdlSound&) = delete;

  void Play() override {
    // An audible sound is left alone. A paused channel still reports Mix_Playing and is resumed.
    // An idle channel starts the chunk once from its beginning (loop count 0).
    if (IsPlaying()) return;
    if (Mix_Playing(channel_) != 0) {
      Mix_Resume(channel_);  // stopped part-way: go on from there
    } else {
      Mix_PlayChannel(channel_, chunk_, 0);
    }
  }
  void Stop() override {
    if (IsPlaying()) Mix_Pause(channel_);
  }
  // A paused channel still counts as playing for the mixer.
  bool IsPlaying() const override { return Mix_Playing(channel_) != 0 && Mix_Paused(channel_) == 0; }
  // While playing, this starts the chunk again from its beginning on the same channel. Otherwise,
  // halting drops any paused position, so the next Play starts from the start.
  void Reset() override {
    if (IsPlaying()) {
      Mix_PlayChannel(channel_, chunk_, 0);
    } else {
      Mix_HaltChannel(channel_);  // forgets a paused position
    }
  }
  // The stored value is scaled to the mixer's 0..MIX_MAX_VOLUME (128) range: 0.5 gives
  // lround(64.0) = 64.
  void SetVolume(double volume) override {
    volume_ = ClampVolume(volume);
    Mix_Volume(channel_, static_cast<int>(std::lround(volume_ * MIX_MAX_VOLUME)));
  }
  double GetVolume() const override { return volume_; }

 private:
  const std::shared_ptr<SdlAudioDevice> device_;
  Mix_Chunk* const chunk_;
  const int channel_;
  double volume_ = 1.0;
};

SdlAudioDevice::SdlAudioDevice() {
  // On any failure the device stays closed (open_ false) and keeps the reason. audioSubsystem_
  // tells the destructor which steps to undo.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Fail(SDL_GetError());
    return;
  }
  audioSubsystem_ = true;
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kOutputChannels, kChunkSamples) != 0) {
    Fail(Mix_GetError());
    return;
  }
  // The count returned is what the mixer really allocated. Pushing from the top down leaves
  // channel 0 at the back, so it is handed out first: 128 channels push 127, 126, … 0.
  channelCount_ = Mix_AllocateChannels(kChannelBlock);
  for (int channel = channelCount_; channel-- > 0;) freeChannels_.push_back(channel);
  open_ = true;
}

// One line on the terminal, whatever the debug output does: the player
// should know why the game is silent.
void SdlAudioDevice::Fail(const std::string& reason) {
  failure_ = "audio: " + reason;
  std::fprintf(stderr, "No sound device: the game plays silent (%s)\n", reason.c_str());
  DebugOutput(failure_);
}

SdlAudioDevice::~SdlAudioDevice() {
  if (open_) Mix_CloseAudio();
  if (audioSubsystem_) {
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

// Reuses a freed channel if there is one; otherwise the mixer grows by one block. Example: with
// all 128 channels taken it asks for 256, pushes 255 down to 129 and returns 128 itself. If the
// mixer does not grow, the old count is kept and -1 makes Adopt give up.
int SdlAudioDevice::TakeChannel() {
  const std::lock_guard lock(channelsMutex_);
  if (!freeChannels_.empty()) {
    const int channel = freeChannels_.back();
    freeChannels_.pop_back();
    return channel;
  }
  const int first = channelCount_;
  channelCount_ = Mix_AllocateChannels(channelCount_ + kChannelBlock);
  if (channelCount_ <= first) {
    channelCount_ = first;
    return -1;
  }
  for (int channel = channelCount_; channel-- > first + 1;) freeChannels_.push_back(channel);
  return first;
}

void SdlAudioDevice::ReleaseChannel(int channel) {
  const std::lock_guard lock(channelsMutex_);
  freeChannels_.push_back(channel);
}

// Without a free channel the chunk is freed here, since no SdlSound would own it. shared_from_this
// needs the device to be held by a shared_ptr, which is how OpenSdlAudioDevice creates it.
std::unique_ptr<Sound> SdlAudioDevice::Adopt(Mix_Chunk* chunk, const std::string& what) {
  if (chunk == nullptr) {
    DebugOutput("cannot open sound " + what + ": " + Mix_GetError());
    return nullptr;
  }
  const int channel = TakeChannel();
  if (channel < 0) {
    Mix_FreeChunk(chunk);
    return nullptr;
  }
  return std::make_unique<SdlSound>(shared_from_this(), chunk, channel);
}

std::unique_ptr<Sound> SdlAudioDevice::OpenSound(const std::filesystem::path& file) {
  if (!open_) return nullptr;
  SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb");
  if (stream == nullptr) {
    DebugOutput("cannot open sound " + file.string() + ": " + SDL_GetError());
    return nullptr;
  }
  // The argument 1 lets SDL_mixer close the stream itself, so no path here closes it.
  return Adopt(Mix_LoadWAV_RW(stream, 1), file.string());
}

std::unique_ptr<Sound> SdlAudioDevice::OpenSound(std::span<const std::uint8_t> data) {
  // SDL_RWFromConstMem takes an int size, hence the INT32_MAX limit. Empty data or a closed device
  // gives no sound.
  if (!open_ || data.empty() || data.size() > static_cast<std::size_t>(INT32_MAX)) return nullptr;
  SDL_RWops* stream = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
  if (stream == nullptr) return nullptr;
  return Adopt(Mix_LoadWAV_RW(stream, 1), "from memory");
}

}  // namespace

std::shared_ptr<AudioDevice> OpenSdlAudioDevice() {
  static std::mutex mutex;
  static std::weak_ptr<SdlAudioDevice> shared;
  const std::lock_guard lock(mutex);
  // Null before the first call and again after every holder has let go. A fresh device is then
  // opened, so a later call can bring audio back.
  std::shared_ptr<SdlAudioDevice> device = shared.lock();
  if (!device) {
    device = std::make_shared<SdlAudioDevice>();
    shared = device;
  }
  return device;
}

}  // namespace Kit
