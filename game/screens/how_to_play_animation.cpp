#include "game/screens/how_to_play_animation.h"

#include <algorithm>

namespace Kit {

namespace {

constexpr int kOpaque = 255;
// The veil over a picture at rest (and over the current one as it ends).
constexpr int kRestingVeil = 127;
// The fade levels move 2 per update: a little over a second each way.
constexpr int kFadeStep = 2;
// Page alphas move 8 per update (4 on the icons page, which fades from
// black and deserves the slower pace); the resting veil moves 4.
constexpr int kPageStep = 8;
constexpr int kIconsPageStep = 4;
constexpr int kVeilStep = 4;
// Updates between two flips of the blink.
constexpr int kBlinkUpdates = 25;

int PageStep(int page) { return page == HowToPlayAnimation::kIconsPage ? kIconsPageStep : kPageStep; }

}  // namespace

void HowToPlayAnimation::Reset() {
  page_ = -1;
  pageActive_ = false;
  fadeLevel_ = kOpaque;
  phase_ = kPhaseEntry;
  pageStates_.fill(kPageIdle);
  // A page left half shown by an earlier visit must not start shown.
  pageAlpha_ = 0;
  restingAlpha_ = 128;
}

int HowToPlayAnimation::PageState(int page) const {
  return page >= 0 && page < kPageCount ? pageStates_[page] : kPageIdle;
}

bool HowToPlayAnimation::Step(int updateCount) {
  StepBlink(updateCount);
  switch (phase_) {
    case kPhaseEntry:
      fadeLevel_ -= kFadeStep;
      if (fadeLevel_ <= 0) {
        fadeLevel_ = 0;
        phase_ = kPhasePages;
      }
      return false;
    case kPhasePages: StepPages(); return false;
    default: fadeLevel_ += kFadeStep; return fadeLevel_ > kOpaque;
  }
}

void HowToPlayAnimation::StepBlink(int updateCount) {
  if (updateCount - blinkMark_ > kBlinkUpdates) {
    blink_ = !blink_;
    blinkMark_ = updateCount;
  }
}

void HowToPlayAnimation::StepPages() {
  if (!pageActive_) StartNextPage();
  switch (pageStates_[page_]) {
    case kPageStarting: StepStartingPage(); break;
    case kPageEnding: StepEndingPage(); break;
    default: break;
  }
}

void HowToPlayAnimation::StartNextPage() {
  ++page_;
  pageStates_[page_] = kPageStarting;
  pageActive_ = true;
  pageAlpha_ = 0;
  restingAlpha_ = page_ == kIconsPage ? kOpaque : kRestingVeil;
}

void HowToPlayAnimation::StepStartingPage() {
  pageAlpha_ += PageStep(page_);
  restingAlpha_ = std::max(0, restingAlpha_ - kVeilStep);
  if (pageAlpha_ >= kOpaque) {
    pageAlpha_ = kOpaque;
    pageStates_[page_] = kPageShown;
  }
}

void HowToPlayAnimation::StepEndingPage() {
  pageAlpha_ -= PageStep(page_);
  const int veilLimit = page_ == kIconsPage ? kOpaque : kRestingVeil;
  restingAlpha_ = std::min(veilLimit, restingAlpha_ + kVeilStep);
  if (pageAlpha_ > 0) return;
  pageAlpha_ = 0;
  pageStates_[page_] = kPageIdle;
  pageActive_ = false;
  if (page_ == kLastPage) page_ = -1;
}

void HowToPlayAnimation::Finish() { phase_ = kPhaseClosing; }

bool HowToPlayAnimation::EndCurrentPage() {
  if (phase_ != kPhasePages || !pageActive_ || pageStates_[page_] == kPageEnding) return false;
  pageStates_[page_] = kPageEnding;
  return true;
}

void HowToPlayAnimation::NextPage() {
  if (phase_ == kPhasePages && page_ == kLastPage) {
    Finish();
    return;
  }
  EndCurrentPage();
}

void HowToPlayAnimation::MoreHelp() { EndCurrentPage(); }

}  // namespace Kit
