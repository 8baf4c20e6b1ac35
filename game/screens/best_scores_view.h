// The ten best scores, with the details of the row under the pointer.
#pragma once

#include "framework/graphics/rect.h"
#include "game/screens/screen_view.h"

namespace Kit {

class BestScoresView final : public ScreenView {
 public:
  explicit BestScoresView(Board& board) : ScreenView(board) {}

  void OnBoardAdded() override;
  void Draw(Graphics& g) override;
  void KeyDown(int key) override;
  void MouseMove(int x, int y) override;
  void MouseDown(int x, int y, int clickCode) override;

  // The row under the pointer, -1 for none.
  int HoveredRow() const { return hoveredRow_; }

 private:
  int hoveredRow_ = -1;
};

}  // namespace Kit
