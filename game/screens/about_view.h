// The three About pages on the wide scroll, with page arrows and Back.
#pragma once

#include "framework/graphics/rect.h"
#include "game/screens/screen_view.h"

namespace Kit {

class AboutView final : public ScreenView {
 public:
  static constexpr int kPageCount = 3;
  enum class Control { None, Previous, Next, Back };

  explicit AboutView(Board& board) : ScreenView(board) {}

  void OnBoardAdded() override;
  void Draw(Graphics& g) override;
  void KeyDown(int key) override;
  void MouseMove(int x, int y) override;
  void MouseDown(int x, int y, int clickCode) override;

  int Page() const { return page_; }
  Rect ControlRect(Control control) const;
  // The control under the last pointer position the Board saw.
  Control Hovered() const;
  Rect TextArea() const { return textArea_; }

 private:
  Control ControlAt(int x, int y) const;
  void Turn(int direction);
  void DrawArrow(Graphics& g, Control control, int cell) const;

  int page_ = 0;
  Rect scroll_;
  Rect textArea_;
  Rect previous_;
  Rect next_;
  Rect back_;
};

}  // namespace Kit
