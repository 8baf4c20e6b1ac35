#include "game/screens/music_rules.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "game/model/game_model.h"
#include "game/model/hostile_tables.h"

namespace Kit {
namespace {

// The arrival (73), score (175) and winter cue (30) numbers are the rules' own.
constexpr int kPanelStore = 74;
constexpr int kPanelStartStore = 75;
constexpr int kPanelTradingPost = 144;
constexpr int kPanelWagonTrain = 149;
constexpr int kPanelWinterInTown = 280;

constexpr int kCueWinterInTown1 = 31;
constexpr int kCueWinterInTown2 = 32;
constexpr std::array<int, 3> kWinCues = {38, 39, 40};  // the order the score fade looks at them
constexpr int kCueUnderscore = 41;
constexpr int kCueHooves = 42;
constexpr int kCueHostile = 55;
constexpr int kCueTradingPost = 58;
constexpr int kCueTerritories = 59;

// Store music by the store's kind.
constexpr std::array<int, 3> kStoreCues = {53, 57, 54};
// While one of these plays the map underscore is silenced.
constexpr std::array<int, 12> kDuckingCues = {30, 33, 34, 35, 36, 37, 53, 54, 55, 56, 57, 58};

// Both flags flip on the multiples of this update count.
constexpr int kFlagPeriod = 3000;
// The arrival tally waits for more stops than this.
constexpr int kArrivalStopsBeforeTally = 56;

// A rise: a step per update and the ceiling it stops at.
struct Rise {
  double step, cap;
};
constexpr double kThemeStep = 0.01;
constexpr Rise kTerritoriesIn = {0.01, 0.3};
constexpr double kTerritoriesOutStep = 0.01;
constexpr Rise kUnderscoreIn = {0.0001, 0.1};
constexpr double kUnderscoreOutStep = 0.0001;
constexpr double kUnderscoreAwayStep = 0.001;  // on panels other than the map
constexpr Rise kStoreIn = {0.001, 0.3};
constexpr double kStoreOutStep = 0.001;
constexpr double kStoreAwayStep = 0.01;
constexpr double kStoreWinterQuickStep = 0.1;  // on 280 while a wintering cue plays
constexpr double kStoreWinterStep = 0.01;      // on 280 otherwise
constexpr Rise kTradingPostIn = {0.01, 0.3};
constexpr double kTradingPostAwayStep = 0.005;
constexpr double kTradingPostStandingStep = 0.01;  // the wagon stands on the map
// The hostile underscore names no ceiling where the land is known hostile.
constexpr Rise kHostileKnownIn = {0.005, 1.0};
constexpr Rise kHostileHiddenRise = {0.005, 0.2};
constexpr double kHostileOutStep = 0.005;
constexpr double kWinterOutStep = 0.01;
constexpr double kArrivalStep = 0.01;  // per sound and update
constexpr double kWinCueOutStep = 0.01;
constexpr double kFullLevel = 1.0;

unsigned Index(int cue) { return static_cast<unsigned>(cue); }

bool IsStorePanel(int panel) {
  return panel == kPanelStore || panel == kPanelStartStore || panel == kPanelWagonTrain;
}

bool IsWinCue(int cue) { return std::find(kWinCues.begin(), kWinCues.end(), cue) != kWinCues.end(); }

bool WagonStandsOnMap(const GameModel& model) {
  return model.panelState == kPanelMap && !model.moving && model.aligned();
}

// The wagon's block; towns (settlements, the start and the destination)
// count as safe ground even inside a hostile region.
std::uint8_t HostileStateAtWagon(const GameModel& model) {
  const TilePos tile = model.wagonTile;
  if (!TerrainMap::inside(tile.x, tile.y)) return kHostileNone;
  const Block& block = model.map.blocks[static_cast<std::size_t>(TerrainMap::blockOf(tile.x, tile.y))];
  return isTownCode(block.code) ? kHostileNone : block.hostile;
}

}  // namespace

// --- screens ---------------------------------------------------------------

void MusicRules::FadeTheme(double& level) {
  Sound* theme = audio_.Theme();
  if (theme == nullptr || !theme->IsPlaying()) return;
  level = SnapLevel(level - kThemeStep);
  if (level <= 0.0) {
    theme->Stop();
    theme->SetVolume(0.0);
    return;
  }
  theme->SetVolume(level);
}

void MusicRules::FadeThemeOnJourney() { FadeTheme(themeJourneyLevel_); }

void MusicRules::FadeThemeOnTerritories() { FadeTheme(themeTerritoriesLevel_); }

void MusicRules::UpdateTerritoriesMusic(bool onTerritories) {
  const bool playing = audio_.IsCuePlaying(Index(kCueTerritories));
  if (onTerritories) {
    const double from = playing ? CueLevel(audio_, kCueTerritories) : 0.0;
    FadeIn(audio_, kCueTerritories, from, kTerritoriesIn.step, kTerritoriesIn.cap);
  } else if (playing) {
    FadeOut(audio_, kCueTerritories, CueLevel(audio_, kCueTerritories), kTerritoriesOutStep, StopWhen::BelowZero,
            Rewind::No);
  }
}

// --- the journey -------------------------------------------------------------

void MusicRules::UpdateJourney(GameModel& model, int updateCount) {
  const int panel = model.panelState;
  UpdateMapUnderscore(panel, updateCount);
  UpdateHooves(model, panel);
  UpdateStoreMusic(model, panel, updateCount);
  UpdateTradingPost(model, panel);
  UpdateHostileUnderscore(model, panel);
  UpdateWinterCue(panel);
  UpdateArrival(panel);
  UpdateScore(panel);
  // Last, so that nothing above restarts the underscore under a ducking cue.
  DuckMapUnderscore();
}

// The hooves clop while the wagon walks on the map: the short loop starts
// again each time it ends, and stops (rewound) when the wagon does.
void MusicRules::UpdateHooves(const GameModel& model, int panel) {
  if (panel == kPanelMap && model.moving) {
    audio_.PlayCue(Index(kCueHooves));
  } else if (audio_.IsCuePlaying(Index(kCueHooves))) {
    audio_.StopCue(Index(kCueHooves), true);
  }
}

void MusicRules::UpdateMapUnderscore(int panel, int updateCount) {
  const double level = CueLevel(audio_, kCueUnderscore);
  if (panel != kPanelMap) {
    if (FadeOut(audio_, kCueUnderscore, level, kUnderscoreAwayStep, StopWhen::BelowZero, Rewind::No).stopped)
      underscoreOn_ = false;
    return;
  }
  if (updateCount % kFlagPeriod == 0) underscoreOn_ = !underscoreOn_;
  if (underscoreOn_) {
    FadeIn(audio_, kCueUnderscore, level, kUnderscoreIn.step, kUnderscoreIn.cap);
  } else {
    FadeOut(audio_, kCueUnderscore, level, kUnderscoreOutStep, StopWhen::BelowZero, Rewind::No);
  }
}

void MusicRules::DuckMapUnderscore() {
  const bool duck = std::any_of(kDuckingCues.begin(), kDuckingCues.end(),
                                [this](int cue) { return audio_.IsCuePlaying(Index(cue)); });
  if (!duck) return;
  audio_.SetCueVolume(Index(kCueUnderscore), 0.0);
  audio_.StopCue(Index(kCueUnderscore), false);
}

void MusicRules::UpdateStoreMusic(const GameModel& model, int panel, int updateCount) {
  if (IsStorePanel(panel)) {
    if (model.storeMusicKind >= 0 && model.storeMusicKind < static_cast<int>(kStoreCues.size()))
      storeCue_ = kStoreCues[static_cast<std::size_t>(model.storeMusicKind)];
    if (updateCount % kFlagPeriod == 0) storeMusicOn_ = !storeMusicOn_;
    const double level = CueLevel(audio_, storeCue_);
    if (storeMusicOn_) {
      FadeIn(audio_, storeCue_, level, kStoreIn.step, kStoreIn.cap);
    } else {
      FadeOut(audio_, storeCue_, level, kStoreOutStep, StopWhen::BelowZero, Rewind::Yes);
    }
    return;
  }
  if (FadeOut(audio_, storeCue_, CueLevel(audio_, storeCue_), kStoreAwayStep, StopWhen::BelowZero, Rewind::No).stopped)
    storeMusicOn_ = false;
  if (panel != kPanelWinterInTown) return;
  // Wintering in town: the store music gives way quickly to the wintering cue.
  const bool winterCue =
      audio_.IsCuePlaying(Index(kCueWinterInTown1)) || audio_.IsCuePlaying(Index(kCueWinterInTown2));
  const double step = winterCue ? kStoreWinterQuickStep : kStoreWinterStep;
  if (FadeOut(audio_, storeCue_, CueLevel(audio_, storeCue_), step, StopWhen::BelowZero, Rewind::Yes).stopped)
    storeMusicOn_ = false;
}

void MusicRules::UpdateTradingPost(const GameModel& model, int panel) {
  if (panel == kPanelTradingPost) {
    double& level = tradingPostIn_.Of(audio_, kCueTradingPost);
    level = FadeIn(audio_, kCueTradingPost, level, kTradingPostIn.step, kTradingPostIn.cap);
    return;
  }
  double& level = tradingPostOut_.Of(audio_, kCueTradingPost);
  level = FadeOut(audio_, kCueTradingPost, level, kTradingPostAwayStep, StopWhen::ZeroOrBelow, Rewind::No).level;
  if (WagonStandsOnMap(model))
    FadeOut(audio_, kCueTradingPost, CueLevel(audio_, kCueTradingPost), kTradingPostStandingStep, StopWhen::BelowZero,
            Rewind::No);
}

void MusicRules::UpdateHostileUnderscore(const GameModel& model, int panel) {
  if (panel != kPanelMap) {
    double& level = hostileOut_.Of(audio_, kCueHostile);
    level = FadeOut(audio_, kCueHostile, level, kHostileOutStep, StopWhen::ZeroOrBelow, Rewind::No).level;
    return;
  }
  if (!WagonStandsOnMap(model)) return;
  const double level = CueLevel(audio_, kCueHostile);
  switch (HostileStateAtWagon(model)) {
    case kHostileKnown: {
      // Known hostile land: a fresh start rises from silence.
      const double from = audio_.IsCuePlaying(Index(kCueHostile)) ? level : 0.0;
      FadeIn(audio_, kCueHostile, from, kHostileKnownIn.step, kHostileKnownIn.cap);
      break;
    }
    case kHostileHidden: {
      // Not yet discovered: only the level creeps up, nothing starts.
      const double raised = std::min(SnapLevel(level + kHostileHiddenRise.step), kHostileHiddenRise.cap);
      audio_.SetCueVolume(Index(kCueHostile), raised);
      break;
    }
    default:
      FadeOut(audio_, kCueHostile, level, kHostileOutStep, StopWhen::BelowZero, Rewind::No);
      break;
  }
}

void MusicRules::UpdateWinterCue(int panel) {
  if (panel != kPanelMap || !audio_.IsCuePlaying(Index(kCueWinter))) return;
  double& level = winterOut_.Of(audio_, kCueWinter);
  level = FadeOut(audio_, kCueWinter, level, kWinterOutStep, StopWhen::ZeroOrBelow, Rewind::Yes).level;
}

bool MusicRules::ArrivalTallyMayRun() const { return arrivalStops_ > kArrivalStopsBeforeTally; }

void MusicRules::UpdateArrival(int panel) {
  if (panel != kPanelArrival || ArrivalTallyMayRun()) return;
  for (int cue = 0; cue < kCueCount; ++cue) {
    if (IsWinCue(cue)) continue;
    double& level = arrivalOut_.Of(audio_, cue);
    const FadeOutStep step = FadeOut(audio_, cue, level, kArrivalStep, StopWhen::ZeroOrBelow, Rewind::Yes);
    level = step.level;
    if (!step.stopped) continue;
    ++arrivalStops_;
    // Stopped and rewound it is silent anyway; left at 0 the one-shot cues,
    // which no fade raises again, would stay mute for the rest of the run.
    audio_.SetCueVolume(Index(cue), kFullLevel);
  }
}

void MusicRules::UpdateScore(int panel) {
  if (panel != kPanelScore) {
    scoreButtonsActive_ = false;
    return;
  }
  for (std::size_t i = 0; i < kWinCues.size(); ++i) {
    const int cue = kWinCues[i];
    if (!audio_.IsCuePlaying(Index(cue))) continue;
    double& level = winCueOut_[i].Of(audio_, cue);
    level = FadeOut(audio_, cue, level, kWinCueOutStep, StopWhen::ZeroOrBelow, Rewind::No).level;
    return;
  }
  scoreButtonsActive_ = true;
}

// --- starting cues -----------------------------------------------------------

void MusicRules::StartWinCue(int cue) {
  audio_.StopCue(Index(cue), true);
  audio_.SetCueVolume(Index(cue), kFullLevel);
  audio_.PlayCue(Index(cue));
}

void MusicRules::PlayRuleCue(int cue) {
  if (IsWinCue(cue)) {
    StartWinCue(cue);
    return;
  }
  if (cue == kCueWinter) audio_.SetCueVolume(Index(cue), kFullLevel);
  audio_.PlayCue(Index(cue));
}

}  // namespace Kit
