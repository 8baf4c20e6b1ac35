// Placeholder until the screen is written.
#include "game/screens/confirmation_view.h"

#include "game/screens/board.h"

namespace Kit {

void ConfirmationView::OnBoardAdded() {}
void ConfirmationView::Draw(Graphics&) {}
void ConfirmationView::KeyDown(int) {}
void ConfirmationView::MouseMove(int, int) {}
void ConfirmationView::MouseDown(int, int, int) {}

}  // namespace Kit
namespace Kit { void ConfirmationView::Open(BoardScreen screen) { question_ = screen; cursor_ = 1; } }
