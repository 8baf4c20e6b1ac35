/*
 * Shows the lost-journey screen: a background, an animated scene, the loss message, a continue
 * note and an Ok button, all placed from the journey layout. Update advances the scene only while
 * play runs. A key, or a click on the full-screen Ok, ends the journey.
 */
#include "game/screens/lost_panel.h"

#include "framework/graphics/graphics.h"
#include "game/model/game_model.h"
#include "game/screens/board.h"
#include "game/screens/event_panel_drawing.h"
#include "game/screens/journey_view.h"
#include "game/screens/menu_style.h"

namespace Kit {

namespace {

constexpr int kSceneCells = 20;
constexpr int kSceneFrameUpdates = 15;
constexpr int kSceneTop = 32;
constexpr int kTextMargin = 48;
constexpr int kFrameInset = 64;  // the text takes the lower half of the board less this
constexpr int kLostMessage = 174;
constexpr int kContinueNoteMessage = 283;  // Click "OK" or any key to continue.
constexpr int kOkMessage = 268;

}  // namespace

void LostPanel::OnBoardAdded() { sceneFrame_ = 0; }

void LostPanel::Update() {
  if (board_.Model().playState != PlayState::Running) return;
  // With 15 updates a cell and 20 cells, the scene loops every 300 updates; cell 19 goes back to
  // 0.
  if (board_.GetUpdateCount() % kSceneFrameUpdates == 0) sceneFrame_ = (sceneFrame_ + 1) % kSceneCells;
}

void LostPanel::EndJourney() {
  GameModel& model = board_.Model();
  // Nothing was won: the menus, never the territories.
  model.endChoiceViewTerritories = false;
  // The flag is set before endJourney so that it is already in place when the journey ends.
  model.endJourney(true);
  board_.ShowHand(false);
}

void LostPanel::KeyDown(int) { EndJourney(); }

void LostPanel::MouseMove(int x, int y) { board_.ShowHand(board_.Journey().Layout().fullScreenOk.Contains(x, y)); }

void LostPanel::MouseDown(int x, int y, int) {
  if (!board_.Journey().Layout().fullScreenOk.Contains(x, y)) return;
  board_.Model().eventActive = false;
  EndJourney();
}

void LostPanel::Draw(Graphics& g) {
  const GameImages& images = board_.Images();
  const MessageTable& messages = board_.Messages();
  const EventPanelLayout& layout = board_.Journey().Layout();
  const int w = layout.boardWidth;
  const int h = layout.boardHeight;
  g.DrawImage(images.Get(ImageId::IDB_INTERBACK), 0, 0);
  if (MemoryImage* scene = images.Get(ImageId::IDB_NOWAGONS))
    g.DrawCell(scene, (w - scene->GetCellWidth()) / 2, kSceneTop, sceneFrame_);

  // For a board 600 high, half is 268: the text box starts at 316 and is 220 high, so it ends at
  // 536, which is 64 above the bottom.
  const int half = (h - kFrameInset) / 2;
  DrawPanelText(g, images, Rect(kTextMargin, half + kTextMargin, w - 2 * kTextMargin, half - kTextMargin),
                messages.text(kLostMessage), panel_colors::kText);
  // The note's font is set on a separate Graphics built from g.
  Graphics writer(g);
  writer.SetFont(images.Default());
  DrawCentred(writer, messages.text(kContinueNoteMessage), w / 2, h - layout.fontAscent - layout.fontHeight,
              panel_colors::kText);

  const Rect ok = layout.fullScreenOk;
  const bool lit = ok.Contains(board_.MouseX(), board_.MouseY());
  DrawPanelButton(g, images, ok, messages.text(kOkMessage), lit ? panel_colors::kFullScreenOkLit : panel_colors::kText);
}

}  // namespace Kit
