/*
 * Runs the journey's map panel over the shared GameModel. Each running update scrolls the camera
 * and adds extra steps while the walking wagon nears the view's edge. It also turns the wheels,
 * keeps the end flag, ages the notices and rebuilds the hint. Drawing layers the ground, the route
 * and wagon, the status bar, the notices and the hint. Keys and clicks move or confirm the
 * selector and press the pause and store buttons. The hint's point is set by FollowPointer,
 * FollowSelector and MouseMove alike, so whichever ran last decides what the hint describes.
 */
#include "game/screens/map_panel.h"

#include "framework/graphics/graphics.h"
#include "framework/widgets/input_codes.h"
#include "game/model/game_model.h"
#include "game/screens/board.h"
#include "game/screens/map_animation.h"
#include "game/screens/map_hints.h"
#include "game/screens/map_terrain_drawing.h"

namespace Kit {

namespace {

constexpr int kPanelPaused = 52;
constexpr int kKeyP = 'P';
constexpr int kWagonFrames = 4;
constexpr int kWagonFrameUpdates = 10;
// The walking wagon may come this close to the view's edges before the
// camera hurries after it.
constexpr int kWagonEdgeMargin = 2 * kMapTilePixels;
// Caps the extra camera steps in one update, so a camera that cannot reach the wagon never keeps
// the loop going.
constexpr int kMaxCatchUpSteps = 2 * kMapTilePixels;

const Color kHintText{0, 0, 0};

// The selector's direction for an arrow key (Tab moves down); -1 for others.
int SelectorDirection(int key) {
  switch (key) {
    case KeyCode::Left: return kDirectionWest;
    case KeyCode::Up: return kDirectionNorth;
    case KeyCode::Right: return kDirectionEast;
    case KeyCode::Down:
    case KeyCode::Tab: return kDirectionSouth;
    default: return -1;
  }
}

// The store button opens the store of the town the wagon stands in, and
// "MANAGE ITEMS" anywhere else.
int StoreButtonEvent(int tile) {
  if (isSettlementTownTile(tile)) return kSettlementCode;
  if (isMainTownTile(tile)) return kStartTownCode;
  return kEventManageItems;
}

}  // namespace

MapPanel::MapPanel(Board& board) : PanelView(board), bar_(board) {}

// Button highlights and a hint left from an earlier board would otherwise show until the pointer
// or an update changes them.
void MapPanel::OnBoardAdded() {
  pauseLit_ = false;
  storeLit_ = false;
  hint_.clear();
}

Rect MapPanel::MapView() const { return {0, 0, bar_.Left(), board_.height}; }

TilePos MapPanel::TileAt(int x, int y) const {
  const GameModel& model = board_.Model();
  return {TileOfPixel(x + model.cameraX), TileOfPixel(y + model.cameraY)};
}

// --- update ------------------------------------------------------------------

void MapPanel::Update() {
  GameModel& model = board_.Model();
  // Nothing advances unless the journey runs, so the camera, wheel frame, notices and hint all
  // freeze while paused.
  if (model.playState != PlayState::Running) return;
  model.scrollCamera();
  KeepWagonInView();
  const int now = board_.GetUpdateCount();
  // With 10 updates per frame and 4 frames, the wheels complete a cycle every 40 updates while
  // moving; standing still keeps the last frame.
  if (model.moving && now % kWagonFrameUpdates == 0) sprites_.wagonFrame = (sprites_.wagonFrame + 1) % kWagonFrames;
  sprites_.flagCell = FlagCell(model.facing, sprites_.flagCell);
  notices_.Update(model.resultLines, now);
  FollowPointer();
  // The hint is rebuilt each update, so it follows changes under a still pointer. With tips off,
  // the old text is kept but not drawn.
  if (model.options.optTips != 0) hint_ = MapHint(model, board_.Messages(), bar_.Left(), pointX_, pointY_);
}

void MapPanel::KeepWagonInView() {
  GameModel& model = board_.Model();
  const Rect view = MapView();
  // Besides the margins, the keep area is one tile narrower and shorter. wagonPixelX/Y are the
  // tile's top-left corner (DrawWagon adds half a tile to centre it), so this keeps the whole tile
  // inside.
  const Rect keep(kWagonEdgeMargin, kWagonEdgeMargin, view.mWidth - kMapTilePixels - 2 * kWagonEdgeMargin,
                  view.mHeight - kMapTilePixels - 2 * kWagonEdgeMargin);
  // Each pass lets scrollCamera move once more and tests again. The loop ends as soon as the wagon
  // is inside the keep area.
  for (int step = 0; step < kMaxCatchUpSteps; ++step) {
    const int x = model.wagonPixelX - model.cameraX;
    const int y = model.wagonPixelY - model.cameraY;
    if (x >= keep.mX && x <= keep.Right() && y >= keep.mY && y <= keep.Bottom()) return;
    model.scrollCamera();
  }
}

void MapPanel::FollowPointer() {
  // Only a real change of mouse position moves the point, so a point set by FollowSelector
  // survives later updates until the mouse moves.
  if (board_.MouseX() == seenMouseX_ && board_.MouseY() == seenMouseY_) return;
  seenMouseX_ = board_.MouseX();
  seenMouseY_ = board_.MouseY();
  pointX_ = seenMouseX_;
  pointY_ = seenMouseY_;
}

// --- drawing -----------------------------------------------------------------

void MapPanel::Draw(Graphics& g) {
  const GameModel& model = board_.Model();
  const GameImages& images = board_.Images();
  const Rect view = MapView();
  const bool lit = BlinkLit(board_.GetUpdateCount());
  DrawMapGround(g, images, model, view, lit);
  DrawRouteAndWagon(g, images, model, view, sprites_, lit);
  bar_.Draw(g, true, pauseLit_, storeLit_);
  // The notices are anchored at the centre of the wagon's tile in view pixels.
  notices_.Draw(g, images, model.wagonTile.x * kMapTilePixels - model.cameraX + kMapTilePixels / 2,
                model.wagonTile.y * kMapTilePixels - model.cameraY + kMapTilePixels / 2);
  if (model.options.optTips != 0) DrawHint(g);
}

void MapPanel::DrawMapAndStatusBar(Graphics& g) {
  const GameModel& model = board_.Model();
  const GameImages& images = board_.Images();
  const Rect view = MapView();
  DrawMapGround(g, images, model, view, BlinkLit(board_.GetUpdateCount()));
  DrawWagon(g, images, model, view, sprites_);
  // The buttons are unlit, and the route, notices and hint are left out.
  bar_.Draw(g, false, false, false);
}

void MapPanel::DrawHint(Graphics& g) const {
  Font* font = board_.Images().Small();
  if (hint_.empty() || font == nullptr) return;
  const Rect box = bar_.HintBox();
  const int height = Graphics::MeasureWrappedHeight(font, box.mWidth, hint_);
  Graphics text(g);
  text.SetFont(font);
  text.SetColor(kHintText);
  // The wrapped height is measured first at the box width, so the text block can be centred
  // vertically within the box.
  text.WriteWrapped(Rect(box.mX, box.mY + (box.mHeight - height) / 2, box.mWidth, height), hint_, -1, 0);
}

// --- input -------------------------------------------------------------------

void MapPanel::Pause() {
  GameModel& model = board_.Model();
  model.pushPanel(model.panelState);
  model.showPanel(kPanelPaused);
  model.playState = PlayState::Paused;
  board_.Audio().StopAllCues();
  pauseLit_ = false;
  storeLit_ = false;
  board_.ShowHand(false);
}

void MapPanel::KeyDown(int key) {
  GameModel& model = board_.Model();
  // Pausing keys return before the selector code, so they never move the selector or the hint's
  // point.
  if (key == KeyCode::Escape || key == kKeyP) {
    Pause();
    return;
  }
  if (const int direction = SelectorDirection(key); direction >= 0) {
    model.moveSelector(direction);
  } else if (key == KeyCode::Enter) {
    model.confirm();
  }
  // Runs after every other key, even one that did nothing, so the hint's point returns to the
  // selector.
  FollowSelector();
}

void MapPanel::FollowSelector() {
  GameModel& model = board_.Model();
  // While the wagon walks, the selector is neither pointed at nor used as the hint's point.
  if (model.moving) return;
  const TilePos selector = model.selectorTile;
  model.pointAt(selector.x, selector.y);
  // The centre of the selector's tile in view pixels, which TileAt maps back to that same tile.
  pointX_ = selector.x * kMapTilePixels - model.cameraX + kMapTilePixels / 2;
  pointY_ = selector.y * kMapTilePixels - model.cameraY + kMapTilePixels / 2;
}

void MapPanel::MouseMove(int x, int y) {
  GameModel& model = board_.Model();
  // Highlights, the hand cursor and pointing all stay as they were unless the journey runs.
  if (model.playState != PlayState::Running) return;
  pointX_ = x;
  pointY_ = y;
  pauseLit_ = bar_.PauseButton().Contains(x, y);
  storeLit_ = bar_.StoreButton().Contains(x, y);
  board_.ShowHand(pauseLit_ || storeLit_);
  if (MapView().Contains(x, y)) {
    const TilePos tile = TileAt(x, y);
    model.pointAt(tile.x, tile.y);
  }
}

void MapPanel::MouseDown(int x, int y, int) {
  GameModel& model = board_.Model();
  if (bar_.PauseButton().Contains(x, y)) {
    Pause();
  } else if (bar_.StoreButton().Contains(x, y)) {
    // A store press while the wagon walks does nothing, though the hand cursor is still hidden
    // below.
    if (!model.moving) OpenStoreOrItems();
  } else if (MapView().Contains(x, y)) {
    const TilePos tile = TileAt(x, y);
    // A map click confirms only on an on-map tile while the wagon stands aligned; it passes true,
    // unlike the Enter key's confirm().
    if (TerrainMap::inside(tile.x, tile.y) && !model.moving && model.aligned()) {
      model.pointAt(tile.x, tile.y);
      model.confirm(true);
    }
  }
  board_.ShowHand(false);
}

void MapPanel::OpenStoreOrItems() {
  GameModel& model = board_.Model();
  // As in Pause, the current panel is pushed before the store or items event is pushed.
  model.pushPanel(model.panelState);
  model.push(StoreButtonEvent(model.map.tileAt(model.wagonTile.x, model.wagonTile.y)));
  storeLit_ = false;
}

}  // namespace Kit
