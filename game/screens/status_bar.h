// The status bar on the right of the map: the carved ledger with the train's
// numbers, the wagon master's portrait, the red and green resource marks,
// the minimap and the two buttons. Drawn under the map and under every panel
// that shows the map; the blinking follows the Board's update count
// (map_animation.h), so every panel's bar blinks in step.
#pragma once

#include "framework/graphics/rect.h"

namespace Kit {

class Board;
class GameModel;
class Graphics;

// The IDB_MINIMAP cell of block (column, row): its terrain, the middle band,
// then the trading post, the start, the destination (while `lit`), found
// hostile land, a settlement, the treasure once its hint is known and the
// wagon (while `lit`), later ones winning.
int MinimapCell(const GameModel& model, int column, int row, bool lit);

class StatusBar {
 public:
  explicit StatusBar(Board& board) : board_(board) {}

  // x of the bar's left edge (board width - bar width).
  int Left() const;
  Rect PauseButton() const;
  Rect StoreButton() const;
  // Where the map panel writes its hint text.
  Rect HintBox() const;
  Rect Minimap() const;
  // onMap: the map panel shows its real buttons; every other panel shows
  // blank plates in their places. Runs the marks' fades up to the Board's
  // update count first (they clear the model's changeMark when done).
  void Draw(Graphics& g, bool onMap, bool pauseLit, bool storeLit) const;

 private:
  int BarWidth() const;
  void DrawMinimap(Graphics& g) const;
  void DrawPortrait(Graphics& g) const;
  void DrawMarks(Graphics& g) const;
  void DrawNumbers(Graphics& g) const;
  void DrawButtons(Graphics& g, bool onMap, bool pauseLit, bool storeLit) const;

  Board& board_;
};

}  // namespace Kit
