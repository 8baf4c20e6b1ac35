/*
 * Derives blink phases from the update count, and fades the model's rise and fall marks in and
 * out, with one Fade per quantity. CatchUp replays each missed update through Step, which first
 * forces the low food and low turns warnings.
 */
#include "game/screens/map_animation.h"

#include <algorithm>

namespace Kit {

namespace {

constexpr int kBlinkStepUpdates = 15;
constexpr int kBlinkSteps = 4;
constexpr int kMarkBlinkUpdates = 10;

}  // namespace

// Counts 0 to 3, one step per 15 updates, and BlinkLit is on for odd steps; update 47 gives step
// 3, so it is lit. Negative counts read as 0.
int BlinkCounter(int updateCount) { return (std::max(updateCount, 0) / kBlinkStepUpdates) % kBlinkSteps; }

bool BlinkLit(int updateCount) { return BlinkCounter(updateCount) % 2 == 1; }

bool MarkBlinkLit(int updateCount) { return (std::max(updateCount, 0) / kMarkBlinkUpdates) % 2 == 0; }

void ResourceMarks::CatchUp(GameModel& model, int updateCount) {
  // While nothing has been stepped, or when the count went back, this only records where stepping
  // resumes. At most kMaxCatchUp of the latest updates are replayed.
  if (updateCount < steppedTo_ || steppedTo_ < 0) {
    steppedTo_ = updateCount;
    return;
  }
  for (int t = std::max(steppedTo_ + 1, updateCount - kMaxCatchUp + 1); t <= updateCount; ++t) Step(model, t);
  steppedTo_ = updateCount;
}

void ResourceMarks::ForceWarnings(GameModel& model) {
  if (model.food <= kLowFoodMark) model.changeMark[static_cast<std::size_t>(Quantity::Food)] = kChangeFell;
  if (model.turns >= kLowTurnsMarkFirst && model.turns <= kLowTurnsMarkLast)
    model.changeMark[static_cast<std::size_t>(Quantity::Turns)] = kChangeFell;
}

void ResourceMarks::Step(GameModel& model, int updateCount) {
  ForceWarnings(model);
  for (std::size_t q = 0; q < fades_.size(); ++q) {
    Fade& fade = fades_[q];
    const int mark = model.changeMark[q];
    if (mark != kChangeRose && mark != kChangeFell) {
      fade = Fade{};
      continue;
    }
    // A new mark, or the other colour, starts its fade from nothing.
    if (fade.phase == Phase::Idle || fade.mark != mark) fade = Fade{.phase = Phase::Rising, .alpha = 0, .mark = mark};
    switch (fade.phase) {
      case Phase::Rising:
        fade.alpha = std::min(fade.alpha + kAlphaStep, 255);
        if (fade.alpha == 255) fade.phase = Phase::Holding;
        break;
      case Phase::Holding:
        if (updateCount % kHoldMultiple == 0) fade.phase = Phase::Falling;
        break;
      case Phase::Falling:
        fade.alpha -= kAlphaStep;
        // Once alpha drops below 0 the model's mark is cleared as well, which ends the fade until
        // a new mark is set.
        if (fade.alpha < 0) {
          model.changeMark[q] = kChangeNone;
          fade = Fade{};
        }
        break;
      case Phase::Idle: break;
    }
  }
}

}  // namespace Kit
