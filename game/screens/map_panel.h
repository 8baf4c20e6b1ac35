// Panel 53, the map: the scrolling terrain with the wagon, its route and the
// selector, the status bar, the floating resource notices and the hint box;
// the player walks by clicking tiles or with the arrow keys and Enter.
#pragma once

#include <string>

#include "framework/graphics/rect.h"
#include "game/model/terrain_map.h"
#include "game/screens/map_route_drawing.h"
#include "game/screens/panel_view.h"
#include "game/screens/resource_notices.h"
#include "game/screens/status_bar.h"

namespace Kit {

class MapPanel final : public PanelView {
 public:
  explicit MapPanel(Board& board);

  void OnBoardAdded() override;
  // The camera follows the wagon, the wagon's wheels turn while it walks,
  // the notices fade and the hint follows the pointer.
  void Update() override;
  void Draw(Graphics& g) override;
  void KeyDown(int key) override;
  void MouseMove(int x, int y) override;
  void MouseDown(int x, int y, int clickCode) override;

  // Pausing (Esc, P or the pause button): the panel is remembered, panel 52
  // shows, the journey is Paused and all cues stop where they are.
  void Pause();

  // The map with the wagon and the status bar with blank buttons: what the
  // event panels show beneath themselves.
  void DrawMapAndStatusBar(Graphics& g);

  // The map view: the board left of the status bar.
  Rect MapView() const;
  const std::string& HintText() const { return hint_; }
  bool PauseLit() const { return pauseLit_; }
  bool StoreLit() const { return storeLit_; }
  int WagonFrame() const { return sprites_.wagonFrame; }
  const ResourceNotices& Notices() const { return notices_; }

 private:
  // The tile under a point of the map view (negative left of or above the map).
  TilePos TileAt(int x, int y) const;
  // After a key: the selector kept in reach with its route, and the hint's
  // point on the selector's tile.
  void FollowSelector();
  // The hint's point follows the pointer whenever the pointer moved.
  void FollowPointer();
  // Extra camera steps while the walking wagon is about to leave the view.
  void KeepWagonInView();
  void OpenStoreOrItems();
  void DrawHint(Graphics& g) const;

  StatusBar bar_;
  ResourceNotices notices_;
  MapSprites sprites_;
  std::string hint_;
  bool pauseLit_ = false;
  bool storeLit_ = false;
  // The point the hint describes: the last mouse position, or the
  // selector's tile after a key.
  int pointX_ = 0, pointY_ = 0;
  int seenMouseX_ = 0, seenMouseY_ = 0;
};

}  // namespace Kit
