// Scripted journeys on the real Board, for the story tests of the screens: a
// fixed clock second, so the map, its icons and every draw come out the same
// on each run, and a player's hands: keys, pointer moves and clicks on the
// tiles and buttons where the screens draw them, with updates in between.
// Nothing here writes the model; it is only read, as a player reads the
// screen, to know where to click and when the wagon has stopped.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "framework/widgets/input_codes.h"
#include "game/model/game_model.h"
#include "game/model/movement_tables.h"
#include "game/model/path_finding.h"
#include "game/model/score_tables.h"
#include "game/model/store_tables.h"
#include "game/screens/crossing_panel.h"
#include "game/screens/journey_view.h"
#include "game/screens/main_menu_view.h"
#include "game/screens/manage_items_panel.h"
#include "game/screens/map_panel.h"
#include "game/screens/question_panel.h"
#include "game/screens/skill_level_view.h"
#include "game/screens/status_bar.h"
#include "game/screens/store_like_panel.h"
#include "game/screens/wagon_master_panel.h"
#include "tests/game/screens/board_test_support.h"

namespace Kit {
inline void PrintTo(TilePos tile, std::ostream* out) { *out << "(" << tile.x << "," << tile.y << ")"; }
}  // namespace Kit

namespace Kit::testing {

// The clock second of every scripted journey. Its Easy map puts the start
// town on the east edge with two turn offers a few tiles west (codes 120 and
// 119), a narrow river further west and the destination in the south-west.
inline constexpr std::int64_t kScriptSeed = 1'700'000'007;
inline constexpr int kMoneyOfferIcon = 120;  // 30 turns for money
inline constexpr int kFoodOfferIcon = 119;   // 40 turns for food

inline constexpr int kPanelRiver = 87;
inline constexpr int kPanelFordOutcome = 88;
inline constexpr int kPanelOutcome = 268;
inline constexpr int kCueRefused = 49;

// How the traveller answers what the way brings.
struct TravelPolicy {
  int riverChoice = 0;        // 0 guide, 1 ferry, 2 risk it (refused ones give way to the panel's own cursor)
  std::set<int> stopAt = {};  // panels handed back to the test instead of answered
};

class ScriptedJourneyTest : public BoardTest {
 protected:
  // Updates a walk of one leg may take, events included.
  static constexpr int kLegUpdates = 2000;
  // Legs and answers a whole crossing of the map may take.
  static constexpr int kMostTravelSteps = 300;

  ScriptedJourneyTest() { host.model.clockSeconds = [] { return kScriptSeed; }; }

  GameModel& Model() { return host.model; }
  const GameModel& Model() const { return host.model; }
  int Panel() const { return host.model.panelState; }
  const EventPanelLayout& Layout() { return board.Journey().Layout(); }
  StatusBar Bar() { return StatusBar(board); }
  template <class View>
  View& ViewOf(int panel) {
    return board.Journey().Panel<View>(panel);
  }

  static int CentreX(const Rect& r) { return r.mX + r.mWidth / 2; }
  static int CentreY(const Rect& r) { return r.mY + r.mHeight / 2; }
  void ClickOn(const Rect& r) { Click(CentreX(r), CentreY(r)); }
  void MoveOver(const Rect& r) { Move(CentreX(r), CentreY(r)); }

  // Updates until `done` holds, at most `bound` of them; false if it never did.
  bool UpdateUntil(const std::function<bool()>& done, int bound) {
    for (int i = 0; i < bound; ++i) {
      if (done()) return true;
      manager.UpdateFrame();
    }
    return done();
  }

  // ---- the way in ----------------------------------------------------------
  // New Game by Enter on the main menu, the level by a click on its row.
  void OpenLevel(int item) {
    ASSERT_EQ(Screen(), BoardScreen::MainMenu);
    ASSERT_EQ(board.MainMenu().Cursor(), MainMenuView::kNewGame);
    Key(KeyCode::Enter);
    ASSERT_EQ(Screen(), BoardScreen::SkillLevel);
    ClickOn(board.SkillLevel().ItemRect(item));
    ASSERT_EQ(Screen(), BoardScreen::Journey);
  }
  // An Easy journey from the main menu, Banker Ben chosen by Enter.
  void StartEasyJourney() {
    OpenLevel(SkillLevelView::kEasy);
    ASSERT_EQ(Panel(), kPanelWagonMaster);
    Key(KeyCode::Enter);
    ASSERT_EQ(Panel(), kPanelMap);
    ASSERT_EQ(Model().wagonMaster, WagonMaster::BankerBen);
  }

  // ---- the map -------------------------------------------------------------
  int TileScreenX(int column) const { return column * kTilePixels - Model().cameraX + kTilePixels / 2; }
  int TileScreenY(int row) const { return row * kTilePixels - Model().cameraY + kTilePixels / 2; }
  bool OnView(TilePos tile) {
    return ViewOf<MapPanel>(kPanelMap).MapView().Contains(TileScreenX(tile.x), TileScreenY(tile.y));
  }
  void MoveOverTile(TilePos tile) { Move(TileScreenX(tile.x), TileScreenY(tile.y)); }
  // Where the tile is once the hand may click (the camera may scroll while
  // it waits).
  void ClickTile(TilePos tile) {
    WaitOutClickGuard();
    Click(TileScreenX(tile.x), TileScreenY(tile.y));
  }
  // Whether the selector can be put on the tile from where the wagon stands.
  bool InReach(TilePos tile) const {
    const TilePos at = Model().wagonTile;
    return tile.x >= at.x - kSelectorReachWest && tile.x <= at.x + kSelectorReachEast &&
           tile.y >= at.y - kSelectorReachNorth && tile.y <= at.y + kSelectorReachSouth &&
           TerrainMap::inside(tile.x, tile.y);
  }

  // Arrow keys (Tab for every other step south) until the selector stands on
  // the tile.
  void SteerSelector(TilePos target) {
    constexpr int kMostPresses = 2 * (kSelectorReachWest + kSelectorReachEast + kSelectorReachNorth +
                                      kSelectorReachSouth);
    for (int i = 0; i < kMostPresses && !(Model().selectorTile == target); ++i) {
      const TilePos at = Model().selectorTile;
      if (at.x != target.x) {
        Key(at.x < target.x ? KeyCode::Right : KeyCode::Left);
      } else if (at.y < target.y) {
        Key(i % 2 == 0 ? KeyCode::Down : KeyCode::Tab);
      } else {
        Key(KeyCode::Up);
      }
    }
    ASSERT_EQ(Model().selectorTile, target) << "the arrow keys did not reach the tile";
  }

  // Until the wagon stands still with no event waiting, or a panel other
  // than the map shows.
  bool WaitUntilStill() {
    const GameModel& m = Model();
    return UpdateUntil(
        [&] {
          return m.panelState != kPanelMap || (!m.moving && m.aligned() && m.events.empty() && !m.eventActive);
        },
        kLegUpdates);
  }
  // One leg: a click on the tile, then the walk.
  void WalkByClick(TilePos tile) {
    ASSERT_TRUE(OnView(tile));
    ClickTile(tile);
    ASSERT_TRUE(WaitUntilStill());
  }
  // One leg: the selector steered by the arrow keys, Enter, then the walk.
  void WalkByKeys(TilePos tile) {
    SteerSelector(tile);
    Key(KeyCode::Enter);
    ASSERT_TRUE(WaitUntilStill());
  }

  // ---- what the map holds ---------------------------------------------------
  // The tile of the feature `code` (an icon, a town) shown on the map
  // nearest the wagon.
  TilePos FeatureOf(int code) const {
    const GameModel& m = Model();
    const auto distance = [&](TilePos t) { return std::abs(t.x - m.wagonTile.x) + std::abs(t.y - m.wagonTile.y); };
    std::optional<TilePos> nearest;
    for (std::size_t i = 0; i < m.map.blocks.size(); ++i) {
      const Block& block = m.map.blocks[i];
      const TilePos tile{block.featureX, block.featureY};
      if (block.code != code || m.map.cell(tile.x, tile.y).feature != static_cast<int>(i)) continue;
      if (!nearest || distance(tile) < distance(*nearest)) nearest = tile;
    }
    if (!nearest) ADD_FAILURE() << "the map shows no feature " << code;
    return nearest.value_or(TilePos{});
  }
  bool IsFeatureTile(TilePos tile) const { return Model().map.cell(tile.x, tile.y).feature != kNoFeature; }

  // ---- panels --------------------------------------------------------------
  // Arrow keys until the store-like panel's cursor is on `button` (the
  // cursor hops over grey buttons, so it may not get there).
  void CursorTo(int button) {
    for (int i = 0; i < 8 && Model().panelCursor != button; ++i) Key(KeyCode::Down);
  }
  // The offer's cursor on 0 (Yes, Buy) or 1 (No, Return) by the arrow keys.
  void OfferCursorTo(int answer) {
    for (int i = 0; i < 2 && Model().offerCursor != answer; ++i) Key(KeyCode::Right);
  }
  template <class View>
  Rect ButtonOf(int panel, int button) {
    return ViewOf<View>(panel).Buttons()[static_cast<std::size_t>(button)].box;
  }

  // The answer a traveller gives whatever shows on the way: Ok to messages,
  // No to questions, Return to food offers and stores, the policy's way over
  // a river, the offered choice to a gift, and food set down while the
  // train is too heavy to move.
  void AnswerOnTheWay(const TravelPolicy& policy) {
    const int panel = Panel();
    const GameModel& m = Model();
    PanelView* view = board.Journey().PanelFor(panel);
    ASSERT_NE(view, nullptr) << "no view shows panel " << panel;
    if (dynamic_cast<QuestionPanel*>(view) != nullptr || dynamic_cast<FoodOfferPanel*>(view) != nullptr) {
      OfferCursorTo(1);
      Key(KeyCode::Enter);
    } else if (auto* choice = dynamic_cast<CrossingPanel*>(view)) {
      const int wanted = panel == kPanelRiver ? policy.riverChoice : choice->Cursor();
      if (!choice->Refused(wanted))
        for (int i = 0; i < 3 && choice->Cursor() != wanted; ++i) Key(KeyCode::Right);
      Key(KeyCode::Enter);
    } else if (dynamic_cast<ManageItemsPanel*>(view) != nullptr) {
      if (m.weight > m.capacity) {
        ClickOn(ButtonOf<ManageItemsPanel>(panel, kButtonLeaveFood));
      } else {
        ClickOn(ButtonOf<ManageItemsPanel>(panel, kButtonLeave));
      }
    } else if (auto* store = dynamic_cast<StoreLikePanel*>(view)) {
      CursorTo(kButtonLeave);
      // A grey "Return" the cursor hops over takes the pointer instead.
      if (m.panelCursor != kButtonLeave) MoveOver(store->Buttons()[kButtonLeave].box);
      Key(KeyCode::Enter);
    } else {
      Key(KeyCode::Enter);  // every message, winter and find takes any key
    }
  }

  // The next leg toward `target`: the farthest tile of the way there that
  // the selector reaches, passing over icons and towns on the way.
  TilePos NextLeg(TilePos target) {
    const auto grid = std::make_unique<PathGrid>(Model().pathGrid);
    const std::vector<TilePos> way = grid->findRoute(Model().wagonTile, target);
    for (auto tile = way.rbegin(); tile != way.rend(); ++tile)
      if (InReach(*tile) && (*tile == target || !IsFeatureTile(*tile))) return *tile;
    return target;
  }

  // Walks leg by leg to `target`, by clicks and keys in turn, answering
  // what comes on the way. Returns with the panel that stopped it: the map
  // once the wagon stands on the target, the arrival, the lost journey, or a
  // panel of the policy's stopAt. `met` collects every panel shown.
  int TravelTo(TilePos target, const TravelPolicy& policy = {}, std::vector<int>* met = nullptr) {
    for (int step = 0; step < kMostTravelSteps; ++step) {
      if (!WaitUntilStill()) {
        ADD_FAILURE() << "the journey did not settle on panel " << Panel();
        return Panel();
      }
      const int panel = Panel();
      if (met != nullptr && (met->empty() || met->back() != panel)) met->push_back(panel);
      if (panel == kPanelArrival || panel == kPanelLost || policy.stopAt.contains(panel)) return panel;
      if (panel != kPanelMap) {
        AnswerOnTheWay(policy);
        continue;
      }
      if (Model().wagonTile == target) return panel;
      const TilePos leg = NextLeg(target);
      if (step % 2 == 0 && OnView(leg)) {
        ClickTile(leg);
      } else {
        SteerSelector(leg);
        Key(KeyCode::Enter);
      }
    }
    ADD_FAILURE() << "the wagon did not reach " << target.x << "," << target.y;
    return Panel();
  }
};

}  // namespace Kit::testing
