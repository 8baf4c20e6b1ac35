/*
 * Tests the journey's map panel through the board. The tests cover moving the selector by pointer
 * and keys, starting walks, the camera following the wagon, pausing, the status-bar buttons, hints
 * and the drawn route. The fixture starts an Easy journey with Banker Ben on a fixed clock and
 * puts the board on the journey screen. Its helpers stand the wagon on a tile with a chosen
 * camera, clear a band of plains so route costs are known, and turn tile coordinates into screen
 * centres. Tests drive input with Move, Click, Key and Updates, and then check model fields or
 * pixels of rendered frames.
 */
#include "game/screens/map_panel.h"

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "framework/widgets/input_codes.h"
#include "game/screens/journey_view.h"
#include "game/screens/map_route_drawing.h"
#include "game/screens/status_bar.h"
#include "tests/game/screens/board_test_support.h"
#include "tests/game/screens/screen_test_pixels.h"

namespace Kit::testing {
namespace {

// The P key passed by its character code.
constexpr int kKeyP = 'P';
// The panel state the map switches to when the journey is paused.
constexpr int kPanelPaused = 52;

// Pixels of near-black text in the area.
int DarkPixels(const MemoryImage& frame, const Rect& area) {
  // Counts pixels whose red, green and blue are all below 64, scanning the rectangle with its
  // right and bottom edges excluded.
  int dark = 0;
  for (int y = area.mY; y < area.Bottom(); ++y)
    for (int x = area.mX; x < area.Right(); ++x) {
      const Color c = PixelAt(frame, x, y);
      dark += c.mRed < 64 && c.mGreen < 64 && c.mBlue < 64 ? 1 : 0;
    }
  return dark;
}

// An Easy journey with Banker Ben on a fixed map, running on the map panel.
class MapPanelTest : public BoardTest {
 protected:
  MapPanelTest() {
    // A fixed clock value, so the journey started from it lays out the same map on every run.
    host.model.clockSeconds = [] { return std::int64_t{1'700'000'000}; };
    host.model.difficulty = Difficulty::Easy;
    host.model.startJourney();
    host.model.chooseWagonMaster(WagonMaster::BankerBen);
    host.model.playState = PlayState::Running;
    board.GoTo(BoardScreen::Journey);
  }

  GameModel& Model() { return host.model; }
  MapPanel& Panel() { return board.Journey().Panel<MapPanel>(kPanelMap); }
  StatusBar Bar() { return StatusBar(board); }

  // The wagon standing on `tile` (already processed there), shown on the
  // view's column and row `onView`.
  void StandAt(TilePos tile, TilePos onView) {
    // previousTile and occupied mark the tile as already handled, so standing there raises
    // nothing. For tile (40, 15) with onView (9, 9) the camera becomes (992, 192).
    GameModel& m = Model();
    m.placeWagon(tile.x, tile.y);
    m.previousTile = tile;
    m.map.cell(tile.x, tile.y).occupied = 1;
    m.cameraX = (tile.x - onView.x) * 32;
    m.cameraY = (tile.y - onView.y) * 32;
    m.pointAt(tile.x, tile.y);
  }
  // A band of plain tiles without features around row `row`, so routes
  // along it cost 2 turns a step.
  void PlainsBand(int row, int fromColumn, int toColumn) {
    // Covers rows row-2 to row+2 and clears hostility on every block. pathGrid is refilled last so
    // route searches see the new tiles; without the refill they would still cost the old terrain.
    GameModel& m = Model();
    for (int y = row - 2; y <= row + 2; ++y)
      for (int x = fromColumn; x <= toColumn; ++x) {
        m.map.cell(x, y).tile = kPlainsTile;
        m.map.cell(x, y).feature = kNoFeature;
      }
    for (Block& block : m.map.blocks) block.hostile = 0;
    m.pathGrid.fill(m.map);
  }
  // Screen centre of a column: with cameraX 992, column 40 gives 1280 - 992 + 16 = 304.
  int ScreenX(int column) { return column * 32 - Model().cameraX + 16; }
  int ScreenY(int row) { return row * 32 - Model().cameraY + 16; }
  void MoveToTile(TilePos tile) { Move(ScreenX(tile.x), ScreenY(tile.y)); }
  void ClickTile(TilePos tile) { Click(ScreenX(tile.x), ScreenY(tile.y)); }
  static int CentreX(const Rect& r) { return r.mX + r.mWidth / 2; }
  static int CentreY(const Rect& r) { return r.mY + r.mHeight / 2; }
};

TEST_F(MapPanelTest, TheJourneyOpensOnTheMapWithTheSelectorOnTheWagon) {
  ASSERT_EQ(Model().panelState, kPanelMap);
  EXPECT_EQ(Model().selectorTile, Model().wagonTile);
  // The map view runs from x 0 to the status bar's left edge at the full 600-pixel height.
  EXPECT_EQ(Panel().MapView(), Rect(0, 0, Bar().Left(), 600));
  EXPECT_GT(Bar().Left(), 400);
}

// The screen is redrawn only when the map's picture changes, and what it
// shows after every update is the picture of that moment, never a stale one.
TEST_F(MapPanelTest, TheStandingMapIsRedrawnOnlyWhenItsPictureChangesAndNeverShowsAStaleOne) {
  // The test screen becomes the back buffer, so after each update the pixels DrawScreen left there
  // must equal a fresh Frame, whether or not that update redrew.
  MemoryImage screen;
  screen.Create(800, 600);
  manager.SetBackBuffer(&screen);
  Updates(1);
  manager.DrawScreen();
  constexpr int kUpdates = 240;
  int redraws = 0;
  for (int i = 0; i < kUpdates; ++i) {
    Updates(1);
    if (manager.DrawScreen()) ++redraws;
    MemoryImage& now = Frame();
    ASSERT_TRUE(std::equal(now.GetBits(), now.GetBits() + 800 * 600, screen.GetBits()))
        << "the screen does not show the picture after update " << i;
  }
  manager.SetBackBuffer(nullptr);
  EXPECT_GT(redraws, 0) << "the selector's blink must still show";
  // Fewer than 60 redraws in 240 updates are allowed, while at least one must happen for the
  // selector's blink.
  EXPECT_LT(redraws, kUpdates / 4) << "a standing map was redrawn on most updates";
  // A move of the pointer over another tile is drawn at once.
  Move(100, 100);
  // One update after a pointer move onto a new tile must mark the board dirty.
  Updates(1);
  EXPECT_TRUE(board.dirty);
}

// ---- the selector -------------------------------------------------------------

TEST_F(MapPanelTest, ThePointerMovesTheSelectorWithinTheWagonsReachAndTheMap) {
  // The selector stays within 10 tiles east and 9 west, north and south of the wagon, and within
  // columns 0 to 95 and rows 0 to 29. For example, wagon (40, 15) with the pointer 15 east and 15
  // north gives (50, 6). The route must always end on the selector.
  struct Case {
    std::string name;
    TilePos wagon, onView, offset, expected;
  };
  const Case cases[] = {
      {"within reach", {40, 15}, {9, 9}, {3, -2}, {43, 13}},
      {"ten east at most", {40, 15}, {2, 5}, {14, 0}, {50, 15}},
      {"nine west at most", {40, 15}, {16, 5}, {-14, 0}, {31, 15}},
      {"nine north at most", {40, 15}, {5, 16}, {0, -14}, {40, 6}},
      {"nine south at most", {40, 12}, {5, 1}, {0, 16}, {40, 21}},
      {"corner of the reach", {40, 15}, {2, 16}, {15, -15}, {50, 6}},
      {"not past the west edge", {3, 15}, {9, 9}, {-6, 0}, {0, 15}},
      {"not past the north edge", {40, 2}, {9, 9}, {0, -5}, {40, 0}},
      {"not past the east edge", {93, 15}, {5, 9}, {8, 0}, {95, 15}},
      {"not past the south edge", {40, 27}, {9, 5}, {0, 6}, {40, 29}},
  };
  for (const Case& c : cases) {
    StandAt(c.wagon, c.onView);
    MoveToTile({c.wagon.x + c.offset.x, c.wagon.y + c.offset.y});
    EXPECT_EQ(Model().selectorTile, c.expected) << c.name;
    ASSERT_FALSE(Model().route.empty()) << c.name;
    EXPECT_EQ(Model().route.back(), c.expected) << c.name;
  }
}

TEST_F(MapPanelTest, ArrowKeysAndTabMoveTheSelectorOneTile) {
  StandAt({40, 15}, {9, 9});
  PlainsBand(15, 35, 50);
  struct Step {
    int key;
    TilePos expected;
  };
  // In this sequence Tab moved the selector one row south, from (41, 15) to (41, 16).
  const Step steps[] = {
      {KeyCode::Right, {41, 15}}, {KeyCode::Tab, {41, 16}},  {KeyCode::Down, {41, 17}},
      {KeyCode::Up, {41, 16}},    {KeyCode::Left, {40, 16}}, {KeyCode::Left, {39, 16}},
  };
  for (const Step& s : steps) {
    Key(s.key);
    EXPECT_EQ(Model().selectorTile, s.expected) << "key " << s.key;
    ASSERT_FALSE(Model().route.empty());
    EXPECT_EQ(Model().route.back(), s.expected);
  }
}

TEST_F(MapPanelTest, KeysKeepTheSelectorInReach) {
  StandAt({40, 15}, {9, 9});
  // Fifteen presses east stop at column 50, ten past the wagon, and twenty-five north stop at row
  // 6, nine above it.
  for (int i = 0; i < 15; ++i) Key(KeyCode::Right);
  EXPECT_EQ(Model().selectorTile, (TilePos{50, 15}));
  for (int i = 0; i < 25; ++i) Key(KeyCode::Up);
  EXPECT_EQ(Model().selectorTile, (TilePos{50, 6}));
}

TEST_F(MapPanelTest, ArrowKeysDoNotMoveTheSelectorWhileTheWagonIsBetweenTiles) {
  StandAt({40, 15}, {9, 9});
  PlainsBand(15, 35, 50);
  ClickTile({44, 15});
  ASSERT_TRUE(Model().moving);
  // Three updates leave the wagon between tiles, where every arrow key and Tab is ignored and the
  // walk continues.
  Updates(3);
  ASSERT_FALSE(Model().aligned());
  const TilePos before = Model().selectorTile;
  for (int key : {KeyCode::Right, KeyCode::Down, KeyCode::Tab, KeyCode::Left, KeyCode::Up}) {
    Key(key);
    EXPECT_EQ(Model().selectorTile, before) << "key " << key;
  }
  EXPECT_TRUE(Model().moving);
}

// ---- walking ------------------------------------------------------------------

TEST_F(MapPanelTest, AClickOnATileStartsTheWalkAndTheWheelsTurn) {
  StandAt({40, 15}, {9, 9});
  PlainsBand(15, 35, 50);
  ClickTile({43, 15});
  EXPECT_TRUE(Model().moving);
  ASSERT_FALSE(Model().route.empty());
  EXPECT_EQ(Model().route.back(), (TilePos{43, 15}));
  // After 24 updates the wagon has moved east in pixels and its wheel frame has changed, and 200
  // more updates finish the three-tile walk.
  const int frame = Panel().WagonFrame();
  Updates(24);
  EXPECT_GT(Model().wagonPixelX, 40 * 32);
  EXPECT_NE(Panel().WagonFrame(), frame);
  Updates(200);
  EXPECT_FALSE(Model().moving);
  EXPECT_EQ(Model().wagonTile, (TilePos{43, 15}));
}

TEST_F(MapPanelTest, EnterWalksToTheSelector) {
  StandAt({40, 15}, {9, 9});
  PlainsBand(15, 35, 50);
  Key(KeyCode::Right);
  Key(KeyCode::Right);
  Key(KeyCode::Enter);
  EXPECT_TRUE(Model().moving);
  Updates(200);
  EXPECT_EQ(Model().wagonTile, (TilePos{42, 15}));
}

TEST_F(MapPanelTest, AnOverloadedTrainIsToldItIsTooHeavyInsteadOfMoving) {
  StandAt({40, 15}, {9, 9});
  PlainsBand(15, 35, 50);
  // A food load of 5000 is recomputed into the load, so the click refuses to move and one update
  // later shows panel 81.
  Model().food = 5000;
  Model().recomputeLoad();
  ClickTile({43, 15});
  EXPECT_FALSE(Model().moving);
  Updates(1);
  EXPECT_EQ(Model().panelState, 81);
  EXPECT_EQ(Model().wagonTile, (TilePos{40, 15}));
}

TEST_F(MapPanelTest, ClicksOffTheMapOrDuringAWalkDoNotConfirm) {
  StandAt({2, 15}, {9, 9});
  // A click on water off the map starts no walk and queues no event.
  ClickTile({-3, 15});  // water west of the map
  EXPECT_FALSE(Model().moving);
  EXPECT_TRUE(Model().events.empty());

  StandAt({40, 15}, {9, 9});
  PlainsBand(15, 35, 50);
  ClickTile({44, 15});
  Updates(3);
  // A click during the walk still moves the selector, but the route keeps its old end and the
  // wagon finishes there.
  ClickTile({41, 17});
  EXPECT_EQ(Model().selectorTile, (TilePos{41, 17}));  // the pointer still moves it
  EXPECT_EQ(Model().route.back(), (TilePos{44, 15}));  // but the walk goes on
  Updates(300);
  EXPECT_EQ(Model().wagonTile, (TilePos{44, 15}));
}

TEST_F(MapPanelTest, TheCameraFollowsTheWagonOnePixelAnUpdate) {
  // The camera starts at (896, 128) and moves one pixel per update on each axis until the wagon
  // sits at view column and row 9, which is (992, 192).
  StandAt({40, 15}, {12, 11});
  const int x = Model().cameraX, y = Model().cameraY;
  Updates(10);
  EXPECT_EQ(Model().cameraX, x + 10);
  EXPECT_EQ(Model().cameraY, y + 10);
  Updates(200);
  EXPECT_EQ(Model().cameraX, (40 - 9) * 32);
  EXPECT_EQ(Model().cameraY, (15 - 9) * 32);
}

TEST_F(MapPanelTest, TheCameraDoesNotLetTheWalkingWagonLeaveTheView) {
  StandAt({40, 15}, {16, 9});  // near the view's east edge
  PlainsBand(15, 35, 50);
  // At walk speed 8 the wagon's screen x never passes the view width minus three tiles on any
  // update.
  Model().walkSpeed = 8;
  ClickTile({42, 15});
  for (int i = 0; i < 12; ++i) {
    Updates(1);
    EXPECT_LE(Model().wagonPixelX - Model().cameraX, Panel().MapView().mWidth - 3 * 32) << i;
  }
}

// ---- pausing and the buttons ----------------------------------------------------

TEST_F(MapPanelTest, EscAndPPauseTheJourneyAndTheMainMenuOffersResume) {
  // The second key starts from the state the first pass's resume left behind, so both must pause
  // from the map and resume to it.
  for (int key : {static_cast<int>(KeyCode::Escape), kKeyP}) {
    Key(key);
    EXPECT_EQ(Model().panelState, kPanelPaused) << key;
    EXPECT_EQ(Model().playState, PlayState::Paused);
    ASSERT_FALSE(Model().panelReturnStack.empty());
    EXPECT_EQ(Model().panelReturnStack.front(), kPanelMap);
    Updates(1);
    EXPECT_EQ(Screen(), BoardScreen::MainMenu);
    EXPECT_EQ(board.History().Previous(0), BoardScreen::Journey);
    // Resume is the first item.
    Key(KeyCode::Enter);
    EXPECT_EQ(Screen(), BoardScreen::Journey) << key;
    EXPECT_EQ(Model().panelState, kPanelMap);
    EXPECT_EQ(Model().playState, PlayState::Running);
  }
}

TEST_F(MapPanelTest, ThePauseButtonLightsUnderThePointerAndPauses) {
  // The pause button lights and shows the hand while hovered, and clicking it pauses and returns
  // the plain cursor.
  const Rect pause = Bar().PauseButton();
  Move(CentreX(pause), CentreY(pause));
  EXPECT_TRUE(Panel().PauseLit());
  EXPECT_FALSE(Panel().StoreLit());
  EXPECT_EQ(host.cursor, 1);
  Move(200, 200);
  EXPECT_FALSE(Panel().PauseLit());
  EXPECT_EQ(host.cursor, 0);
  Click(CentreX(pause), CentreY(pause));
  EXPECT_EQ(Model().panelState, kPanelPaused);
  EXPECT_EQ(Model().playState, PlayState::Paused);
  EXPECT_EQ(host.cursor, 0);
}

TEST_F(MapPanelTest, TheStoreButtonOpensTheTownsStoreOrManageItems) {
  struct Case {
    int tile, panel;
  };
  // The tile under the wagon picks the panel: 125 and 132 give 74, 133 and 141 give 75, and plains
  // and 80 give 82.
  const Case cases[] = {{125, 74}, {132, 74}, {133, 75}, {141, 75}, {kPlainsTile, 82}, {80, 82}};
  const Rect store = Bar().StoreButton();
  for (const Case& c : cases) {
    // Each case resets the panel, the event flag and the return stack, and moves the pointer away
    // first so the store button is hovered afresh.
    Model().showPanel(kPanelMap);
    Model().eventActive = false;
    Model().panelReturnStack.clear();
    StandAt({40, 15}, {9, 9});
    Model().map.cell(40, 15).tile = c.tile;
    Move(200, 200);
    Move(CentreX(store), CentreY(store));
    EXPECT_TRUE(Panel().StoreLit());
    Click(CentreX(store), CentreY(store));
    Updates(1);
    EXPECT_EQ(Model().panelState, c.panel) << "tile " << c.tile;
    ASSERT_FALSE(Model().panelReturnStack.empty());
    EXPECT_EQ(Model().panelReturnStack.front(), kPanelMap);
  }
}

// ---- hints --------------------------------------------------------------------

TEST_F(MapPanelTest, TheHintFollowsThePointerAndTheSelector) {
  StandAt({40, 15}, {9, 9});
  PlainsBand(15, 35, 50);
  MoveToTile({40, 15});
  Updates(1);
  // On the wagon's own tile the hint reads "Manage Inventory", and 60 pixels into the bar at y 150
  // it reads "Turns".
  EXPECT_EQ(Panel().HintText(), "Manage Inventory");
  Move(Bar().Left() + 60, 150);
  Updates(1);
  EXPECT_EQ(Panel().HintText(), "Turns");
  // A key puts the hint's point on the selector.
  Model().map.cell(41, 15).tile = 100;
  // Tile (41, 15) is made a hill before the wagon is stood again, so the Right key's hint reads
  // the tile the selector moves onto.
  StandAt({40, 15}, {9, 9});
  Key(KeyCode::Right);
  Updates(1);
  EXPECT_EQ(Panel().HintText(), "Hills");
}

TEST_F(MapPanelTest, TheHintBoxShowsTheHintInBlackOnlyWithTips) {
  StandAt({40, 15}, {9, 9});
  MoveToTile({40, 15});
  Updates(1);
  ASSERT_EQ(Panel().HintText(), "Manage Inventory");
  EXPECT_GT(DarkPixels(Frame(), Bar().HintBox()), 40);

  // With tips off, moving the pointer leaves the old hint text and the hint box draws no dark
  // pixels.
  Model().options.optTips = 0;
  Move(Bar().Left() + 60, 150);
  Updates(1);
  EXPECT_EQ(Panel().HintText(), "Manage Inventory");  // unchanged without tips
  EXPECT_EQ(DarkPixels(Frame(), Bar().HintBox()), 0);
}

// ---- drawing ------------------------------------------------------------------

TEST_F(MapPanelTest, TheRoutesTurnCountIsDrawnBesideItsLastTile) {
  StandAt({40, 15}, {9, 9});
  PlainsBand(15, 35, 50);
  MoveToTile({46, 15});
  // Six steps east at 2 turns a step give 12 turns.
  ASSERT_EQ(Model().estimateTurns(), 12);
  const MemoryImage* digits = host.Images().Get(ImageId::IDB_NUMBERS);
  const MemoryImage* hourglass = host.Images().Get(ImageId::IDB_PATHTIME);
  ASSERT_NE(digits, nullptr);
  ASSERT_NE(hourglass, nullptr);
  const int digitWidth = digits->GetWidth() / 10;
  // The turn box is the hourglass, a 2-pixel gap and two digits, each digit being a tenth of the
  // digits strip; it is placed 2 pixels right of the route's last tile.
  const int width = hourglass->GetWidth() + 2 + 2 * digitWidth;
  const int height = std::max(hourglass->GetHeight(), digits->GetHeight());
  const Rect tile(ScreenX(46) - 16, ScreenY(15) - 16, 32, 32);
  const Rect place = TurnCountPlace(tile, 2, width, height, Panel().MapView());
  EXPECT_EQ(place.mX, tile.Right() + 2);

  const MemoryImage& frame = Frame();
  const int digitsX = place.mX + hourglass->GetWidth() + 2;
  const int digitsY = place.mY + (height - digits->GetHeight()) / 2;
  EXPECT_TRUE(ShowsCell(frame, *hourglass, 0, place.mX, place.mY + (height - hourglass->GetHeight()) / 2));
  EXPECT_TRUE(ShowsCell(frame, *digits, 1, digitsX, digitsY));
  EXPECT_TRUE(ShowsCell(frame, *digits, 2, digitsX + digitWidth, digitsY));
  // Cell 3 must not match where cell 2 is drawn, so a match at that spot shows the digit 2 itself
  // and not just any digit.
  EXPECT_FALSE(ShowsCell(frame, *digits, 3, digitsX + digitWidth, digitsY));
}

TEST_F(MapPanelTest, TheRouteShowsArrowsAndEndsInAFlag) {
  StandAt({40, 15}, {9, 9});
  PlainsBand(15, 35, 50);
  Model().facing = kDirectionEast;
  // One update lets the flag pick up the eastward facing before the route is drawn.
  Updates(1);  // the flag follows the facing
  MoveToTile({43, 15});
  const MemoryImage* pointers = host.Images().Get(ImageId::IDB_POINTERS);
  ASSERT_NE(pointers, nullptr);
  const MemoryImage& frame = Frame();
  // The two middle tiles show pointer cell 2 and the last tile shows cell 9, the flag.
  EXPECT_TRUE(ShowsCell(frame, *pointers, 2, ScreenX(41) - 16, ScreenY(15) - 16));
  EXPECT_TRUE(ShowsCell(frame, *pointers, 2, ScreenX(42) - 16, ScreenY(15) - 16));
  EXPECT_TRUE(ShowsCell(frame, *pointers, 9, ScreenX(43) - 16, ScreenY(15) - 16));
}

TEST_F(MapPanelTest, TheStandingWagonsTileIsMarkedInYellow) {
  StandAt({40, 15}, {9, 9});
  const MemoryImage& frame = Frame();
  const int left = ScreenX(40) - 16, top = ScreenY(15) - 16;
  // Yellow pixels 5 rows down at both the left and the right edge columns of the wagon's tile.
  EXPECT_TRUE(SameRgb(PixelAt(frame, left, top + 5), Color(255, 255, 0)));
  EXPECT_TRUE(SameRgb(PixelAt(frame, left + 31, top + 5), Color(255, 255, 0)));
}

}  // namespace
}  // namespace Kit::testing
