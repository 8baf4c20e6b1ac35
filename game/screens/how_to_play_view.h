// The animated how-to-play pages reached from the main menu's Help. The
// Board steps the animation; this view draws it and turns keys and the two
// buttons into its commands.
#pragma once

#include "framework/graphics/rect.h"
#include "game/screens/how_to_play_drawing.h"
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

  const HowToPlayLayout& Layout() const { return layout_; }
  // The button under the last pointer position the Board saw.
  HowToPlayButton Hovered() const;

 private:
  HowToPlayLayout layout_;
};

}  // namespace Kit
