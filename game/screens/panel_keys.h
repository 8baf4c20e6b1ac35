// The cursor keys of the journey's panels: Tab, Right and Down move a
// panel's cursor forward, Left and Up move it back.
#pragma once

#include "framework/widgets/input_codes.h"

namespace Kit {

// +1 for a key that moves a cursor forward, -1 for one that moves it back,
// 0 for any other key.
constexpr int CursorKeyStep(int key) {
  switch (key) {
    case KeyCode::Tab:
    case KeyCode::Right:
    case KeyCode::Down: return 1;
    case KeyCode::Left:
    case KeyCode::Up: return -1;
    default: return 0;
  }
}

}  // namespace Kit
