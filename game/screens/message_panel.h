// The journey's messages with one "Ok": the outcome of an event, the walk's
// warnings, the too-heavy notice, the warning of "MANAGE ITEMS" (the event
// panel over the map), and the winter caught in the open (full screen, with
// the falling snow). Any key, or a click on "Ok", acknowledges them.
#pragma once

#include "framework/graphics/rect.h"
#include "game/screens/panel_view.h"
#include "game/screens/status_bar.h"

namespace Kit {

// Panels 68, 69, 81, 88, 163, 171, 172, 173, 268 and 401.
class MessagePanel final : public PanelView {
 public:
  explicit MessagePanel(Board& board) : PanelView(board) {}

  void Draw(Graphics& g) override;
  void KeyDown(int key) override;
  void MouseMove(int x, int y) override;
  void MouseDown(int x, int y, int clickCode) override;

  Rect OkButton() const;

 private:
  void Dismiss();
};

// Panel 212: winter without shelter.
class ShelterlessWinterPanel final : public PanelView {
 public:
  explicit ShelterlessWinterPanel(Board& board) : PanelView(board), bar_(board) {}

  // The snow falls: the next of its five pictures every 15th update.
  void Update() override;
  void Draw(Graphics& g) override;
  void KeyDown(int key) override;
  void MouseMove(int x, int y) override;
  void MouseDown(int x, int y, int clickCode) override;

  Rect OkButton() const;
  // The IDB_SNOWFALL cell shown, 0-4.
  int SceneFrame() const { return sceneFrame_; }

 private:
  StatusBar bar_;
  int sceneFrame_ = 0;
};

// What every panel showing an event's own picture draws first: the map
// beneath, the picture at `panel`'s top-left and the event's message in
// `text`. Returns false, having drawn only the map, while the rules have
// not chosen a picture: the panel then shows nothing, not even its buttons.
bool DrawEventPictureAndMessage(Board& board, Graphics& g, const Rect& panel, const Rect& text);

// The ordinary acknowledgement of an event's outcome: the event is finished,
// the good- or bad-news acknowledgement sounds (by resultIsBad, which is
// then cleared), and the map shows, or the tutorial's page on events while
// the tutorial waits for the player to meet one.
void AcknowledgeOutcome(Board& board);

}  // namespace Kit
