// Panel 149, the friendly wagon train met on the way: it buys and sells
// food and wagons at the settlements' prices. Its "Return" goes grey while
// the train is overloaded; a click on it then does nothing, but Enter still
// leaves.
#pragma once

#include "game/screens/store_like_panel.h"

namespace Kit {

class WagonTrainPanel final : public StoreLikePanel {
 public:
  using StoreLikePanel::StoreLikePanel;

  void Draw(Graphics& g) override;
  // "Return", then "Buy" and "Sell" for food, "Buy" and "Sell" for a wagon.
  std::span<const StoreButton> Buttons() const override;

 private:
  void Activate(int button, bool byClick) override;
};

}  // namespace Kit
