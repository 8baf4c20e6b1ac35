// Placeholder until the screen is written.
#include "game/screens/wagon_master_panel.h"

#include "game/screens/board.h"

namespace Kit {

void WagonMasterPanel::OnBoardAdded() {}
void WagonMasterPanel::Draw(Graphics&) {}
void WagonMasterPanel::KeyDown(int) {}
void WagonMasterPanel::MouseMove(int, int) {}
void WagonMasterPanel::MouseDown(int, int, int) {}

}  // namespace Kit
