// The generator makes exactly the files the game opens: every cue of the
// game's cue table and the title theme, each with a role whose length limits
// agree with how the game uses it.
#include "tools/game_data/sound_cue_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/screens/audio_cues.h"

namespace GameData {
namespace {

std::string Stem(std::string_view path) {
  const auto slash = path.rfind('/');
  const auto dot = path.rfind('.');
  return std::string(path.substr(slash + 1, dot - slash - 1));
}

TEST(SoundCueTable, CoversTheGamesCuesAndTheme) {
  std::set<std::string> wanted;
  for (const Kit::CueFile& cue : Kit::kCueFiles) wanted.insert(Stem(cue.path));
  wanted.insert(Stem(Kit::kThemeFile));
  std::set<std::string> made;
  for (const SoundCue& cue : SoundCues()) EXPECT_TRUE(made.insert(std::string(cue.name)).second) << cue.name;
  EXPECT_EQ(made, wanted);
}

TEST(SoundCueTable, LoopingRolesMatchTheGamesLoops) {
  for (const Kit::CueFile& cue : Kit::kCueFiles) {
    const SoundCue* made = FindSoundCue(Stem(cue.path));
    ASSERT_NE(made, nullptr) << cue.path;
    const RoleSettings& role = SettingsFor(made->role);
    SCOPED_TRACE(std::string(cue.path));
    EXPECT_EQ(role.loops, cue.kind != Kit::CueKind::Stinger);
    if (cue.kind == Kit::CueKind::Music) {
      EXPECT_GE(role.minSeconds, 20.0);
      EXPECT_LE(role.maxSeconds, 60.0);
    } else {
      EXPECT_LT(role.maxSeconds, 3.0);
    }
  }
}

}  // namespace
}  // namespace GameData
