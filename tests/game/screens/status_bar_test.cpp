/*
 * Tests the status bar's logic and drawing: which minimap cell each block shows, the blink
 * counters, the ResourceMarks fade of the red and green marks, and the bar's pixels. MinimapCell
 * and the counters are checked directly against tables of cases. ResourceMarks is driven by
 * calling CatchUp with chosen update counts, and it reads the model's changeMark array. The drawn
 * bar is checked by drawing it, then composing the expected image from the same resources and
 * offsets, and requiring zero differing pixels inside a chosen rectangle.
 */
#include "game/screens/status_bar.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "game/screens/map_animation.h"
#include "tests/game/screens/board_test_support.h"
#include "tests/game/screens/label_contrast_support.h"
#include "tests/game/screens/region_compare.h"

namespace Kit::testing {
namespace {

// ---- the minimap's cell per block ----------------------------------------

struct MinimapCase {
  // name labels a failure, prepare edits a quiet map, column and row pick a block, lit is the
  // blink state passed to MinimapCell, and expected is the cell index it must return.
  std::string name;
  std::function<void(GameModel&)> prepare;
  int column, row;
  bool lit;
  int expected;
};

// Returns a reference so a case can set a block's code or hostile flag in place.
Block& At(GameModel& m, int column, int row) { return m.map.block(column, row); }

// A quiet map: every block plains, the wagon parked in the far corner block.
void QuietMap(GameModel& m) {
  // Assigning a fresh TerrainMap drops the features, treasure position and hint flag left by the
  // previous case before every block is set to plains.
  m.map = TerrainMap{};
  for (int c = 0; c < kBlockColumns; ++c) {
    for (int r = 0; r < kBlockRows; ++r) m.map.typeOf(c, r) = kTypePlains;
  }
  // At six tiles per block, tile 95,29 lies in block 15,4, which no case inspects, so the wagon
  // affects a case only when that case moves it.
  m.wagonTile = {95, 29};
}

TEST(MinimapCellTest, EachBlockShowsTheCellOfItsStrongestRule) {
  // Block coordinates times 6 give a block's first tile. For example, "trading post" sets tile
  // 47,11, the last tile of block 7,1, which shows 14. "marks only its block" sets tile 48,6, the
  // first tile of block 8,1, so block 7,1 still shows plains, 4.
  const MinimapCase cases[] = {
      {"mountains", [](GameModel& m) { m.map.typeOf(5, 1) = kTypeMountains; }, 5, 1, true, 9},
      {"forest", [](GameModel& m) { m.map.typeOf(5, 1) = kTypeForest; }, 5, 1, true, 10},
      {"pine forest", [](GameModel& m) { m.map.typeOf(5, 1) = kTypeForest2; }, 5, 1, true, 12},
      {"swamps", [](GameModel& m) { m.map.typeOf(5, 1) = kTypeSwamps; }, 5, 1, true, 11},
      {"hills", [](GameModel& m) { m.map.typeOf(5, 1) = kTypeHills; }, 5, 1, true, 11},
      {"lakes", [](GameModel& m) { m.map.typeOf(5, 1) = kTypeLakes; }, 5, 1, true, 13},
      {"plains", [](GameModel&) {}, 5, 1, true, 4},
      {"river", [](GameModel& m) { m.map.typeOf(9, 1) = kRiverCode; }, 9, 1, true, 5},
      {"unknown type as plains", [](GameModel& m) { m.map.typeOf(5, 1) = 42; }, 5, 1, true, 4},
      {"middle band column 2", [](GameModel& m) { m.map.typeOf(2, 0) = kTypeForest; }, 2, 0, true, 6},
      {"middle band column 3", [](GameModel& m) { m.map.typeOf(3, 4) = kTypeLakes; }, 3, 4, false, 6},
      {"trading post", [](GameModel& m) { m.map.cell(7 * 6 + 5, 1 * 6 + 5).feature = kTradingPostFeature; }, 7, 1,
       false, 14},
      {"trading post in the band", [](GameModel& m) { m.map.cell(2 * 6, 3 * 6).feature = kTradingPostFeature; }, 2,
       3, true, 14},
      {"trading post marks only its block", [](GameModel& m) { m.map.cell(7 * 6 + 6, 6).feature = kTradingPostFeature; },
       7, 1, true, 4},
      {"start town, lit", [](GameModel& m) { At(m, 14, 2).code = kStartTownCode; }, 14, 2, true, 1},
      {"start town, unlit", [](GameModel& m) { At(m, 14, 2).code = kStartTownCode; }, 14, 2, false, 1},
      {"destination, lit", [](GameModel& m) { At(m, 0, 2).code = kDestinationCode; }, 0, 2, true, 2},
      {"destination, unlit shows its ground", [](GameModel& m) { At(m, 0, 2).code = kDestinationCode; }, 0, 2,
       false, 4},
      {"found hostile land", [](GameModel& m) { At(m, 5, 1).hostile = 2; }, 5, 1, false, 7},
      {"unfound hostile land stays hidden", [](GameModel& m) { At(m, 5, 1).hostile = 1; }, 5, 1, true, 4},
      {"hostile destination, lit",
       [](GameModel& m) {
         // Found hostile land, hostile 2, outranks the destination even when lit, so the block
         // shows 7 and not 2.
         At(m, 0, 2).code = kDestinationCode;
         At(m, 0, 2).hostile = 2;
       },
       0, 2, true, 7},
      {"hostile start town",
       [](GameModel& m) {
         // Unlit, the start town alone would show 1, but found hostile land still wins with 7.
         At(m, 14, 2).code = kStartTownCode;
         At(m, 14, 2).hostile = 2;
       },
       14, 2, false, 7},
      {"settlement", [](GameModel& m) { At(m, 8, 3).code = kSettlementCode; }, 8, 3, false, 3},
      {"treasure with its hint",
       [](GameModel& m) {
         // Tile 38,25 lies in block 6,4, which shows the treasure cell 8 only while
         // treasureHintKnown is set, as the next case checks.
         m.map.treasureX = 6 * 6 + 2;
         m.map.treasureY = 4 * 6 + 1;
         m.map.treasureHintKnown = true;
       },
       6, 4, false, 8},
      {"treasure without its hint",
       [](GameModel& m) {
         m.map.treasureX = 6 * 6 + 2;
         m.map.treasureY = 4 * 6 + 1;
       },
       6, 4, true, 4},
      {"wagon, lit", [](GameModel& m) { m.wagonTile = {5 * 6 + 3, 6 + 3}; }, 5, 1, true, 0},
      {"wagon, unlit", [](GameModel& m) { m.wagonTile = {5 * 6 + 3, 6 + 3}; }, 5, 1, false, 4},
      {"wagon over found hostile land",
       [](GameModel& m) {
         // The wagon on the first tile of block 5,1 outranks found hostile land when lit, so the
         // cell is 0 and not 7.
         m.wagonTile = {5 * 6, 6};
         At(m, 5, 1).hostile = 2;
       },
       5, 1, true, 0},
      {"wagon in a settlement, unlit",
       [](GameModel& m) {
         // Unlit, the wagon does not show, and the settlement cell 3 shows instead of the ground.
         m.wagonTile = {8 * 6 + 1, 3 * 6 + 1};
         At(m, 8, 3).code = kSettlementCode;
       },
       8, 3, false, 3},
  };
  // One host serves every case; QuietMap below resets its map and wagon before each prepare.
  TestHost host;
  for (const MinimapCase& c : cases) {
    QuietMap(host.model);
    c.prepare(host.model);
    EXPECT_EQ(MinimapCell(host.model, c.column, c.row, c.lit), c.expected) << c.name;
  }
}

TEST(MapAnimationTest, TheBlinkCounterStepsEveryFifteenUpdatesAndIsLitWhenOdd) {
  const struct {
    // Each pair is an update count and its expected counter, which steps every 15 updates and
    // wraps after 3: update 45 gives 3, 60 gives 0 and 75 gives 1.
    int update, counter;
  } cases[] = {{0, 0}, {14, 0}, {15, 1}, {29, 1}, {30, 2}, {45, 3}, {59, 3}, {60, 0}, {75, 1}};
  for (const auto& c : cases) {
    EXPECT_EQ(BlinkCounter(c.update), c.counter) << c.update;
    // The minimap blink is lit exactly on odd counters, so updates 15 to 29 and 45 to 59 are lit.
    EXPECT_EQ(BlinkLit(c.update), c.counter % 2 == 1) << c.update;
  }
  // Updates 0 and 10 fall in different tens and must differ, while 10 and 19 share a ten and must
  // agree, so the mark blink flips every 10 updates.
  EXPECT_NE(MarkBlinkLit(0), MarkBlinkLit(10));
  EXPECT_EQ(MarkBlinkLit(10), MarkBlinkLit(19));
}

// ---- the red and green marks ---------------------------------------------

class ResourceMarksTest : public ::testing::Test {
 protected:
  ResourceMarksTest() {
    // Food 500 and turns 400 are far above the counts that the low-warning test shows turning red,
    // so no warning mark appears unless a test asks for one.
    host.model.food = 500;
    host.model.turns = 400;
    // Starts the marks' clock at update 0, so each test's later counts are measured from there.
    marks.CatchUp(host.model, 0);
  }
  // Reads the model's mark for a quantity by its index; CatchUp clears it to kChangeNone when a
  // fade ends.
  int Mark(Quantity q) const { return host.model.changeMark[static_cast<std::size_t>(q)]; }

  TestHost host;
  ResourceMarks marks;
};

TEST_F(ResourceMarksTest, AMarkFadesInHoldsUntilAMultipleOf200FadesOutAndIsCleared) {
  // lose records a fall mark in the model, which CatchUp picks up on its next call.
  host.model.lose(Quantity::Money, 5);
  marks.CatchUp(host.model, 1);
  EXPECT_EQ(marks.Of(Quantity::Money).phase, ResourceMarks::Phase::Rising);
  EXPECT_EQ(marks.Of(Quantity::Money).alpha, 16);
  EXPECT_EQ(marks.Of(Quantity::Money).mark, kChangeFell);
  // Alpha rises by 16 per update: 16 steps reach 256, held at 255, and the phase turns to Holding.
  marks.CatchUp(host.model, 16);
  EXPECT_EQ(marks.Of(Quantity::Money).alpha, 255);
  EXPECT_EQ(marks.Of(Quantity::Money).phase, ResourceMarks::Phase::Holding);
  marks.CatchUp(host.model, 199);
  EXPECT_EQ(marks.Of(Quantity::Money).phase, ResourceMarks::Phase::Holding);
  // The hold ends only at a count that is a multiple of 200, here the first one after the fade in.
  marks.CatchUp(host.model, 200);
  EXPECT_EQ(marks.Of(Quantity::Money).phase, ResourceMarks::Phase::Falling);
  marks.CatchUp(host.model, 215);
  // Fifteen falling steps of 16 from 255 leave 15, and the model still carries the red mark.
  EXPECT_EQ(marks.Of(Quantity::Money).alpha, 255 - 15 * 16);
  EXPECT_EQ(Mark(Quantity::Money), kChangeFell);
  // The sixteenth step ends the fade: the phase goes Idle and the model's mark is cleared.
  marks.CatchUp(host.model, 216);
  EXPECT_EQ(marks.Of(Quantity::Money).phase, ResourceMarks::Phase::Idle);
  EXPECT_EQ(Mark(Quantity::Money), kChangeNone);
  // The other quantities never moved.
  EXPECT_EQ(marks.Of(Quantity::Food).phase, ResourceMarks::Phase::Idle);
  EXPECT_EQ(Mark(Quantity::Settlers), kChangeNone);
}

TEST_F(ResourceMarksTest, AChangeOfColourStartsAFreshFade) {
  host.model.gain(Quantity::Settlers, 3);
  // Thirty updates after the gain, the green mark has long since faded in and is holding.
  marks.CatchUp(host.model, 30);
  ASSERT_EQ(marks.Of(Quantity::Settlers).phase, ResourceMarks::Phase::Holding);
  // A fall replaces the rise, so the fade restarts from alpha 16 in the red colour and does not
  // continue the hold.
  host.model.loseSettlers(1);
  marks.CatchUp(host.model, 31);
  EXPECT_EQ(marks.Of(Quantity::Settlers).mark, kChangeFell);
  EXPECT_EQ(marks.Of(Quantity::Settlers).alpha, 16);
}

TEST_F(ResourceMarksTest, LowFoodAndLowTurnsKeepTheirMarksRed) {
  const struct {
    int food, turns;
    bool foodRed, turnsRed;
  } cases[] = {{60, 121, true, false}, {61, 120, false, true}, {0, 11, true, true}, {61, 10, false, false}};
  for (const auto& c : cases) {
    // Clearing the marks first means any red mark seen afterwards comes from the low warning
    // alone.
    host.model.changeMark.fill(kChangeNone);
    host.model.food = c.food;
    host.model.turns = c.turns;
    // A fresh ResourceMarks starts idle, so a phase other than Idle can only come from the
    // warning.
    ResourceMarks fresh;
    fresh.CatchUp(host.model, 1000);
    // A whole fade later the warning has come back.
    fresh.CatchUp(host.model, 1300);
    EXPECT_EQ(Mark(Quantity::Food) == kChangeFell, c.foodRed) << c.food;
    EXPECT_EQ(Mark(Quantity::Turns) == kChangeFell, c.turnsRed) << c.turns;
    // Only food's phase is checked; for turns only the model's mark is compared.
    EXPECT_EQ(fresh.Of(Quantity::Food).phase != ResourceMarks::Phase::Idle, c.foodRed) << c.food;
  }
}

TEST_F(ResourceMarksTest, ALongAbsenceSettlesTheFadeAndACountGoingBackRestartsTheClock) {
  host.model.gain(Quantity::Wagons, 1);
  // One call that far ahead runs the whole fade at once, so the mark is already cleared.
  marks.CatchUp(host.model, 100000);
  EXPECT_EQ(Mark(Quantity::Wagons), kChangeNone);
  host.model.gain(Quantity::Wagons, 1);
  marks.CatchUp(host.model, 5);  // a new clock: nothing runs yet
  EXPECT_EQ(marks.Of(Quantity::Wagons).phase, ResourceMarks::Phase::Idle);
  // Counting forward again from the restarted clock, the new gain starts its fade in at update 6.
  marks.CatchUp(host.model, 6);
  EXPECT_EQ(marks.Of(Quantity::Wagons).phase, ResourceMarks::Phase::Rising);
}

// ---- the bar as drawn ----------------------------------------------------

class StatusBarTest : public BoardTest {
 protected:
  StatusBarTest() {
    host.model.startJourney();
    // The bar is built on the board after startJourney, and every test below reads that journey's
    // model through host.
    bar = std::make_unique<StatusBar>(board);
  }
  // Draws the bar with the default font into a composed image; the three flags go straight to
  // Draw, and all three default to off the map with no hover.
  MemoryImage Bar(bool onMap = false, bool pauseLit = false, bool storeLit = false) {
    return Composed([&](Graphics& g) {
      g.SetFont(host.Images().Default());
      bar->Draw(g, onMap, pauseLit, storeLit);
    });
  }
  MemoryImage* Image(ImageId id) const { return host.Images().Get(id); }
  // The default font's ascent sizes each number's check area and places the expected text's
  // baseline.
  int Ascent() const { return host.Images().Default()->GetAscent(); }

  std::unique_ptr<StatusBar> bar;
};

TEST_F(StatusBarTest, TheBarSitsAtTheRightEdgeWithItsButtonsAndMinimapInPlace) {
  // The bar is 194 pixels wide against an 800-pixel width, so Left is 606.
  EXPECT_EQ(bar->Left(), 800 - 194);
  // The buttons are 30 pixels tall and stacked, at 606 + 15 = 621 and at y 12 then 42, the offsets
  // used by the button drawing test.
  EXPECT_EQ(bar->PauseButton(), Rect(621, 12, 166, 30));
  EXPECT_EQ(bar->StoreButton(), Rect(621, 42, 166, 30));
  EXPECT_EQ(bar->HintBox(), Rect(621, 74, 166, 28));
  // The 160 by 50 minimap holds the 10-pixel block cells that the minimap test draws at column and
  // row times 10.
  EXPECT_EQ(bar->Minimap(), Rect(623, 369, 160, 50));
}

TEST_F(StatusBarTest, EachNumberChangesOnlyItsOwnPlace) {
  struct Spot {
    std::string name;
    int dx, dy;
    std::function<void(GameModel&)> change;
  };
  const Spot spots[] = {
      {"wagons", 149, 109, [](GameModel& m) { m.wagons = 17; }},
      {"turns", 116, 146, [](GameModel& m) { m.turns = 9; }},
      {"weight", 122, 186, [](GameModel& m) { m.capacity = 1234; }},
      {"money", 89, 230, [](GameModel& m) { m.money = 8888; }},
      {"food", 152, 267, [](GameModel& m) { m.food = 4321; }},
      {"settlers", 109, 310, [](GameModel& m) { m.settlers = 77; }},
  };
  // The box is 80 pixels wide and centred on the spot. Money at dx 89 spans x 655 to 735, from y
  // 228, 2 pixels above its dy, and is Ascent plus 6 tall.
  auto area = [&](const Spot& s) { return Rect(bar->Left() + s.dx - 40, s.dy - 2, 80, Ascent() + 6); };
  for (const Spot& changed : spots) {
    // The values are saved and restored after each round, so every spot is changed from the same
    // starting picture.
    const std::int32_t saved[] = {host.model.wagons, host.model.turns, host.model.capacity,
                                  host.model.money,  host.model.food,  host.model.settlers};
    const MemoryImage before = Bar();
    changed.change(host.model);
    const MemoryImage after = Bar();
    for (const Spot& s : spots) {
      if (s.name == changed.name) {
        // More than 20 pixels must change in the changed number's own box.
        EXPECT_GT(DifferingPixels(before, after, area(s)), 20) << s.name;
      } else {
        // Every other number's box must stay identical to the pixel.
        EXPECT_EQ(DifferingPixels(before, after, area(s)), 0) << changed.name << " changed " << s.name;
      }
    }
    host.model.wagons = saved[0];
    host.model.turns = saved[1];
    host.model.capacity = saved[2];
    host.model.money = saved[3];
    host.model.food = saved[4];
    host.model.settlers = saved[5];
  }
}

TEST_F(StatusBarTest, TheWeightReadsWeightOverCapacityCentredOnItsPlace) {
  host.model.weight = 245;
  host.model.capacity = 300;
  const MemoryImage drawn = Bar();
  const std::string text = "245 / 300";
  Font* font = host.Images().Default();
  // Centres the text on Left + 122. A text 60 pixels wide would start at 606 + 122 - 30 = 698.
  const int x = bar->Left() + 122 - font->TextWidth(text) / 2;
  const MemoryImage expected = Composed([&](Graphics& g) {
    g.DrawImage(Image(ImageId::IDB_HUDBAR), bar->Left(), 0);
    g.SetFont(font);
    g.SetColor(Color(128, 64, 16));
    // The baseline at Ascent + 186 puts the top of the glyphs at y 186, the weight's place in the
    // bar.
    g.DrawString(text, x, Ascent() + 186);
  });
  EXPECT_EQ(DifferingPixels(drawn, expected, Rect(bar->Left() + 60, 180, 124, 30)), 0);
}

TEST_F(StatusBarTest, ThePortraitIsTheWagonMastersCellCentredInTheBar) {
  host.model.wagonMaster = WagonMaster::PathfinderPete;
  const MemoryImage drawn = Bar();
  const MemoryImage expected = Composed([&](Graphics& g) {
    g.DrawImage(Image(ImageId::IDB_HUDBAR), bar->Left(), 0);
    // PathfinderPete's portrait is cell 3 of IDB_WAGONMASTER_B, drawn at Left + 47 and y 486.
    g.DrawCell(Image(ImageId::IDB_WAGONMASTER_B), bar->Left() + 47, 486, 3);
  });
  EXPECT_EQ(DifferingPixels(drawn, expected, Rect(bar->Left() + 47, 486, 100, 100)), 0);
}

TEST_F(StatusBarTest, TheButtonsFollowThePanelTheHoverAndTheWagonsGround) {
  const struct {
    bool onMap, pauseLit, storeLit, onTown;
    // Off the map both buttons are blank whatever the hover. On the map, the hover picks the _ON
    // image, and the second button is Manage unless the wagon stands on a town tile, when it is
    // Store.
    ImageId pause, second;
  } cases[] = {
      {false, true, true, true, ImageId::IDB_BLANK_BTN, ImageId::IDB_BLANK_BTN},
      {true, false, false, false, ImageId::IDB_PAUSE_BTN, ImageId::IDB_MANAGE_BTN},
      {true, true, false, false, ImageId::IDB_PAUSE_BTN_ON, ImageId::IDB_MANAGE_BTN},
      {true, false, true, false, ImageId::IDB_PAUSE_BTN, ImageId::IDB_MANAGE_BTN_ON},
      {true, false, false, true, ImageId::IDB_PAUSE_BTN, ImageId::IDB_STORE_BTN},
      {true, false, true, true, ImageId::IDB_PAUSE_BTN, ImageId::IDB_STORE_BTN_ON},
  };
  const TilePos wagon = host.model.wagonTile;
  for (const auto& c : cases) {
    // The tile kSettlementTownFirst + 2 lies past the first town tile and stands for a town;
    // kPlainsTile does not.
    host.model.map.cell(wagon.x, wagon.y).tile = c.onTown ? kSettlementTownFirst + 2 : kPlainsTile;
    const MemoryImage drawn = Bar(c.onMap, c.pauseLit, c.storeLit);
    const MemoryImage expected = Composed([&](Graphics& g) {
      g.DrawImage(Image(ImageId::IDB_HUDBAR), bar->Left(), 0);
      g.DrawImage(Image(c.pause), bar->Left() + 15, 12);
      g.DrawImage(Image(c.second), bar->Left() + 15, 42);
    });
    EXPECT_EQ(DifferingPixels(drawn, expected, bar->PauseButton()), 0) << c.onMap << c.pauseLit;
    EXPECT_EQ(DifferingPixels(drawn, expected, bar->StoreButton()), 0) << c.onMap << c.storeLit << c.onTown;
  }
}

TEST_F(StatusBarTest, TheMinimapDrawsTheCellOfEveryBlockAndBlinks) {
  // With the hint known, the treasure block can show its cell in the drawn minimap as well as in
  // the expected one.
  host.model.map.treasureHintKnown = true;
  for (const int updates : {15, 15}) {  // one frame lit, the next unlit
    Updates(updates);
    // From a count of zero, the two steps reach updates 15 and 30, counters 1 and 2, so the lit
    // frame is checked first.
    const bool lit = BlinkLit(board.GetUpdateCount());
    const MemoryImage drawn = Bar();
    const Rect area = bar->Minimap();
    const MemoryImage expected = Composed([&](Graphics& g) {
      g.DrawImage(Image(ImageId::IDB_HUDBAR), bar->Left(), 0);
      for (int row = 0; row < kBlockRows; ++row) {
        // Drawing every block's MinimapCell at 10-pixel spacing catches both a wrong cell choice
        // and a wrong placement.
        for (int column = 0; column < kBlockColumns; ++column)
          g.DrawCell(Image(ImageId::IDB_MINIMAP), area.mX + 10 * column, area.mY + 10 * row,
                     MinimapCell(host.model, column, row, lit));
      }
    });
    EXPECT_EQ(DifferingPixels(drawn, expected, area), 0) << lit;
  }
}

TEST_F(StatusBarTest, TheWagonsBlockBlinksOnTheMinimap) {
  const Rect area = bar->Minimap();
  const TilePos wagon = host.model.wagonTile;
  // Dividing the wagon's tile by 6 gives its block, and times 10 gives that block's 10-pixel box
  // on the minimap.
  const Rect block(area.mX + 10 * (wagon.x / 6), area.mY + 10 * (wagon.y / 6), 10, 10);
  Updates(15);
  ASSERT_TRUE(BlinkLit(board.GetUpdateCount()));
  const MemoryImage lit = Bar();
  Updates(15);
  const MemoryImage unlit = Bar();
  EXPECT_GT(DifferingPixels(lit, unlit, block), 10);
}

TEST_F(StatusBarTest, AMarkLightsItsIconWhileTheMarkBlinkIsOn) {
  const Rect moneyIcon(bar->Left() + 24, 225, 33, 33);
  Updates(20);  // mark blink on (20 / 10 is even)
  ASSERT_TRUE(MarkBlinkLit(board.GetUpdateCount()));
  const MemoryImage plain = Bar();
  // The loss sets the money's fall mark, which the next bar draw starts fading in.
  host.model.lose(Quantity::Money, 10);
  Updates(20);  // faded in, holding
  ASSERT_TRUE(MarkBlinkLit(board.GetUpdateCount()));
  const MemoryImage red = Bar();
  const MemoryImage expected = Composed([&](Graphics& g) {
    g.DrawImage(Image(ImageId::IDB_HUDBAR), bar->Left(), 0);
    g.DrawImage(Image(ImageId::IDB_MONEY_RED), bar->Left(), 0);
  });
  EXPECT_GT(DifferingPixels(plain, red, moneyIcon), 100);
  // Once faded in and with the mark blink on, the icon's box equals the bar with the whole red
  // money overlay drawn over it.
  EXPECT_EQ(DifferingPixels(red, expected, moneyIcon), 0);
  Updates(10);  // the mark blink is off
  // With the mark blink off, the icon looks exactly as it did with no mark.
  EXPECT_EQ(DifferingPixels(plain, Bar(), moneyIcon), 0);
}

// Which overlay lights an icon: the rise mark (green, its arrow up) for a
// rise, the fall mark (red, its arrow down) for a fall, each drawn whole over
// the icon's box.
TEST_F(StatusBarTest, ARiseDrawsTheRiseMarkAndAFallTheFallMark) {
  const struct {
    Quantity quantity;
    ImageId rise, fall;
    Rect icon;  // on the bar
  } cases[] = {
      {Quantity::Wagons, ImageId::IDB_WAGONS_GREEN, ImageId::IDB_WAGONS_RED, {17, 104, 106, 30}},
      {Quantity::Turns, ImageId::IDB_TIME_GREEN, ImageId::IDB_TIME_RED, {53, 139, 31, 39}},
      {Quantity::Money, ImageId::IDB_MONEY_GREEN, ImageId::IDB_MONEY_RED, {24, 225, 33, 33}},
      {Quantity::Settlers, ImageId::IDB_SET_GREEN, ImageId::IDB_SET_RED, {22, 264, 59, 72}},
      {Quantity::Food, ImageId::IDB_FOOD_GREEN, ImageId::IDB_FOOD_RED, {84, 262, 40, 37}},
  };
  GameModel& m = host.model;
  m.food = 500;   // no low-food warning
  m.turns = 300;  // no low-turns warning
  // A mark shows whole once faded in, until the count reaches a multiple of
  // 200; 20 updates fade it in with the mark blink on.
  const auto show = [&](Quantity q, int mark) {
    // Writes the mark straight into the model, as gain and lose would, without changing any count.
    m.changeMark[static_cast<std::size_t>(q)] = mark;
    Updates(20);
    EXPECT_TRUE(MarkBlinkLit(board.GetUpdateCount()));
    return Bar();
  };
  const auto expected = [&](ImageId overlay) {
    return Composed([&](Graphics& g) {
      g.DrawImage(Image(ImageId::IDB_HUDBAR), bar->Left(), 0);
      g.DrawImage(Image(overlay), bar->Left(), 0);
    });
  };
  // The fades step when the bar is drawn: draw once with no mark so the next
  // mark starts from nothing at a multiple of 200.
  const auto clear = [&] {
    m.changeMark.fill(kChangeNone);
    // Advances to the next multiple of 200. At a count of 40, this means 160 updates, landing on
    // 200.
    Updates(200 - board.GetUpdateCount() % 200);
    Bar();
  };
  for (const auto& c : cases) {
    clear();
    // The table's boxes are relative to the bar, so they are shifted right by Left into screen
    // coordinates.
    const Rect icon(bar->Left() + c.icon.mX, c.icon.mY, c.icon.mWidth, c.icon.mHeight);
    const MemoryImage rise = show(c.quantity, kChangeRose);
    EXPECT_EQ(DifferingPixels(rise, expected(c.rise), icon), 0) << static_cast<int>(c.quantity);
    // The rise is still holding, so setting a fall restarts its fade from nothing, as the colour
    // change test shows.
    const MemoryImage fall = show(c.quantity, kChangeFell);
    EXPECT_EQ(DifferingPixels(fall, expected(c.fall), icon), 0) << static_cast<int>(c.quantity);
  }
  // For a look: money, wagons and settlers up; food and turns down.
  clear();
  // The marks are listed in the order of the Quantity values used as indexes, one for each of the
  // five quantities.
  m.changeMark = {kChangeFell, kChangeRose, kChangeFell, kChangeRose, kChangeRose};
  Updates(20);
  MemoryImage look = Bar();
  // Saves the composed frame under the given name for viewing; nothing is compared.
  SaveLookFrame("status_bar_marks", look);
}

}  // namespace
}  // namespace Kit::testing
