// One in-game panel of the journey screen (the wagon master choice, the map,
// an event, a store...). Panels are numbered by the message they show; the
// journey view routes to the panel the model's panelState names.
#pragma once

namespace Kit {

class Board;
class Graphics;

class PanelView {
 public:
  explicit PanelView(Board& board) : board_(board) {}
  virtual ~PanelView() = default;
  PanelView(const PanelView&) = delete;
  PanelView& operator=(const PanelView&) = delete;

  virtual void OnBoardAdded() {}
  // Once per update while the panel is shown (after the journey update).
  virtual void Update() {}
  virtual void Draw(Graphics& g) = 0;
  virtual void KeyDown(int /*key*/) {}
  virtual void MouseMove(int /*x*/, int /*y*/) {}
  virtual void MouseDown(int /*x*/, int /*y*/, int /*clickCode*/) {}
  // Panels with a Back button that leaves the journey (the wagon master
  // choice, the first tutorial pages): true when the last click hit it.
  virtual bool BackClicked() const { return false; }

 protected:
  Board& board_;
};

}  // namespace Kit
