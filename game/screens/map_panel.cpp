// Placeholder until the screen is written.
#include "game/screens/map_panel.h"

#include "game/screens/board.h"

namespace Kit {

void MapPanel::OnBoardAdded() {}
void MapPanel::Draw(Graphics&) {}
void MapPanel::KeyDown(int) {}
void MapPanel::MouseMove(int, int) {}
void MapPanel::MouseDown(int, int, int) {}

}  // namespace Kit
namespace Kit { void MapPanel::Pause() {} }
