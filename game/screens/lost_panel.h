// Panel 174, the lost journey, full screen: the last wagon gone, the winter
// scene of the abandoned train animated over twenty cells, the message and
// an "Ok" button. Any key or the button ends the journey for the menus.
#pragma once

#include "game/screens/panel_view.h"

namespace Kit {

class LostPanel final : public PanelView {
 public:
  explicit LostPanel(Board& board) : PanelView(board) {}

  void OnBoardAdded() override;
  // The scene's next cell every 15th update.
  void Update() override;
  void Draw(Graphics& g) override;
  void KeyDown(int key) override;
  void MouseMove(int x, int y) override;
  void MouseDown(int x, int y, int clickCode) override;

  // The scene's cell, 0-19.
  int SceneFrame() const { return sceneFrame_; }

 private:
  void EndJourney();

  int sceneFrame_ = 0;
};

}  // namespace Kit
