// The how-to-play pages' animation: nine pages that fade in and out over the
// tutorial picture, the entry fade from the main menu and the closing fade to
// black. Shared by the Help screen and the journey's panel 54. It only counts;
// how_to_play_drawing.h draws it.
#pragma once

#include <array>

namespace Kit {

class HowToPlayAnimation {
 public:
  static constexpr int kPageCount = 9;
  static constexpr int kLastPage = kPageCount - 1;
  // The page that shows the icons picture and fades in from a full veil.
  static constexpr int kIconsPage = 7;

  // Phases: the main menu fading away, the pages, the closing fade to black.
  static constexpr int kPhaseEntry = 0;
  static constexpr int kPhasePages = 1;
  static constexpr int kPhaseClosing = 2;

  // Page states.
  static constexpr int kPageIdle = -1;
  static constexpr int kPageStarting = 0;
  static constexpr int kPageShown = 1;
  static constexpr int kPageEnding = 2;

  // Entering the screen: page -1, nothing active, fade level 255, phase 0,
  // all page states -1, resting alpha 128. The blink keeps its rhythm.
  void Reset();
  // One update; `updateCount` drives the blink. True once the closing fade
  // has finished (the screen then returns to the main menu).
  bool Step(int updateCount);
  // Esc or FINISHED: the closing fade starts.
  void Finish();
  // Any other key: the current page fades out and the next one fades in; on
  // the last page it finishes.
  void NextPage();
  // MORE HELP: the current page fades out and the next one fades in; after
  // the last page the pages start over.
  void MoreHelp();

  int Page() const { return page_; }
  int Phase() const { return phase_; }
  int FadeLevel() const { return fadeLevel_; }
  bool Blink() const { return blink_; }
  // -1 not started, 0 fading in, 1 shown, 2 fading out; -1 for a page
  // outside 0..8.
  int PageState(int page) const;
  // The state of the current page (-1 while none is active).
  int CurrentPageState() const { return PageState(page_); }
  // The current page's alpha (its text, its outline).
  int PageAlpha() const { return pageAlpha_; }
  // The veil over the current page's picture: 127 at rest, falling to 0
  // while the page is shown (from 255 on the icons page).
  int RestingAlpha() const { return restingAlpha_; }
  bool PageActive() const { return pageActive_; }

 private:
  void StepBlink(int updateCount);
  void StepPages();
  void StartNextPage();
  void StepStartingPage();
  void StepEndingPage();
  // Sets the active page fading out; false when nothing can fade out.
  bool EndCurrentPage();

  int page_ = -1;
  bool pageActive_ = false;
  int fadeLevel_ = 255;
  int phase_ = kPhaseEntry;
  std::array<int, kPageCount> pageStates_{-1, -1, -1, -1, -1, -1, -1, -1, -1};
  int pageAlpha_ = 0;
  int restingAlpha_ = 128;
  bool blink_ = false;
  int blinkMark_ = 0;
};

}  // namespace Kit
