// The skill level menu: Easy with tutorial, Easy, Medium, Hard (while
// unlocked) and Back to Main, with the notes on the levels beside the scroll.
#pragma once

#include "framework/graphics/rect.h"
#include "game/screens/screen_view.h"

namespace Kit {

class SkillLevelView final : public ScreenView {
 public:
  explicit SkillLevelView(Board& board) : ScreenView(board) {}

  void OnBoardAdded() override;
  void Draw(Graphics& g) override;
  void KeyDown(int key) override;
  void MouseMove(int x, int y) override;
  void MouseDown(int x, int y, int clickCode) override;

  // 0 Easy with tutorial, 1 Easy, 2 Medium, 3 Hard, 4 Back to Main.
  int Cursor() const { return cursor_; }
  void SetCursor(int item) { cursor_ = item; }
  void Activate(int item);

 private:
  int cursor_ = 0;
};

}  // namespace Kit
