/*
 * Tests MapHint, which returns the status-bar hint for a screen point. It gives a region name when
 * the point lies right of kBarLeft, and otherwise text for the map tile under the point. The
 * fixture loads every default message and keeps the wagon far from the probed tile. Tests then set
 * tile codes, block codes, cell features, hostility and treasure fields on the model's map, and
 * aim the camera so the probed tile sits under one fixed view point. The cases pin which text wins
 * when several apply, such as the wagon over a found treasure over an event icon over hostile
 * land.
 */
#include "game/screens/map_hints.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "game/model/game_model.h"
#include "game/texts/message_table.h"

namespace Kit::testing {
namespace {

// Screen x of the status bar's left edge as passed to MapHint; the region cases give their x as
// offsets from it.
constexpr int kBarLeft = 606;
constexpr TilePos kWagon{20, 20};
constexpr TilePos kProbe{30, 10};  // block (5, 1)

// A quiet map of plains seen from the camera at (0, 0), the wagon far from
// the probed tile.
class MapHintTest : public ::testing::Test {
 protected:
  // Every default entry is copied into the table, so hints read the default texts unless a test
  // overrides an entry with set.
  MapHintTest() : model(messages, cues) {
    for (std::size_t n = 0; n < kMessageCount; ++n) messages.set(static_cast<int>(n), std::string(kDefaultMessages[n]));
    model.wagonTile = kWagon;
  }

  std::string HintAt(int x, int y) const { return MapHint(model, messages, kBarLeft, x, y); }
  // The camera puts the tile at the view's column and row 5.
  std::string HintOnTile(TilePos tile) {
    // Tiles are 32 pixels, and the point (176, 176) is the centre of view column and row 5. For
    // kProbe (30, 10) the camera becomes (800, 160), and 800 + 176 = 976 maps back to column 30.
    model.cameraX = (tile.x - 5) * 32;
    model.cameraY = (tile.y - 5) * 32;
    return HintAt(5 * 32 + 16, 5 * 32 + 16);
  }
  // Gives the probed tile an event icon whose block has `code`.
  void PlaceIcon(int code) {
    // The cell's feature is set to its own block number, and the block carries the code the icon's
    // hint is chosen by.
    const int block = TerrainMap::blockOf(kProbe.x, kProbe.y);
    model.map.blocks[static_cast<std::size_t>(block)].code = code;
    model.map.cell(kProbe.x, kProbe.y).feature = block;
  }

  MessageTable messages;
  SilentCues cues;
  GameModel model;
};

TEST_F(MapHintTest, TheStatusBarNamesTheRegionUnderThePoint) {
  // The wagon master is set so the lowest region of the bar reads that master's name.
  model.wagonMaster = WagonMaster::LuckyLucy;
  struct Case {
    int dx, y;
    std::string expected;
  };
  // The empty results are gaps between regions. For example, dx 17 at y 104 is inside "Wagons",
  // but dx 16 is one pixel left of it, and dx 122 is still inside while dx 123 is not.
  const Case cases[] = {
      {17, 104, "Wagons"},   {122, 133, "Wagons"},   {123, 120, ""},     {53, 139, "Turns"},
      {83, 177, "Turns"},    {30, 190, "Weight"},    {30, 230, "Money"}, {30, 300, "Settlers"},
      {90, 270, "Food"},     {50, 380, "Mini-map"},  {50, 430, "Legend"}, {50, 500, "Lucky Lucy"},
      {176, 585, "Lucky Lucy"}, {5, 5, ""},          {16, 104, ""},      {100, 470, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(HintAt(kBarLeft + c.dx, c.y), c.expected) << c.dx << "," << c.y;
}

TEST_F(MapHintTest, PointsOffTheMapAreImpassible) {
  // A camera at -64 shifts the view two tiles, so x 10 is world x -54 and falls in column -2.
  model.cameraX = -64;
  model.cameraY = -64;
  EXPECT_EQ(HintAt(10, 100), "Impassible terrain.");   // column -2
  EXPECT_EQ(HintAt(100, 40), "Impassible terrain.");   // row -1
  EXPECT_EQ(HintAt(70, 70), "Plains");                // tile (0, 0)
  model.cameraX = 90 * 32;
  model.cameraY = 20 * 32;
  // With the camera at column 90 and row 20, these points show that column 96 and row 30 are off
  // the map while tile (95, 29) is still on it.
  EXPECT_EQ(HintAt(6 * 32 + 5, 100), "Impassible terrain.");  // column 96
  EXPECT_EQ(HintAt(100, 10 * 32 + 5), "Impassible terrain.");  // row 30
  EXPECT_EQ(HintAt(5 * 32 + 31, 9 * 32 + 31), "Plains");       // tile (95, 29)
}

TEST_F(MapHintTest, TerrainIsNamedByItsTileCode) {
  struct Case {
    int tile;
    std::string expected;
  };
  // Each terrain covers a run of 18 codes: 7 to 24 lakes, 25 to 42 swamps, 43 to 78 forest, 79 to
  // 96 mountains, 97 to 114 hills and 115 to 122 river. Codes 6 and 123 read as plains, and 0,
  // 142, 144 and 200 give no hint.
  const Case cases[] = {
      {6, "Plains"},     {123, "Plains"},   {7, "Lakes"},      {24, "Lakes"},     {25, "Swamps"},
      {42, "Swamps"},    {43, "Forest"},    {60, "Forest"},    {61, "Forest"},    {78, "Forest"},
      {79, "Mountains"}, {96, "Mountains"}, {97, "Hills"},     {114, "Hills"},    {115, "Old Man River."},
      {122, "Old Man River."}, {142, ""},   {144, ""},         {0, ""},           {200, ""},
  };
  for (const Case& c : cases) {
    model.map.cell(kProbe.x, kProbe.y).tile = c.tile;
    EXPECT_EQ(HintOnTile(kProbe), c.expected) << "tile " << c.tile;
  }
}

TEST_F(MapHintTest, TheForestsReadTheirOwnEntries) {
  // The forest's two runs read separate entries: code 50 from the 43 to 60 run reads entry 380,
  // and code 70 from the 61 to 78 run reads entry 381.
  messages.set(380, "Oak wood");
  messages.set(381, "Pine wood");
  model.map.cell(kProbe.x, kProbe.y).tile = 50;
  EXPECT_EQ(HintOnTile(kProbe), "Oak wood");
  model.map.cell(kProbe.x, kProbe.y).tile = 70;
  EXPECT_EQ(HintOnTile(kProbe), "Pine wood");
}

TEST_F(MapHintTest, TownTilesAreNamedByTheirBlock) {
  const int block = TerrainMap::blockOf(kProbe.x, kProbe.y);
  struct Case {
    int tile, code;
    std::string expected;
  };
  // For town tiles the block's code picks the text, and tile 124 on a block with kNoCode still
  // reads "Settlement!".
  const Case cases[] = {
      {135, kStartTownCode, "Time to go west!"},
      {137, kDestinationCode, "WELCOME TO THE WEST!"},
      {126, kSettlementCode, "Settlement!"},
      {124, kNoCode, "Settlement!"},
  };
  for (const Case& c : cases) {
    model.map.cell(kProbe.x, kProbe.y).tile = c.tile;
    model.map.blocks[static_cast<std::size_t>(block)].code = c.code;
    EXPECT_EQ(HintOnTile(kProbe), c.expected) << "code " << c.code;
  }
}

TEST_F(MapHintTest, EventIconsSayWhatTheyOffer) {
  const std::string money = "This resource will help you get money.";
  const std::string food = "This resource will help you get food.";
  const std::string wagon = "This resource will get you an extra wagon.";
  const std::string turns = "This resource will give you extra turns.";
  const std::string legend = "This will give you a hint to a legendary treasure.";
  const std::string settlers = "This will help you get more settlers.";
  const std::string trade = "This will allow you to trade for resources.";
  const std::string other = "Resources to help you on your journey!";
  struct Case {
    int code;
    const std::string& expected;
  };
  // The hint is chosen only by the icon's block code, and 139, 116 and 155 fall to the general
  // resource text.
  const Case cases[] = {
      {117, money}, {120, money}, {121, money}, {135, money}, {146, money},
      {118, food},  {119, food},  {122, food},  {124, food},  {125, food},  {126, food},
      {128, food},  {143, food},  {145, food},  {147, food},  {150, food},
      {123, wagon}, {127, wagon}, {133, wagon},
      {129, turns}, {130, turns}, {131, turns}, {132, turns}, {134, turns}, {151, turns}, {153, turns},
      {136, legend}, {137, legend}, {138, legend},
      {142, settlers}, {148, settlers}, {152, settlers}, {154, settlers},
      {144, trade}, {149, trade},
      {139, other}, {116, other}, {155, other},
  };
  for (const Case& c : cases) {
    PlaceIcon(c.code);
    EXPECT_EQ(HintOnTile(kProbe), c.expected) << "code " << c.code;
  }
}

TEST_F(MapHintTest, TownCodesOnAnIconNameTheTerrainInstead) {
  model.map.cell(kProbe.x, kProbe.y).tile = 80;
  // On tile 80 a town code on the icon's block gives no icon text, and the hint falls through to
  // the tile's terrain.
  for (int code : {kDestinationCode, kSettlementCode, kStartTownCode}) {
    PlaceIcon(code);
    EXPECT_EQ(HintOnTile(kProbe), "Mountains") << "code " << code;
  }
}

TEST_F(MapHintTest, TheWagonTreasureAndTradingPostComeBeforeTheRest) {
  const int block = TerrainMap::blockOf(kProbe.x, kProbe.y);
  // Hostile land and a food icon are set once, and the treasure is placed on the probe itself.
  model.map.blocks[static_cast<std::size_t>(block)].hostile = 2;
  PlaceIcon(118);
  model.map.treasureX = kProbe.x;
  model.map.treasureY = kProbe.y;

  struct Case {
    std::string name;
    std::function<void()> prepare;
    std::string expected;
  };
  // The prepare steps accumulate in order, so each case adds one more condition on top of the ones
  // before it. A treasure code of 139 shows nothing while the hint is unknown. Once the hint is
  // known, codes 139, 140 and 141 give the temple, the game trail and the mine, and the wagon
  // standing on the tile beats them all.
  const Case cases[] = {
      {"icon over hostile land", [] {}, "This resource will help you get food."},
      {"hint unknown: no treasure", [this] { model.map.treasureCode = 139; }, "This resource will help you get food."},
      {"temple", [this] { model.map.treasureHintKnown = true; }, "You found the legendary lost temple!"},
      {"game trail", [this] { model.map.treasureCode = 140; }, "You found the legendary game trail!"},
      {"mine", [this] { model.map.treasureCode = 141; }, "You found the legendary lost mine!"},
      {"wagon above all", [this] { model.wagonTile = kProbe; }, "Manage Inventory"},
  };
  for (const Case& c : cases) {
    c.prepare();
    EXPECT_EQ(HintOnTile(kProbe), c.expected) << c.name;
  }

  // The wagon and the treasure hint are put back so only the trading-post feature, which replaces
  // the icon, decides the text.
  model.wagonTile = kWagon;
  model.map.treasureHintKnown = false;
  model.map.cell(kProbe.x, kProbe.y).feature = kTradingPostFeature;
  EXPECT_EQ(HintOnTile(kProbe), "Native Trading Post.");
}

TEST_F(MapHintTest, FoundHostileLandReadsTheDefaultWhateverTheTableSays) {
  // Overriding entry 370 does not change the hostile text checked below.
  messages.set(370, "Friendly meadows");
  const int block = TerrainMap::blockOf(kProbe.x, kProbe.y);
  model.map.cell(kProbe.x, kProbe.y).tile = 80;
  model.map.blocks[static_cast<std::size_t>(block)].hostile = 1;
  // A hostile value of 1 still reads the terrain, and only 2 gives the hostile text.
  EXPECT_EQ(HintOnTile(kProbe), "Mountains");
  model.map.blocks[static_cast<std::size_t>(block)].hostile = 2;
  EXPECT_EQ(HintOnTile(kProbe), "Hostile territory!");
  // The whole block, not only the tile.
  EXPECT_EQ(HintOnTile({kProbe.x + 5, kProbe.y + 1}), "Hostile territory!");
  // Column 36 is outside the probe's block while column 35 in the row below is inside it, and
  // without hostility it reads as plain terrain.
  EXPECT_EQ(HintOnTile({kProbe.x + 6, kProbe.y}), "Plains");
}

}  // namespace
}  // namespace Kit::testing
