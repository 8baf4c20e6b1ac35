// The territories of the current slot as a picture map, with locks that
// blink while a territory can be won and the texts of what unlocks each.
// The territories the last journey unlocked blink on the visit right after
// it; leaving the screen forgets them.
#pragma once

#include <string>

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
  static constexpr int kNoCell = -1;
  // The IDB_LOCK cell territory 0-11 shows now (kNoCell while a territory the
  // last journey unlocked blinks off).
  int LockCell(int territory) const;
  // The text under the map: the screen's hint or the hovered territory's.
  std::string Text() const;
  // Territories that can be won at the slot's level of progress blink.
  bool Attainable(int territory) const;

  // Territory numbers outside 0-11 have no cell, no rectangle and are never
  // attainable.
  // The hit rectangle of territory 0-11 (one lock cell).
  Rect TerritoryRect(int territory) const;
  Rect BackButton() const;

 private:
  bool Unlocked(int territory) const;
  bool BackHovered() const;
  void Leave();
};

}  // namespace Kit
