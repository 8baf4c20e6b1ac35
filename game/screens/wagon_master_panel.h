// Panel 37, the wagon master choice that opens every journey: six portraits
// (the locked ones greyed out), the chosen one large with its description,
// the journey's tip and the Back button, over the status bar.
#pragma once

#include "game/screens/panel_view.h"

namespace Kit {

class WagonMasterPanel final : public PanelView {
 public:
  explicit WagonMasterPanel(Board& board) : PanelView(board) {}

  void OnBoardAdded() override;
  void Draw(Graphics& g) override;
  void KeyDown(int key) override;
  void MouseMove(int x, int y) override;
  void MouseDown(int x, int y, int clickCode) override;
  bool BackClicked() const override { return backClicked_; }

 private:
  bool backClicked_ = false;
};

}  // namespace Kit
