/*
 * Shows the result of wintering or recruiting over the store scene, with one Continue button.
 * Enter, Esc or a click on the button all go through Continue, which hands over to the model's
 * continueToStore.
 */
#include "game/screens/winter_result_panel.h"

#include "framework/widgets/input_codes.h"
#include "game/model/game_model.h"
#include "game/screens/board.h"
#include "game/screens/event_panel_drawing.h"
#include "game/screens/journey_view.h"
#include "game/screens/store_panel.h"

namespace Kit {

namespace {

constexpr int kMessageContinue = 273;
constexpr int kContinueTop = 397;
constexpr int kContinueWidth = 133;
constexpr int kContinueHeight = 35;
constexpr int kTextDrop = 36;

}  // namespace

// Centred on the map: a map 640 wide gives x = (640-133)/2 = 253.
Rect WinterResultPanel::ContinueButton() const {
  const int mapWidth = board_.Journey().Layout().mapWidth;
  return Rect((mapWidth - kContinueWidth) / 2, kContinueTop, kContinueWidth, kContinueHeight);
}

void WinterResultPanel::Draw(Graphics& g) {
  DrawStoreScene(g, board_, kTextDrop);
  const bool lit = ContinueButton().Contains(board_.MouseX(), board_.MouseY());
  DrawPanelButton(g, board_.Images(), ContinueButton(), board_.Messages().text(kMessageContinue),
                  lit ? panel_colors::kLabelLit : panel_colors::kText);
}

void WinterResultPanel::KeyDown(int key) {
  if (key == KeyCode::Enter || key == KeyCode::Escape) Continue();
}

// The hand shows only while the mouse is over Continue.
void WinterResultPanel::MouseMove(int x, int y) { board_.ShowHand(ContinueButton().Contains(x, y)); }

void WinterResultPanel::MouseDown(int x, int y, int /*clickCode*/) {
  if (ContinueButton().Contains(x, y)) Continue();
}

void WinterResultPanel::Continue() {
  // The rule plays the continue cue and reopens the store.
  board_.Model().continueToStore();
  // The hand shown while hovering Continue is cleared, since the button is no longer under it as a
  // target.
  board_.ShowHand(false);
}

}  // namespace Kit
