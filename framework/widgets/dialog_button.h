// The button a dialog uses: a ButtonWidget that can draw a stretched box
// image (nine-slice) under its label and shows the hand cursor while hovered.
#pragma once

#include "framework/widgets/button_widget.h"
#include "framework/widgets/widget_geometry.h"

namespace Kit {

class Image;

class DialogButton : public ButtonWidget {
 public:
  DialogButton(int buttonId, ButtonListener& buttonListener);

  void Draw(Graphics& g) override;

  // Box image stretched over the button (borrowed); none gives the plain button look.
  Image* frameImage = nullptr;
  // Shift of the whole drawing while pressed.
  WidgetPoint pressedOffset{1, 1};
  // Shift of the label.
  WidgetPoint textOffset{0, 0};
};

}  // namespace Kit
