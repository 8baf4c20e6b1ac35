// Placeholder until the screen is written.
#include "game/screens/how_to_play_view.h"

#include "game/screens/board.h"

namespace Kit {

void HowToPlayView::OnBoardAdded() {}
void HowToPlayView::Draw(Graphics&) {}
void HowToPlayView::KeyDown(int) {}
void HowToPlayView::MouseMove(int, int) {}
void HowToPlayView::MouseDown(int, int, int) {}

}  // namespace Kit
