/*
 * Runs the friendly wagon train, a store-like panel drawn over the map. It shows a settlement
 * picture and the model's event message in the event panel. The shared store code draws the
 * buttons from Buttons(), and presses arrive at Activate with the button's index.
 */
#include "game/screens/wagon_train_panel.h"

#include <array>

#include "framework/graphics/graphics.h"
#include "game/model/game_model.h"
#include "game/model/store_tables.h"
#include "game/screens/board.h"
#include "game/screens/event_panel_drawing.h"
#include "game/screens/journey_view.h"
#include "game/screens/store_panel.h"

namespace Kit {

namespace {

constexpr int kButtonHeight = 35;
constexpr int kMessageReturn = 272, kMessageBuy = 278, kMessageSell = 279;

// Return sits alone at y 397; the four trade buttons share the row at y 342, each 79 wide.
constexpr std::array<StoreButton, 5> kButtons{{
    {{264, 397, 79, kButtonHeight}, kMessageReturn},
    {{145, 342, 79, kButtonHeight}, kMessageBuy},
    {{223, 342, 79, kButtonHeight}, kMessageSell},
    {{302, 342, 79, kButtonHeight}, kMessageBuy},
    {{381, 342, 79, kButtonHeight}, kMessageSell},
}};

}  // namespace

std::span<const StoreButton> WagonTrainPanel::Buttons() const { return kButtons; }

void WagonTrainPanel::Draw(Graphics& g) {
  DrawMapBeneath(board_, g);
  const GameImages& images = board_.Images();
  const EventPanelLayout& layout = board_.Journey().Layout();
  if (MemoryImage* picture = images.Get(ImageId::IDB_EVT_FRIENDLY_SETT))
    g.DrawImage(picture, layout.eventPanel.mX, layout.eventPanel.mY);
  DrawPanelText(g, images, layout.eventText, board_.Model().eventMessage, panel_colors::kText);
  DrawButtons(g);
}

// Return leaves from the keyboard even when disabled, but a click leaves only while it is enabled.
// Trade buttons act only when enabled, and only for indices up to kButtonSellWagon.
void WagonTrainPanel::Activate(int button, bool byClick) {
  GameModel& model = board_.Model();
  if (button == kButtonLeave) {
    if (!byClick || !Disabled(button)) model.leaveStore();
  } else if (button <= kButtonSellWagon && !Disabled(button)) {
    RunStoreAction(model, button, false);
  }
}

}  // namespace Kit
