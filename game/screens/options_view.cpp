// Placeholder until the screen is written.
#include "game/screens/options_view.h"

#include "game/screens/board.h"

namespace Kit {

void OptionsView::OnBoardAdded() {}
void OptionsView::Draw(Graphics&) {}
void OptionsView::KeyDown(int) {}
void OptionsView::MouseMove(int, int) {}
void OptionsView::MouseDown(int, int, int) {}

}  // namespace Kit
