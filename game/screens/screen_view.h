// One screen of the Board (a menu, a confirmation, the journey): its drawing,
// its input and its presentation state. The Board routes to the view of its
// current screen; screen changes go through the Board's navigation.
#pragma once

namespace Kit {

class Board;
class Graphics;

class ScreenView {
 public:
  explicit ScreenView(Board& board) : board_(board) {}
  virtual ~ScreenView() = default;
  ScreenView(const ScreenView&) = delete;
  ScreenView& operator=(const ScreenView&) = delete;

  // The Board was added to the widget manager: compute the layout (fonts and
  // images are loaded now) and reset the cursors.
  virtual void OnBoardAdded() {}
  // Once per update while the screen is current (after the Board's own work).
  virtual void Update() {}
  virtual void Draw(Graphics& g) = 0;
  virtual void KeyDown(int /*key*/) {}
  virtual void MouseMove(int /*x*/, int /*y*/) {}
  // Any button and click count act as a click.
  virtual void MouseDown(int /*x*/, int /*y*/, int /*clickCode*/) {}

 protected:
  Board& board_;
};

}  // namespace Kit
