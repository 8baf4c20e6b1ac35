#include "game/screens/button_cursor.h"

#include <algorithm>

#include "game/screens/panel_keys.h"

namespace Kit {

namespace {

// `cursor` moved by `step` (+1 or -1) over 0..last, wrapping. The cursor
// is shared by panels with different button counts, so it may stand past
// `last`: forward from there wraps to 0, back comes to `last`.
int Wrapped(int cursor, int step, int last) {
  const int next = std::clamp(cursor, -1, last + 1) + step;
  if (next > last) return 0;
  return next < 0 ? last : next;
}

int Step(int cursor, int step, int last, ButtonDisabledFlags disabled) {
  if (last <= 0) return 0;
  const int next = Wrapped(cursor, step, last);
  return ButtonIsDisabled(disabled, next) ? Wrapped(next, step, last) : next;
}

}  // namespace

bool ButtonIsDisabled(ButtonDisabledFlags disabled, int button) {
  return button >= 0 && static_cast<std::size_t>(button) < disabled.size() &&
         disabled[static_cast<std::size_t>(button)] != 0;
}

int NextButton(int cursor, int last, ButtonDisabledFlags disabled) { return Step(cursor, +1, last, disabled); }

int PreviousButton(int cursor, int last, ButtonDisabledFlags disabled) { return Step(cursor, -1, last, disabled); }

std::optional<int> CursorAfterKey(int key, int cursor, int last, ButtonDisabledFlags disabled) {
  const int step = CursorKeyStep(key);
  if (step == 0) return std::nullopt;
  return Step(cursor, step, last, disabled);
}

}  // namespace Kit
