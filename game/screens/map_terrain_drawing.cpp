/*
 * Draws the map's ground tile by tile and holds the tile-code lookups other map code shares. Each
 * visible tile maps through the range tables to a cell of an image strip, and tiles beyond the
 * map's edges get a border. Plains then get dry corners; patch terrains get softened edges and
 * bays where a neighbour does not continue the picture. Every tile may get cloud shade, and
 * non-town tiles get hostile, event, treasure and trading-post overlays. Corner choices come from
 * a position hash blended with a slowly drifting value, so a tile looks the same every frame and
 * the effects gather into patches.
 */
#include "game/screens/map_terrain_drawing.h"

#include <array>
#include <cstdint>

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

// The first range containing the code wins, and the cell is firstCell + code - first. Settlements
// and main towns share one strip. For patch terrains the offset within the range is also the shape
// that kPieceJoins indexes.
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
// One of these three is picked per border tile from pictureVariants modulo 3.
constexpr std::array<int, 3> kBorderVariantCells = {5, 16, 17};

// Event codes first..last show this cell of IDB_MYSTERY.
struct IconRange {
  int first, last, cell;
};

// Each entry covers one code or range. A block code with no entry reuses whatever iconCell the
// ground pass last set.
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

// The plains strip: ground cells variant + 3 x dry corners (corner bits 0
// north-west, 1 north-east, 2 south-west, 3 south-east), then two softened
// edges for each side (north, east, south, west), then the cloud shade by
// shaded corners.
constexpr int kPlainsPictures = 3;
// Derived plains layout: cells 0-47 are the three pictures times sixteen dry-corner masks. Cells
// 48-55 are soft edges, two per side in kSides order. Cells 56-71 hold shade for masks 1-15, and
// 72-75 are bays in kCorners order.
constexpr int kSoftEdgeFirst = 48;
constexpr int kSoftEdgeVariants = 2;
constexpr int kShadeFirst = 56;
constexpr int kBayFirst = 72;

// Sides of a patch terrain's picture that run to the tile's edge, by shape
// (0 a lone tile, 1..9 a 3 x 3 patch row by row, 10..12 a west-east run,
// 13..15 a north-south run, 16 and 17 more patch centres).
constexpr int kNorth = 1, kEast = 2, kSouth = 4, kWest = 8;
// Shape 1, the top-left of a 3 x 3 patch, runs to its east and south edges; shape 5, the centre,
// runs to all four.
constexpr std::array<int, 18> kPieceJoins = {
    0,
    kEast | kSouth,          kEast | kSouth | kWest,         kSouth | kWest,
    kNorth | kEast | kSouth, kNorth | kEast | kSouth | kWest, kNorth | kSouth | kWest,
    kNorth | kEast,          kNorth | kEast | kWest,         kNorth | kWest,
    kEast,                   kEast | kWest,                  kWest,
    kSouth,                  kNorth | kSouth,                kNorth,
    kNorth | kEast | kSouth | kWest, kNorth | kEast | kSouth | kWest,
};

struct SideStep {
  int bit, dx, dy, opposite;
};
// The order fixes the soft-edge cells: side i uses 48 + 2i or 49 + 2i.
constexpr std::array<SideStep, 4> kSides = {{
    {.bit = kNorth, .dx = 0, .dy = -1, .opposite = kSouth},
    {.bit = kEast, .dx = 1, .dy = 0, .opposite = kWest},
    {.bit = kSouth, .dx = 0, .dy = 1, .opposite = kNorth},
    {.bit = kWest, .dx = -1, .dy = 0, .opposite = kEast},
}};

// Corners of a tile in bay order (north-west, north-east, south-west,
// south-east): the two sides that meet there.
struct CornerStep {
  int dx, dy, across, upright;
};
constexpr std::array<CornerStep, 4> kCorners = {{
    {.dx = -1, .dy = -1, .across = kWest, .upright = kNorth},
    {.dx = 1, .dy = -1, .across = kEast, .upright = kNorth},
    {.dx = -1, .dy = 1, .across = kWest, .upright = kSouth},
    {.dx = 1, .dy = 1, .across = kEast, .upright = kSouth},
}};

// Meant for a single side bit; any value other than kNorth, kSouth or kEast maps to kEast.
int Opposite(int side) { return side == kNorth ? kSouth : side == kSouth ? kNorth : side == kEast ? kWest : kEast; }

// The patch terrains, whose pictures come as the eighteen shapes.
constexpr std::array<std::array<int, 2>, 6> kPatchRanges = {{
    {kLakesFirst, kLakesLast},
    {kSwampsFirst, kSwampsLast},
    {kForestFirst, kForestLast},
    {kForest2First, kForest2Last},
    {kMountainsFirst, kMountainsLast},
    {kHillsFirst, kHillsLast},
}};

// How often corners turn dry or lie in shade, and over how many tiles the
// tendency drifts, so both gather into patches instead of speckling.
constexpr double kDryShare = 0.5;
constexpr int kDryDrift = 5;
constexpr double kShadeShare = 0.3;
constexpr int kShadeDrift = 7;
// Separate salts keep the dry, shade and soft-edge choices at a tile independent of one another.
constexpr std::uint32_t kDrySalt = 0xD271, kShadeSalt = 0x5AD3, kSoftSalt = 0x50F7;

const Color kDestinationInner{255, 255, 255};
const Color kDestinationOuter{176, 192, 255};

// Keeps border variants in range for negative positions: PositiveModulo(-1, 32) is 31, where -1 %
// 32 is -1.
int PositiveModulo(int value, int divisor) { return ((value % divisor) + divisor) % divisor; }

// Well-spread bits from a tile position.
std::uint32_t MixBits(int x, int y, std::uint32_t salt) {
  // The result depends only on the position and salt, so the ground does not change between frames
  // or when scrolling.
  std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8da6b343u ^ static_cast<std::uint32_t>(y) * 0xd8163841u ^
                    salt * 0xcb1ab31fu;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return h;
}

// The top 24 bits over 2^24 give a value in [0, 1).
double UnitAt(int x, int y, std::uint32_t salt) { return (MixBits(x, y, salt) >> 8) / 16777216.0; }

// Rounds toward negative infinity: FloorDiv(-3, 5) is -1, while -3 / 5 is 0.
int FloorDiv(int value, int divisor) { return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor); }

// A value in [0, 1) that drifts smoothly over `span` tiles.
double Drift(int x, int y, int span, std::uint32_t salt) {
  // Bilinear blend of lattice values placed every span tiles. With span 5, x 7 lies in cell 1 at u
  // = 0.4, so top is 40% of the way from lattice 1 to 2.
  const int cx = FloorDiv(x, span), cy = FloorDiv(y, span);
  const double u = static_cast<double>(x - cx * span) / span, v = static_cast<double>(y - cy * span) / span;
  const double top = UnitAt(cx, cy, salt) + (UnitAt(cx + 1, cy, salt) - UnitAt(cx, cy, salt)) * u;
  const double bottom = UnitAt(cx, cy + 1, salt) + (UnitAt(cx + 1, cy + 1, salt) - UnitAt(cx, cy + 1, salt)) * u;
  return top + (bottom - top) * v;
}

// A corner (the north-west corner of tile x, y) drawn with the given share,
// leaning toward its neighbourhood's drift.
bool CornerDrawn(int x, int y, double share, int span, std::uint32_t salt) {
  // lean lies in [-1, 1), moving the threshold by up to 0.45 either way. With share 0.5, a corner
  // is drawn when its value falls below somewhere between 0.05 and 0.95, depending on the
  // neighbourhood.
  const double lean = Drift(x, y, span, salt + 1) * 2.0 - 1.0;
  return UnitAt(x, y, salt) < share + 0.45 * lean;
}

bool IsPlainsPicture(int tile) {
  const std::optional<StripCell> cell = TerrainCell(tile);
  return cell && cell->image == ImageId::IDB_PLAINS;
}

// The corner bits of tile (column, row) for which `drawn` holds.
template <class CornerTest>
int CornerBits(int column, int row, CornerTest drawn) {
  // Corner (x, y) is the north-west corner of tile (x, y), so neighbouring tiles sharing a corner
  // test the same point and agree. The bits are 1 north-west, 2 north-east, 4 south-west and 8
  // south-east.
  return (drawn(column, row) ? 1 : 0) | (drawn(column + 1, row) ? 2 : 0) | (drawn(column, row + 1) ? 4 : 0) |
         (drawn(column + 1, row + 1) ? 8 : 0);
}

// The shape of a patch terrain's picture and its range's index; none for
// other tiles.
std::optional<std::array<int, 2>> PatchPiece(int tile) {
  // Returns {range index, shape}; two tiles continue each other only if their range indices match.
  for (std::size_t range = 0; range < kPatchRanges.size(); ++range) {
    if (tile >= kPatchRanges[range][0] && tile <= kPatchRanges[range][1])
      return std::array<int, 2>{static_cast<int>(range), tile - kPatchRanges[range][0]};
  }
  return std::nullopt;
}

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
  // Hostility belongs to the block containing the tile, while the event comes from the block the
  // cell's feature names.
  const Block& block = map.blocks[static_cast<std::size_t>(TerrainMap::blockOf(column, row))];
  if (block.hostile == 2) DrawImageAt(g, images, ImageId::IDB_HOSTILE, x, y);
  if (cell.feature >= 0 && cell.feature < kBlockCount) {
    const int code = map.blocks[static_cast<std::size_t>(cell.feature)].code;
    // iconCell is passed by reference through the whole ground pass and starts at 0, so a code
    // without an icon draws the last chosen cell.
    if (const std::optional<int> chosen = EventIconCell(code)) iconCell = *chosen;
    DrawStripCell(g, images, {ImageId::IDB_MYSTERY, iconCell}, x, y);
  }
  // The treasure icon appears only on the lit half of the blink.
  if (lit && map.treasureHintKnown && column == map.treasureX && row == map.treasureY) {
    if (const std::optional<int> treasure = TreasureIconCell(map.treasureCode))
      DrawStripCell(g, images, {ImageId::IDB_MYSTERY, *treasure}, x, y);
  }
  if (cell.feature == kTradingPostFeature) DrawImageAt(g, images, ImageId::IDB_NATIVE, x, y);
}

void DrawSoftenedSides(Graphics& g, const GameImages& images, const TerrainMap& map, int column, int row, int x,
                       int y) {
  const int unmatched = UnmatchedSides(column, row, map);
  for (std::size_t side = 0; side < kSides.size(); ++side) {
    if ((unmatched & kSides[side].bit) == 0) continue;
    // The soft-edge variant is hashed per tile and side, so each edge keeps its picture from frame
    // to frame.
    const int variant = static_cast<int>(MixBits(column, row, kSoftSalt + static_cast<std::uint32_t>(side)) % kSoftEdgeVariants);
    DrawStripCell(g, images, {ImageId::IDB_PLAINS, kSoftEdgeFirst + static_cast<int>(side) * kSoftEdgeVariants + variant},
                  x, y);
  }
  // Bays are computed beside the softened sides, so a corner next to a softened side gets no bay
  // as well.
  const int bays = UnmatchedCornersBeside(column, row, map, unmatched);
  for (int corner = 0; corner < 4; ++corner) {
    if ((bays >> corner & 1) != 0) DrawStripCell(g, images, {ImageId::IDB_PLAINS, kBayFirst + corner}, x, y);
  }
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
  // Rounds toward negative infinity: pixel -1 gives tile -1, not 0, so points just left of or
  // above the map fall outside it.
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
  // The first ring around the map gets fixed edge pictures: mountains above and below, water west
  // and east. Diagonal corners and farther tiles use the variants below.
  if (columnInside && row == -1) return {ImageId::IDB_MOUNT, kMountainsAboveCell};
  if (columnInside && row == kMapHeight) return {ImageId::IDB_MOUNT, kMountainsBelowCell};
  if (rowInside && column == -1) return {ImageId::IDB_LAKES, kWaterWestCell};
  if (rowInside && column == kMapWidth) return {ImageId::IDB_LAKES, kWaterEastCell};
  const std::size_t variantColumn = static_cast<std::size_t>(PositiveModulo(column, 32));
  const std::size_t variantRow = static_cast<std::size_t>(PositiveModulo(row, 32));
  // Positions wrap every 32 tiles into pictureVariants.
  const int variant = model.pictureVariants[variantColumn][variantRow] % 3;
  return {columnInside ? ImageId::IDB_MOUNT : ImageId::IDB_LAKES,
          kBorderVariantCells[static_cast<std::size_t>(variant)]};
}

int PlainsLookCell(int plainsCell, int column, int row, const TerrainMap& map) {
  // A corner can be dry only when all four tiles meeting there are on the map and show plains.
  // Otherwise it never is, so dry ground never touches other terrain.
  const auto dry = [&](int x, int y) {
    for (int dy = -1; dy <= 0; ++dy) {
      for (int dx = -1; dx <= 0; ++dx) {
        if (!TerrainMap::inside(x + dx, y + dy) || !IsPlainsPicture(map.tileAt(x + dx, y + dy))) return false;
      }
    }
    return CornerDrawn(x, y, kDryShare, kDryDrift, kDrySalt);
  };
  // Example: plains cell 1 with north-west and south-east dry (mask 9) gives 1 + 3 * 9 = 28.
  return plainsCell + kPlainsPictures * CornerBits(column, row, dry);
}

int UnmatchedSides(int column, int row, const TerrainMap& map) {
  const std::optional<std::array<int, 2>> piece = PatchPiece(map.tileAt(column, row));
  if (!piece) return 0;
  const int joins = kPieceJoins[static_cast<std::size_t>((*piece)[1])];
  int unmatched = 0;
  for (const SideStep& side : kSides) {
    if ((joins & side.bit) == 0) continue;
    const int x = column + side.dx, y = row + side.dy;
    // Off-map neighbours count as continuing, so patches reaching the map's edge are not softened
    // there.
    if (!TerrainMap::inside(x, y)) continue;
    const std::optional<std::array<int, 2>> next = PatchPiece(map.tileAt(x, y));
    // A side continues only when the neighbour is the same patch terrain and its shape runs back
    // toward this tile.
    const bool continues = next && (*next)[0] == (*piece)[0] &&
                           (kPieceJoins[static_cast<std::size_t>((*next)[1])] & side.opposite) != 0;
    if (!continues) unmatched |= side.bit;
  }
  return unmatched;
}

int UnmatchedCorners(int column, int row, const TerrainMap& map) {
  return UnmatchedCornersBeside(column, row, map, UnmatchedSides(column, row, map));
}

int UnmatchedCornersBeside(int column, int row, const TerrainMap& map, int softened) {
  const std::optional<std::array<int, 2>> piece = PatchPiece(map.tileAt(column, row));
  if (!piece) return 0;
  const int joins = kPieceJoins[static_cast<std::size_t>((*piece)[1])];
  // Whether the tile at (x, y) is this terrain and reaches the corner its
  // `sides` meet at.
  const auto reaches = [&](int x, int y, int sides) {
    // Off-map tiles count as reaching the corner, as for sides.
    if (!TerrainMap::inside(x, y)) return true;
    const std::optional<std::array<int, 2>> next = PatchPiece(map.tileAt(x, y));
    return next && (*next)[0] == (*piece)[0] && (kPieceJoins[static_cast<std::size_t>((*next)[1])] & sides) == sides;
  };
  int bays = 0;
  for (std::size_t corner = 0; corner < kCorners.size(); ++corner) {
    const CornerStep& c = kCorners[corner];
    const int sides = c.across | c.upright;
    // Only corners where both sides run to the edge and neither was softened can become bays.
    if ((joins & sides) != sides || (softened & sides) != 0) continue;
    // All three tiles around the corner must reach it. For the north-east corner, the east
    // neighbour must join west and north, the north neighbour east and south, and the diagonal
    // west and south.
    const bool continued = reaches(column + c.dx, row, Opposite(c.across) | c.upright) &&
                           reaches(column, row + c.dy, c.across | Opposite(c.upright)) &&
                           reaches(column + c.dx, row + c.dy, Opposite(c.across) | Opposite(c.upright));
    if (!continued) bays |= 1 << corner;
  }
  return bays;
}

std::optional<int> ShadeCell(int column, int row) {
  const auto shaded = [](int x, int y) { return CornerDrawn(x, y, kShadeShare, kShadeDrift, kShadeSalt); };
  const int corners = CornerBits(column, row, shaded);
  // Mask 0 draws no shade, so cell 56 itself is never used.
  if (corners == 0) return std::nullopt;
  return kShadeFirst + corners;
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
  // The -1 here and the extra columns and rows below add a spare ring. It covers partly visible
  // tiles at every edge whatever the camera's offset within a tile.
  const int firstColumn = TileOfPixel(model.cameraX) - 1;
  const int firstRow = TileOfPixel(model.cameraY) - 1;
  // Example: with 32-pixel tiles, cameraX 100 and a 640-wide view, the columns run from 2 to 25.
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
      if (std::optional<StripCell> terrain = TerrainCell(tile)) {
        // Plains take the cell with this tile's dry corners in place of the bare picture.
        if (terrain->image == ImageId::IDB_PLAINS) terrain->cell = PlainsLookCell(terrain->cell, column, row, model.map);
        DrawStripCell(clipped, images, *terrain, x, y);
      }
      // River tiles in the map's first or last row also get an edge cell on top.
      if (isRiverTile(tile)) {
        if (const std::optional<StripCell> edge = RiverEdgeCell(row)) DrawStripCell(clipped, images, *edge, x, y);
      }
      DrawSoftenedSides(clipped, images, model.map, column, row, x, y);
      if (const std::optional<int> shade = ShadeCell(column, row))
        DrawStripCell(clipped, images, {ImageId::IDB_PLAINS, *shade}, x, y);
      // Town tiles take no overlays.
      if (isTownTile(tile)) continue;
      DrawOverlays(clipped, images, model, column, row, x, y, lit, iconCell);
    }
  }
  // Drawn after every tile so no ground covers it, and only on the lit half, so the destination
  // blinks with the selector.
  if (lit) DrawDestinationOutline(clipped, model);
}

}  // namespace Kit
