#include "game/screens/paused_panel.h"

#include "framework/graphics/graphics.h"
#include "game/model/game_model.h"
#include "game/screens/board.h"
#include "game/screens/menu_style.h"

namespace Kit {

namespace {
constexpr int kPausedMessage = 52;
}

void PausedPanel::Draw(Graphics& g) {
  // Rarely seen: a paused journey shows the main menu at the next update.
  g.SetColor(Color(0, 0, 0));
  g.FillRect(0, 0, 800, 600);
  DrawCentred(g, board_.Messages().text(kPausedMessage), 400, 300, menu_colors::kNote);
}

void PausedPanel::KeyDown(int) { Resume(); }

void PausedPanel::MouseDown(int, int, int) { Resume(); }

void PausedPanel::Resume() {
  GameModel& model = board_.Model();
  model.showPanel(model.popPanel());
  model.playState = PlayState::Running;
}

}  // namespace Kit
