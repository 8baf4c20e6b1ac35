// Panel 175, the final score: the closing text on a parchment over the
// arrival scene, and the three ways on: "Play Again", "Main Menu" and "View
// Territories". The buttons stay grey and inert until the win cue has faded
// (the music rules say when); each of them ends the journey, and the journey
// view then leaves for the screen the player chose.
#pragma once

#include "framework/graphics/rect.h"
#include "game/screens/panel_view.h"

namespace Kit {

class ScorePanel final : public PanelView {
 public:
  static constexpr int kButtonCount = 3;

  explicit ScorePanel(Board& board) : PanelView(board) {}

  void Draw(Graphics& g) override;
  void KeyDown(int key) override;
  void MouseMove(int x, int y) override;
  void MouseDown(int x, int y, int clickCode) override;

  // Button 0 "Play Again", 1 "Main Menu", 2 "View Territories"; empty for
  // any other number.
  static Rect Button(int button);
  // The button under the keyboard cursor (the model's panelCursor). A store
  // can leave that cursor on a button this panel does not have; it then
  // counts as "Play Again", so the highlight and Enter always agree.
  int Cursor() const;
  // The buttons work (the win cue has faded).
  bool Active() const;

 private:
  int ButtonAt(int x, int y) const;
  void Activate(int button);
};

}  // namespace Kit
