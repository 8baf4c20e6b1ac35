#include "game/screens/map_terrain_drawing.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/model/game_model.h"
#include "tests/game/screens/board_test_support.h"
#include "tests/game/screens/screen_test_pixels.h"

namespace Kit::testing {
namespace {

TEST(TerrainCellTest, EachTileCodePicksItsStripAndCell) {
  struct Case {
    int code;
    ImageId image;
    int cell;
  };
  const Case cases[] = {
      {6, ImageId::IDB_PLAINS, 0},    {123, ImageId::IDB_PLAINS, 0},  {142, ImageId::IDB_PLAINS, 0},
      {144, ImageId::IDB_PLAINS, 2},  {7, ImageId::IDB_LAKES, 0},     {24, ImageId::IDB_LAKES, 17},
      {25, ImageId::IDB_SWAMP, 0},    {42, ImageId::IDB_SWAMP, 17},   {43, ImageId::IDB_FOREST1, 0},
      {60, ImageId::IDB_FOREST1, 17}, {61, ImageId::IDB_FOREST2, 0},  {78, ImageId::IDB_FOREST2, 17},
      {79, ImageId::IDB_MOUNT, 0},    {96, ImageId::IDB_MOUNT, 17},   {97, ImageId::IDB_HILLS, 0},
      {114, ImageId::IDB_HILLS, 17},  {115, ImageId::IDB_RIVER, 0},   {122, ImageId::IDB_RIVER, 7},
      {124, ImageId::IDB_SETTLE, 0},  {141, ImageId::IDB_SETTLE, 17},
  };
  for (const Case& c : cases) EXPECT_EQ(TerrainCell(c.code), (StripCell{c.image, c.cell})) << "code " << c.code;
  for (int code : {-1, 0, 5, 145, 999}) EXPECT_FALSE(TerrainCell(code)) << "code " << code;
}

TEST(TerrainCellTest, TheRiverMeetsTheMountainsAtTheTopAndBottomRows) {
  EXPECT_EQ(RiverEdgeCell(0), (StripCell{ImageId::IDB_RIVER, 8}));
  EXPECT_EQ(RiverEdgeCell(29), (StripCell{ImageId::IDB_RIVER, 9}));
  EXPECT_FALSE(RiverEdgeCell(1));
  EXPECT_FALSE(RiverEdgeCell(28));
}

TEST(EventIconCellTest, EveryEventCodeHasItsIcon) {
  struct Case {
    std::initializer_list<int> codes;
    int cell;
  };
  const Case cases[] = {
      {{117, 135, 138}, 2},
      {{118}, 10},
      {{119, 137}, 8},
      {{120}, 4},
      {{121}, 3},
      {{122, 124, 126, 128}, 7},
      {{123, 127, 133}, 0},
      {{125}, 9},
      {{129, 130, 131, 132, 134}, 1},
      {{136, 142, 143, 145, 146, 147}, 6},
      {{144, 149}, 11},
      {{148, 150, 151, 152, 153, 154}, 5},
  };
  for (const Case& c : cases) {
    for (int code : c.codes) EXPECT_EQ(EventIconCell(code), c.cell) << "code " << code;
  }
  for (int code : {-1, 73, 116, 139, 140, 141, 155}) EXPECT_FALSE(EventIconCell(code)) << "code " << code;
}

TEST(EventIconCellTest, TheKnownTreasureHasItsOwnIcon) {
  EXPECT_EQ(TreasureIconCell(139), 6);
  EXPECT_EQ(TreasureIconCell(140), 8);
  EXPECT_EQ(TreasureIconCell(141), 2);
  EXPECT_FALSE(TreasureIconCell(138));
  EXPECT_FALSE(TreasureIconCell(-1));
}

TEST(TileOfPixelTest, PointsLeftOfAndAboveTheMapGiveNegativeTiles) {
  struct Case {
    int pixel, tile;
  };
  const Case cases[] = {{0, 0}, {31, 0}, {32, 1}, {-1, -1}, {-32, -1}, {-33, -2}, {3071, 95}};
  for (const Case& c : cases) EXPECT_EQ(TileOfPixel(c.pixel), c.tile) << c.pixel;
}

// A fresh map is all plains; these put patch terrain pieces on it by tile code.
class PieceJoinTest : public ::testing::Test {
 protected:
  void Put(int column, int row, int code) { map.cell(column, row).tile = code; }
  TerrainMap map;
};

// Side bits of UnmatchedSides: north 1, east 2, south 4, west 8.
constexpr int kEastSide = 2, kWestSide = 8;

TEST_F(PieceJoinTest, SidesRunningIntoADifferentNeighbourAreSoftened) {
  // A west-east run of forest (shapes 10, 11, 12) whose east end stops at a
  // middle piece (11) beside plains, and whose middle meets pines.
  Put(4, 4, kForestFirst + 10);
  Put(5, 4, kForestFirst + 11);
  Put(6, 4, kForestFirst + 11);
  Put(8, 4, kForest2First + 11);
  Put(9, 4, kForestFirst + 11);
  struct Case {
    int column, sides;
  };
  const Case cases[] = {{4, 0}, {5, 0}, {6, kEastSide}, {8, kEastSide | kWestSide}, {9, kWestSide | kEastSide}};
  for (const Case& c : cases) EXPECT_EQ(UnmatchedSides(c.column, 4, map), c.sides) << "column " << c.column;
  // Plains and towns are never softened; a run at the map's edge keeps its side.
  EXPECT_EQ(UnmatchedSides(7, 4, map), 0);
  Put(0, 0, kMountainsFirst + 11);
  Put(1, 0, kMountainsFirst + 12);
  EXPECT_EQ(UnmatchedSides(0, 0, map), 0);
}

TEST_F(PieceJoinTest, CornersThatNeighboursLeaveToPlainsAreRounded) {
  // The end of a run (11) beside a patch's north-east corner (3) that goes
  // on south into a north-south run (14): the run's plains margin meets the
  // corner piece's south-west corner, which reaches its tile's corner.
  Put(4, 4, kForest2First + 11);
  Put(5, 4, kForest2First + 3);
  Put(5, 5, kForest2First + 14);
  Put(3, 4, kForest2First + 10);
  EXPECT_EQ(UnmatchedSides(5, 4, map), 0);
  EXPECT_EQ(UnmatchedCorners(5, 4, map), 1 << 2);  // south-west
  EXPECT_EQ(UnmatchedCorners(4, 4, map), 0);       // the run reaches no corner
  // A whole 3 x 3 patch rounds nothing off.
  const int patch[3][3] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) Put(10 + x, 10 + y, kHillsFirst + patch[y][x]);
  }
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      EXPECT_EQ(UnmatchedSides(10 + x, 10 + y, map), 0) << x << "," << y;
      EXPECT_EQ(UnmatchedCorners(10 + x, 10 + y, map), 0) << x << "," << y;
    }
  }
}

TEST_F(PieceJoinTest, PlainsLooksKeepTheirPictureAndStayLushBesideOtherTerrain) {
  for (int column = 0; column < kMapWidth; ++column) {
    for (int row = 0; row < kMapHeight; ++row) {
      for (int picture = 0; picture < 3; ++picture) {
        const int cell = PlainsLookCell(picture, column, row, map);
        ASSERT_GE(cell, 0);
        ASSERT_LT(cell, 48);
        ASSERT_EQ(cell % 3, picture);
      }
    }
  }
  // Every corner of a tile that touches a lake stays lush, the ground the
  // lake's own picture is laid on.
  Put(20, 10, kLakesFirst);
  for (int column = 19; column <= 21; ++column) {
    for (int row = 9; row <= 11; ++row) {
      if (column == 20 && row == 10) continue;
      const int corners = PlainsLookCell(0, column, row, map) / 3;
      // Corner bit n of a tile is its vertex (column + n % 2, row + n / 2).
      int touching = 0;
      for (int n = 0; n < 4; ++n) {
        const int vx = column + n % 2, vy = row + n / 2;
        if ((vx == 20 || vx == 21) && (vy == 10 || vy == 11)) touching |= 1 << n;
      }
      ASSERT_NE(touching, 0);
      EXPECT_EQ(corners & touching, 0) << column << "," << row;
    }
  }
}

class BorderTest : public ::testing::Test {
 protected:
  BorderTest() : model(messages, cues) {
    for (auto& column : model.pictureVariants) column.fill(0);
  }
  MessageTable messages;
  SilentCues cues;
  GameModel model;
};

TEST_F(BorderTest, MountainsAboveAndBelowWaterEastAndWest) {
  struct Case {
    int column, row;
    ImageId image;
    int cell;
  };
  const Case cases[] = {
      {0, -1, ImageId::IDB_MOUNT, 8},   {95, -1, ImageId::IDB_MOUNT, 8}, {40, 30, ImageId::IDB_MOUNT, 2},
      {-1, 0, ImageId::IDB_LAKES, 6},   {-1, 29, ImageId::IDB_LAKES, 6}, {96, 12, ImageId::IDB_LAKES, 4},
      {40, -2, ImageId::IDB_MOUNT, 5},  {40, 31, ImageId::IDB_MOUNT, 5}, {-2, 10, ImageId::IDB_LAKES, 5},
      {97, 10, ImageId::IDB_LAKES, 5},  {-1, -1, ImageId::IDB_LAKES, 5}, {96, 30, ImageId::IDB_LAKES, 5},
  };
  for (const Case& c : cases)
    EXPECT_EQ(BorderCell(c.column, c.row, model), (StripCell{c.image, c.cell})) << c.column << "," << c.row;
}

TEST_F(BorderTest, FartherOutTheJourneysVariantsPickThePicture) {
  model.pictureVariants[(40 % 32)][30] = 1;  // row -2 is 30 modulo 32
  model.pictureVariants[(-3 + 32) % 32][10] = 2;
  EXPECT_EQ(BorderCell(40, -2, model), (StripCell{ImageId::IDB_MOUNT, 16}));
  EXPECT_EQ(BorderCell(8, -2, model), (StripCell{ImageId::IDB_MOUNT, 16}));  // same column modulo 32
  EXPECT_EQ(BorderCell(-3, 10, model), (StripCell{ImageId::IDB_LAKES, 17}));
  EXPECT_EQ(BorderCell(40, -3, model), (StripCell{ImageId::IDB_MOUNT, 5}));
}

// The ground drawn from a quiet map into an 800 x 600 frame.
class GroundDrawingTest : public BorderTest {
 protected:
  MemoryImage& Draw(bool lit) {
    frame.Create(800, 600);
    Graphics g(&frame);
    DrawMapGround(g, SharedGameImages(), model, Rect(0, 0, 606, 600), lit);
    return frame;
  }
  bool Shows(ImageId id, int cell, int x, int y) {
    const MemoryImage* strip = SharedGameImages().Get(id);
    return strip != nullptr && ShowsCell(frame, *strip, cell, x, y);
  }
  MemoryImage frame;
};

TEST_F(GroundDrawingTest, TheMapsEdgesShowWaterAndMountains) {
  model.cameraX = -64;  // tile (0, 0) at (64, 64)
  model.cameraY = -64;
  // A lone mountain (no side to soften) on the first tile in view that lies
  // in sun.
  int column = 0, row = 0;
  while (row < 16 && ShadeCell(column, row)) {
    column = (column + 1) % 16;
    row += column == 0 ? 1 : 0;
  }
  ASSERT_LT(row, 16) << "no tile in view lies in sun";
  model.map.cell(column, row).tile = 79;
  Draw(false);
  EXPECT_TRUE(Shows(ImageId::IDB_MOUNT, 0, 64 + 32 * column, 64 + 32 * row));
  EXPECT_TRUE(Shows(ImageId::IDB_LAKES, 6, 32, 64));    // column -1
  EXPECT_TRUE(Shows(ImageId::IDB_MOUNT, 8, 64, 32));    // row -1
  EXPECT_TRUE(Shows(ImageId::IDB_LAKES, 5, 0, 64));     // column -2
  EXPECT_TRUE(Shows(ImageId::IDB_MOUNT, 5, 64, 0));     // row -2
  EXPECT_FALSE(Shows(ImageId::IDB_LAKES, 6, 64, 64));
}

TEST_F(GroundDrawingTest, IconsTradingPostsAndTheKnownTreasureLieOnTheGround) {
  model.cameraX = 0;
  model.cameraY = 0;
  const int block = TerrainMap::blockOf(2, 2);
  model.map.blocks[static_cast<std::size_t>(block)].code = 118;
  model.map.cell(2, 2).feature = block;
  model.map.cell(4, 2).feature = kTradingPostFeature;
  model.map.treasureX = 6;
  model.map.treasureY = 2;
  model.map.treasureCode = 139;
  model.map.treasureHintKnown = true;
  Draw(true);
  EXPECT_TRUE(Shows(ImageId::IDB_MYSTERY, 10, 64, 64));
  EXPECT_TRUE(Shows(ImageId::IDB_NATIVE, 0, 128, 64));
  EXPECT_TRUE(Shows(ImageId::IDB_MYSTERY, 6, 192, 64));
  // The treasure blinks.
  Draw(false);
  EXPECT_FALSE(Shows(ImageId::IDB_MYSTERY, 6, 192, 64));
  EXPECT_TRUE(Shows(ImageId::IDB_MYSTERY, 10, 64, 64));
}

TEST_F(GroundDrawingTest, TownTilesCarryNoOverlay) {
  model.cameraX = 0;
  model.cameraY = 0;
  const int block = TerrainMap::blockOf(2, 2);
  model.map.blocks[static_cast<std::size_t>(block)].code = 118;
  model.map.cell(2, 2).feature = block;
  model.map.cell(2, 2).tile = 130;
  Draw(true);
  EXPECT_TRUE(Shows(ImageId::IDB_SETTLE, 6, 64, 64));
  EXPECT_FALSE(Shows(ImageId::IDB_MYSTERY, 10, 64, 64));
}

// A fresh map is one field of plains picture 0: the view must not repeat
// one 32 x 32 block all over it, and neighbouring tiles mostly differ.
TEST_F(GroundDrawingTest, AFieldOfOnePictureShowsNoRepeatingTile) {
  model.cameraX = 0;
  model.cameraY = 0;
  const MemoryImage& drawn = Draw(false);
  constexpr int kTiles = 18;  // whole tiles inside the 606 x 600 view
  std::vector<std::vector<std::uint32_t>> blocks;
  for (int row = 0; row < kTiles; ++row) {
    for (int column = 0; column < kTiles; ++column) {
      std::vector<std::uint32_t> block;
      for (int y = 0; y < kMapTilePixels; ++y) {
        for (int x = 0; x < kMapTilePixels; ++x) {
          const Color c = PixelAt(drawn, column * kMapTilePixels + x, row * kMapTilePixels + y);
          block.push_back(static_cast<std::uint32_t>(c.mRed) << 16 | static_cast<std::uint32_t>(c.mGreen) << 8 | c.mBlue);
        }
      }
      blocks.push_back(std::move(block));
    }
  }
  const std::set<std::vector<std::uint32_t>> distinct(blocks.begin(), blocks.end());
  EXPECT_GE(distinct.size(), blocks.size() / 3);
  int sameAsWest = 0;
  for (int row = 0; row < kTiles; ++row) {
    for (int column = 1; column < kTiles; ++column) {
      const std::size_t here = static_cast<std::size_t>(row * kTiles + column);
      sameAsWest += blocks[here] == blocks[here - 1];
    }
  }
  EXPECT_LE(sameAsWest, kTiles * (kTiles - 1) / 10);
}

TEST_F(GroundDrawingTest, TheDestinationBlinksInWhiteAndLightBlue) {
  model.cameraX = 0;
  model.cameraY = 0;
  model.map.destinationTiles = {4, 4, 3, 3};
  const Color white(255, 255, 255);
  const Color blue(176, 192, 255);
  Draw(true);
  EXPECT_TRUE(SameRgb(PixelAt(frame, 127, 127), white));
  EXPECT_TRUE(SameRgb(PixelAt(frame, 126, 126), blue));
  EXPECT_TRUE(SameRgb(PixelAt(frame, 224, 200), white));  // one pixel right of the town
  EXPECT_TRUE(SameRgb(PixelAt(frame, 225, 200), blue));
  Draw(false);
  EXPECT_FALSE(SameRgb(PixelAt(frame, 127, 127), white));
  EXPECT_FALSE(SameRgb(PixelAt(frame, 126, 126), blue));
}

}  // namespace
}  // namespace Kit::testing
