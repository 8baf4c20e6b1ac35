// The options: screen mode, sound, in-game tips (with their check boxes and
// state lines), Reset Scores and Back. Reset Scores is not an item while the
// score table is empty or was just cleared.
#pragma once

#include <string>

#include "framework/graphics/rect.h"
#include "game/screens/screen_view.h"

namespace Kit {

class OptionsView final : public ScreenView {
 public:
  static constexpr int kScreenMode = 0;
  static constexpr int kSound = 1;
  static constexpr int kTips = 2;
  static constexpr int kResetScores = 3;
  static constexpr int kBack = 4;
  static constexpr int kItemCount = 5;
  // The options that have a check box and a state line.
  static constexpr int kToggleCount = 3;

  explicit OptionsView(Board& board) : ScreenView(board) {}

  void OnBoardAdded() override;
  void Draw(Graphics& g) override;
  void KeyDown(int key) override;
  void MouseMove(int x, int y) override;
  void MouseDown(int x, int y, int clickCode) override;

  // 0 screen mode, 1 sound, 2 in-game tips, 3 Reset Scores, 4 Back.
  int Cursor() const { return cursor_; }
  void SetCursor(int item) { cursor_ = item; }

  Rect ItemRect(int item) const;
  // The check box beside option 0-2.
  Rect CheckBoxRect(int item) const;
  // The state line of option 0-2 ("Mode: Windowed", "Sound is on."...).
  const std::string& StateLineText(int item) const;
  // The box holding the state lines.
  Rect StateBox() const { return stateBox_; }

 private:
  // How an item was chosen: a key and a click differ for sound and Back.
  enum class Via { Key, Click };

  bool Exists(int item) const;
  // The existing item under the point, -1 for none.
  int ItemAt(int x, int y) const;
  void Step(int direction);
  void Activate(int item, Via via);
  void ToggleSound(Via via);
  // Back and Esc: the display follows the screen mode option, then leave.
  void Leave(Via via);
  bool Ticked(int item) const;
  int StateLine(int item) const;

  void DrawItems(Graphics& g) const;
  void DrawStateLines(Graphics& g) const;

  int cursor_ = 0;
  int firstRowTop_ = 0;
  int rowPitch_ = 0;
  int rowHeight_ = 0;
  int fontAscent_ = 0;
  Rect stateBox_;
};

}  // namespace Kit
