// Placeholder until the status bar is written.
#include "game/screens/status_bar.h"

namespace Kit {

int StatusBar::Left() const { return 0; }
Rect StatusBar::PauseButton() const { return {}; }
Rect StatusBar::StoreButton() const { return {}; }
void StatusBar::Draw(Graphics&, bool, bool, bool) const {}

}  // namespace Kit
