// Panel 53, the map: the scrolling terrain with the wagon, its route and the
// selector, the status bar, the floating resource notices and the hint box;
// the player walks by clicking tiles or with the arrow keys and Enter.
#pragma once

#include "game/screens/panel_view.h"

namespace Kit {

class MapPanel final : public PanelView {
 public:
  explicit MapPanel(Board& board) : PanelView(board) {}

  void OnBoardAdded() override;
  void Draw(Graphics& g) override;
  void KeyDown(int key) override;
  void MouseMove(int x, int y) override;
  void MouseDown(int x, int y, int clickCode) override;

  // Pausing (Esc, P or the pause button): the panel is remembered, panel 52
  // shows, the journey is Paused and all cues stop where they are.
  void Pause();

 private:
};

}  // namespace Kit
