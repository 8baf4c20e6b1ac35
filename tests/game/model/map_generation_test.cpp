#include "game/model/map_generation.h"

#include <gtest/gtest.h>

#include <set>

#include "game/model/terrain_templates.h"
#include "journey_test_support.h"

namespace Kit {
namespace {

using testing::JourneyHarness;

constexpr Difficulty kLevels[] = {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard};

std::unique_ptr<TerrainMap> buildMap(Difficulty level, std::uint32_t seed) {
  auto map = std::make_unique<TerrainMap>();
  MainRandom main;
  main.seed(seed);
  AuxRandom aux;
  generateTerrainMap(*map, level, main, aux);
  return map;
}

int riverColumn(const TerrainMap& map) {
  for (int column = 0; column < kBlockColumns; ++column) {
    if (map.typeOf(column, 0) == kRiverCode) return column;
  }
  return -1;
}

// FNV-1a over the whole map: tiles and features row by row, block codes and
// hostile bytes by block index, then the treasure's x, y and code.
std::uint64_t mapChecksum(const TerrainMap& map) {
  std::uint64_t hash = 1469598103934665603ull;
  const auto add = [&hash](std::int32_t value) {
    hash ^= static_cast<std::uint32_t>(value);
    hash *= 1099511628211ull;
  };
  for (const MapCell& cell : map.cells) add(cell.tile);
  for (const MapCell& cell : map.cells) add(cell.feature);
  for (const Block& block : map.blocks) add(block.code);
  for (const Block& block : map.blocks) add(block.hostile);
  add(map.treasureX);
  add(map.treasureY);
  add(map.treasureX < 0 ? -1 : map.treasureCode);
  return hash;
}

bool isHintCode(int code) { return code >= 136 && code <= 138; }

// The promises every map keeps, whatever the draws.
void checkStructure(const TerrainMap& map, Difficulty level) {
  EXPECT_EQ(map.typeOf(15, 4), kTypePlains);

  const int river = riverColumn(map);
  EXPECT_NE(river, -1);
  EXPECT_TRUE(river != 0 && river != 2 && river != 3 && river != 15) << river;
  int riverColumns = 0;
  for (int column = 0; column < kBlockColumns; ++column) {
    riverColumns += map.typeOf(column, 2) == kRiverCode ? 1 : 0;
    for (int row = 0; row < kBlockRows; ++row) {
      EXPECT_EQ(map.typeOf(column, row) == kRiverCode, column == river);
      EXPECT_EQ(map.block(column, row).code == kRiverCode, column == river);
    }
  }
  EXPECT_EQ(riverColumns, 1);
  for (int y = 0; y < kMapHeight; ++y) {
    EXPECT_TRUE(isRiverTile(map.tileAt(map.riverWestLanding + 1, y)));
    EXPECT_FALSE(isRiverTile(map.tileAt(map.riverWestLanding, y)));
    EXPECT_TRUE(isRiverTile(map.tileAt(map.riverEastLanding - 1, y)));
    EXPECT_FALSE(isRiverTile(map.tileAt(map.riverEastLanding, y)));
  }

  int settlements = 0;
  for (int row = 0; row < kBlockRows; ++row) {
    for (int column = 0; column < kBlockColumns; ++column) {
      const Block& block = map.block(column, row);
      const int index = row * kBlockColumns + column;
      if (block.code == kSettlementCode) {
        ++settlements;
        EXPECT_TRUE(column != 2 && column != 3);
      }
      if (isHintCode(block.code)) {
        EXPECT_NE(map.typeOf(column, row), kRiverCode);
      }
      if (isTownCode(block.code)) {
        // Nine town tiles around the centre, numbered row by row.
        EXPECT_GE(block.featureX, column * kBlockSize + 2);
        EXPECT_LE(block.featureX, column * kBlockSize + 3);
        EXPECT_GE(block.featureY, row * kBlockSize + 2);
        EXPECT_LE(block.featureY, row * kBlockSize + 3);
        const int first = block.code == kSettlementCode ? kSettlementTownFirst : kMainTownFirst;
        int expected = first;
        for (int y = block.featureY - 1; y <= block.featureY + 1; ++y) {
          for (int x = block.featureX - 1; x <= block.featureX + 1; ++x) {
            EXPECT_EQ(map.tileAt(x, y), expected++);
            EXPECT_EQ(map.placedFeature(x, y), index);
          }
        }
      }
    }
  }
  if (level == Difficulty::Hard) {
    EXPECT_EQ(settlements, 1);
  }
  EXPECT_GE(settlements, 1);
  int startTowns = 0, destinations = 0;
  for (int row = 0; row < kBlockRows; ++row) {
    startTowns += map.block(15, row).code == kStartTownCode ? 1 : 0;
    destinations += map.block(0, row).code == kDestinationCode ? 1 : 0;
  }
  EXPECT_EQ(startTowns, 1);
  EXPECT_EQ(destinations, 1);

  // Icons: only inside the border ring (the hint's fallback aside), never in
  // hostile land, never on the river.
  for (int y = 0; y < kMapHeight; ++y) {
    for (int x = 0; x < kMapWidth; ++x) {
      const int feature = map.placedFeature(x, y);
      const int tile = map.tileAt(x, y);
      EXPECT_TRUE(feature >= -1 && feature < kBlockCount);
      EXPECT_EQ(isTownTile(tile), feature >= 0 && isTownCode(map.blocks[static_cast<std::size_t>(feature)].code));
      if (feature < 0 || isTownTile(tile)) continue;
      EXPECT_EQ(feature, TerrainMap::blockOf(x, y));
      const Block& block = map.blocks[static_cast<std::size_t>(feature)];
      const int column = feature % kBlockColumns, row = feature / kBlockColumns;
      EXPECT_EQ(block.hostile, 0);
      EXPECT_NE(block.code, kNoCode);
      EXPECT_TRUE(tile < kRiverFirst || tile > kRiverBankTile);
      EXPECT_EQ(block.featureX, x);
      EXPECT_EQ(block.featureY, y);
      if (!isHintCode(block.code)) {
        EXPECT_TRUE(column != 0 && column != 15 && row != 0 && row != 4) << column << "," << row;
      }
    }
  }

  if (map.treasureX >= 0) {
    EXPECT_TRUE(map.treasureCode >= 139 && map.treasureCode <= 141);
    const int block = TerrainMap::blockOf(map.treasureX, map.treasureY);
    EXPECT_GE(block % kBlockColumns, 2);
    EXPECT_LE(block % kBlockColumns, 12);
    EXPECT_GE(block / kBlockColumns, 1);
    EXPECT_LE(block / kBlockColumns, 3);
  }
  EXPECT_FALSE(map.treasureHintKnown);
}

TEST(MapGeneration, StructuralPromisesHoldForManySeeds) {
  for (const Difficulty level : kLevels) {
    for (std::uint32_t seed = 0; seed < 300; ++seed) {
      SCOPED_TRACE(::testing::Message() << "level " << static_cast<int>(level) << " seed " << seed);
      checkStructure(*buildMap(level, seed * 7919u + 13u), level);
      if (::testing::Test::HasFailure()) return;
    }
  }
}

TEST(MapGeneration, SameGeneratorStatesGiveTheSameMap) {
  const auto first = buildMap(Difficulty::Medium, 424242);
  const auto second = buildMap(Difficulty::Medium, 424242);
  EXPECT_EQ(mapChecksum(*first), mapChecksum(*second));
  EXPECT_EQ(first->blockType, second->blockType);
  // The second generator carries on across journeys, so the map of the
  // same seed differs once it has moved on.
  MainRandom main;
  main.seed(424242);
  AuxRandom aux;
  for (int i = 0; i < 5000; ++i) aux.draw();
  auto third = std::make_unique<TerrainMap>();
  generateTerrainMap(*third, Difficulty::Medium, main, aux);
  EXPECT_NE(mapChecksum(*first), mapChecksum(*third));
}

// The golden checksums pin the order of every draw. They were computed by a
// second implementation of the map rules written separately from this code
// (directly from the map rules, with its own MT19937 and LCG), which agreed
// with mapdump's output byte for byte on these and 450 other random seeds
// over the three levels. By hand, from the published first MT19937 output
// for seed 5489 (3499211612, so draw 1351727964 and 1351727964 mod 8 = 4),
// the tip of that journey is message 64; the other facts checked below were
// read off the dumped map and confirmed against the rules by hand.
TEST(MapGeneration, GoldenMapsPinTheDrawOrder) {
  struct Golden {
    Difficulty level;
    std::int64_t seed;
    std::uint64_t checksum;
    int tip;
  };
  const Golden goldens[] = {
      {Difficulty::Easy, 5489, 0xffd7c24fde831ef2ull, 64},
      {Difficulty::Medium, 1234567, 0xfde2218578c5dd2eull, 63},
      {Difficulty::Hard, 1700000000, 0x36aa3f65bd1b44f3ull, 66},
  };
  for (const Golden& golden : goldens) {
    JourneyHarness harness;  // a fresh process: the second generator starts at 1
    harness.start(golden.level, golden.seed);
    EXPECT_EQ(harness.model->journeyTip, golden.tip);
    EXPECT_EQ(mapChecksum(harness.model->map), golden.checksum) << golden.seed;
  }

  // Seed 5489 on Easy, checked by hand against the rules: the river uses
  // template 1 (tiles 116, 117) in block column 14, so it lands on columns 84
  // and 87; the lost temple (139) lies on a swamp tile of a Swamps block, and
  // its hint (136) sits in a block of rows 1-2 at or east of the treasure's
  // column, not hostile.
  JourneyHarness harness;
  harness.start(Difficulty::Easy, 5489);
  const TerrainMap& map = harness.model->map;
  EXPECT_EQ(map.riverWestLanding, 84);
  EXPECT_EQ(map.riverEastLanding, 87);
  for (int y = 0; y < kMapHeight; ++y) {
    EXPECT_EQ(map.tileAt(85, y), 116);
    EXPECT_EQ(map.tileAt(86, y), 117);
  }
  EXPECT_EQ(map.treasureX, 34);
  EXPECT_EQ(map.treasureY, 12);
  EXPECT_EQ(map.treasureCode, 139);
  EXPECT_GE(map.tileAt(34, 12), kSwampsFirst);
  EXPECT_LE(map.tileAt(34, 12), kSwampsLast);
  EXPECT_EQ(map.typeOf(5, 2), kTypeSwamps);
  EXPECT_EQ(map.block(11, 1).code, 136);
  EXPECT_EQ(map.block(11, 1).hostile, 0);
}

TEST(MapGeneration, JourneyStartsOnTheStartTownCentre) {
  JourneyHarness harness;
  harness.start(Difficulty::Medium, 1234567);
  const GameModel& model = *harness.model;
  const TerrainMap& map = model.map;
  int startBlock = -1;
  for (int i = 0; i < kBlockCount; ++i) {
    if (map.blocks[static_cast<std::size_t>(i)].code == kStartTownCode) startBlock = i;
  }
  ASSERT_GE(startBlock, 0);
  const Block& start = map.blocks[static_cast<std::size_t>(startBlock)];
  EXPECT_EQ(model.wagonTile, (TilePos{start.featureX, start.featureY}));
  EXPECT_EQ(map.tileAt(start.featureX, start.featureY), 137);  // the centre of 133..141
  EXPECT_EQ(model.selectorTile, model.wagonTile);
  EXPECT_EQ(model.facing, kDirectionWest);
  EXPECT_FALSE(model.moving);
  EXPECT_EQ(model.routeLength(), 0);
  EXPECT_EQ(model.wagonPixelX, start.featureX * 32);
  EXPECT_EQ(model.wagonPixelY, start.featureY * 32);
  // The view starts 8 and 7 tiles before the town and scrolls 64 pixels
  // toward nine tiles before the wagon at once.
  EXPECT_EQ(model.cameraX, (start.featureX - 9) * 32);
  EXPECT_EQ(model.cameraY, (start.featureY - 9) * 32);
  // The route grid holds the map's costs, 2 on town tiles.
  EXPECT_EQ(model.pathGrid.node(start.featureX, start.featureY).cost, 2);
  EXPECT_EQ(model.pathGrid.node(map.riverWestLanding + 1, 0).cost, 6);
}

TEST(TerrainTemplates, TablesKeepTheirOwnRules) {
  for (const BlockTemplate& grid : kTerrainTemplates) {
    for (const auto& row : grid.rows) {
      for (const int value : row) EXPECT_TRUE(value >= 1 && value <= 56) << value;
    }
  }
  for (const BlockTemplate& grid : kMixedBandTemplates) {
    for (const auto& row : grid.rows) {
      for (const int value : row) EXPECT_LE(value, 53);
    }
  }
  for (const BlockTemplate& grid : kRiverTemplates) {
    for (const auto& row : grid.rows) {
      EXPECT_EQ(row, grid.rows[0]);  // the same in every row
      for (const int value : row) EXPECT_TRUE(value >= kRiverFirst && value <= kRiverBankTile);
    }
  }
  for (const auto& cycle : kIconCycles) {
    for (const int code : cycle) EXPECT_TRUE(code >= 117 && code <= 135) << code;
    EXPECT_EQ((std::vector<int>(cycle.begin(), cycle.begin() + 5)), (std::vector<int>{118, 121, 126, 127, 135}));
  }
  for (const auto& shares : kBlockTypeShares) {
    int sum = 0;
    for (const int share : shares) sum += share;
    EXPECT_EQ(sum, 100);
  }
  for (const auto& shares : kFeatureKindShares) EXPECT_EQ(shares[0] + shares[1] + shares[2], 100);
}

TEST(TerrainMap, TurnCostsOrthogonalAndDiagonal) {
  struct Case {
    int tile, cost, diagonal;
  };
  const Case cases[] = {
      {6, 2, 3},    {142, 2, 3},  {144, 2, 3},  {7, 6, 9},    {24, 6, 9},   {25, 8, 12},
      {42, 8, 12},  {43, 4, 6},   {60, 4, 6},   {61, 4, 6},   {78, 4, 6},   {79, 16, 24},
      {96, 16, 24}, {97, 12, 18}, {114, 12, 18}, {115, 6, 9}, {122, 6, 9},  {123, 2, 3},
      {124, 0, 0},  {132, 0, 0},  {133, 0, 0},  {141, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(turnCost(c.tile), c.cost) << c.tile;
    EXPECT_EQ(diagonalCost(turnCost(c.tile)), c.diagonal) << c.tile;
  }
  EXPECT_EQ(TerrainMap::blockOf(95, 29), 79);
  EXPECT_EQ(TerrainMap::blockOf(6, 6), 17);
  EXPECT_EQ(TerrainMap::blockOf(5, 5), 0);
}

}  // namespace
}  // namespace Kit
