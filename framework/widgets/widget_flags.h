// Widget flag bits and the flag words that travel down the recursive update,
// draw and hit-test passes.
#pragma once

namespace Kit {

// Bits of a flag word; the manager supplies the base word for each pass.
inline constexpr int WidgetFlagUpdate = 1;     // Update and UpdateSmooth run
inline constexpr int WidgetFlagMarkDirty = 2;  // the widget is redrawn every frame
inline constexpr int WidgetFlagDraw = 4;       // Draw runs
inline constexpr int WidgetFlagClip = 8;       // drawing is clipped to the bounds
inline constexpr int WidgetFlagMouse = 16;     // the widget can be the mouse target
inline constexpr int WidgetFlagFocus = 32;     // keyboard focus may stay on it

// (word | add) & ~remove: how a widget's flagsAdd/flagsRemove change a word.
constexpr int ApplyFlagMasks(int word, int add, int remove) { return (word | add) & ~remove; }

// overFlags apply from the modal widget upward (and everywhere when there is
// no modal widget); underFlags apply to what lies below the modal widget.
struct FlagsContext {
  int overFlags = 0;
  int underFlags = 0;
  bool pastModal = true;

  int Effective() const { return pastModal ? overFlags : underFlags; }
};

}  // namespace Kit
