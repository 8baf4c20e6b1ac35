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
  static constexpr int kTutorial = 0, kEasy = 1, kMedium = 2, kHard = 3, kBackToMain = 4;
  static constexpr int kItemCount = 5;

  int Cursor() const { return cursor_; }
  void SetCursor(int item) { cursor_ = item; }
  void Activate(int item);

  // The hit rectangle of an item; empty for a number outside 0-4.
  Rect ItemRect(int item) const;
  // Medium and Hard exist only while unlocked.
  bool Exists(int item) const;

 private:
  // Moves the cursor by `step`, wrapping and passing over locked levels.
  void Step(int step);
  int ItemAt(int x, int y) const;
  void StartLevel(int item);

  int cursor_ = 0;
};

}  // namespace Kit
