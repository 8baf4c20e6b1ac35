#include "game/screens/map_terrain_drawing.h"

#include <array>

#include "game/model/game_model.h"
#include "game/screens/menu_style.h"

namespace Kit {

namespace {

// Tile codes first..last show cells firstCell.. of the strip.
struct TerrainRange {
  int first, last;
  ImageId image;
  int firstCell;
};

constexpr std::array<TerrainRange, 11> kTerrainRanges = {{
    {.first = kPlainsTile, .last = kPlainsTile, .image = ImageId::IDB_PLAINS, .firstCell = 0},
    {.first = kRiverBankTile, .last = kRiverBankTile, .image = ImageId::IDB_PLAINS, .firstCell = 0},
    {.first = kPlainsVariantFirst, .last = kPlainsVariantLast, .image = ImageId::IDB_PLAINS, .firstCell = 0},
    {.first = kLakesFirst, .last = kLakesLast, .image = ImageId::IDB_LAKES, .firstCell = 0},
    {.first = kSwampsFirst, .last = kSwampsLast, .image = ImageId::IDB_SWAMP, .firstCell = 0},
    {.first = kForestFirst, .last = kForestLast, .image = ImageId::IDB_FOREST1, .firstCell = 0},
    {.first = kForest2First, .last = kForest2Last, .image = ImageId::IDB_FOREST2, .firstCell = 0},
    {.first = kMountainsFirst, .last = kMountainsLast, .image = ImageId::IDB_MOUNT, .firstCell = 0},
    {.first = kHillsFirst, .last = kHillsLast, .image = ImageId::IDB_HILLS, .firstCell = 0},
    {.first = kRiverFirst, .last = kRiverLast, .image = ImageId::IDB_RIVER, .firstCell = 0},
    {.first = kSettlementTownFirst, .last = kMainTownLast, .image = ImageId::IDB_SETTLE, .firstCell = 0},
}};

constexpr int kRiverTopCell = 8;
constexpr int kRiverBottomCell = 9;

// The border next to the map, and the three pictures farther out.
constexpr int kMountainsAboveCell = 8;
constexpr int kMountainsBelowCell = 2;
constexpr int kWaterWestCell = 6;
constexpr int kWaterEastCell = 4;
constexpr std::array<int, 3> kBorderVariantCells = {5, 16, 17};

// Event codes first..last show this cell of IDB_MYSTERY.
struct IconRange {
  int first, last, cell;
};

constexpr std::array<IconRange, 25> kEventIcons = {{
    {117, 117, 2},  {135, 135, 2},  {138, 138, 2},  {118, 118, 10}, {119, 119, 8}, {137, 137, 8},  {120, 120, 4},
    {121, 121, 3},  {122, 122, 7},  {124, 124, 7},  {126, 126, 7},  {128, 128, 7}, {123, 123, 0},  {127, 127, 0},
    {133, 133, 0},  {125, 125, 9},  {129, 132, 1},  {134, 134, 1},  {136, 136, 6}, {142, 143, 6},  {145, 147, 6},
    {144, 144, 11}, {149, 149, 11}, {148, 148, 5},  {150, 154, 5},
}};

struct TreasureIcon {
  int code, cell;
};
constexpr std::array<TreasureIcon, 3> kTreasureIcons = {{{139, 6}, {140, 8}, {141, 2}}};

const Color kDestinationInner{255, 255, 255};
const Color kDestinationOuter{176, 192, 255};

int PositiveModulo(int value, int divisor) { return ((value % divisor) + divisor) % divisor; }

void DrawStripCell(Graphics& g, const GameImages& images, StripCell cell, int x, int y) {
  if (MemoryImage* strip = images.Get(cell.image)) g.DrawCell(strip, x, y, cell.cell);
}

void DrawImageAt(Graphics& g, const GameImages& images, ImageId id, int x, int y) {
  if (MemoryImage* image = images.Get(id)) g.DrawImage(image, x, y);
}

// The overlays of a map tile that is not a town, in drawing order.
void DrawOverlays(Graphics& g, const GameImages& images, const GameModel& model, int column, int row, int x, int y,
                  bool lit, int& iconCell) {
  const TerrainMap& map = model.map;
  const MapCell& cell = map.cell(column, row);
  const Block& block = map.blocks[static_cast<std::size_t>(TerrainMap::blockOf(column, row))];
  if (block.hostile == 2) DrawImageAt(g, images, ImageId::IDB_HOSTILE, x, y);
  if (cell.feature >= 0 && cell.feature < kBlockCount) {
    const int code = map.blocks[static_cast<std::size_t>(cell.feature)].code;
    if (const std::optional<int> chosen = EventIconCell(code)) iconCell = *chosen;
    DrawStripCell(g, images, {ImageId::IDB_MYSTERY, iconCell}, x, y);
  }
  if (lit && map.treasureHintKnown && column == map.treasureX && row == map.treasureY) {
    if (const std::optional<int> treasure = TreasureIconCell(map.treasureCode))
      DrawStripCell(g, images, {ImageId::IDB_MYSTERY, *treasure}, x, y);
  }
  if (cell.feature == kTradingPostFeature) DrawImageAt(g, images, ImageId::IDB_NATIVE, x, y);
}

void DrawDestinationOutline(Graphics& g, const GameModel& model) {
  const TileRect& town = model.map.destinationTiles;
  if (town.width <= 0 || town.height <= 0) return;
  // Once the camera has passed the town to the east it is behind the player.
  if (model.cameraX > (town.x + town.width) * kMapTilePixels) return;
  const Rect rect(town.x * kMapTilePixels - model.cameraX, town.y * kMapTilePixels - model.cameraY,
                  town.width * kMapTilePixels, town.height * kMapTilePixels);
  DrawOutline(g, rect, 1, kDestinationInner);
  DrawOutline(g, rect, 2, kDestinationOuter);
}

}  // namespace

int TileOfPixel(int pixel) {
  return pixel >= 0 ? pixel / kMapTilePixels : -((-pixel + kMapTilePixels - 1) / kMapTilePixels);
}

std::optional<StripCell> TerrainCell(int tileCode) {
  for (const TerrainRange& range : kTerrainRanges) {
    if (tileCode >= range.first && tileCode <= range.last)
      return StripCell{range.image, range.firstCell + tileCode - range.first};
  }
  return std::nullopt;
}

std::optional<StripCell> RiverEdgeCell(int row) {
  if (row == 0) return StripCell{ImageId::IDB_RIVER, kRiverTopCell};
  if (row == kMapHeight - 1) return StripCell{ImageId::IDB_RIVER, kRiverBottomCell};
  return std::nullopt;
}

StripCell BorderCell(int column, int row, const GameModel& model) {
  const bool columnInside = column >= 0 && column < kMapWidth;
  const bool rowInside = row >= 0 && row < kMapHeight;
  if (columnInside && row == -1) return {ImageId::IDB_MOUNT, kMountainsAboveCell};
  if (columnInside && row == kMapHeight) return {ImageId::IDB_MOUNT, kMountainsBelowCell};
  if (rowInside && column == -1) return {ImageId::IDB_LAKES, kWaterWestCell};
  if (rowInside && column == kMapWidth) return {ImageId::IDB_LAKES, kWaterEastCell};
  const std::size_t variantColumn = static_cast<std::size_t>(PositiveModulo(column, 32));
  const std::size_t variantRow = static_cast<std::size_t>(PositiveModulo(row, 32));
  const int variant = model.pictureVariants[variantColumn][variantRow] % 3;
  return {columnInside ? ImageId::IDB_MOUNT : ImageId::IDB_LAKES,
          kBorderVariantCells[static_cast<std::size_t>(variant)]};
}

std::optional<int> EventIconCell(int eventCode) {
  for (const IconRange& range : kEventIcons) {
    if (eventCode >= range.first && eventCode <= range.last) return range.cell;
  }
  return std::nullopt;
}

std::optional<int> TreasureIconCell(int treasureCode) {
  for (const TreasureIcon& icon : kTreasureIcons) {
    if (icon.code == treasureCode) return icon.cell;
  }
  return std::nullopt;
}

void DrawMapGround(Graphics& g, const GameImages& images, const GameModel& model, const Rect& view, bool lit) {
  Graphics clipped(g);
  clipped.IntersectClip(view);
  clipped.Translate(view.mX, view.mY);
  const int firstColumn = TileOfPixel(model.cameraX) - 1;
  const int firstRow = TileOfPixel(model.cameraY) - 1;
  const int lastColumn = firstColumn + 1 + view.mWidth / kMapTilePixels + 2;
  const int lastRow = firstRow + 1 + view.mHeight / kMapTilePixels + 2;
  int iconCell = 0;
  for (int row = firstRow; row <= lastRow; ++row) {
    for (int column = firstColumn; column <= lastColumn; ++column) {
      const int x = column * kMapTilePixels - model.cameraX;
      const int y = row * kMapTilePixels - model.cameraY;
      if (!TerrainMap::inside(column, row)) {
        DrawStripCell(clipped, images, BorderCell(column, row, model), x, y);
        continue;
      }
      const int tile = model.map.tileAt(column, row);
      if (const std::optional<StripCell> terrain = TerrainCell(tile)) DrawStripCell(clipped, images, *terrain, x, y);
      if (isRiverTile(tile)) {
        if (const std::optional<StripCell> edge = RiverEdgeCell(row)) DrawStripCell(clipped, images, *edge, x, y);
      }
      if (isTownTile(tile)) continue;
      DrawOverlays(clipped, images, model, column, row, x, y, lit, iconCell);
    }
  }
  if (lit) DrawDestinationOutline(clipped, model);
}

}  // namespace Kit
