/*
 * Panels that show one message with an "Ok" button and route its acknowledgement back to the
 * model. MessagePanel draws the map, the event's picture and its message, then its button. Any
 * key, or a click on the button, runs Dismiss, which branches on the model's panelState: the
 * too-heavy notice opens the wagon panel, the items warning returns to the panel popped from the
 * stack, and every other state goes through AcknowledgeOutcome. ShelterlessWinterPanel draws a
 * full-screen scene whose snow picture advances in Update. A key there acknowledges the outcome;
 * its button only closes the panel.
 */
#include "game/screens/message_panel.h"

#include "framework/graphics/graphics.h"
#include "game/model/game_model.h"
#include "game/model/movement_tables.h"
#include "game/model/store_tables.h"
#include "game/screens/board.h"
#include "game/screens/event_panel_drawing.h"
#include "game/screens/journey_view.h"
#include "game/screens/menu_style.h"

namespace Kit {

namespace {

constexpr int kMessageOk = 268;
constexpr int kMessageAnyKey = 283;
constexpr int kCueGoodAcknowledge = 48;
constexpr int kTutorialStepMeetEvent = 5;

// The falling snow of panel 212: five pictures, the next every 15th update.
constexpr int kSnowCells = 5;
// One full cycle of the five pictures takes 75 updates.
constexpr int kSnowCellUpdates = 15;
constexpr int kSnowTop = 32;
constexpr int kWinterTextMargin = 48;
// With a board 600 high, half is 268, so the text box starts at y 316 and is 220 high.
constexpr int kWinterTextTrim = 64;  // the text takes the lower half of the board less this
constexpr int kWinterHintLift = 32;

}  // namespace

void AcknowledgeOutcome(Board& board) {
  GameModel& model = board.Model();
  // The cue is chosen from resultIsBad before that flag is cleared, so it matches this outcome and
  // the next one starts as good news.
  model.eventActive = false;
  board.Audio().PlayCue(model.resultIsBad ? kCueBadAcknowledge : kCueGoodAcknowledge);
  model.resultIsBad = false;
  // When the tutorial is waiting at this step, acknowledging moves it on by one and shows that
  // step's page instead of the map.
  if (model.tutorialOn && model.tutorialStep == kTutorialStepMeetEvent) {
    model.tutorialStep = kTutorialStepMeetEvent + 1;
    model.showPanel(kPanelTutorialMetEvent);
  } else {
    model.showPanel(kPanelMap);
  }
}

bool DrawEventPictureAndMessage(Board& board, Graphics& g, const Rect& panel, const Rect& text) {
  DrawMapBeneath(board, g);
  const GameModel& model = board.Model();
  const GameImages& images = board.Images();
  MemoryImage* picture = EventImage(images, model.eventPicture);
  if (picture == nullptr) return false;
  g.DrawImage(picture, panel.mX, panel.mY);
  DrawPanelText(g, images, text, model.eventMessage, panel_colors::kText);
  return true;
}

// --- MessagePanel ----------------------------------------------------------------

Rect MessagePanel::OkButton() const { return board_.Journey().Layout().okButton; }

void MessagePanel::Draw(Graphics& g) {
  const EventPanelLayout& layout = board_.Journey().Layout();
  if (!DrawEventPictureAndMessage(board_, g, layout.eventPanel, layout.eventText)) return;
  // The highlight is taken from the mouse position at draw time, so MouseMove has no state to
  // store.
  const bool lit = OkButton().Contains(board_.MouseX(), board_.MouseY());
  DrawPanelButton(g, board_.Images(), OkButton(), board_.Messages().text(kMessageOk),
                  lit ? panel_colors::kLabelLit : panel_colors::kText);
}

// The key's value does not matter; any key dismisses.
void MessagePanel::KeyDown(int /*key*/) { Dismiss(); }

void MessagePanel::MouseMove(int x, int y) { board_.ShowHand(OkButton().Contains(x, y)); }

void MessagePanel::MouseDown(int x, int y, int /*clickCode*/) {
  if (OkButton().Contains(x, y)) Dismiss();
}

void MessagePanel::Dismiss() {
  GameModel& model = board_.Model();
  board_.ShowHand(false);
  switch (model.panelState) {
    case kEventTooHeavy:
      // Acknowledged already: the wagon's own panel is queued and opens at
      // the next update; a second key must not queue it again.
      if (!model.eventActive) return;
      model.eventActive = false;
      model.openWagonPanel();
      board_.Audio().PlayCue(kCueGoodAcknowledge);
      return;
    case kPanelItemsWarning: {
      model.eventActive = false;
      board_.Audio().PlayCue(kCueGoodAcknowledge);
      // An empty return stack has no panel to go back to: the map, rather
      // than no panel at all.
      const int previous = model.popPanel();
      model.showPanel(previous < 0 ? kPanelMap : previous);
      return;
    }
    default:
      AcknowledgeOutcome(board_);
      return;
  }
}

// --- ShelterlessWinterPanel --------------------------------------------------------

Rect ShelterlessWinterPanel::OkButton() const { return board_.Journey().Layout().fullScreenOk; }

void ShelterlessWinterPanel::Update() {
  // The phase follows the board's update count, not the time the panel opened; after cell 4 it
  // wraps to 0.
  if (board_.GetUpdateCount() % kSnowCellUpdates == 0) sceneFrame_ = (sceneFrame_ + 1) % kSnowCells;
}

void ShelterlessWinterPanel::Draw(Graphics& g) {
  const GameImages& images = board_.Images();
  const EventPanelLayout& layout = board_.Journey().Layout();
  const int mapWidth = layout.mapWidth;
  const int height = layout.boardHeight;
  g.DrawImage(images.Get(ImageId::IDB_INTERSMALL), 0, 0);
  if (MemoryImage* snow = images.Get(ImageId::IDB_SNOWFALL)) {
    // The snow is centred over the map's width using the width of cell 0.
    g.DrawCell(snow, (mapWidth - snow->GetCellRect(0).mWidth) / 2, kSnowTop, sceneFrame_);
  }
  const int half = (height - kWinterTextTrim) / 2;
  DrawPanelText(g, images,
                Rect(kWinterTextMargin, half + kWinterTextMargin, mapWidth - 2 * kWinterTextMargin,
                     half - kWinterTextMargin),
                board_.Model().eventMessage, panel_colors::kText);
  // The hint is written in the default font through a second Graphics built from g.
  Graphics hint(g);
  hint.SetFont(images.Default());
  DrawCentred(hint, board_.Messages().text(kMessageAnyKey), mapWidth / 2,
              height + layout.fontAscent - 2 * layout.fontHeight - kWinterHintLift, panel_colors::kText);
  const bool lit = OkButton().Contains(board_.MouseX(), board_.MouseY());
  DrawPanelButton(g, images, OkButton(), board_.Messages().text(kMessageOk),
                  lit ? panel_colors::kFullScreenOkLit : panel_colors::kText);
  // The status bar is drawn last, so it lies over the scene.
  bar_.Draw(g, false, false, false);
}

void ShelterlessWinterPanel::KeyDown(int /*key*/) {
  // Unlike the button, a key runs the full acknowledgement, which includes the cue and the
  // tutorial step.
  board_.ShowHand(false);
  AcknowledgeOutcome(board_);
}

void ShelterlessWinterPanel::MouseMove(int x, int y) { board_.ShowHand(OkButton().Contains(x, y)); }

void ShelterlessWinterPanel::MouseDown(int x, int y, int /*clickCode*/) {
  if (!OkButton().Contains(x, y)) return;
  // The button only closes the panel: no acknowledgement, no tutorial step.
  GameModel& model = board_.Model();
  model.eventActive = false;
  model.showPanel(kPanelMap);
  board_.ShowHand(false);
}

}  // namespace Kit
