// Keeps an input that changed what the Board shows (closed a panel, turned a
// page, left a menu) from acting a second time on what the change revealed:
// the repeats of a key held after it, the second click of a double click,
// and, on the journey map, any click within the double-click time.
#pragma once

namespace Kit {

// SDL pairs two clicks into a double click within 500 ms; at 100 updates a
// second that is 50 updates.
inline constexpr int kDoubleClickUpdates = 50;

class InputGuard {
 public:
  // `key` changed what is shown; its repeats are swallowed until it is
  // released.
  void KeyChanged(int key) { heldKey_ = key; }
  void KeyReleased(int key) {
    if (key == heldKey_) heldKey_ = kNoKey;
  }
  bool SwallowsKey(int key) const { return heldKey_ != kNoKey && key == heldKey_; }

  // A click changed what is shown, at update `update`.
  void ClickChanged(int update) {
    clickArmed_ = true;
    clickUpdate_ = update;
  }
  // True when the click must do nothing: the second click of a double click
  // (click code 2 or -2) after a click that changed the screen, or, when the
  // map lies under the pointer now, any click within the double-click time.
  // A click that is not swallowed disarms the guard.
  bool SwallowsClick(int clickCode, int update, bool onMap);
  // The same judgement without disarming.
  bool WouldSwallowClick(int clickCode, int update, bool onMap) const;

 private:
  static constexpr int kNoKey = -1;
  int heldKey_ = kNoKey;
  bool clickArmed_ = false;
  int clickUpdate_ = 0;
};

}  // namespace Kit
