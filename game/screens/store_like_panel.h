// What the store-like panels share (the stores, "MANAGE ITEMS", the friendly
// wagon train): fixed buttons with message labels, lit under the model's
// panelCursor and grey while their buttonDisabled flag is set; the cursor
// keys move panelCursor (button_cursor.h), Enter or a click activates a
// button, and the pointer moves the cursor onto the button under it and
// shows the hand only over a button that works.
#pragma once

#include <span>
#include <string>

#include "framework/graphics/rect.h"
#include "game/screens/panel_view.h"

namespace Kit {

struct StoreButton {
  Rect box;
  int message;     // the label
  int value = -1;  // fills the label's "%d" when not negative
};

class StoreLikePanel : public PanelView {
 public:
  using PanelView::PanelView;

  void KeyDown(int key) override;
  void MouseMove(int x, int y) override;
  void MouseDown(int x, int y, int clickCode) override;

  // The buttons of the panel shown, button 0 first.
  virtual std::span<const StoreButton> Buttons() const = 0;
  // The label text of a button.
  std::string Label(const StoreButton& button) const;
  // The model's flag for a button (enabled past the flags' range).
  bool Disabled(int button) const;

 protected:
  // Enter (byClick false) or a click on `button`: what the panel does.
  // Called for grey buttons too; each panel says which of them still work.
  virtual void Activate(int button, bool byClick) = 0;
  // Every button, its label grey when disabled, else lit under the cursor.
  void DrawButtons(Graphics& g) const;

 private:
  // Index of the button containing (x, y); -1 over none.
  int ButtonAt(int x, int y) const;
  // Activates, then refreshes the buttons while the panel stays; the hand
  // follows the button under the pointer, and goes when the panel is left.
  void Run(int button, bool byClick, int pointerX, int pointerY);
};

}  // namespace Kit
