// The three-choice event panels over the map: the river crossing (87: guide,
// ferry or risk it) and the gift to the natives who captured the train (107:
// food, money or risk it). A choice the train cannot afford is refused: its
// label is grey, the cursor steps over it and the pointer cannot take it.
#pragma once

#include "framework/graphics/rect.h"
#include "game/screens/panel_view.h"

namespace Kit {

struct ChoicePanelSpec;

class CrossingPanel final : public PanelView {
 public:
  enum class Kind { RiverCrossing, Gift };

  CrossingPanel(Board& board, Kind kind);

  void Draw(Graphics& g) override;
  void KeyDown(int key) override;
  void MouseMove(int x, int y) override;
  void MouseDown(int x, int y, int clickCode) override;

  // The model's fordChoice or giftChoice.
  int Cursor() const;
  bool Refused(int choice) const;

 private:
  // The choice under (x, y), refused or not; -1 off the buttons.
  int ChoiceAt(int x, int y) const;
  // Hands the choice to the rules; when they took it, the event is over
  // and its outcome shows with the panel's picture.
  void Choose(int choice);

  const ChoicePanelSpec& spec_;
};

}  // namespace Kit
