// The current screen and the 16 screens before it, for "back" navigation.
// Going to a screen remembers the current one (the oldest falls off); a plain
// set replaces the current screen and leaves the history alone.
#pragma once

#include <array>

#include "game/screens/board_screen.h"

namespace Kit {

class ScreenHistory {
 public:
  static constexpr int kDepth = 16;

  BoardScreen Current() const { return current_; }
  void GoTo(BoardScreen screen);
  void Back();
  void Set(BoardScreen screen) { current_ = screen; }
  // Entry 0 is the most recent; None where nothing is remembered.
  BoardScreen Previous(int index) const { return previous_[index]; }

 private:
  BoardScreen current_ = BoardScreen::None;
  std::array<BoardScreen, kDepth> previous_ = MakeEmpty();

  static constexpr std::array<BoardScreen, kDepth> MakeEmpty() {
    std::array<BoardScreen, kDepth> empty{};
    empty.fill(BoardScreen::None);
    return empty;
  }
};

}  // namespace Kit
