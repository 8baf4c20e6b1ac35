// The animated how-to-play pages reached from the main menu's Help.
#pragma once

#include "framework/graphics/rect.h"
#include "game/screens/screen_view.h"

namespace Kit {

class HowToPlayView final : public ScreenView {
 public:
  explicit HowToPlayView(Board& board) : ScreenView(board) {}

  void OnBoardAdded() override;
  void Draw(Graphics& g) override;
  void KeyDown(int key) override;
  void MouseMove(int x, int y) override;
  void MouseDown(int x, int y, int clickCode) override;


 private:
};

}  // namespace Kit
