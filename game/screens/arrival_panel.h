// Panel 73, the arrival in the West, full screen: the description of the
// settlers' new life over the animated sunset, and under it the score tally
// counting its six lines into "Your Score". The tally waits until the
// arrival fade has silenced the journey's sounds; Enter or a click skips it
// and opens the score panel with the whole total.
#pragma once

#include "game/screens/panel_view.h"

namespace Kit {

class ArrivalPanel final : public PanelView {
 public:
  explicit ArrivalPanel(Board& board) : PanelView(board) {}

  void OnBoardAdded() override;
  // The sunset's next cell every 15th update, then one step of the tally.
  void Update() override;
  void Draw(Graphics& g) override;
  void KeyDown(int key) override;
  void MouseDown(int x, int y, int clickCode) override;

  // The background, the description and the sunset at the cell it shows
  // now, without the tally: the score panel is drawn over this.
  void DrawScene(Graphics& g) const;
  // The sunset's cell, 0-4.
  int SceneFrame() const { return sceneFrame_; }

 private:
  void DrawTally(Graphics& g) const;

  int sceneFrame_ = 0;
};

}  // namespace Kit
