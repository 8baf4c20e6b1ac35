/*
 * Draws a legendary find's picture and message with a single Ok button, and closes the event back
 * to the map on any key or on a click on Ok.
 */
#include "game/screens/legendary_panel.h"

#include "framework/graphics/graphics.h"
#include "game/model/game_model.h"
#include "game/screens/board.h"
#include "game/screens/event_panel_drawing.h"
#include "game/screens/journey_view.h"
#include "game/screens/message_panel.h"

namespace Kit {

namespace {
constexpr int kMessageOk = 268;
}

Rect LegendaryPanel::OkButton() const { return board_.Journey().Layout().okButton; }

void LegendaryPanel::Draw(Graphics& g) {
  const EventPanelLayout& layout = board_.Journey().Layout();
  // When the picture and message could not be drawn, nothing more is drawn, not even the button.
  if (!DrawEventPictureAndMessage(board_, g, layout.legendaryPanel, layout.legendaryText)) return;
  const bool lit = OkButton().Contains(board_.MouseX(), board_.MouseY());
  DrawPanelButton(g, board_.Images(), OkButton(), board_.Messages().text(kMessageOk),
                  lit ? panel_colors::kLabelLit : panel_colors::kText);
}

void LegendaryPanel::KeyDown(int /*key*/) { Dismiss(); }

void LegendaryPanel::MouseMove(int x, int y) { board_.ShowHand(OkButton().Contains(x, y)); }

void LegendaryPanel::MouseDown(int x, int y, int /*clickCode*/) {
  if (OkButton().Contains(x, y)) Dismiss();
}

void LegendaryPanel::Dismiss() {
  GameModel& model = board_.Model();
  // The event is ended before the map is shown. The hand is hidden because Ok is no longer on
  // screen.
  model.eventActive = false;
  model.showPanel(kPanelMap);
  board_.ShowHand(false);
}

}  // namespace Kit
