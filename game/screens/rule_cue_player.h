// The rules' cue requests. Once the Board exists they go through its music
// rules, which set the levels of the cues the music fades (the win cues and
// the winter cue); before that, and without a Board, straight to the audio.
#pragma once

#include "game/model/cue_player.h"
#include "game/screens/game_audio.h"
#include "game/screens/music_rules.h"

namespace Kit {

class RuleCuePlayer final : public CuePlayer {
 public:
  explicit RuleCuePlayer(GameAudio& audio) : audio_(audio) {}
  void SetMusic(MusicRules* music) { music_ = music; }

  void playCue(int cue) override {
    if (music_ != nullptr) {
      music_->PlayRuleCue(cue);
    } else {
      audio_.playCue(cue);
    }
  }

 private:
  GameAudio& audio_;
  MusicRules* music_ = nullptr;
};

}  // namespace Kit
