/*
 * Draws the side bar at the board's right edge: its picture, a minimap of the map's blocks, the
 * wagon master's portrait, red or green marks over changed quantities, the ledger numbers and the
 * two buttons. Every placement method measures from Left(), which comes from the bar picture's
 * width, and the minimap takes its size from the cell picture. Draw brings the marks up to the
 * current update before painting anything.
 */
#include "game/screens/status_bar.h"

#include <array>
#include <string>

#include "framework/graphics/graphics.h"
#include "game/model/game_model.h"
#include "game/screens/board.h"
#include "game/screens/map_animation.h"
#include "game/screens/menu_style.h"

namespace Kit {

namespace {

constexpr int kDefaultBarWidth = 194;
constexpr int kButtonInset = 15;
constexpr int kButtonWidth = 166;
constexpr int kButtonHeight = 30;
constexpr int kPauseTop = 12;
constexpr int kStoreTop = 42;
constexpr int kHintTop = 74;
constexpr int kHintHeight = 28;
// The minimap's left edge is this far from the board's right edge.
constexpr int kMinimapFromRight = 177;
constexpr int kMinimapTop = 369;
constexpr int kPortraitTop = 486;

// Minimap cells.
constexpr int kCellWagon = 0;
constexpr int kCellStart = 1;
constexpr int kCellDestination = 2;
constexpr int kCellSettlement = 3;
constexpr int kCellPlains = 4;
constexpr int kCellRiver = 5;
constexpr int kCellMiddleBand = 6;
constexpr int kCellHostile = 7;
constexpr int kCellTreasure = 8;
constexpr int kCellTradingPost = 14;
// Block types 0-6 (mountains, forest, pine forest, swamps, hills, lakes, plains).
constexpr std::array<int, 7> kTerrainCells{9, 10, 12, 11, 11, 13, kCellPlains};
// Block columns drawn as the middle band whatever their terrain.
constexpr int kBandFirstColumn = 2;
constexpr int kBandLastColumn = 3;

// A block type outside 0-6 that is not the river code falls back to plains.
int TerrainCell(int blockType) {
  if (blockType == kRiverCode) return kCellRiver;
  if (blockType >= 0 && blockType < static_cast<int>(kTerrainCells.size()))
    return kTerrainCells[static_cast<std::size_t>(blockType)];
  return kCellPlains;
}

bool HoldsTradingPost(const TerrainMap& map, int column, int row) {
  // Scans every tile of the block, kBlockSize squared of them, for a placed trading post.
  for (int y = row * kBlockSize; y < (row + 1) * kBlockSize; ++y) {
    for (int x = column * kBlockSize; x < (column + 1) * kBlockSize; ++x) {
      if (map.placedFeature(x, y) == kTradingPostFeature) return true;
    }
  }
  return false;
}

bool IsBlockOf(TilePos tile, int column, int row) {
  // Integer division maps a tile to its block; a tile outside the map belongs to no block.
  return TerrainMap::inside(tile.x, tile.y) && tile.x / kBlockSize == column && tile.y / kBlockSize == row;
}

// One number of the ledger, centred on (barLeft + dx, ascent + dy).
struct NumberSpot {
  Quantity quantity;
  int dx, dy;
};
constexpr std::array<NumberSpot, 5> kNumberSpots{{
    {Quantity::Wagons, 149, 109},
    {Quantity::Turns, 116, 146},
    {Quantity::Money, 89, 230},
    {Quantity::Food, 152, 267},
    {Quantity::Settlers, 109, 310},
}};
constexpr int kWeightDx = 122;
constexpr int kWeightDy = 186;

// The red and green overlays of the five marked quantities.
struct MarkImages {
  Quantity quantity;
  ImageId red, green;
};
constexpr std::array<MarkImages, 5> kMarkImages{{
    {Quantity::Food, ImageId::IDB_FOOD_RED, ImageId::IDB_FOOD_GREEN},
    {Quantity::Wagons, ImageId::IDB_WAGONS_RED, ImageId::IDB_WAGONS_GREEN},
    {Quantity::Turns, ImageId::IDB_TIME_RED, ImageId::IDB_TIME_GREEN},
    {Quantity::Money, ImageId::IDB_MONEY_RED, ImageId::IDB_MONEY_GREEN},
    {Quantity::Settlers, ImageId::IDB_SET_RED, ImageId::IDB_SET_GREEN},
}};

}  // namespace

// Later tests override earlier ones, so the wagon wins over the treasure, the treasure over a
// settlement, then a hostile value of 2, the destination, the start town, a trading post, the
// middle band and the terrain. The destination and the wagon show only on lit blink phases;
// otherwise the cell beneath them shows.
int MinimapCell(const GameModel& model, int column, int row, bool lit) {
  const TerrainMap& map = model.map;
  const Block& block = map.block(column, row);
  int cell = TerrainCell(map.typeOf(column, row));
  if (column >= kBandFirstColumn && column <= kBandLastColumn) cell = kCellMiddleBand;
  if (HoldsTradingPost(map, column, row)) cell = kCellTradingPost;
  if (block.code == kStartTownCode) cell = kCellStart;
  if (block.code == kDestinationCode && lit) cell = kCellDestination;
  if (block.hostile == 2) cell = kCellHostile;
  if (block.code == kSettlementCode) cell = kCellSettlement;
  if (map.treasureHintKnown && IsBlockOf({map.treasureX, map.treasureY}, column, row)) cell = kCellTreasure;
  if (lit && IsBlockOf(model.wagonTile, column, row)) cell = kCellWagon;
  return cell;
}

int StatusBar::BarWidth() const {
  const Image* bar = board_.Images().Get(ImageId::IDB_HUDBAR);
  // Without the bar picture the width falls back to 194, so Left() and everything placed from it
  // stay usable.
  return bar != nullptr ? bar->GetWidth() : kDefaultBarWidth;
}

int StatusBar::Left() const { return board_.width - BarWidth(); }

// Pause, store and hint share one left inset and width, stacked at 12, 42 and 74 from the top.
Rect StatusBar::PauseButton() const { return Rect(Left() + kButtonInset, kPauseTop, kButtonWidth, kButtonHeight); }

Rect StatusBar::StoreButton() const { return Rect(Left() + kButtonInset, kStoreTop, kButtonWidth, kButtonHeight); }

Rect StatusBar::HintBox() const { return Rect(Left() + kButtonInset, kHintTop, kButtonWidth, kHintHeight); }

Rect StatusBar::Minimap() const {
  const Image* cells = board_.Images().Get(ImageId::IDB_MINIMAP);
  // Missing cells count as 10 x 10; the minimap has one cell per block.
  const int w = cells != nullptr ? cells->GetCellWidth() : 10;
  const int h = cells != nullptr ? cells->GetCellHeight() : 10;
  return Rect(board_.width - kMinimapFromRight, kMinimapTop, w * kBlockColumns, h * kBlockRows);
}

void StatusBar::Draw(Graphics& g, bool onMap, bool pauseLit, bool storeLit) const {
  // The marks are caught up first, so this frame's fades match the update count.
  board_.Marks().CatchUp(board_.Model(), board_.GetUpdateCount());
  g.DrawImage(board_.Images().Get(ImageId::IDB_HUDBAR), Left(), 0);
  DrawMinimap(g);
  DrawPortrait(g);
  // The marks light the icons; the numbers stay readable on top.
  DrawMarks(g);
  DrawNumbers(g);
  DrawButtons(g, onMap, pauseLit, storeLit);
}

void StatusBar::DrawMinimap(Graphics& g) const {
  MemoryImage* cells = board_.Images().Get(ImageId::IDB_MINIMAP);
  if (cells == nullptr) return;
  const GameModel& model = board_.Model();
  // Read once, so every block in this frame uses the same blink phase.
  const bool lit = BlinkLit(board_.GetUpdateCount());
  const Rect area = Minimap();
  for (int row = 0; row < kBlockRows; ++row) {
    for (int column = 0; column < kBlockColumns; ++column) {
      g.DrawCell(cells, area.mX + column * cells->GetCellWidth(), area.mY + row * cells->GetCellHeight(),
                 MinimapCell(model, column, row, lit));
    }
  }
}

void StatusBar::DrawPortrait(Graphics& g) const {
  const GameImages& images = board_.Images();
  MemoryImage* strip = images.Get(ImageId::IDB_WAGONMASTER_B);
  const Image* sizing = images.Get(ImageId::IDB_WAGONMASTER_U);
  if (strip == nullptr) return;
  // The portrait is centred by the width of IDB_WAGONMASTER_U when that image exists, otherwise by
  // a strip cell; the cell index is the wagonMaster value.
  const int width = sizing != nullptr ? sizing->GetWidth() : strip->GetCellWidth();
  g.DrawCell(strip, Left() + (BarWidth() - width) / 2, kPortraitTop, static_cast<int>(board_.Model().wagonMaster));
}

void StatusBar::DrawMarks(Graphics& g) const {
  // On unlit blink phases no mark is drawn at all.
  if (!MarkBlinkLit(board_.GetUpdateCount())) return;
  const ResourceMarks& marks = board_.Marks();
  for (const MarkImages& images : kMarkImages) {
    const ResourceMarks::Fade& fade = marks.Of(images.quantity);
    if (fade.phase == ResourceMarks::Phase::Idle) continue;
    // Green for a rise, red for any other change.
    MemoryImage* overlay = board_.Images().Get(fade.mark == kChangeRose ? images.green : images.red);
    if (fade.phase == ResourceMarks::Phase::Holding) {
      g.DrawImage(overlay, Left(), 0);
      continue;
    }
    // The state is pushed and popped so that the tint and the alpha colour end with this overlay.
    g.PushState();
    g.SetTintImages(true);
    g.SetColor(Color(255, 255, 255, fade.alpha));
    g.DrawImage(overlay, Left(), 0);
    g.PopState();
  }
}

void StatusBar::DrawNumbers(Graphics& g) const {
  const GameModel& model = board_.Model();
  Font* font = board_.Images().Default();
  // Each number's dy is added to the font's ascent; with no default font the ascent counts as 0.
  const int ascent = font != nullptr ? font->GetAscent() : 0;
  const int left = Left();
  for (const NumberSpot& spot : kNumberSpots)
    DrawCentred(g, std::to_string(model.quantity(spot.quantity)), left + spot.dx, ascent + spot.dy, menu_colors::kText);
  // The load shows as weight over capacity, for example "120 / 200".
  DrawCentred(g, std::to_string(model.weight) + " / " + std::to_string(model.capacity), left + kWeightDx,
              ascent + kWeightDy, menu_colors::kText);
}

void StatusBar::DrawButtons(Graphics& g, bool onMap, bool pauseLit, bool storeLit) const {
  const GameImages& images = board_.Images();
  const Rect pause = PauseButton();
  const Rect store = StoreButton();
  // Off the map, both buttons are drawn as blank pictures.
  if (!onMap) {
    g.DrawImage(images.Get(ImageId::IDB_BLANK_BTN), pause.mX, pause.mY);
    g.DrawImage(images.Get(ImageId::IDB_BLANK_BTN), store.mX, store.mY);
    return;
  }
  g.DrawImage(images.Get(pauseLit ? ImageId::IDB_PAUSE_BTN_ON : ImageId::IDB_PAUSE_BTN), pause.mX, pause.mY);
  const GameModel& model = board_.Model();
  const TilePos wagon = model.wagonTile;
  // The wagon tile is checked to be inside the map before tileAt is read. On a town tile the
  // second button is Store, elsewhere Manage, each in its lit form when storeLit is set.
  const bool onTown = TerrainMap::inside(wagon.x, wagon.y) && isTownTile(model.map.tileAt(wagon.x, wagon.y));
  const ImageId second = onTown ? (storeLit ? ImageId::IDB_STORE_BTN_ON : ImageId::IDB_STORE_BTN)
                                : (storeLit ? ImageId::IDB_MANAGE_BTN_ON : ImageId::IDB_MANAGE_BTN);
  g.DrawImage(images.Get(second), store.mX, store.mY);
}

}  // namespace Kit
