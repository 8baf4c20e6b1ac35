// The territories of the current slot as a picture map, with locks that
// blink while a territory can be won and the texts of what unlocks each.
#pragma once

#include "framework/graphics/rect.h"
#include "game/screens/screen_view.h"

namespace Kit {

class TerritoriesView final : public ScreenView {
 public:
  explicit TerritoriesView(Board& board) : ScreenView(board) {}

  void OnBoardAdded() override;
  void Draw(Graphics& g) override;
  void KeyDown(int key) override;
  void MouseMove(int x, int y) override;
  void MouseDown(int x, int y, int clickCode) override;

  // The territory under the pointer, -1 for none.
  int HoveredTerritory() const;

 private:
};

}  // namespace Kit
