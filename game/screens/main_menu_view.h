// The main menu: the scroll with its items (New Game or Resume, Help, About,
// Best Scores, Options, Territories, Quit Current Game, Exit), the save slot
// box with its arrows and Reset progress, or the note while a journey is paused.
#pragma once

#include "framework/graphics/rect.h"
#include "game/screens/screen_view.h"

namespace Kit {

class MainMenuView final : public ScreenView {
 public:
  explicit MainMenuView(Board& board) : ScreenView(board) {}

  void OnBoardAdded() override;
  void Draw(Graphics& g) override;
  void KeyDown(int key) override;
  void MouseMove(int x, int y) override;
  void MouseDown(int x, int y, int clickCode) override;

  // Items: 0 New Game/Resume, 1 Help, 2 About, 3 Best Scores, 4 Options,
  // 5 Territories, 6 Quit Current Game, 7 Exit, 8 previous slot, 9 next
  // slot, 10 Reset progress.
  int Cursor() const { return cursor_; }
  void SetCursor(int item) { cursor_ = item; }
  void Activate(int item);

 private:
  int cursor_ = 0;
};

}  // namespace Kit
