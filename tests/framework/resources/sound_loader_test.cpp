// Sound loaders: slot allocation, loading through the package layer, base
// volume and pan, release; the audio-device loader over a stand-in device.
#include "framework/resources/audio_sound_loader.h"
#include "framework/resources/silent_sound_loader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "framework/files/scratch_folder.h"

namespace Kit {
namespace {

using testing_support::Bytes;
using testing_support::ScratchFolder;
using testing_support::WriteFileBytes;

// GetFreeSoundId gives the lowest free slot, 0 at first and 1 once slot 0 is loaded; a missing
// file, an empty file and the ids 256 and -1 are all rejected and leave slot 1 free.
TEST(SilentSoundLoaderTest, SlotsFillAndFree) {
  ScratchFolder folder;
  WriteFileBytes("a.ogg", Bytes("data"));
  WriteFileBytes("empty.ogg", {});
  SilentSoundLoader loader;
  EXPECT_EQ(loader.GetFreeSoundId(), 0);
  EXPECT_TRUE(loader.LoadSound(0, "a.ogg"));
  EXPECT_EQ(loader.GetFreeSoundId(), 1);
  EXPECT_FALSE(loader.LoadSound(1, "missing.ogg"));
  EXPECT_FALSE(loader.LoadSound(1, "empty.ogg"));
  EXPECT_FALSE(loader.LoadSound(256, "a.ogg"));
  EXPECT_FALSE(loader.LoadSound(-1, "a.ogg"));
  EXPECT_EQ(loader.GetFreeSoundId(), 1);

  // The base volume is capped, so 1.5 is stored as 1.0, while the pan of -40 is kept as given.
  loader.SetBaseVolume(0, 1.5);
  loader.SetBasePan(0, -40);
  EXPECT_DOUBLE_EQ(loader.Slots().Find(0)->baseVolume, 1.0);
  EXPECT_EQ(loader.Slots().Find(0)->basePan, -40);
  // Setting values on an unloaded slot creates no slot entry.
  loader.SetBaseVolume(5, 0.5);  // a free slot: nothing happens
  EXPECT_EQ(loader.Slots().Find(5), nullptr);

  // Releasing slot 0 frees it, so the lowest free id returns to 0 and no slots stay loaded.
  loader.ReleaseSound(0);
  EXPECT_EQ(loader.GetFreeSoundId(), 0);
  EXPECT_EQ(loader.Slots().LoadedCount(), 0);
}

TEST(SilentSoundLoaderTest, AllSlotsTaken) {
  ScratchFolder folder;
  WriteFileBytes("a.ogg", Bytes("data"));
  SilentSoundLoader loader;
  // Ids 0 to kMaxSounds - 1 are filled, after which no free id is left and -1 is returned.
  for (int id = 0; id < SoundSlots::kMaxSounds; ++id) ASSERT_TRUE(loader.LoadSound(id, "a.ogg"));
  EXPECT_EQ(loader.GetFreeSoundId(), -1);
}

class StubSound final : public Sound {
 public:
  void Play() override {}
  void Stop() override {}
  bool IsPlaying() const override { return false; }
  void Reset() override {}
  // The stored volume lets the test read back what SetBaseVolume passed to the sound.
  void SetVolume(double volume) override { volume_ = volume; }
  double GetVolume() const override { return volume_; }

 private:
  double volume_ = 1.0;
};

// Accepts data that starts with "OggS", as a real decoder would check first.
class StubDevice final : public AudioDevice {
 public:
  bool IsOpen() const override { return true; }
  std::string FailureText() const override { return ""; }
  // The loader test never relies on this path overload; its opened counter moves only in the byte
  // overload.
  std::unique_ptr<Sound> OpenSound(const std::filesystem::path&) override { return nullptr; }
  // Every call is counted, rejected data included; the size check comes first so that data shorter
  // than four bytes is never read past its end.
  std::unique_ptr<Sound> OpenSound(std::span<const std::uint8_t> data) override {
    ++opened;
    if (data.size() < 4 || std::string(data.begin(), data.begin() + 4) != "OggS") return nullptr;
    return std::make_unique<StubSound>();
  }
  int opened = 0;
};

TEST(AudioSoundLoaderTest, LoadsThroughTheDevice) {
  ScratchFolder folder;
  WriteFileBytes("music/cue.ogg", Bytes("OggS and more"));
  WriteFileBytes("music/bad.ogg", Bytes("RIFF"));
  StubDevice device;
  AudioSoundLoader loader(device);
  const int id = loader.GetFreeSoundId();
  // A backslash-separated name finds the file written with forward slashes.
  ASSERT_TRUE(loader.LoadSound(id, "music\\cue.ogg"));
  ASSERT_NE(loader.GetSound(id), nullptr);
  loader.SetBaseVolume(id, 0.25);
  EXPECT_DOUBLE_EQ(loader.GetSound(id)->GetVolume(), 0.25);
  loader.SetBasePan(id, 7);
  EXPECT_EQ(loader.Slots().Find(id)->basePan, 7);

  EXPECT_FALSE(loader.LoadSound(1, "music/bad.ogg"));
  EXPECT_FALSE(loader.LoadSound(1, "music/none.ogg"));
  // Two device calls (cue and bad) show that the missing file failed before the device was
  // reached.
  EXPECT_EQ(device.opened, 2);  // a missing file never reaches the device
  EXPECT_EQ(loader.GetSound(1), nullptr);
  // Both failures leave slot 1 without a sound and still free.
  EXPECT_EQ(loader.GetFreeSoundId(), 1);

  loader.ReleaseSound(id);
  EXPECT_EQ(loader.GetSound(id), nullptr);
  EXPECT_EQ(loader.GetFreeSoundId(), 0);
}

}  // namespace
}  // namespace Kit
