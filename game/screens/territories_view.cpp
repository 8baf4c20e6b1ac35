// Placeholder until the screen is written.
#include "game/screens/territories_view.h"

#include "game/screens/board.h"

namespace Kit {

void TerritoriesView::OnBoardAdded() {}
void TerritoriesView::Draw(Graphics&) {}
void TerritoriesView::KeyDown(int) {}
void TerritoriesView::MouseMove(int, int) {}
void TerritoriesView::MouseDown(int, int, int) {}

}  // namespace Kit
namespace Kit { int TerritoriesView::HoveredTerritory() const { return -1; } }
