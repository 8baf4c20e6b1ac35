/*
 * Carries out what the store-like panels share, so each panel only supplies its button list and
 * its Activate. Labels come from the message table, keys go through CursorAfterKey, and every
 * activation, by Enter or by click, passes through Run, which compares panelState before and after
 * to learn whether the panel was left.
 */
#include "game/screens/store_like_panel.h"

#include "framework/widgets/input_codes.h"
#include "game/model/game_model.h"
#include "game/screens/board.h"
#include "game/screens/button_cursor.h"
#include "game/screens/event_panel_drawing.h"
#include "game/texts/text_format.h"

namespace Kit {

std::string StoreLikePanel::Label(const StoreButton& button) const {
  const std::string& text = board_.Messages().text(button.message);
  return button.value < 0 ? text : FormatText(text, {button.value});
}

bool StoreLikePanel::Disabled(int button) const {
  return ButtonIsDisabled(board_.Model().buttonDisabled, button);
}

int StoreLikePanel::ButtonAt(int x, int y) const {
  const std::span<const StoreButton> buttons = Buttons();
  // Scans from button 0, so where boxes overlap the lower index wins.
  for (std::size_t i = 0; i < buttons.size(); ++i)
    if (buttons[i].box.Contains(x, y)) return static_cast<int>(i);
  return -1;
}

void StoreLikePanel::DrawButtons(Graphics& g) const {
  const std::span<const StoreButton> buttons = Buttons();
  const int cursor = board_.Model().panelCursor;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const int index = static_cast<int>(i);
    DrawPanelButton(g, board_.Images(), buttons[i].box, Label(buttons[i]),
                    ButtonLabelColor(Disabled(index), cursor == index));
  }
}

void StoreLikePanel::KeyDown(int key) {
  GameModel& model = board_.Model();
  const int last = static_cast<int>(Buttons().size()) - 1;
  if (const auto cursor = CursorAfterKey(key, model.panelCursor, last, model.buttonDisabled)) {
    model.panelCursor = *cursor;
  } else if (key == KeyCode::Enter) {
    // Enter passes the pointer's current position so Run can set the hand for whatever lies under
    // the pointer after the action.
    Run(model.panelCursor, false, board_.MouseX(), board_.MouseY());
  }
}

void StoreLikePanel::MouseMove(int x, int y) {
  const int button = ButtonAt(x, y);
  // Off every button the cursor stays put, so a keyboard choice survives the pointer wandering
  // away.
  if (button >= 0) board_.Model().panelCursor = button;
  board_.ShowHand(button >= 0 && !Disabled(button));
}

void StoreLikePanel::MouseDown(int x, int y, int /*clickCode*/) {
  const int button = ButtonAt(x, y);
  if (button >= 0) Run(button, true, x, y);
}

void StoreLikePanel::Run(int button, bool byClick, int pointerX, int pointerY) {
  GameModel& model = board_.Model();
  const int shown = model.panelState;
  Activate(button, byClick);
  // A changed panelState means Activate switched panels, so these buttons no longer apply and
  // refreshing them is skipped.
  if (model.panelState != shown) {
    board_.ShowHand(false);
    return;
  }
  // A trade can change which buttons are grey, so the flags are refreshed before the hand is
  // judged again.
  model.refreshStoreButtons();
  const int under = ButtonAt(pointerX, pointerY);
  board_.ShowHand(under >= 0 && !Disabled(under));
}

}  // namespace Kit
