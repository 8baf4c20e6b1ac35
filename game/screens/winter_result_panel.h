// Panels 280 ("Winter Here") and 281 ("Recruit"): the result of wintering
// or recruiting in a settlement or trading post, on the store's price
// board, with "Continue" back to the store.
#pragma once

#include "framework/graphics/rect.h"
#include "game/screens/panel_view.h"

namespace Kit {

class WinterResultPanel final : public PanelView {
 public:
  using PanelView::PanelView;

  void Draw(Graphics& g) override;
  // Enter or Esc continue; other keys do nothing.
  void KeyDown(int key) override;
  void MouseMove(int x, int y) override;
  void MouseDown(int x, int y, int clickCode) override;

  Rect ContinueButton() const;

 private:
  void Continue();
};

}  // namespace Kit
