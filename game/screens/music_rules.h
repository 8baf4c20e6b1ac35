// The music engine: fades of the title theme, the territories music and the
// journey's underscores, store music, ducking and the end-of-journey fades.
// A fade moves a level by a step per update and applies it through the cue
// volume; "run-long" levels live for the whole run and continue where the
// previous fade of their kind ended.
#pragma once

#include "game/screens/game_audio.h"

namespace Kit {

class GameModel;

class MusicRules {
 public:
  explicit MusicRules(GameAudio& audio) : audio_(audio) {}

  // The title theme fades out on the journey screen and on the territories
  // screen, each with its own run-long level starting at 1.0.
  void FadeThemeOnJourney();
  void FadeThemeOnTerritories();
  // Every update: the territories music rises on the territories screen and
  // fades elsewhere.
  void UpdateTerritoriesMusic(bool onTerritories);
  // Every journey update while the journey runs: the rules that follow the
  // panel shown and the wagon (map underscore, ducking, store music, trading
  // post, hostile land, winter, arrival and score fades).
  void UpdateJourney(GameModel& model, int updateCount);

 private:
  GameAudio& audio_;
  double themeJourneyLevel_ = 1.0;
  double themeTerritoriesLevel_ = 1.0;
  double territoriesLevel_ = 0.0;
};

}  // namespace Kit
