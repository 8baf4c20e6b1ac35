// The decoding thread hands each sound over once, in any order the loading
// code asks for them, and never leaves a waiting caller stuck.
#include "game/screens/sound_decoder.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

namespace Kit {
namespace {

class NamedSound final : public Sound {
 public:
  explicit NamedSound(std::string name) : name(std::move(name)) {}
  void Play() override {}
  void Stop() override {}
  bool IsPlaying() const override { return false; }
  void Reset() override {}
  void SetVolume(double) override {}
  double GetVolume() const override { return 1.0; }
  const std::string name;
};

// Opens every file except "missing.ogg"; "slow.ogg" waits until released.
class GatedDevice final : public AudioDevice {
 public:
  bool IsOpen() const override { return true; }
  std::string FailureText() const override { return {}; }
  std::unique_ptr<Sound> OpenSound(const std::filesystem::path& file) override {
    if (file == "slow.ogg") {
      std::unique_lock lock(mutex_);
      gate_.wait(lock, [&] { return released_; });
    }
    if (file == "missing.ogg") return nullptr;
    return std::make_unique<NamedSound>(file.string());
  }
  std::unique_ptr<Sound> OpenSound(std::span<const std::uint8_t>) override { return nullptr; }
  void Release() {
    const std::lock_guard lock(mutex_);
    released_ = true;
    gate_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable gate_;
  bool released_ = false;
};

std::string NameOf(const std::unique_ptr<Sound>& sound) {
  return sound ? static_cast<const NamedSound&>(*sound).name : "(null)";
}

TEST(SoundDecoderTest, EverySoundIsHandedOverOnceAndAFailedFileIsNull) {
  auto device = std::make_shared<GatedDevice>();
  device->Release();
  SoundDecoder decoder(device, {"a.ogg", "missing.ogg", "c.ogg"});
  EXPECT_EQ(NameOf(decoder.Take(2)), "c.ogg");  // later jobs may be taken first
  EXPECT_EQ(NameOf(decoder.Take(0)), "a.ogg");
  EXPECT_EQ(NameOf(decoder.Take(1)), "(null)");
  EXPECT_FALSE(decoder.IsReady(0));
  EXPECT_EQ(NameOf(decoder.Take(0)), "(null)");  // already taken
  EXPECT_EQ(NameOf(decoder.Take(3)), "(null)");  // no such job
}

TEST(SoundDecoderTest, CancelFreesAWaitingTakeAndStopsFurtherFiles) {
  auto device = std::make_shared<GatedDevice>();
  SoundDecoder decoder(device, {"slow.ogg", "b.ogg"});
  EXPECT_FALSE(decoder.IsReady(0));
  std::unique_ptr<Sound> taken = std::make_unique<NamedSound>("sentinel");
  std::thread waiter([&] { taken = decoder.Take(1); });
  decoder.Cancel();
  waiter.join();
  EXPECT_EQ(NameOf(taken), "(null)");
  device->Release();  // the file in progress ends; the decoder then joins
}

}  // namespace
}  // namespace Kit
