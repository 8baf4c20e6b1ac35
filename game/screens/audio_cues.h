// The game's audio files: the 60 numbered cues that rules and screens play by
// index, and the title theme. Paths are relative to the working directory.
#pragma once

#include <array>
#include <string_view>

namespace Kit {

inline constexpr int kCueCount = 60;

// Index ranges the rules pick from at random.
inline constexpr int kFirstGoodCue = 0;   // 0-9 good news
inline constexpr int kFirstBadCue = 10;   // 10-19 bad news
inline constexpr int kFirstInfoCue = 20;  // 20-29 information

inline constexpr std::string_view kThemeFile = "music/OxtrekkaTheme.ogg";

// Nothing loops by itself: music that should go on is started again while it
// should sound, so the underscores and the hooves must restart seamlessly.
enum class CueKind {
  Stinger,    // a one-shot under 3 seconds
  ShortLoop,  // under 3 seconds, restarted while it should sound (the hooves)
  Music,      // an underscore of 20 to 60 seconds, restarted while it should sound
};

struct CueFile {
  std::string_view path;
  CueKind kind;
};

namespace cue_kinds {
inline constexpr CueKind kStinger = CueKind::Stinger;
inline constexpr CueKind kShortLoop = CueKind::ShortLoop;
inline constexpr CueKind kMusic = CueKind::Music;
}  // namespace cue_kinds

inline constexpr std::array<CueFile, kCueCount> kCueFiles = [] {
  using namespace cue_kinds;
  return std::array<CueFile, kCueCount>{{
    {"music/GoodSound01.ogg", kStinger},  // 0
    {"music/GoodSound02.ogg", kStinger},  // 1
    {"music/GoodSound03.ogg", kStinger},  // 2
    {"music/GoodSound04.ogg", kStinger},  // 3
    {"music/GoodSound05.ogg", kStinger},  // 4
    {"music/GoodSound06.ogg", kStinger},  // 5
    {"music/GoodSound07.ogg", kStinger},  // 6
    {"music/GoodSound08.ogg", kStinger},  // 7
    {"music/GoodSound09.ogg", kStinger},  // 8
    {"music/GoodSound10.ogg", kStinger},  // 9
    {"music/BadSound01.ogg", kStinger},  // 10
    {"music/BadSound02.ogg", kStinger},  // 11
    {"music/BadSound03.ogg", kStinger},  // 12
    {"music/BadSound04.ogg", kStinger},  // 13
    {"music/BadSound05.ogg", kStinger},  // 14
    {"music/BadSound06.ogg", kStinger},  // 15
    {"music/BadSound07.ogg", kStinger},  // 16
    {"music/BadSound08.ogg", kStinger},  // 17
    {"music/BadSound09.ogg", kStinger},  // 18
    {"music/BadSound10.ogg", kStinger},  // 19
    {"music/InfoSound01.ogg", kStinger},  // 20
    {"music/InfoSound02.ogg", kStinger},  // 21
    {"music/InfoSound03.ogg", kStinger},  // 22
    {"music/InfoSound04.ogg", kStinger},  // 23
    {"music/InfoSound05.ogg", kStinger},  // 24
    {"music/InfoSound06.ogg", kStinger},  // 25
    {"music/InfoSound07.ogg", kStinger},  // 26
    {"music/InfoSound08.ogg", kStinger},  // 27
    {"music/InfoSound09.ogg", kStinger},  // 28
    {"music/InfoSound10.ogg", kStinger},  // 29
    {"music/HitWinter.ogg", kStinger},  // 30
    {"music/WinterInTown01.ogg", kStinger},  // 31
    {"music/WinterInTown02.ogg", kStinger},  // 32
    {"music/Legendary01.ogg", kStinger},  // 33
    {"music/Legendary02.ogg", kStinger},  // 34
    {"music/Hostile01.ogg", kStinger},  // 35
    {"music/Hostile02.ogg", kStinger},  // 36
    {"music/LoseGame.ogg", kStinger},  // 37
    {"music/WinLowScore.ogg", kStinger},  // 38
    {"music/WinMidScore.ogg", kStinger},  // 39
    {"music/WinHighScore.ogg", kStinger},  // 40
    {"music/Underscore.ogg", kMusic},  // 41
    {"music/HoovesClopping.ogg", kShortLoop},  // 42
    {"music/FordSuccess.ogg", kStinger},  // 43
    {"music/FordFailure.ogg", kStinger},  // 44
    {"music/ContinueSound.ogg", kStinger},  // 45
    {"music/YesSound.ogg", kStinger},  // 46
    {"music/NoSound.ogg", kStinger},  // 47
    {"music/OkGoodSound.ogg", kStinger},  // 48
    {"music/OkNotGoodSound.ogg", kStinger},  // 49
    {"music/SettlersDie.ogg", kStinger},  // 50
    {"music/StockUpSound.ogg", kStinger},  // 51
    {"music/StockDownSound.ogg", kStinger},  // 52
    {"music/UnderscoreGeneralStore.ogg", kMusic},  // 53
    {"music/UnderscoreFriendlyTrade.ogg", kMusic},  // 54
    {"music/UnderscoreHostile.ogg", kMusic},  // 55
    {"music/UnderscoreManageItems.ogg", kMusic},  // 56
    {"music/UnderscoreMercantile.ogg", kMusic},  // 57
    {"music/UnderscoreTradingPost.ogg", kMusic},  // 58
    {"music/Territories.ogg", kMusic},  // 59
  }};
}();

}  // namespace Kit
