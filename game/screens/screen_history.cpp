/*
 * GoTo pushes the current screen onto the front of previous_, dropping the oldest; Back pops it
 * and refills the oldest slot with None.
 */
#include "game/screens/screen_history.h"

#include <algorithm>

namespace Kit {

void ScreenHistory::GoTo(BoardScreen screen) {
  std::shift_right(previous_.begin(), previous_.end(), 1);
  previous_[0] = current_;
  current_ = screen;
}

void ScreenHistory::Back() {
  current_ = previous_[0];
  std::shift_left(previous_.begin(), previous_.end(), 1);
  previous_[kDepth - 1] = BoardScreen::None;
}

}  // namespace Kit
