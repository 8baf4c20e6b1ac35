// The music engine: fades of the title theme, the territories music and the
// journey's underscores, store music, ducking and the end-of-journey fades.
// A fade moves a level by a step per update and applies it through the cue
// volume (music_fade.h); "run-long" levels live for the whole run and
// continue where the previous fade of their kind ended, so a later visit
// hears the end of the earlier fade rather than a fresh one.
//
// Cue 56 (manage items) gets no music of its own: "MANAGE ITEMS" is a short
// stop between moves, and the map underscore already fades under it. The cue
// is still watched by the ducking, so a later use of it would duck the map.
#pragma once

#include <array>

#include "game/screens/game_audio.h"
#include "game/screens/music_fade.h"

namespace Kit {

class GameModel;

class MusicRules {
 public:
  explicit MusicRules(GameAudio& audio) : audio_(audio) {}

  // The title theme fades out on the journey screen and on the territories
  // screen, each with its own run-long level starting at 1.0; applied to the
  // theme's own volume (it is not a cue, so no master volume).
  void FadeThemeOnJourney();
  void FadeThemeOnTerritories();
  // Every update: the territories music rises on the territories screen and
  // fades elsewhere.
  void UpdateTerritoriesMusic(bool onTerritories);
  // Every journey update while the journey runs: the rules that follow the
  // panel shown and the wagon (map underscore, ducking, store music, trading
  // post, hostile land, winter, arrival and score fades).
  void UpdateJourney(GameModel& model, int updateCount);

  // The arrival panel's tally may run: the arrival fade has stopped more
  // than 56 sounds in this run (run-long, so it stays true once reached).
  bool ArrivalTallyMayRun() const;
  // The score panel's buttons work: on the score panel no win cue plays any
  // more. Cleared by every journey update on another panel.
  bool ScoreButtonsActive() const { return scoreButtonsActive_; }

  // The win cue at the end of a journey (38, 39 or 40): rewound, then
  // started at full level (the score fade leaves it at 0).
  void StartWinCue(int cue);
  // The rules' cue requests (the model's CuePlayer should come here): the
  // winter cue plays at full level (its fade leaves it at 0), a win cue goes
  // through StartWinCue, every other cue is GameAudio::PlayCue.
  void PlayRuleCue(int cue);

 private:
  void FadeTheme(double& level);
  void UpdateMapUnderscore(int panel, int updateCount);
  void UpdateHooves(const GameModel& model, int panel);
  void UpdateStoreMusic(const GameModel& model, int panel, int updateCount);
  void UpdateTradingPost(const GameModel& model, int panel);
  void UpdateHostileUnderscore(const GameModel& model, int panel);
  void UpdateWinterCue(int panel);
  void UpdateArrival(int panel);
  void UpdateScore(int panel);
  void DuckMapUnderscore();

  GameAudio& audio_;
  double themeJourneyLevel_ = 1.0;
  double themeTerritoriesLevel_ = 1.0;
  bool underscoreOn_ = false;  // the map underscore's flag
  bool storeMusicOn_ = false;  // the store music's flag
  int storeCue_ = 53;          // the current store music
  RunLongLevel tradingPostIn_{0.0};
  RunLongLevel tradingPostOut_;
  RunLongLevel hostileOut_;
  RunLongLevel winterOut_;
  RunLongLevel arrivalOut_;  // one level shared by every sound
  int arrivalStops_ = 0;     // run-long
  std::array<RunLongLevel, 3> winCueOut_{};
  bool scoreButtonsActive_ = false;
};

}  // namespace Kit
