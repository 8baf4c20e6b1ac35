// Placeholder until the screen is written.
#include "game/screens/skill_level_view.h"

#include "game/screens/board.h"

namespace Kit {

void SkillLevelView::OnBoardAdded() {}
void SkillLevelView::Draw(Graphics&) {}
void SkillLevelView::KeyDown(int) {}
void SkillLevelView::MouseMove(int, int) {}
void SkillLevelView::MouseDown(int, int, int) {}

}  // namespace Kit
namespace Kit { void SkillLevelView::Activate(int) {} }
