/*
 * Gives panels 74, 144 and 75 their buttons, drawing and actions, and exports the scene drawing
 * their winter results reuse. One panel object serves all three, because Buttons and the text drop
 * are chosen from panelState on each call. Activate sends button 0 to leaveStore and any other
 * shown, enabled button to RunStoreAction.
 */
#include "game/screens/store_panel.h"

#include <array>

#include "framework/graphics/graphics.h"
#include "game/model/game_model.h"
#include "game/model/store_tables.h"
#include "game/screens/board.h"
#include "game/screens/event_panel_drawing.h"
#include "game/screens/game_images.h"

namespace Kit {

namespace {

// The stores' pictures are centred in this area at the board's top-left.
constexpr int kStoreAreaWidth = 606;
// An image is centred by halving the spare room: a 500 by 400 picture lands at ((606-500)/2,
// (600-400)/2) = (53, 100).
constexpr int kStoreAreaHeight = 600;
// The price list inside the board: its left and right margins, and its top
// below the board's (higher on the starting town, whose buttons start higher).
constexpr int kTextMargin = 32;
constexpr int kTextDrop = 36;
// The starting town's list starts four pixels higher than the stores' (32 against 36).
constexpr int kStartTownTextDrop = 32;

constexpr int kButtonHeight = 35;
// No entry below sets value, so every label is shown unformatted; each entry's index is the button
// number Activate and RunStoreAction receive.
constexpr int kMessageReturn = 272, kMessageBuyFood = 274, kMessageBuyWagon = 275, kMessageSellFood = 276,
              kMessageSellWagon = 277, kMessageWinterHere = 280, kMessageRecruit = 281, kMessageGoWest = 76;

// Settlement and trading post: leave, the four trades, winter, recruit.
constexpr std::array<StoreButton, 7> kStoreButtons{{
    {{264, 282, 72, kButtonHeight}, kMessageReturn},
    {{357, 325, 105, kButtonHeight}, kMessageBuyFood},
    {{357, 368, 105, kButtonHeight}, kMessageSellFood},
    {{146, 325, 105, kButtonHeight}, kMessageBuyWagon},
    {{146, 368, 105, kButtonHeight}, kMessageSellWagon},
    {{146, 411, 124, kButtonHeight}, kMessageWinterHere},
    {{390, 411, 72, kButtonHeight}, kMessageRecruit},
}};
// The starting town: "Go West!" and the four trades.
constexpr std::array<StoreButton, 5> kStartTownButtons{{
    {{252, 416, 108, kButtonHeight}, kMessageGoWest},
    {{334, 234, 108, kButtonHeight}, kMessageBuyFood},
    {{334, 277, 108, kButtonHeight}, kMessageSellFood},
    {{162, 284, 108, kButtonHeight}, kMessageBuyWagon},
    {{162, 327, 108, kButtonHeight}, kMessageSellWagon},
}};

Rect CentredInStoreArea(const MemoryImage* image) {
  // A missing image counts as zero-sized, giving an empty rectangle at the area's centre, (303,
  // 300).
  const int w = image != nullptr ? image->GetWidth() : 0;
  const int h = image != nullptr ? image->GetHeight() : 0;
  return Rect((kStoreAreaWidth - w) / 2, (kStoreAreaHeight - h) / 2, w, h);
}

void DrawCentredInStoreArea(Graphics& g, MemoryImage* image) {
  if (image == nullptr) return;
  const Rect place = CentredInStoreArea(image);
  g.DrawImage(image, place.mX, place.mY);
}

}  // namespace

Rect StoreMenuRect(const GameImages& images) { return CentredInStoreArea(images.Get(ImageId::IDB_MENU)); }

void DrawStoreScene(Graphics& g, Board& board, int textDrop) {
  DrawMapBeneath(board, g);
  const GameImages& images = board.Images();
  // The backing picture goes first so the price board lies over it.
  DrawCentredInStoreArea(g, images.Get(ImageId::IDB_MENU_B));
  DrawCentredInStoreArea(g, images.Get(ImageId::IDB_MENU));
  const Rect menu = StoreMenuRect(images);
  // With a board at (53, 100, 500, 400) and the stores' drop of 36, the text box is (85, 136, 436,
  // 336).
  const Rect text(menu.mX + kTextMargin, menu.mY + textDrop, menu.mWidth - 2 * kTextMargin,
                  menu.mHeight - 2 * kTextMargin);
  DrawPanelText(g, images, text, board.Model().eventMessage, panel_colors::kStoreText);
}

void RunStoreAction(GameModel& model, int button, bool native) {
  switch (button) {
    case kButtonBuyFood: model.buyFood(native); break;
    case kButtonSellFood: model.sellFood(native); break;
    case kButtonBuyWagon: model.buyWagon(native); break;
    case kButtonSellWagon: model.sellWagon(native); break;
    case kButtonWinter: model.winterHere(native); break;
    case kButtonRecruit: model.recruit(); break;
    default: break;
  }
}

std::span<const StoreButton> StorePanel::Buttons() const {
  // Chosen afresh on each call, so ButtonAt, DrawButtons and the key handling follow the panel
  // state with no setup.
  if (board_.Model().panelState == kStoreStartTown) return kStartTownButtons;
  return kStoreButtons;
}

void StorePanel::Draw(Graphics& g) {
  DrawStoreScene(g, board_, board_.Model().panelState == kStoreStartTown ? kStartTownTextDrop : kTextDrop);
  DrawButtons(g);
}

void StorePanel::Activate(int button, bool /*byClick*/) {
  GameModel& model = board_.Model();
  // "Go West!" of the starting town leaves like the others' "Return".
  if (button == kButtonLeave) {
    // Tested before the Disabled check, so leaving works whatever button 0's flag says.
    model.leaveStore();
  } else if (button < static_cast<int>(Buttons().size()) && !Disabled(button)) {
    // native is true only on the trading post, so a settlement and the starting town trade at the
    // ordinary prices.
    RunStoreAction(model, button, model.panelState == kStoreTradingPost);
  }
}

}  // namespace Kit
