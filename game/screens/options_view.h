// The options: screen mode, sound, in-game tips (with their check boxes and
// state lines), Reset Scores and Back.
#pragma once

#include "framework/graphics/rect.h"
#include "game/screens/screen_view.h"

namespace Kit {

class OptionsView final : public ScreenView {
 public:
  explicit OptionsView(Board& board) : ScreenView(board) {}

  void OnBoardAdded() override;
  void Draw(Graphics& g) override;
  void KeyDown(int key) override;
  void MouseMove(int x, int y) override;
  void MouseDown(int x, int y, int clickCode) override;

  // 0 screen mode, 1 sound, 2 in-game tips, 3 Reset Scores, 4 Back.
  int Cursor() const { return cursor_; }
  void SetCursor(int item) { cursor_ = item; }

 private:
  int cursor_ = 0;
};

}  // namespace Kit
