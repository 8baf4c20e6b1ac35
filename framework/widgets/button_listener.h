// Callback interface through which a button reports presses, clicks, holding
// and hover.  Every operation does nothing by default.
#pragma once

namespace Kit {

class ButtonListener {
 public:
  virtual ~ButtonListener() = default;

  // A mouse button went down on the button; the default forwards to the
  // one-argument form.
  virtual void OnButtonPressed(int id, int clickCount) {
    static_cast<void>(clickCount);
    OnButtonPressed(id);
  }
  virtual void OnButtonPressed(int id) { static_cast<void>(id); }
  // Released while the mouse was still over it and the application had the focus.
  virtual void OnButtonClicked(int id) { static_cast<void>(id); }
  // Every update while held down with the mouse over it.
  virtual void OnButtonHeld(int id) { static_cast<void>(id); }
  virtual void OnButtonHoverStart(int id) { static_cast<void>(id); }
  virtual void OnButtonHoverEnd(int id) { static_cast<void>(id); }
  // The mouse moved over the button (button-local coordinates).
  virtual void OnButtonMouseMove(int id, int x, int y) {
    static_cast<void>(id);
    static_cast<void>(x);
    static_cast<void>(y);
  }

 protected:
  ButtonListener() = default;
  ButtonListener(const ButtonListener&) = default;
  ButtonListener& operator=(const ButtonListener&) = default;
};

}  // namespace Kit
