// Panel 52, "Paused": any key or click returns to the panel the pause left.
#pragma once

#include "game/screens/panel_view.h"

namespace Kit {

class PausedPanel final : public PanelView {
 public:
  explicit PausedPanel(Board& board) : PanelView(board) {}

  void Draw(Graphics& g) override;
  void KeyDown(int key) override;
  void MouseDown(int x, int y, int clickCode) override;

 private:
  void Resume();
};

}  // namespace Kit
