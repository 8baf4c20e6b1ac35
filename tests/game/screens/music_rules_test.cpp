// The music rules against the headless audio device: fade rates and
// ceilings, the flags that flip every 3000 updates, ducking, run-long levels
// that carry over from one visit to the next, and the end-of-journey fades
// that gate the arrival tally and the score buttons. The scripted clock never
// moves unless a test says so, so no cue ends by itself.
#include "game/screens/music_rules.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/model/game_model.h"
#include "game/texts/message_table.h"
#include "tests/game/screens/audio_test_support.h"

namespace Kit {
namespace {

constexpr int kUnderscore = 41;
constexpr int kHostile = 55;
constexpr int kTradingPost = 58;
constexpr int kTerritories = 59;

constexpr int kPanelOk = 268;  // any panel without music of its own
constexpr int kPanelStore = 74;
constexpr int kPanelTradingPost = 144;
constexpr int kPanelWinterResult = 280;
constexpr int kPanelWinterInTheOpen = 212;

class MusicRulesTest : public ::testing::Test, protected testing::HeadlessGameAudio {
 protected:
  MusicRulesTest() : model(messages, silent) {
    model.panelState = kPanelMap;
    model.wagonTile = {10, 10};
  }

  // One journey update with the given update count.
  void At(int count) {
    updateCount = count;
    rules.UpdateJourney(model, count);
  }
  void Run(int updates) {
    for (int i = 0; i < updates; ++i) At(updateCount + 1);
  }
  void RunUntil(int count) {
    while (updateCount < count) At(updateCount + 1);
  }
  double Volume(int cue) const { return audio.GetCueVolume(static_cast<unsigned>(cue)); }
  bool Playing(int cue) const { return audio.IsCuePlaying(static_cast<unsigned>(cue)); }
  void Play(int cue, double level) {
    audio.SetCueVolume(static_cast<unsigned>(cue), level);
    audio.PlayCue(static_cast<unsigned>(cue));
  }
  Block& WagonBlock() { return model.map.blocks[static_cast<std::size_t>(TerrainMap::blockOf(10, 10))]; }

  MessageTable messages;
  SilentCues silent;
  GameModel model;
  MusicRules rules{audio};
  int updateCount = 0;
};

// --- title theme and territories ---------------------------------------------

TEST_F(MusicRulesTest, EachScreenFadesTheThemeWithItsOwnRunLongLevel) {
  Sound& theme = *audio.Theme();
  theme.SetVolume(0.75);  // as the loading screen starts it
  theme.Play();
  rules.FadeThemeOnJourney();
  EXPECT_DOUBLE_EQ(theme.GetVolume(), 0.99);  // the level starts at 1.0, on the theme itself
  for (int i = 1; i < 99; ++i) rules.FadeThemeOnJourney();
  EXPECT_TRUE(theme.IsPlaying());
  EXPECT_DOUBLE_EQ(theme.GetVolume(), 0.01);
  rules.FadeThemeOnJourney();
  EXPECT_FALSE(theme.IsPlaying());
  EXPECT_EQ(theme.GetVolume(), 0.0);

  for (int i = 0; i < 50; ++i) rules.FadeThemeOnTerritories();  // silent theme: the level waits
  theme.Play();
  rules.FadeThemeOnTerritories();
  EXPECT_DOUBLE_EQ(theme.GetVolume(), 0.99);
  rules.FadeThemeOnJourney();  // that level already ran out
  EXPECT_FALSE(theme.IsPlaying());
}

TEST_F(MusicRulesTest, TerritoriesMusicRisesToItsCapAndFadesElsewhereAtAnyMasterVolume) {
  for (const double master : {1.0, 0.5}) {
    SCOPED_TRACE(master);
    audio.SetCueMasterVolume(master);
    rules.UpdateTerritoriesMusic(true);
    EXPECT_TRUE(Playing(kTerritories));
    EXPECT_DOUBLE_EQ(Volume(kTerritories), 0.01 * master);  // starts from 0, not from the full volume
    for (int i = 0; i < 40; ++i) rules.UpdateTerritoriesMusic(true);
    EXPECT_DOUBLE_EQ(Volume(kTerritories), 0.3 * master);

    clock.Advance(500);
    for (int i = 0; i < 10; ++i) rules.UpdateTerritoriesMusic(false);
    EXPECT_DOUBLE_EQ(Volume(kTerritories), 0.2 * master);
    rules.UpdateTerritoriesMusic(true);  // still playing: rises from where it is
    EXPECT_DOUBLE_EQ(Volume(kTerritories), 0.21 * master);
    for (int i = 0; i < 21; ++i) rules.UpdateTerritoriesMusic(false);
    EXPECT_TRUE(Playing(kTerritories));  // at 0, not below it
    rules.UpdateTerritoriesMusic(false);
    EXPECT_FALSE(Playing(kTerritories));
    EXPECT_EQ(Volume(kTerritories), 0.0);
    EXPECT_EQ(PositionMs(kTerritories), 500u);  // not rewound
    audio.StopCue(kTerritories, true);
  }
  soundOn = false;
  rules.UpdateTerritoriesMusic(true);
  EXPECT_FALSE(Playing(kTerritories));
}

// --- map underscore and ducking --------------------------------------------

struct UnderscoreCheckpoint {
  int update;
  bool playing;
  double volume;
};

TEST_F(MusicRulesTest, MapUnderscoreFollowsItsFlagEvery3000Updates) {
  audio.SetCueVolume(kUnderscore, 0.0);
  const std::vector<UnderscoreCheckpoint> checkpoints = {
      {2999, false, 0.0},     // the flag starts clear
      {3000, true, 0.0001},   // set: fade in by 0.0001
      {3999, true, 0.1},      //
      {5999, true, 0.1},      // never above 0.1
      {6000, true, 0.0999},   // clear: fade out by 0.0001
      {6999, true, 0.0},      // at 0 it still plays
      {7000, false, 0.0},     // below 0 it stops
      {8999, false, 0.0},     //
      {9000, true, 0.0001}};  // set again
  for (const UnderscoreCheckpoint& checkpoint : checkpoints) {
    RunUntil(checkpoint.update);
    EXPECT_EQ(Playing(kUnderscore), checkpoint.playing) << checkpoint.update;
    EXPECT_NEAR(Volume(kUnderscore), checkpoint.volume, 1e-9) << checkpoint.update;
  }
}

TEST_F(MusicRulesTest, HoovesClopWhileTheWagonWalksOnTheMapAndStopRewound) {
  constexpr int kHooves = 42;
  Run(5);
  EXPECT_FALSE(Playing(kHooves));
  model.moving = true;
  Run(1);
  EXPECT_TRUE(Playing(kHooves));
  clock.Advance(300);
  model.panelState = 268;  // an event stops the walk's sound
  Run(1);
  EXPECT_FALSE(Playing(kHooves));
  EXPECT_EQ(PositionMs(kHooves), 0u);
  model.panelState = kPanelMap;
  Run(1);
  EXPECT_TRUE(Playing(kHooves));
  model.moving = false;
  Run(1);
  EXPECT_FALSE(Playing(kHooves));
}

TEST_F(MusicRulesTest, MapUnderscoreFadesOnOtherPanelsAndItsFlagClearsWhenItStops) {
  audio.SetCueVolume(kUnderscore, 0.0);
  RunUntil(4000);
  ASSERT_DOUBLE_EQ(Volume(kUnderscore), 0.1);
  model.panelState = kPanelOk;
  Run(100);
  EXPECT_TRUE(Playing(kUnderscore));
  EXPECT_NEAR(Volume(kUnderscore), 0.0, 1e-9);
  Run(1);
  EXPECT_FALSE(Playing(kUnderscore));
  model.panelState = kPanelMap;
  RunUntil(5999);
  EXPECT_FALSE(Playing(kUnderscore));  // the flag was cleared: back on the map it stays quiet
  At(6000);
  EXPECT_TRUE(Playing(kUnderscore));  // and sets on the next multiple
}

struct DuckingCase {
  int cue;
  bool ducks;
};

class DuckingTest : public MusicRulesTest, public ::testing::WithParamInterface<DuckingCase> {};

TEST_P(DuckingTest, TheseCuesSilenceTheMapUnderscore) {
  model.moving = true;  // the wagon walks: the hooves' own rule keeps them playing
  At(3000);
  ASSERT_TRUE(Playing(kUnderscore));
  Play(GetParam().cue, 1.0);
  At(3001);
  EXPECT_TRUE(Playing(GetParam().cue));
  EXPECT_EQ(Playing(kUnderscore), !GetParam().ducks);
  EXPECT_DOUBLE_EQ(Volume(kUnderscore), GetParam().ducks ? 0.0 : 0.1);
}

INSTANTIATE_TEST_SUITE_P(Cues, DuckingTest,
                         ::testing::Values(DuckingCase{30, true}, DuckingCase{33, true}, DuckingCase{34, true},
                                           DuckingCase{35, true}, DuckingCase{36, true}, DuckingCase{37, true},
                                           DuckingCase{53, true}, DuckingCase{54, true}, DuckingCase{55, true},
                                           DuckingCase{56, true}, DuckingCase{57, true}, DuckingCase{58, true},
                                           DuckingCase{0, false}, DuckingCase{31, false}, DuckingCase{42, false},
                                           DuckingCase{59, false}));

// --- stores and the trading post ---------------------------------------------

struct StoreKindCase {
  int kind;
  int cue;
};

class StoreMusicTest : public MusicRulesTest, public ::testing::WithParamInterface<StoreKindCase> {};

TEST_P(StoreMusicTest, TheStoreKindPicksTheMusicAndTheFlagFadesItInAndOut) {
  const int cue = GetParam().cue;
  model.panelState = kPanelStore;
  model.storeMusicKind = GetParam().kind;
  audio.SetCueVolume(static_cast<unsigned>(cue), 0.0);
  RunUntil(2999);
  EXPECT_FALSE(Playing(cue));
  At(3000);
  EXPECT_TRUE(Playing(cue));
  EXPECT_DOUBLE_EQ(Volume(cue), 0.001);
  RunUntil(3400);
  EXPECT_DOUBLE_EQ(Volume(cue), 0.3);
  clock.Advance(700);
  RunUntil(6299);  // cleared at 6000: 0.3 falls to 0 by 0.001
  EXPECT_TRUE(Playing(cue));
  At(6300);
  EXPECT_FALSE(Playing(cue));
  EXPECT_EQ(PositionMs(cue), 0u);  // rewound
  for (const StoreKindCase other : {StoreKindCase{0, 53}, StoreKindCase{1, 57}, StoreKindCase{2, 54}})
    EXPECT_TRUE(other.cue == cue || !Playing(other.cue)) << other.cue;
}

INSTANTIATE_TEST_SUITE_P(Kinds, StoreMusicTest,
                         ::testing::Values(StoreKindCase{0, 53}, StoreKindCase{1, 57}, StoreKindCase{2, 54}));

struct LeavingStoreCase {
  const char* name;
  int panel;
  bool winteringCue;
  int updatesToStop;
  bool rewound;
};

TEST_F(MusicRulesTest, LeavingTheStoreFadesItsMusicFasterWhileWinteringPlays) {
  const std::vector<LeavingStoreCase> cases = {
      {"map", kPanelMap, false, 31, false},                     // 0.01 per update
      {"winter result", kPanelWinterResult, false, 16, true},   // 0.01 + 0.01
      {"winter result, cue 31", kPanelWinterResult, true, 3, true}};  // 0.01 + 0.1
  for (const LeavingStoreCase& c : cases) {
    SCOPED_TRACE(c.name);
    model.panelState = kPanelStore;
    model.storeMusicKind = 1;
    RunUntil(updateCount / 3000 * 3000 + 2999);
    audio.SetCueVolume(57, 0.3);
    At(updateCount + 1);  // the flag sets: it starts at its ceiling
    ASSERT_TRUE(Playing(57));
    ASSERT_DOUBLE_EQ(Volume(57), 0.3);
    clock.Advance(400);
    if (c.winteringCue) Play(31, 1.0);
    model.panelState = c.panel;
    Run(c.updatesToStop - 1);
    EXPECT_TRUE(Playing(57));
    Run(1);
    EXPECT_FALSE(Playing(57));
    EXPECT_EQ(PositionMs(57), c.rewound ? 0u : 400u);
    audio.StopCue(31, true);
    audio.StopCue(57, true);
  }
}

TEST_F(MusicRulesTest, TradingPostMusicKeepsItsRunLongLevelsAcrossVisits) {
  model.panelState = kPanelTradingPost;
  At(1);
  EXPECT_TRUE(Playing(kTradingPost));
  EXPECT_DOUBLE_EQ(Volume(kTradingPost), 0.01);  // starts at 0, not at the cue's volume
  Run(40);
  EXPECT_DOUBLE_EQ(Volume(kTradingPost), 0.3);

  model.panelState = kPanelOk;
  Run(59);
  EXPECT_TRUE(Playing(kTradingPost));
  EXPECT_DOUBLE_EQ(Volume(kTradingPost), 0.005);
  Run(1);  // 0 or below stops it
  EXPECT_FALSE(Playing(kTradingPost));

  model.panelState = kPanelTradingPost;  // a later visit starts where the first one ended
  Run(1);
  EXPECT_TRUE(Playing(kTradingPost));
  EXPECT_DOUBLE_EQ(Volume(kTradingPost), 0.3);
  model.panelState = kPanelOk;  // and leaving cuts it at once
  Run(1);
  EXPECT_FALSE(Playing(kTradingPost));
}

TEST_F(MusicRulesTest, TradingPostMusicFadesFasterWhileTheWagonStandsOnTheMap) {
  for (const bool walking : {false, true}) {
    SCOPED_TRACE(walking);
    MusicRules fresh(audio);
    audio.SetCueVolume(kTradingPost, 0.0);
    model.panelState = kPanelTradingPost;
    for (int i = 0; i < 30; ++i) fresh.UpdateJourney(model, i + 1);
    ASSERT_DOUBLE_EQ(Volume(kTradingPost), 0.3);
    model.panelState = kPanelMap;
    model.moving = walking;
    fresh.UpdateJourney(model, 31);
    EXPECT_DOUBLE_EQ(Volume(kTradingPost), walking ? 0.295 : 0.285);
    audio.StopCue(kTradingPost, true);
  }
}

// --- hostile land and winter -------------------------------------------------

struct HostileCase {
  const char* name;
  std::uint8_t hostile;
  int blockCode;
  bool walking;
  int panel;
  bool startPlaying;
  double startLevel;
  int updates;
  bool playing;
  double volume;
};

TEST_F(MusicRulesTest, HostileUnderscoreFollowsTheWagonsBlock) {
  const std::vector<HostileCase> cases = {
      {"known hostile starts from 0", 2, -1, false, kPanelMap, false, 0.5, 1, true, 0.005},
      {"known hostile rises", 2, -1, false, kPanelMap, false, 0.0, 10, true, 0.05},
      {"known hostile has no ceiling", 2, -1, false, kPanelMap, false, 0.0, 250, true, 1.0},
      {"known hostile, already playing", 2, -1, false, kPanelMap, true, 0.5, 10, true, 0.55},
      {"undiscovered: rises to 0.2 silently", 1, -1, false, kPanelMap, false, 0.0, 50, false, 0.2},
      {"safe land fades", 0, -1, false, kPanelMap, true, 0.5, 10, true, 0.45},
      {"safe land stops below 0", 0, -1, false, kPanelMap, true, 0.05, 11, false, 0.0},
      {"a settlement is safe", 2, 74, false, kPanelMap, true, 0.5, 10, true, 0.45},
      {"walking changes nothing", 2, -1, true, kPanelMap, false, 0.0, 10, false, 0.0},
      {"another panel fades", 2, -1, false, kPanelOk, true, 0.5, 99, true, 0.005},
      {"another panel stops at 0", 2, -1, false, kPanelOk, true, 0.5, 100, false, 0.0}};
  for (const HostileCase& c : cases) {
    SCOPED_TRACE(c.name);
    MusicRules fresh(audio);  // run-long levels start anew
    WagonBlock().hostile = c.hostile;
    WagonBlock().code = c.blockCode;
    model.moving = c.walking;
    model.panelState = c.panel;
    audio.StopCue(kHostile, true);
    audio.SetCueVolume(kHostile, c.startLevel);
    if (c.startPlaying) audio.PlayCue(kHostile);
    for (int i = 0; i < c.updates; ++i) fresh.UpdateJourney(model, i + 1);
    EXPECT_EQ(Playing(kHostile), c.playing);
    EXPECT_NEAR(Volume(kHostile), c.volume, 1e-9);
  }
}

TEST_F(MusicRulesTest, WinterCueStartsAtFullVolumeAndFadesOnTheMapWithARunLongLevel) {
  audio.SetCueVolume(kCueWinter, 0.0);
  rules.PlayRuleCue(kCueWinter);
  model.panelState = kPanelWinterInTheOpen;
  Run(5);
  EXPECT_TRUE(Playing(kCueWinter));
  EXPECT_EQ(Volume(kCueWinter), 1.0);  // no fade on its own panel
  clock.Advance(300);
  model.panelState = kPanelMap;
  Run(99);
  EXPECT_TRUE(Playing(kCueWinter));
  EXPECT_DOUBLE_EQ(Volume(kCueWinter), 0.01);
  Run(1);
  EXPECT_FALSE(Playing(kCueWinter));
  EXPECT_EQ(PositionMs(kCueWinter), 0u);  // rewound

  rules.PlayRuleCue(kCueWinter);  // the second winter is heard in full again
  EXPECT_TRUE(Playing(kCueWinter));
  EXPECT_EQ(Volume(kCueWinter), 1.0);
  Run(1);  // but its fade had run out: it stops at once on the map
  EXPECT_FALSE(Playing(kCueWinter));

  audio.SetCueVolume(45, 0.4);
  rules.PlayRuleCue(45);  // other cues play as they are
  EXPECT_TRUE(Playing(45));
  EXPECT_DOUBLE_EQ(Volume(45), 0.4);
}

// --- the end of a journey ------------------------------------------------------

TEST_F(MusicRulesTest, ArrivalFadesEverySoundButTheWinCuesThenLetsTheTallyRun) {
  for (const int cue : {0, kUnderscore, 42, kTerritories}) Play(cue, 1.0);
  rules.StartWinCue(40);
  clock.Advance(250);
  model.panelState = kPanelArrival;

  // One level shared by every sound, lowered by 0.01 for each.
  At(1);
  EXPECT_FALSE(rules.ArrivalTallyMayRun());
  EXPECT_DOUBLE_EQ(Volume(0), 0.99);
  EXPECT_DOUBLE_EQ(Volume(1), 0.98);
  EXPECT_DOUBLE_EQ(Volume(kTerritories), 0.43);  // the 57th sound
  At(2);
  EXPECT_FALSE(rules.ArrivalTallyMayRun());  // 15 stops so far
  EXPECT_TRUE(Playing(0));
  EXPECT_FALSE(Playing(kTerritories));
  At(3);
  EXPECT_TRUE(rules.ArrivalTallyMayRun());
  for (const int cue : {0, kUnderscore, 42, kTerritories}) {
    EXPECT_FALSE(Playing(cue)) << cue;
    EXPECT_EQ(PositionMs(cue), 0u) << cue;
    EXPECT_EQ(Volume(cue), 1.0) << cue;  // heard again in the next journey
  }
  EXPECT_TRUE(Playing(40));
  EXPECT_EQ(Volume(40), 1.0);

  Play(0, 1.0);  // the counter is run-long: from now on the tally runs instead
  At(4);
  EXPECT_TRUE(Playing(0));
  EXPECT_TRUE(rules.ArrivalTallyMayRun());
}

TEST_F(MusicRulesTest, ScoreButtonsWaitForEveryWinCueToFade) {
  rules.StartWinCue(38);
  rules.StartWinCue(40);
  clock.Advance(200);
  model.panelState = kPanelScore;
  At(1);
  EXPECT_DOUBLE_EQ(Volume(38), 0.99);  // the first playing one only
  EXPECT_EQ(Volume(40), 1.0);
  RunUntil(100);
  EXPECT_FALSE(Playing(38));
  EXPECT_EQ(PositionMs(38), 200u);  // not rewound
  EXPECT_TRUE(Playing(40));
  RunUntil(200);
  EXPECT_FALSE(Playing(40));
  EXPECT_FALSE(rules.ScoreButtonsActive());
  At(201);
  EXPECT_TRUE(rules.ScoreButtonsActive());
  model.panelState = kPanelMap;
  At(202);
  EXPECT_FALSE(rules.ScoreButtonsActive());

  // The next journey's win cue starts from its beginning at full volume; its
  // fade ran out last time, so it stops at once on the score panel.
  rules.StartWinCue(38);
  EXPECT_TRUE(Playing(38));
  EXPECT_EQ(PositionMs(38), 0u);
  EXPECT_EQ(Volume(38), 1.0);
  model.panelState = kPanelScore;
  At(203);
  EXPECT_FALSE(Playing(38));
  EXPECT_FALSE(rules.ScoreButtonsActive());
  At(204);
  EXPECT_TRUE(rules.ScoreButtonsActive());
}

TEST_F(MusicRulesTest, WithoutSoundTheEndOfAJourneyDoesNotWait) {
  GameAudio none([] { return true; });  // no device: every slot null
  MusicRules silentRules(none);
  model.panelState = kPanelArrival;
  silentRules.UpdateJourney(model, 1);
  EXPECT_TRUE(silentRules.ArrivalTallyMayRun());
  model.panelState = kPanelScore;
  silentRules.UpdateJourney(model, 2);
  EXPECT_TRUE(silentRules.ScoreButtonsActive());
}

}  // namespace
}  // namespace Kit
