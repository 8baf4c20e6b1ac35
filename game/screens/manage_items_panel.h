// Panel 82, "MANAGE ITEMS": opened on the wagon's own tile, it lets the
// player set food and settlers down to lighten the wagons, and take them
// back while the wagon stays. "Return" goes grey while the train is
// overloaded, but still leaves: the rules then warn, or the too-heavy panel
// brings the player back.
#pragma once

#include "game/screens/store_like_panel.h"

namespace Kit {

class ManageItemsPanel final : public StoreLikePanel {
 public:
  using StoreLikePanel::StoreLikePanel;

  void Draw(Graphics& g) override;
  // "Return", "Take 10 food", "Leave 10 food", "Take settlers", "Leave Settlers".
  std::span<const StoreButton> Buttons() const override;

 private:
  void Activate(int button, bool byClick) override;
};

}  // namespace Kit
