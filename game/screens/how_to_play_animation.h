// The how-to-play pages' animation: nine pages that fade in and out over the
// tutorial picture, the entry fade from the main menu and the closing fade to
// black. Shared by the Help screen and the journey's panel 54.
#pragma once

#include <array>

namespace Kit {

class Graphics;
class GameImages;
class MessageTable;

class HowToPlayAnimation {
 public:
  static constexpr int kPageCount = 9;

  // Entering the screen: page -1, nothing active, fade level 255, phase 0,
  // all page states -1, resting alpha 128.
  void Reset();
  // One update; `updateCount` drives the blink. True once the closing fade
  // has finished (the screen then returns to the main menu).
  bool Step(int updateCount);
  // Esc or FINISHED: the closing fade starts.
  void Finish();
  // Any other key or MORE HELP: the current page fades out and the next one
  // fades in; on the last page it finishes.
  void NextPage();

  int Page() const { return page_; }
  int Phase() const { return phase_; }
  int FadeLevel() const { return fadeLevel_; }
  bool Blink() const { return blink_; }
  // -1 not started, 0 fading in, 1 shown, 2 fading out.
  int PageState(int page) const { return pageStates_[page]; }
  int PageAlpha() const { return pageAlpha_; }
  int RestingAlpha() const { return restingAlpha_; }
  bool PageActive() const { return pageActive_; }

 private:
  int page_ = -1;
  bool pageActive_ = false;
  int fadeLevel_ = 255;
  int phase_ = 0;
  std::array<int, kPageCount> pageStates_{-1, -1, -1, -1, -1, -1, -1, -1, -1};
  int pageAlpha_ = 0;
  int restingAlpha_ = 128;
  bool blink_ = false;
  int blinkMark_ = 0;
};

}  // namespace Kit
