/*
 * Checks how the map draws the route and the wagon. Pure helpers pick the arrow cell for a step
 * between neighbouring tiles, the flag cell from the wagon's facing, and where the turn-count box
 * sits beside the last tile. A fixture then draws a four-tile route into a frame and reads the
 * pixels back. Shows compares one strip cell at a tile's pixel origin, 32 pixels per tile, which
 * matches the camera at (0, 0).
 */
#include "game/screens/map_route_drawing.h"

#include <string>

#include <gtest/gtest.h>

#include "game/model/game_model.h"
#include "tests/game/screens/board_test_support.h"
#include "tests/game/screens/screen_test_pixels.h"

namespace Kit::testing {
namespace {

TEST(ArrowCellTest, EachNeighbourHasItsArrow) {
  struct Case {
    int dx, dy, cell;
  };
  // The eight neighbours map to cells 0 to 7 in the order west, north, east, south, south-west,
  // south-east, north-east, north-west. The same tile, or any tile two or more steps away, gives
  // -1.
  const Case cases[] = {
      {-1, 0, 0}, {0, -1, 1}, {1, 0, 2}, {0, 1, 3}, {-1, 1, 4}, {1, 1, 5}, {1, -1, 6}, {-1, -1, 7},
      {0, 0, -1}, {2, 0, -1}, {1, 2, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ArrowCell({10, 10}, {10 + c.dx, 10 + c.dy}), c.cell) << c.dx << "," << c.dy;
}

TEST(FlagCellTest, TheFlagFollowsTheWagonWestOrEastAndKeepsItsSideOtherwise) {
  struct Case {
    int facing, previous, expected;
  };
  // Facings 0, 4 and 7 give cell 8 and facings 2, 5 and 6 give cell 9, whatever the previous cell
  // was. Facings 1 and 3 return the previous cell unchanged.
  const Case cases[] = {
      {0, 9, 8}, {4, 9, 8}, {7, 9, 8}, {2, 8, 9}, {5, 8, 9}, {6, 8, 9}, {1, 8, 8}, {1, 9, 9}, {3, 9, 9}, {3, 8, 8},
  };
  for (const Case& c : cases) EXPECT_EQ(FlagCell(c.facing, c.previous), c.expected) << "facing " << c.facing;
}

TEST(TurnCountPlaceTest, TheCountSitsBesideTheLastTileAndStaysInTheView) {
  const Rect view(0, 0, 606, 600);
  const Rect narrow(0, 0, 60, 600);
  constexpr int kW = 38, kH = 24;
  const Rect middle(320, 320, 32, 32);
  struct Case {
    std::string name;
    Rect tile;
    int arrow;
    Rect view;
    int x, y;
  };
  // With the middle tile at x 320 and width 32, a westward box starts at 320 - 2 - 38 = 280 and an
  // eastward one at 320 + 32 + 2 = 354. Its y is the tile top plus 4. South (3) goes west and
  // north (1) goes east. A tile at x 10 has no room to the west, so it flips east to 10 + 32 + 2 =
  // 44. In the 60-wide view neither side fits, so the box goes above (320 - 2 - 24 = 294), or
  // below at 34 when the tile is at the top. At y 590 the box is clamped to end at the view
  // bottom, 600 - 24 = 576.
  const Case cases[] = {
      {"west", middle, 0, view, 320 - 2 - kW, 324},
      {"south goes west", middle, 3, view, 320 - 2 - kW, 324},
      {"south-west", middle, 4, view, 320 - 2 - kW, 324},
      {"north-west", middle, 7, view, 320 - 2 - kW, 324},
      {"east", middle, 2, view, 354, 324},
      {"north goes east", middle, 1, view, 354, 324},
      {"south-east", middle, 5, view, 354, 324},
      {"north-east", middle, 6, view, 354, 324},
      {"west at the left edge flips east", Rect(10, 320, 32, 32), 0, view, 44, 324},
      {"east at the right edge flips west", Rect(570, 320, 32, 32), 2, view, 570 - 2 - kW, 324},
      {"no room either side: above", Rect(0, 320, 32, 32), 2, narrow, 0, 320 - 2 - kH},
      {"no room and at the top: below", Rect(0, 0, 32, 32), 2, narrow, 0, 34},
      {"kept inside at the bottom", Rect(320, 590, 32, 32), 2, view, 354, 600 - kH},
  };
  for (const Case& c : cases) EXPECT_EQ(TurnCountPlace(c.tile, c.arrow, kW, kH, c.view), Rect(c.x, c.y, kW, kH)) << c.name;
}

// A walk along row 2 from column 2 to 5, seen from the camera at (0, 0).
class RouteDrawingTest : public ::testing::Test {
 protected:
  // messages and cues are declared before model, so they are built before the model that takes
  // them.
  RouteDrawingTest() : model(messages, cues) {
    model.route = {{2, 2}, {3, 2}, {4, 2}, {5, 2}};
    model.placeWagon(2, 2);
    model.pathGrid.fill(model.map);
  }
  // Draws into an 800 x 600 frame through a 606 x 600 map view. The returned reference is the
  // fixture's own frame, so the next call overwrites it.
  const MemoryImage& Draw(const MapSprites& sprites, bool lit) {
    frame.Create(800, 600);
    Graphics g(&frame);
    DrawRouteAndWagon(g, SharedGameImages(), model, Rect(0, 0, 606, 600), sprites, lit);
    return frame;
  }
  // Returns false when the strip image is missing. Otherwise it converts tile coordinates to
  // pixels at 32 per tile.
  bool Shows(ImageId id, int cell, TilePos tile) {
    const MemoryImage* strip = SharedGameImages().Get(id);
    return strip != nullptr && ShowsCell(frame, *strip, cell, tile.x * 32, tile.y * 32);
  }

  MessageTable messages;
  SilentCues cues;
  GameModel model;
  MemoryImage frame;
};

TEST_F(RouteDrawingTest, TheStepBeingWalkedIsLit) {
  model.moving = true;
  model.routeStep = 2;  // walking onto (3, 2)
  Draw({.wagonFrame = 0, .flagCell = 9}, false);
  // The tile being entered shows east arrow cell 2 from the bright strip, and the tile after it
  // shows the plain strip. The last tile shows the flag cell passed in the sprites (9) rather than
  // an arrow.
  EXPECT_TRUE(Shows(ImageId::IDB_POINTERSB, 2, {3, 2}));
  EXPECT_TRUE(Shows(ImageId::IDB_POINTERS, 2, {4, 2}));
  EXPECT_FALSE(Shows(ImageId::IDB_POINTERSB, 2, {4, 2}));
  EXPECT_TRUE(Shows(ImageId::IDB_POINTERS, 9, {5, 2}));
  model.routeStep = 4;  // onto the last tile: the lit flag
  Draw({.wagonFrame = 0, .flagCell = 9}, false);
  EXPECT_TRUE(Shows(ImageId::IDB_POINTERSB, 9, {5, 2}));
}

TEST_F(RouteDrawingTest, TheSelectorBlinksOnlyWhileTheWagonStands) {
  const Color green(0, 255, 0);
  // The selector's green is checked at pixel (160, 74). It shows only when lit and the wagon is
  // standing.
  model.selectorTile = {5, 2};
  Draw({}, true);
  EXPECT_TRUE(SameRgb(PixelAt(frame, 5 * 32, 2 * 32 + 10), green));
  Draw({}, false);
  EXPECT_FALSE(SameRgb(PixelAt(frame, 5 * 32, 2 * 32 + 10), green));
  model.moving = true;
  Draw({}, true);
  EXPECT_FALSE(SameRgb(PixelAt(frame, 5 * 32, 2 * 32 + 10), green));
}

TEST_F(RouteDrawingTest, TheWagonShowsItsHeadingAndFrame) {
  model.route.clear();
  model.facing = 5;
  Draw({.wagonFrame = 3, .flagCell = 8}, false);
  // The wagon strip holds four frames per facing, so facing 5 and frame 3 is cell 5 * 4 + 3 = 23.
  // The neighbouring frame, 22, must not be drawn.
  EXPECT_TRUE(Shows(ImageId::IDB_WAGON, 5 * 4 + 3, {2, 2}));
  EXPECT_FALSE(Shows(ImageId::IDB_WAGON, 5 * 4 + 2, {2, 2}));
}

}  // namespace
}  // namespace Kit::testing
