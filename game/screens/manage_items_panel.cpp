/*
 * Draws the manage-items panel over the map: the abandoned-wagon picture, a centred title and five
 * store-style buttons. A chosen button is passed on to the model.
 */
#include "game/screens/manage_items_panel.h"

#include <array>

#include "framework/graphics/graphics.h"
#include "game/model/game_model.h"
#include "game/model/store_tables.h"
#include "game/screens/board.h"
#include "game/screens/event_panel_drawing.h"
#include "game/screens/journey_view.h"
#include "game/screens/menu_style.h"

namespace Kit {

namespace {

constexpr int kTitleMessage = 82;
constexpr int kTitleDrop = 134;  // the title's baseline below the panel's top + ascent
constexpr int kButtonHeight = 35;
constexpr int kFoodLotShown = 10;

// Return comes first, alone on the bottom line; the four item buttons sit above it in two rows of
// two.
constexpr std::array<StoreButton, 5> kButtons{{
    {{264, 397, 79, kButtonHeight}, 272},
    {{163, 298, 133, kButtonHeight}, 83, kFoodLotShown},
    {{312, 298, 133, kButtonHeight}, 84, kFoodLotShown},
    {{163, 337, 133, kButtonHeight}, 85},
    {{312, 337, 133, kButtonHeight}, 86},
}};

}  // namespace

std::span<const StoreButton> ManageItemsPanel::Buttons() const { return kButtons; }

void ManageItemsPanel::Draw(Graphics& g) {
  DrawMapBeneath(board_, g);
  const GameImages& images = board_.Images();
  const EventPanelLayout& layout = board_.Journey().Layout();
  const Rect panel = layout.eventPanel;
  if (MemoryImage* picture = images.Get(ImageId::IDB_EVT_ABANDONEDWAGON)) g.DrawImage(picture, panel.mX, panel.mY);
  // Without a default font the title is skipped, but the buttons are still drawn.
  if (Font* font = images.Default()) {
    Graphics text(g);
    text.SetFont(font);
    DrawCentred(text, board_.Messages().text(kTitleMessage), panel.mX + panel.mWidth / 2,
                panel.mY + layout.fontAscent + kTitleDrop, panel_colors::kText);
  }
  DrawButtons(g);
}

void ManageItemsPanel::Activate(int button, bool /*byClick*/) {
  GameModel& model = board_.Model();
  // "Return" works even while grey: the rules deal with an overloaded train.
  if (button == kButtonLeave) {
    model.leaveManageItems();
  } else if (button >= kItemsTakeFood && button <= kItemsLeaveSettler && !Disabled(button)) {
    model.manageItems(button);
  }
}

}  // namespace Kit
