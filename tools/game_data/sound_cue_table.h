// Every sound file the game plays, with the role that decides how it is
// finished: its length limits, whether it loops, and how loud it sits.
#pragma once

#include <span>
#include <string_view>

namespace GameData {

enum class SoundRole { GoodNews, BadNews, Info, Event, Button, Walking, Underscore, Theme };

struct SoundCue {
  std::string_view name;  // file name without ".ogg"
  SoundRole role;
};

struct RoleSettings {
  double minSeconds;
  double maxSeconds;
  bool loops;        // cut at a bar line, tail folded into the start
  double loudnessDb; // gated loudness target
};

std::span<const SoundCue> SoundCues();
const SoundCue* FindSoundCue(std::string_view name);
const RoleSettings& SettingsFor(SoundRole role);

}  // namespace GameData
