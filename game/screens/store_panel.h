// Panels 74 (a settlement's general store), 144 (a native trading post) and
// 75 (the starting town, left by "Go West!"): the store's shelves and price
// board with the price list the rules wrote, and its buttons. Settlements
// and trading posts also offer wintering and recruiting, whose results show
// on panels 280 and 281 (winter_result_panel.h).
#pragma once

#include "framework/graphics/rect.h"
#include "game/screens/store_like_panel.h"

namespace Kit {

class GameImages;
class GameModel;

// IDB_MENU's rectangle: the price board, centred in the store area.
Rect StoreMenuRect(const GameImages& images);
// The scene of the stores and of their winter results: the map and status
// bar beneath, IDB_MENU_B and IDB_MENU centred in the store area, and
// eventMessage in the store text colour inside the board, its top
// `textDrop` pixels below the board's.
void DrawStoreScene(Graphics& g, Board& board, int textDrop);

// The trades of buttons 1-6 (buy food, sell food, buy wagon, sell wagon,
// winter, recruit) on the model; native selects the trading post's prices.
// Any other button does nothing.
void RunStoreAction(GameModel& model, int button, bool native);

class StorePanel final : public StoreLikePanel {
 public:
  using StoreLikePanel::StoreLikePanel;

  void Draw(Graphics& g) override;
  // Seven buttons on 74 and 144, five on 75.
  std::span<const StoreButton> Buttons() const override;

 private:
  void Activate(int button, bool byClick) override;
};

}  // namespace Kit
