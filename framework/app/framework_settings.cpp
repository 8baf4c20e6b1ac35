// Loading and saving the framework's values in the settings store.
#include "framework/app/framework_settings.h"

#include <algorithm>
#include <array>

namespace Kit {
namespace {

// Damaged or hand-edited values stay inside what the fields can mean.
double VolumeFromSetting(int stored) { return std::clamp(stored, 0, 100) / 100.0; }

}  // namespace

int VolumeToSetting(double volume) {
  // Truncation, but a volume read as n / 100 must come back as n: 0.29 x 100
  // is 28.999999999999996 in binary floating point.
  constexpr double kRoundingSlack = 1e-9;
  const double bounded = volume > 0.0 ? std::min(volume, 1.0) : 0.0;  // NaN too gives 0
  return static_cast<int>(bounded * 100.0 + kRoundingSlack);
}

void LoadFrameworkSettings(SettingsStore& store, FrameworkSettings& settings, bool screensaverMode) {
  int value = 0;
  if (store.ReadSettingInt("MusicVolume", value)) settings.musicVolume = VolumeFromSetting(value);
  if (store.ReadSettingInt("SfxVolume", value)) settings.sfxVolume = VolumeFromSetting(value);
  if (store.ReadSettingInt("Muted", value)) settings.muteCount = value != 0 ? 1 : 0;
  if (store.ReadSettingInt("ScreenMode", value)) settings.windowedRequested = value == 0;
  store.ReadSettingInt("PreferredX", settings.preferredX);
  store.ReadSettingInt("PreferredY", settings.preferredY);
  store.ReadSettingBool("CustomCursors", settings.customCursors);
  store.ReadSettingBool("WaitForVSync", settings.waitForVSync);
  if (store.ReadSettingInt("InProgress", value)) settings.previousRunEndedCleanly = value == 0;
  if (!screensaverMode) store.WriteSettingInt("InProgress", 1);
}

bool SaveFrameworkSettings(SettingsStore& store, const FrameworkSettings& settings) {
  const auto integer = [](int value) { return SettingValue::Integer(value); };
  const std::array<SettingsStore::NamedValue, 9> values{{
      {"MusicVolume", integer(VolumeToSetting(settings.musicVolume))},
      {"SfxVolume", integer(VolumeToSetting(settings.sfxVolume))},
      {"Muted", integer(settings.muteCount - settings.autoMuteCount > 0 ? 1 : 0)},
      {"ScreenMode", integer(settings.windowedRequested ? 0 : 1)},
      {"PreferredX", integer(settings.preferredX)},
      {"PreferredY", integer(settings.preferredY)},
      {"CustomCursors", integer(settings.customCursors ? 1 : 0)},
      {"InProgress", integer(0)},
      {"WaitForVSync", integer(settings.waitForVSync ? 1 : 0)},
  }};
  return store.WriteSettings(values);
}

}  // namespace Kit
