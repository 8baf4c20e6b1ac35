// Placeholder until the screen is written.
#include "game/screens/best_scores_view.h"

#include "game/screens/board.h"

namespace Kit {

void BestScoresView::OnBoardAdded() {}
void BestScoresView::Draw(Graphics&) {}
void BestScoresView::KeyDown(int) {}
void BestScoresView::MouseMove(int, int) {}
void BestScoresView::MouseDown(int, int, int) {}

}  // namespace Kit
