/*
 * Checks that loading framework settings from a settings store fills a FrameworkSettings with the
 * stored values, or leaves its defaults where nothing usable is stored, and pulls out-of-range
 * numbers back into range. It also checks the InProgress marker: a normal load writes 1, and a
 * successful save clears it, so the next load can tell whether the previous run ended cleanly.
 * Volumes are kept in the store as whole hundredths, and the tests pin down how that conversion
 * truncates and round-trips. Each test gets a fresh temporary configuration folder, so its store
 * starts empty.
 */
#include "framework/app/framework_settings.h"

#include <gtest/gtest.h>

#include "temp_folder.h"

namespace Kit::testing {
namespace {

// Members are initialised in declaration order, so the folder exists and XDG_CONFIG_HOME points at
// it before the store is created for the key. They are destroyed in reverse order, so the variable
// is restored before the folder is removed.
class FrameworkSettingsTest : public ::testing::Test {
 protected:
  TempFolder config;
  ScopedEnvironment xdg{"XDG_CONFIG_HOME", config.path().string()};
  SettingsStore store = SettingsStore::ForKey("OxtrekkaPC");
};

TEST_F(FrameworkSettingsTest, AbsentValuesLeaveTheDefaultsAndMarkTheRunInProgress) {
  FrameworkSettings settings;
  // The third argument is false, meaning not screensaver mode. An empty store leaves every default
  // in place, including musicVolume 0.85, windowed mode and preferredX -1 (centre), and the load
  // itself writes InProgress = 1.
  LoadFrameworkSettings(store, settings, false);
  EXPECT_EQ(settings.musicVolume, 0.85);
  EXPECT_TRUE(settings.windowedRequested);
  EXPECT_EQ(settings.preferredX, -1);
  EXPECT_TRUE(settings.previousRunEndedCleanly);
  int inProgress = 0;
  EXPECT_TRUE(store.ReadSettingInt("InProgress", inProgress));
  EXPECT_EQ(inProgress, 1);

  // The next start sees the run that never saved.
  FrameworkSettings next;
  // No save ran in between, so this load finds the InProgress = 1 written by the first load and
  // reports an unclean end.
  LoadFrameworkSettings(store, next, false);
  EXPECT_FALSE(next.previousRunEndedCleanly);
}

TEST_F(FrameworkSettingsTest, ScreensaverModeLeavesTheMarkerAlone) {
  FrameworkSettings settings;
  // Screensaver mode (true) must not write the marker, so afterwards the read finds no InProgress
  // value at all.
  LoadFrameworkSettings(store, settings, true);
  int inProgress = 0;
  EXPECT_FALSE(store.ReadSettingInt("InProgress", inProgress));
}

TEST_F(FrameworkSettingsTest, LoadAppliesEachValue) {
  // Stored hundredths 85 and 40 become volumes 0.85 and 0.40. ScreenMode 1 turns windowed mode
  // off, and InProgress 0 stands for a run that saved before it ended.
  store.WriteSettingInt("MusicVolume", 85);
  store.WriteSettingInt("SfxVolume", 40);
  store.WriteSettingInt("Muted", 1);
  store.WriteSettingInt("ScreenMode", 1);
  store.WriteSettingInt("PreferredX", 120);
  store.WriteSettingInt("PreferredY", 64);
  store.WriteSettingBool("CustomCursors", true);
  store.WriteSettingBool("WaitForVSync", true);
  store.WriteSettingInt("InProgress", 0);
  FrameworkSettings settings;
  LoadFrameworkSettings(store, settings, false);
  EXPECT_DOUBLE_EQ(settings.musicVolume, 0.85);
  EXPECT_DOUBLE_EQ(settings.sfxVolume, 0.40);
  EXPECT_EQ(settings.muteCount, 1);
  EXPECT_FALSE(settings.windowedRequested);
  EXPECT_EQ(settings.preferredX, 120);
  EXPECT_EQ(settings.preferredY, 64);
  EXPECT_TRUE(settings.customCursors);
  EXPECT_TRUE(settings.waitForVSync);
  EXPECT_TRUE(settings.previousRunEndedCleanly);
}

TEST_F(FrameworkSettingsTest, AScreenModeStoredAsAStringIsIgnored) {
  // Only an integer ScreenMode counts. A string "1" is ignored, and the windowed default stays.
  store.WriteSettingString("ScreenMode", "1");
  FrameworkSettings settings;
  LoadFrameworkSettings(store, settings, false);
  EXPECT_TRUE(settings.windowedRequested);
}

TEST_F(FrameworkSettingsTest, OutOfRangeValuesAreBroughtBackInRange) {
  // 5000 hundredths is clamped to 1.0 and -20 to 0.0, while Muted 7 loads as a single mute
  // (muteCount 1).
  store.WriteSettingInt("MusicVolume", 5000);
  store.WriteSettingInt("SfxVolume", -20);
  store.WriteSettingInt("Muted", 7);
  FrameworkSettings settings;
  LoadFrameworkSettings(store, settings, false);
  EXPECT_EQ(settings.musicVolume, 1.0);
  EXPECT_EQ(settings.sfxVolume, 0.0);
  EXPECT_EQ(settings.muteCount, 1);
}

TEST(FrameworkSettingsVolume, IsStoredInTruncatedHundredthsAndRoundTrips) {
  // 0.857 × 100 = 85.7 truncates to 85, and 0.999 gives 99 rather than 100. Values outside 0..1
  // are clamped: 1.5 gives 100 and -0.2 gives 0.
  EXPECT_EQ(VolumeToSetting(0.857), 85);
  EXPECT_EQ(VolumeToSetting(0.85), 85);
  EXPECT_EQ(VolumeToSetting(0.999), 99);
  EXPECT_EQ(VolumeToSetting(1.5), 100);
  EXPECT_EQ(VolumeToSetting(-0.2), 0);
  // n / 100 read back must store n again (0.29 * 100 is just below 29).
  for (int n = 0; n <= 100; ++n) EXPECT_EQ(VolumeToSetting(n / 100.0), n) << n;
}

TEST_F(FrameworkSettingsTest, SavedSettingsSurviveARestart) {
  FrameworkSettings saved;
  saved.musicVolume = 0.29;
  saved.sfxVolume = 0.5;
  saved.muteCount = 2;
  // Two mutes are active, but one is automatic. Only the user's mute is expected back after the
  // restart (muteCount 1).
  saved.autoMuteCount = 1;  // one mute is the user's
  saved.windowedRequested = false;
  saved.preferredX = 33;
  saved.preferredY = -1;
  saved.customCursors = true;
  saved.waitForVSync = true;
  LoadFrameworkSettings(store, saved, false);  // leaves InProgress = 1 ...
  saved.musicVolume = 0.29;
  ASSERT_TRUE(SaveFrameworkSettings(store, saved));  // ... which a clean end clears

  // A new store for the same key must read what the first one saved.
  SettingsStore restarted = SettingsStore::ForKey("OxtrekkaPC");
  FrameworkSettings loaded;
  LoadFrameworkSettings(restarted, loaded, false);
  // 0.29 comes back only if the save stored 29 rather than 28, which is the case the round-trip
  // loop above guards.
  EXPECT_DOUBLE_EQ(loaded.musicVolume, 0.29);
  EXPECT_DOUBLE_EQ(loaded.sfxVolume, 0.5);
  EXPECT_EQ(loaded.muteCount, 1);
  EXPECT_FALSE(loaded.windowedRequested);
  EXPECT_EQ(loaded.preferredX, 33);
  EXPECT_EQ(loaded.preferredY, -1);
  EXPECT_TRUE(loaded.customCursors);
  EXPECT_TRUE(loaded.waitForVSync);
  EXPECT_TRUE(loaded.previousRunEndedCleanly);
}

// The only active mute is automatic, so Muted is written as 0 rather than left out.
TEST_F(FrameworkSettingsTest, OnlyAutomaticMutesAreNotSavedAsMuted) {
  FrameworkSettings settings;
  settings.muteCount = 1;
  settings.autoMuteCount = 1;
  ASSERT_TRUE(SaveFrameworkSettings(store, settings));
  int muted = -1;
  EXPECT_TRUE(store.ReadSettingInt("Muted", muted));
  EXPECT_EQ(muted, 0);
}

}  // namespace
}  // namespace Kit::testing
