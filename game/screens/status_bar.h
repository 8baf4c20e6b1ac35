// The status bar on the right of the map: the carved ledger with the train's
// numbers, the wagon master's portrait, the minimap and the two buttons.
// Drawn under the map and under every panel that shows the map.
#pragma once

#include "framework/graphics/rect.h"

namespace Kit {

class Board;
class Graphics;

class StatusBar {
 public:
  explicit StatusBar(Board& board) : board_(board) {}

  // x of the bar's left edge (board width - bar width).
  int Left() const;
  Rect PauseButton() const;
  Rect StoreButton() const;
  // onMap: the map panel shows its real buttons; every other panel shows
  // blank plates in their places.
  void Draw(Graphics& g, bool onMap, bool pauseLit, bool storeLit) const;

 private:
  Board& board_;
};

}  // namespace Kit
