// The three About pages on the wide scroll, with page arrows and Back.
#pragma once

#include "framework/graphics/rect.h"
#include "game/screens/screen_view.h"

namespace Kit {

class AboutView final : public ScreenView {
 public:
  explicit AboutView(Board& board) : ScreenView(board) {}

  void OnBoardAdded() override;
  void Draw(Graphics& g) override;
  void KeyDown(int key) override;
  void MouseMove(int x, int y) override;
  void MouseDown(int x, int y, int clickCode) override;

  int Page() const { return page_; }

 private:
  int page_ = 0;
};

}  // namespace Kit
