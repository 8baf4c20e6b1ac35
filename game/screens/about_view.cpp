// Placeholder until the screen is written.
#include "game/screens/about_view.h"

#include "game/screens/board.h"

namespace Kit {

void AboutView::OnBoardAdded() {}
void AboutView::Draw(Graphics&) {}
void AboutView::KeyDown(int) {}
void AboutView::MouseMove(int, int) {}
void AboutView::MouseDown(int, int, int) {}

}  // namespace Kit
