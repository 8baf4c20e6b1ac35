// The four Yes/No questions: exit, quit the current game, reset the slot's
// progress, clear the best scores. One view serves the four screens.
#pragma once

#include "framework/graphics/rect.h"
#include "game/screens/board_screen.h"
#include "game/screens/screen_view.h"

namespace Kit {

class ConfirmationView final : public ScreenView {
 public:
  explicit ConfirmationView(Board& board) : ScreenView(board) {}

  void OnBoardAdded() override;
  void Draw(Graphics& g) override;
  void KeyDown(int key) override;
  void MouseMove(int x, int y) override;
  void MouseDown(int x, int y, int clickCode) override;

  // Opens the question of `screen` (one of the four confirmations) with No
  // selected; the caller navigates to the screen.
  void Open(BoardScreen screen);
  // 0 Yes, 1 No.
  int Cursor() const { return cursor_; }

 private:
  BoardScreen question_ = BoardScreen::ExitConfirm;
  int cursor_ = 0;
};

}  // namespace Kit
