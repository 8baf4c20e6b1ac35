// Panels 139, 140 and 141: a legendary find (the lost mine, temple or trail),
// its larger picture over the map with one "Ok". Any key, or a click on
// "Ok", finishes the event and shows the map; the find has sounded already.
#pragma once

#include "framework/graphics/rect.h"
#include "game/screens/panel_view.h"

namespace Kit {

class LegendaryPanel final : public PanelView {
 public:
  explicit LegendaryPanel(Board& board) : PanelView(board) {}

  void Draw(Graphics& g) override;
  void KeyDown(int key) override;
  void MouseMove(int x, int y) override;
  void MouseDown(int x, int y, int clickCode) override;

  // The same place as the event panel's "Ok".
  Rect OkButton() const;

 private:
  void Dismiss();
};

}  // namespace Kit
