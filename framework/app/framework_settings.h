// The framework's own values in the settings store and how they map onto the
// application's fields: read once at start-up, written at a clean shutdown.
#pragma once

#include "framework/app/settings_store.h"

namespace Kit {

// The application fields the store fills; defaults are the application's.
struct FrameworkSettings {
  double musicVolume = 0.85;       // 0..1
  double sfxVolume = 0.85;         // 0..1
  int muteCount = 0;               // the user's mute and the automatic ones
  int autoMuteCount = 0;           // mutes for focus loss; not stored
  bool windowedRequested = true;
  int preferredX = -1;             // last windowed position; -1 centres
  int preferredY = -1;
  bool customCursors = false;
  bool waitForVSync = false;
  bool previousRunEndedCleanly = true;  // "InProgress" was 0 or absent
};

// Reads "MusicVolume", "SfxVolume", "Muted", "ScreenMode", "PreferredX",
// "PreferredY", "CustomCursors", "WaitForVSync" and "InProgress" in that
// order; an absent value leaves its field. Then, unless in screensaver mode,
// marks this run as in progress ("InProgress" = 1) so a crash shows next time.
void LoadFrameworkSettings(SettingsStore& store, FrameworkSettings& settings, bool screensaverMode);

// Writes the values, with "InProgress" = 0 for a clean end. Returns false
// when the store could not be written.
bool SaveFrameworkSettings(SettingsStore& store, const FrameworkSettings& settings);

// A volume as stored: hundredths, truncated ("0.857" gives 85).
int VolumeToSetting(double volume);

}  // namespace Kit
