// Map building, in the fixed order of its eleven steps: block types, plains,
// terrain blocks, block features, towns, the river, hostile regions, the
// treasure and its hint, the mixed band and the placement of towns and icons.
#include "game/model/map_generation.h"

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include "game/model/game_model.h"
#include "game/model/terrain_templates.h"

namespace Kit {
namespace {

// Each of the map's blocks gets one slot in a dealt and shuffled array, read row by row (index row
// * kBlockColumns + column).
constexpr int kSlotCount = kBlockCount;  // one slot per block
// The shuffle is exactly this many swaps. A draw that picks the same slot twice is drawn again and
// does not count.
constexpr int kShuffleSwaps = 320;
constexpr int kMixedBandFirstColumn = 2;
constexpr int kMixedBandLastColumn = 3;
// The mixed band draws its types with randBelow(5), so only the types numbered 0 to 4 can appear
// there.
constexpr int kMixedBandTypeCount = 5;  // never Lakes or Plains
// Steps 4 and 10 roll randRange(1, 100) against this for every tile. A roll of 1 to 25 succeeds.
constexpr int kCentreChancePercent = 25;

bool inRange(int value, int first, int last) { return value >= first && value <= last; }
template <class Range>
bool contains(const Range& range, int value) {
  return std::ranges::find(range, value) != std::ranges::end(range);
}
bool isMixedBandColumn(int column) {
  return column >= kMixedBandFirstColumn && column <= kMixedBandLastColumn;
}

// Runs the eleven steps on one map. Every random draw comes from main_ or aux_, and later steps
// read the block codes and types that earlier steps wrote, so moving a step or a draw changes
// every map after it.
class MapBuilder {
 public:
  MapBuilder(TerrainMap& map, Difficulty level, MainRandom& main, AuxRandom& aux)
      : map_(map), level_(static_cast<int>(level)), main_(main), aux_(aux) {}

  void build() {
    chooseBlockTypes();
    clearCells();
    fillPlainsBlocks();
    fillTerrainBlocks();
    chooseBlockFeatures();
    placeTownCodes();
    placeRiver();
    placeHostileRegions();
    placeTreasure();
    fillMixedBand();
    placeFeatures();
  }

 private:
  int randBelow(int n) { return Kit::randBelow(main_, n); }
  int randRange(int a, int b) { return Kit::randRange(main_, a, b); }

  // Slots 0..79 dealt to kinds by percentage (the first kind gets the
  // rounding slot, the last whatever is left), then shuffled by 320 swaps of
  // two distinct slots among 0..78; slot 79 never moves.
  std::array<int, kSlotCount> shuffledSlots(std::span<const int> shares) {
    // The slot arrays are fixed at kSlotCount entries, so this holds only while kBlockCount equals
    // kBlockRows * kBlockColumns.
    std::array<int, kSlotCount> slots{};
    std::vector<int> ends(shares.size());
    for (std::size_t i = 0; i < shares.size(); ++i) {
      // Integer percent of 80 slots, truncated. For shares {50, 30, 20} the sizes are 40, 24 and
      // 16.
      const int size = shares[i] * kSlotCount / 100;
      // ends holds the inclusive last slot of each kind. For the example above it holds 40, 64 and
      // 80 before the next line runs.
      ends[i] = i == 0 ? size : ends[i - 1] + size;
    }
    // The last kind always ends at slot 79. In the example, kind 0 gets slots 0..40 (41 slots),
    // kind 1 gets 41..64 (24 slots) and kind 2 gets 65..79 (15 slots).
    ends.back() = kSlotCount - 1;
    int kind = 0;
    for (int slot = 0; slot < kSlotCount; ++slot) {
      while (slot > ends[static_cast<std::size_t>(kind)]) ++kind;
      slots[static_cast<std::size_t>(slot)] = kind;
    }
    for (int swaps = 0; swaps < kShuffleSwaps;) {
      // randBelow(79) returns 0..78, which is why slot 79 keeps the kind it was dealt.
      const int i = randBelow(kSlotCount - 1);
      const int j = randBelow(kSlotCount - 1);
      if (i == j) continue;
      std::swap(slots[static_cast<std::size_t>(i)], slots[static_cast<std::size_t>(j)]);
      ++swaps;
    }
    return slots;
  }

  // Step 1.
  void chooseBlockTypes() {
    const auto& shares = kBlockTypeShares[static_cast<std::size_t>(level_)];
    const std::array<int, kSlotCount> slots = shuffledSlots(shares);
    for (int row = 0; row < kBlockRows; ++row) {
      for (int column = 0; column < kBlockColumns; ++column) {
        // A block's type is the kind number of its slot.
        map_.typeOf(column, row) = slots[static_cast<std::size_t>(row * kBlockColumns + column)];
      }
    }
    // The mixed band's types: column 2 rows 0..4, then column 3.
    for (int column = kMixedBandFirstColumn; column <= kMixedBandLastColumn; ++column) {
      // These draws replace the dealt types of the band, going down column 2 first and then down
      // column 3.
      for (int row = 0; row < kBlockRows; ++row) map_.typeOf(column, row) = randBelow(kMixedBandTypeCount);
    }
  }

  // Step 2.
  void clearCells() { map_.cells.fill(MapCell{}); }

  template <class TileFunction>
  void forEachTileOf(int column, int row, TileFunction&& function) {
    for (int dy = 0; dy < kBlockSize; ++dy) {
      for (int dx = 0; dx < kBlockSize; ++dx) function(column * kBlockSize + dx, row * kBlockSize + dy, dx, dy);
    }
  }

  // Step 3: map row by map row, west to east, every tile of a Plains block.
  void fillPlainsBlocks() {
    for (int y = 0; y < kMapHeight; ++y) {
      for (int x = 0; x < kMapWidth; ++x) {
        // One main draw is made for each Plains tile, in map-row order. The order here matters
        // even though every block could be filled on its own.
        if (map_.typeOf(x / kBlockSize, y / kBlockSize) != kTypePlains) continue;
        map_.cell(x, y).tile = kPlainsVariantFirst + randBelow(3);
      }
    }
  }

  // Step 4.
  void fillTerrainBlocks() {
    for (int row = 0; row < kBlockRows; ++row) {
      for (int column = 0; column < kBlockColumns; ++column) {
        const int type = map_.typeOf(column, row);
        // Only types below kTerrainTypeCount have terrain templates. Other types keep the tiles
        // they have at this point.
        if (type >= kTerrainTypeCount) continue;
        fillTerrainBlock(column, row, type);
      }
    }
  }

  void fillTerrainBlock(int column, int row, int type) {
    // The block gets two more terrain types, each different from its own type and from each other.
    // Each one is drawn again until it differs.
    int first = randBelow(kTerrainTypeCount);
    while (first == type) first = randBelow(kTerrainTypeCount);
    int second = randBelow(kTerrainTypeCount);
    while (second == type || second == first) second = randBelow(kTerrainTypeCount);
    const int number = randBelow(kTemplatesPerType);
    // The templates are stored type by type, kTemplatesPerType for each type.
    const BlockTemplate& grid = kTerrainTemplates[static_cast<std::size_t>(type * kTemplatesPerType + number)];
    const std::array<int, 3> groupTerrain = {type, first, second};

    forEachTileOf(column, row, [&](int x, int y, int dx, int dy) {
      const int value = grid.rows[static_cast<std::size_t>(dy)][static_cast<std::size_t>(dx)];
      // A template value is group * kTemplateGroupSize + shape. Group 0 draws from the block's own
      // type, group 1 from first and group 2 from second. Value 0 and values of 3 *
      // kTemplateGroupSize or more are plains.
      const bool inGroups = value >= 1 && value <= 3 * kTemplateGroupSize - 1;
      const int group = inGroups ? value / kTemplateGroupSize : -1;
      int shape = inGroups ? value - group * kTemplateGroupSize : 0;
      const bool plains = !inGroups || shape == kTemplateEmptyShape;

      // The roll is made for every tile, and the aux draw for every successful roll, even when the
      // tile is not a centre. This keeps the number of draws independent of the template's
      // content.
      if (randRange(1, 100) <= kCentreChancePercent) {
        const std::uint32_t remainder = aux_.draw() % 2;
        // A successful centre becomes shape 16 or 17, depending on the aux draw.
        if (inGroups && shape == kTemplateCentreShape) shape = 16 + static_cast<int>(remainder);
      }
      // This is drawn for every tile, plains or not, so each tile costs a fixed set of main draws.
      const int picture = plainsPicture(type);
      map_.cell(x, y).tile =
          plains ? picture : kTerrainBase[static_cast<std::size_t>(groupTerrain[static_cast<std::size_t>(group)])] + shape;
    });
  }

  // Lakes blocks favour the plain picture 142.
  int plainsPicture(int blockType) {
    if (blockType != kTypeLakes) return kPlainsVariantFirst + randBelow(3);
    // Of the eight outcomes, 0 gives 143, 1 gives 144, and the other six give 142.
    switch (randBelow(8)) {
      case 0: return 143;
      case 1: return 144;
      default: return 142;
    }
  }

  // Step 5.
  void chooseBlockFeatures() {
    const auto& shares = kFeatureKindShares[static_cast<std::size_t>(level_)];
    // The feature kinds use the same deal and shuffle as the block types, with their own shares.
    // This is a second run of 320 swaps on main.
    const std::array<int, kSlotCount> kinds = shuffledSlots(shares);
    // Every code and hostile flag is reset here. Border blocks are skipped by the loops below, so
    // they keep kNoCode until step 6.
    for (Block& block : map_.blocks) {
      block.code = kNoCode;
      block.hostile = 0;
    }
    // One cursor per cycle is shared by all blocks. Each cursor advances in row-major order of the
    // interior blocks and wraps at the end of its cycle.
    std::size_t icon = 0, native = 0, frontier = 0;
    for (int row = 1; row <= kBlockRows - 2; ++row) {
      for (int column = 1; column <= kBlockColumns - 2; ++column) {
        const int type = map_.typeOf(column, row);
        int code = kNoCode;
        switch (static_cast<FeatureKind>(kinds[static_cast<std::size_t>(row * kBlockColumns + column)])) {
          case FeatureKind::Icon:
            // The icon cursor chooses a position, and the block's type chooses which type's cycle
            // that position is read from.
            code = kIconCycles[static_cast<std::size_t>(type)][icon];
            icon = (icon + 1) % kIconCycles[0].size();
            break;
          case FeatureKind::Native:
            code = kNativeCycle[native];
            native = (native + 1) % kNativeCycle.size();
            // A trading post on a type from kNoTradingPostTypes is replaced by the next entry in
            // the native cycle. This is checked only once.
            if (code == kTradingPostCode && contains(kNoTradingPostTypes, type)) {
              code = kNativeCycle[native];
              native = (native + 1) % kNativeCycle.size();
            }
            break;
          case FeatureKind::Frontier:
            code = kFrontierCycle[frontier];
            frontier = (frontier + 1) % kFrontierCycle.size();
            break;
        }
        map_.block(column, row).code = code;
      }
    }
  }

  // Step 6.
  void placeTownCodes() {
    std::span<const ColumnRange> ranges;
    switch (level_) {
      // Each column range gives one settlement in a random column of the range and a random row.
      case 0: ranges = kEasySettlementColumns; break;
      case 1: ranges = kMediumSettlementColumns; break;
      default: ranges = kHardSettlementColumns; break;
    }
    for (const ColumnRange& range : ranges) {
      int column = randRange(range.first, range.last);
      // A settlement that lands in column 2 or 3 is moved to column 4, just east of the band.
      if (isMixedBandColumn(column)) column = kMixedBandLastColumn + 1;
      const int row = randBelow(kBlockRows);
      map_.block(column, row).code = kSettlementCode;
    }
    // The start town is always in the easternmost column and the destination in column 0. Both are
    // in random rows.
    map_.block(kBlockColumns - 1, randBelow(kBlockRows)).code = kStartTownCode;
    map_.block(0, randBelow(kBlockRows)).code = kDestinationCode;
  }

  bool columnHasTown(int column) const {
    for (int row = 0; row < kBlockRows; ++row) {
      if (isTownCode(map_.block(column, row).code)) return true;
    }
    return false;
  }

  // Step 7.
  void placeRiver() {
    std::vector<int> candidates;
    for (int column = 1; column <= kBlockColumns - 2; ++column) {
      // The river never runs through the mixed band or through any column that already holds a
      // town.
      if (isMixedBandColumn(column) || columnHasTown(column)) continue;
      candidates.push_back(column);
    }
    const int column = candidates[static_cast<std::size_t>(randBelow(static_cast<int>(candidates.size())))];
    for (int row = 0; row < kBlockRows; ++row) {
      map_.block(column, row).code = kRiverCode;
      // The type is also set to kRiverCode. Step 8 and placeHint recognise the river column
      // through typeOf.
      map_.typeOf(column, row) = kRiverCode;
    }
    const int number = randBelow(static_cast<int>(kRiverTemplates.size()));
    const BlockTemplate& grid = kRiverTemplates[static_cast<std::size_t>(number)];
    int westmost = kBlockSize, eastmost = -1;
    for (int y = 0; y < kMapHeight; ++y) {
      for (int dx = 0; dx < kBlockSize; ++dx) {
        // The chosen template repeats every kBlockSize map rows, all the way down the column.
        int tile = grid.rows[static_cast<std::size_t>(y % kBlockSize)][static_cast<std::size_t>(dx)];
        // Only for template 2: each tile 119 makes one aux draw. A draw of 1 gives 121, 2 gives
        // 122, and 0 keeps 119.
        if (number == 2 && tile == 119) {
          // The middle stripe of the wide river shows one of three pictures.
          switch (aux_.draw() % 3) {
            case 1: tile = 121; break;
            case 2: tile = 122; break;
            default: break;
          }
        }
        map_.cell(column * kBlockSize + dx, y).tile = tile;
        if (isRiverTile(tile)) {
          westmost = std::min(westmost, dx);
          eastmost = std::max(eastmost, dx);
        }
      }
    }
    // The landings are the tiles just outside the river's westmost and eastmost river tiles. With
    // 6-tile blocks in column 5 and river tiles at dx 2..3, west is 31 and east is 34.
    map_.riverWestLanding = column * kBlockSize + westmost - 1;
    map_.riverEastLanding = column * kBlockSize + eastmost + 1;
  }

  // Step 8.
  void placeHostileRegions() {
    for (Block& block : map_.blocks) block.hostile = 0;
    std::vector<int> candidates;
    for (int column = 1; column <= kBlockColumns - 2; ++column) {
      // Row 0's type tells whether a column is the river, because step 7 set a whole column. The
      // mixed band columns can be candidates here.
      if (columnHasTown(column) || map_.typeOf(column, 0) == kRiverCode) continue;
      candidates.push_back(column);
    }
    const auto& sizes = kHostileRegionSizes[static_cast<std::size_t>(level_)];
    int previousRow = 0;
    for (std::size_t region = 0; region < kHostileCandidatePositions.size(); ++region) {
      const std::size_t position = static_cast<std::size_t>(kHostileCandidatePositions[region]);
      // kHostileCandidatePositions index into the candidate columns. The first position past the
      // end stops all remaining regions.
      if (position >= candidates.size()) break;
      // The row is drawn from 0..3 and must differ from the previous region's row. previousRow
      // starts at 0, so the first region never starts in row 0.
      int row = randBelow(4);
      while (row == previousRow) row = randBelow(4);
      previousRow = row;
      const int size = sizes[region];
      for (int dy = 0; dy < size; ++dy) {
        for (int dx = 0; dx < size; ++dx) {
          Block& block = map_.block(candidates[position] + dx, row + dy);
          block.hostile = 1;
          // A hostile block loses any code in 142..154. Other codes, towns for instance, stay.
          if (inRange(block.code, 142, 154)) block.code = kNoCode;
        }
      }
    }
  }

  // Blocks that may hold the treasure or its hint.
  bool openForTreasure(int column, int row) const {
    const Block& block = map_.block(column, row);
    return block.hostile == 0 && !isTownCode(block.code) && block.code != kRiverCode;
  }

  // Step 9.
  void placeTreasure() {
    // One of three treasure kinds. The kind decides the tile range searched and the treasure and
    // hint codes.
    const TreasureKind& kind = kTreasureKinds[static_cast<std::size_t>(randBelow(3))];
    std::vector<TilePos> tiles;
    // The treasure can lie only in rows 1..3 and columns 2..12, on tiles whose picture is in the
    // kind's range.
    for (int row = 1; row <= 3; ++row) {
      for (int column = 2; column <= 12; ++column) {
        if (!openForTreasure(column, row)) continue;
        forEachTileOf(column, row, [&](int x, int y, int, int) {
          if (inRange(map_.tileAt(x, y), kind.firstTile, kind.lastTile)) tiles.push_back({x, y});
        });
      }
    }
    map_.treasureHintKnown = false;
    if (tiles.empty()) {
      // With no matching tile, the map has no treasure and no hint block.
      map_.treasureX = map_.treasureY = map_.treasureCode = -1;
      return;
    }
    TilePos treasure = tiles[static_cast<std::size_t>(randBelow(static_cast<int>(tiles.size())))];
    // The hint is placed before the treasure's block is checked, because placeHint can change
    // block codes.
    placeHint(treasure.x, kind.hintCode);

    const int treasureBlock = TerrainMap::blockOf(treasure.x, treasure.y);
    if (isTownCode(map_.blocks[static_cast<std::size_t>(treasureBlock)].code)) {
      // If the treasure's block now carries a town code, the treasure moves to that block's
      // north-west tile. With 6-tile blocks, tile (17, 9) becomes (12, 6).
      treasure = {treasure.x / kBlockSize * kBlockSize, treasure.y / kBlockSize * kBlockSize};
    }
    map_.treasureX = treasure.x;
    map_.treasureY = treasure.y;
    map_.treasureCode = kind.treasureCode;
  }

  void placeHint(int treasureX, int hintCode) {
    // Every tile of a candidate block counts, so a block is picked with
    // weight equal to its number of tiles at x >= 6.
    std::vector<std::pair<int, int>> blocksWithCounts;  // block index, tiles
    int count = 0;
    for (int row = 1; row <= 2; ++row) {
      // The candidates are open blocks in rows 1..2, from the treasure's column (taken from
      // treasureX + 1) east to column 13.
      for (int column = (treasureX + 1) / kBlockSize; column <= 13; ++column) {
        if (!openForTreasure(column, row)) continue;
        int tiles = 0;
        // Only column 0 has tiles with x < kBlockSize, so column 0 counts 0. Any other block
        // counts all its tiles.
        forEachTileOf(column, row, [&](int x, int, int, int) { tiles += x >= kBlockSize ? 1 : 0; });
        if (tiles == 0) continue;
        blocksWithCounts.emplace_back(row * kBlockColumns + column, tiles);
        count += tiles;
      }
    }
    int column = 0, row = 0;
    if (count > 0) {
      // This is a weighted pick. With two 36-tile blocks and a pick of 50, the first block is
      // skipped (pick becomes 14) and the second is chosen.
      int pick = randBelow(count);
      for (const auto& [index, tiles] : blocksWithCounts) {
        if (pick < tiles) {
          column = index % kBlockColumns;
          row = index / kBlockColumns;
          break;
        }
        pick -= tiles;
      }
    } else {
      // With no candidate block, the hint goes to the block of a random tile with x in 12..23 and
      // any y.
      const int x = 12 + randBelow(12);
      const int y = randBelow(kMapHeight);
      column = x / kBlockSize;
      row = y / kBlockSize;
    }
    // The river column cannot hold the hint, so the hint goes one column west.
    if (map_.typeOf(column, row) == kRiverCode) column -= 1;
    map_.block(column, row).code = hintCode;
  }

  // Step 10.
  void fillMixedBand() {
    // Each band block's template must differ from the one chosen just before it, including across
    // the end of a row.
    int previousTemplate = -1;
    for (int row = 0; row < kBlockRows; ++row) {
      // The order here is row outer and column inner, unlike step 1, which went column by column.
      for (int column = kMixedBandFirstColumn; column <= kMixedBandLastColumn; ++column) {
        // The tiles use three fresh distinct types from 0..4, not the block's type from step 1.
        const int a = randBelow(kMixedBandTypeCount);
        int b = randBelow(kMixedBandTypeCount);
        while (b == a) b = randBelow(kMixedBandTypeCount);
        int c = randBelow(kMixedBandTypeCount);
        while (c == a || c == b) c = randBelow(kMixedBandTypeCount);
        int number = randBelow(static_cast<int>(kMixedBandTemplates.size()));
        while (previousTemplate >= 0 && number == previousTemplate) {
          number = randBelow(static_cast<int>(kMixedBandTemplates.size()));
        }
        previousTemplate = number;
        fillMixedBlock(column, row, {a, b, c}, kMixedBandTemplates[static_cast<std::size_t>(number)]);
      }
    }
  }

  void fillMixedBlock(int column, int row, const std::array<int, 3>& terrains, const BlockTemplate& grid) {
    forEachTileOf(column, row, [&](int x, int y, int dx, int dy) {
      const int value = grid.rows[static_cast<std::size_t>(dy)][static_cast<std::size_t>(dx)];
      const int group = value / kTemplateGroupSize;
      const int shape = value % kTemplateGroupSize;
      // Unlike step 4, value 0 here gives group 0 shape 0, not plains. Groups above 2 and shapes
      // above 15 fall back to the single kPlainsTile.
      bool plains = group > 2 || shape > 15;
      // A centre that draws the 25 % chance becomes plains here: the mixed
      // band has no centre variants of its own.
      if (randRange(1, 100) <= kCentreChancePercent) {
        // The aux value is drawn and discarded. A successful roll advances aux here as it does in
        // step 4.
        aux_.draw();
        if (shape == kTemplateCentreShape) plains = true;
      }
      map_.cell(x, y).tile =
          plains ? kPlainsTile : kTerrainBase[static_cast<std::size_t>(terrains[static_cast<std::size_t>(group)])] + shape;
    });
  }

  // Step 11.
  void placeFeatures() {
    for (int row = 0; row < kBlockRows; ++row) {
      for (int column = 0; column < kBlockColumns; ++column) {
        // Every block, including the border and the river, gets either a town or an icon position,
        // in row-major order.
        if (isTownCode(map_.block(column, row).code)) {
          buildTown(column, row);
        } else {
          placeIcon(column, row);
        }
      }
    }
  }

  void buildTown(int column, int row) {
    Block& block = map_.block(column, row);
    const int index = row * kBlockColumns + column;
    // The whole block is cleared to kPlainsTile before the town is drawn.
    forEachTileOf(column, row, [&](int x, int y, int, int) { map_.cell(x, y).tile = kPlainsTile; });
    // The centre is at offset 2 or 3, so the 3x3 town stays inside the block's tiles offset 1..4.
    const int centreX = column * kBlockSize + 2 + randBelow(2);
    const int centreY = row * kBlockSize + 2 + randBelow(2);
    block.featureX = centreX;
    block.featureY = centreY;
    const int firstTile = block.code == kSettlementCode ? kSettlementTownFirst : kMainTownFirst;
    int next = firstTile;
    for (int y = centreY - 1; y <= centreY + 1; ++y) {
      for (int x = centreX - 1; x <= centreX + 1; ++x) {
        MapCell& cell = map_.cell(x, y);
        // Town pictures are numbered firstTile..firstTile+8 from the north-west tile to the
        // south-east tile, row by row. Each cell's feature is the block index.
        cell.tile = next++;
        cell.feature = index;
      }
    }
    // Only the destination records its rectangle: x, y, width 3, height 3.
    if (block.code == kDestinationCode) map_.destinationTiles = {centreX - 1, centreY - 1, 3, 3};
  }

  static const PreferredTiles* preferredTilesFor(int code, int type) {
    for (const PreferredTiles& entry : kPreferredTiles) {
      if (!contains(entry.codes, code)) continue;
      // The first table entry whose codes include the block's code wins, if it accepts any type or
      // lists this block's type.
      if (entry.anyType || contains(entry.types, type)) return &entry;
    }
    return nullptr;
  }

  void placeIcon(int column, int row) {
    Block& block = map_.block(column, row);
    // The two draws are always made, even when a preferred tile later overrides this position.
    int x = column * kBlockSize + 1 + randBelow(4);
    int y = row * kBlockSize + 1 + randBelow(4);
    if (const PreferredTiles* preferred = preferredTilesFor(block.code, map_.typeOf(column, row))) {
      bool found = false;
      // The preferred tile is the first tile, scanning rows north to south, whose picture is in
      // any of the entry's ranges.
      forEachTileOf(column, row, [&](int tx, int ty, int, int) {
        if (found) return;
        const int tile = map_.tileAt(tx, ty);
        for (const TileRange& range : preferred->tiles) {
          if (!inRange(tile, range.first, range.last)) continue;
          x = tx;
          y = ty;
          found = true;
          return;
        }
      });
    }
    block.featureX = x;
    block.featureY = y;
    const int tile = map_.tileAt(x, y);
    // A hidden icon still records featureX and featureY but does not mark the cell. Hostile
    // blocks, blocks with no code and river tiles are hidden.
    const bool hidden = block.hostile != 0 || block.code == kNoCode || inRange(tile, kRiverFirst, kRiverBankTile);
    if (!hidden) map_.cell(x, y).feature = row * kBlockColumns + column;
  }

  TerrainMap& map_;
  const int level_;
  MainRandom& main_;
  AuxRandom& aux_;
};

}  // namespace

// Uses the model's own difficulty and generators, so the map follows from their states when this
// is called.
void GameModel::buildMap() { generateTerrainMap(map, difficulty, mainRandom, auxRandom); }

void generateTerrainMap(TerrainMap& map, Difficulty level, MainRandom& main, AuxRandom& aux) {
  // These fields are reset before building. placeTreasure sets them again either way, and nothing
  // else in the builder writes destinationTiles except the destination town.
  map.treasureX = map.treasureY = map.treasureCode = -1;
  map.treasureHintKnown = false;
  map.destinationTiles = {};
  MapBuilder(map, level, main, aux).build();
}

}  // namespace Kit
