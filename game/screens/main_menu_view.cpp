// Placeholder until the screen is written.
#include "game/screens/main_menu_view.h"

#include "game/screens/board.h"

namespace Kit {

void MainMenuView::OnBoardAdded() {}
void MainMenuView::Draw(Graphics&) {}
void MainMenuView::KeyDown(int) {}
void MainMenuView::MouseMove(int, int) {}
void MainMenuView::MouseDown(int, int, int) {}

}  // namespace Kit
namespace Kit { void MainMenuView::Activate(int) {} }
