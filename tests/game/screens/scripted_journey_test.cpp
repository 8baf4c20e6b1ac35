// Whole journeys played through the real screens on one fixed map, by the
// keys and clicks a player uses: from the main menu through the wagon master
// choice, the start town's store, walks by click and by the arrow keys, two
// turn offers, "MANAGE ITEMS", the river and the arrival to the menu the
// score panel names; and a journey that loses its last wagon in the river.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "game/model/crossing_tables.h"
#include "game/model/event_tables.h"
#include "game/model/journey_tables.h"
#include "game/model/scoring_rules.h"
#include "game/screens/event_panel_drawing.h"
#include "game/screens/message_panel.h"
#include "game/screens/score_panel.h"
#include "game/screens/store_panel.h"
#include "tests/game/screens/screen_test_pixels.h"
#include "tests/game/screens/scripted_journey_support.h"

namespace Kit::testing {
namespace {

constexpr int kEasy = static_cast<int>(Difficulty::Easy);
// Food an Easy train of twenty settlers eats on a tile (one share per four).
constexpr std::int32_t kFoodPerTile = 5;
// Updates the score panel may take to wake its buttons.
constexpr int kScoreWakeUpdates = 6000;
// Updates the tally may take to count every line.
constexpr int kTallyUpdates = 20000;
// Crossings of the river a train of five wagons may survive, at most.
constexpr int kMostCrossings = 40;

class ScriptedJourney : public ScriptedJourneyTest {
 protected:
  StorePanel& Store() { return ViewOf<StorePanel>(kStoreStartTown); }
  Rect StoreButtonBox(int button) { return ButtonOf<StorePanel>(kStoreStartTown, button); }

  // The level by a click, Farmer Fran by the arrow key and Enter.
  void ChooseFarmerFran() {
    OpenLevel(SkillLevelView::kEasy);
    ASSERT_EQ(Panel(), kPanelWagonMaster);
    const std::int32_t food = Model().food;
    Key(KeyCode::Right);
    EXPECT_EQ(ViewOf<WagonMasterPanel>(kPanelWagonMaster).Cursor(), static_cast<int>(WagonMaster::FarmerFran));
    EXPECT_EQ(Panel(), kPanelWagonMaster) << "moving the cursor chooses nothing yet";
    Key(KeyCode::Enter);
    ASSERT_EQ(Panel(), kPanelMap);
    EXPECT_EQ(Model().wagonMaster, WagonMaster::FarmerFran);
    EXPECT_EQ(Model().food, food + kWagonMasters[static_cast<std::size_t>(WagonMaster::FarmerFran)].bonusFood);
    EXPECT_EQ(Model().wagonTile, FeatureOf(kStartTownCode));
  }

  // The start town's store, opened by Enter on the wagon's own tile: food
  // bought by keys until "Buy food" and "Buy wagon" turn grey, the cursor
  // hopping over them, a lot sold by a click, and "Go West!".
  void TradeInTheStartTown() {
    ASSERT_EQ(Model().selectorTile, Model().wagonTile);
    Key(KeyCode::Enter);
    Updates(1);
    ASSERT_EQ(Panel(), kStoreStartTown);
    ASSERT_EQ(Store().Buttons().size(), 5u);

    CursorTo(kButtonBuyFood);
    ASSERT_EQ(Model().panelCursor, kButtonBuyFood);
    const std::int32_t food = Model().food, money = Model().money;
    constexpr int kLots = 7;  // 80 dollars left and the wagons nearly full
    for (int i = 0; i < kLots; ++i) Key(KeyCode::Enter);
    EXPECT_EQ(Model().food, food + kLots * kFoodLot);
    EXPECT_EQ(Model().money, money - kLots * kTownPrices.buyFood);
    ASSERT_TRUE(Store().Disabled(kButtonBuyFood)) << "the next lot would overload the wagons";
    ASSERT_TRUE(Store().Disabled(kButtonBuyWagon)) << "a wagon costs more than is left";
    Key(KeyCode::Enter);
    EXPECT_EQ(Model().food, food + kLots * kFoodLot) << "Enter on a grey button buys nothing";

    // The cursor hops over each grey button, both ways, and wraps.
    const struct {
      int key;
      int cursor;
    } hops[] = {
        {KeyCode::Down, kButtonSellFood},  // from the grey "Buy food"
        {KeyCode::Down, kButtonSellWagon},  // over "Buy wagon"
        {KeyCode::Down, kButtonLeave},      // wrapping
        {KeyCode::Down, kButtonSellFood},   // over "Buy food"
        {KeyCode::Up, kButtonLeave},
        {KeyCode::Up, kButtonSellWagon},    // wrapping back
        {KeyCode::Up, kButtonSellFood},     // over "Buy wagon"
    };
    for (const auto& hop : hops) {
      Key(hop.key);
      EXPECT_EQ(Model().panelCursor, hop.cursor) << "after key " << hop.key;
    }
    // What the player sees: the grey labels, the lit one under the cursor.
    const MemoryImage& shown = Frame();
    EXPECT_GT(CountColour(shown, StoreButtonBox(kButtonBuyWagon), panel_colors::kLabelOff), 0);
    EXPECT_EQ(CountColour(shown, StoreButtonBox(kButtonBuyWagon), panel_colors::kLabelLit), 0);
    EXPECT_GT(CountColour(shown, StoreButtonBox(kButtonSellFood), panel_colors::kLabelLit), 0);

    ClickOn(StoreButtonBox(kButtonSellFood));
    EXPECT_EQ(Model().food, food + (kLots - 1) * kFoodLot);
    EXPECT_EQ(Model().money, money - kLots * kTownPrices.buyFood + kTownPrices.sellFood);
    EXPECT_FALSE(Store().Disabled(kButtonBuyFood)) << "selling made room for a lot";
    EXPECT_TRUE(Store().Disabled(kButtonBuyWagon));

    ClickOn(StoreButtonBox(kButtonLeave));
    ASSERT_EQ(Panel(), kPanelMap);
    EXPECT_FALSE(Model().eventActive);
  }

  // Four tiles west by a click: the walk costs the turns the map showed for
  // the way and a share of food per tile.
  void WalkWestByClick() {
    const TilePos start = Model().wagonTile;
    const TilePos target{start.x - 4, start.y};
    MoveOverTile(target);
    ASSERT_EQ(Model().selectorTile, target);
    const int shownTurns = Model().estimateTurns();
    EXPECT_GT(shownTurns, 0);
    const std::int32_t turns = Model().turns, food = Model().food;
    WalkByClick(target);
    ASSERT_EQ(Panel(), kPanelMap);
    EXPECT_EQ(Model().wagonTile, target);
    EXPECT_EQ(Model().turns, turns - shownTurns);
    // The first step leaves the town, where nobody eats.
    EXPECT_EQ(Model().food, food - 3 * kFoodPerTile);
  }

  // The money offer reached by the arrow keys and Enter, answered Yes by the
  // keys: the turns it asks paid, the dollars gained.
  void AcceptTheMoneyOfferByKeys() {
    const TilePos icon = FeatureOf(kMoneyOfferIcon);
    ASSERT_TRUE(InReach(icon));
    WalkByKeys(icon);
    ASSERT_EQ(Panel(), kMoneyOfferIcon);
    EXPECT_EQ(Model().wagonTile, icon);
    EXPECT_EQ(Model().offerCursor, 1) << "a journey's first question stands on No";
    const TurnOffer& offer = *findByCode(kTurnOffers, kMoneyOfferIcon);
    const std::int32_t turns = Model().turns, money = Model().money;
    Key(KeyCode::Left);
    EXPECT_EQ(Model().offerCursor, 0);
    Key(KeyCode::Enter);
    ASSERT_EQ(Panel(), kPanelOutcome);
    EXPECT_EQ(Model().turns, turns - offer.turnsAsked);
    EXPECT_GE(Model().money, money + offer.least);
    EXPECT_LE(Model().money, money + offer.most);
    ClickOn(ViewOf<MessagePanel>(kPanelOutcome).OkButton());
    ASSERT_EQ(Panel(), kPanelMap);
    EXPECT_FALSE(IsFeatureTile(icon)) << "the icon is used up";
  }

  // The food offer reached by a click and refused by a click on No: nothing
  // is paid, nothing gained.
  void RefuseTheFoodOfferByClick() {
    const TilePos icon = FeatureOf(kFoodOfferIcon);
    WalkByClick(icon);
    ASSERT_EQ(Panel(), kFoodOfferIcon);
    const std::int32_t turns = Model().turns, food = Model().food;
    ClickOn(Layout().noButton);
    ASSERT_EQ(Panel(), kPanelOutcome);
    EXPECT_EQ(Model().turns, turns);
    EXPECT_EQ(Model().food, food);
    Key(KeyCode::Enter);
    ASSERT_EQ(Panel(), kPanelMap);
    EXPECT_FALSE(IsFeatureTile(icon));
  }

  // "MANAGE ITEMS" by Enter on the wagon: twenty food set down, "Return"
  // warns; opened again by the status bar's button, half is taken back and
  // "Return" leaves without a word: the warning comes once per stop.
  void SetFoodDownAndTakeHalfBack() {
    const TilePos wagon = Model().wagonTile;
    SteerSelector(wagon);
    Key(KeyCode::Enter);
    Updates(1);
    ASSERT_EQ(Panel(), kPanelManageItems);
    const std::int32_t food = Model().food;
    const Rect leaveFood = ButtonOf<ManageItemsPanel>(kPanelManageItems, kButtonLeaveFood);
    ClickOn(leaveFood);
    ClickOn(leaveFood);
    EXPECT_EQ(Model().food, food - 2 * kFoodLot);
    EXPECT_EQ(Model().leftFood, 2 * kFoodLot);
    CursorTo(kButtonLeave);
    Key(KeyCode::Enter);
    ASSERT_EQ(Panel(), kPanelItemsWarning) << "food left behind is worth a warning";
    Key(KeyCode::Enter);
    ASSERT_EQ(Panel(), kPanelMap);
    EXPECT_EQ(Model().leftFood, 2 * kFoodLot) << "the food still lies beside the wagon";

    ClickOn(Bar().StoreButton());
    Updates(1);
    ASSERT_EQ(Panel(), kPanelManageItems);
    CursorTo(kButtonTakeFood);
    Key(KeyCode::Enter);
    EXPECT_EQ(Model().food, food - kFoodLot);
    EXPECT_EQ(Model().leftFood, kFoodLot);
    ClickOn(ButtonOf<ManageItemsPanel>(kPanelManageItems, kButtonLeave));
    EXPECT_EQ(Panel(), kPanelMap) << "no second warning at the same stop";
    EXPECT_EQ(Model().wagonTile, wagon);
  }

  // West to the river, which stops the wagon on its water; the ferry is
  // taken by the keys and lands the train on the west bank.
  void FerryAcrossTheRiver() {
    const int end = TravelTo(FeatureOf(kDestinationCode), {.stopAt = {kPanelRiver}});
    ASSERT_EQ(end, kPanelRiver);
    EXPECT_TRUE(isRiverTile(Model().map.tileAt(Model().wagonTile.x, Model().wagonTile.y)));
    CrossingPanel& river = ViewOf<CrossingPanel>(kPanelRiver);
    EXPECT_EQ(river.Cursor(), kFordGuide) << "the guide is offered first while affordable";
    const std::int32_t money = Model().money;
    Key(KeyCode::Right);
    EXPECT_EQ(river.Cursor(), kFordFerry);
    Key(KeyCode::Enter);
    ASSERT_EQ(Panel(), kPanelFordOutcome);
    EXPECT_EQ(Model().money, money - kFordOptions[kFordFerry].price);
    EXPECT_EQ(Model().wagonTile.x, Model().map.riverWestLanding);
    Key(KeyCode::Enter);
    EXPECT_EQ(Panel(), kPanelMap);
  }
};

TEST_F(ScriptedJourney, AnEasyJourneyFromTheMainMenuToTheScoreByKeysAndClicks) {
  ASSERT_NO_FATAL_FAILURE(ChooseFarmerFran());
  ASSERT_NO_FATAL_FAILURE(TradeInTheStartTown());
  ASSERT_NO_FATAL_FAILURE(WalkWestByClick());
  ASSERT_NO_FATAL_FAILURE(AcceptTheMoneyOfferByKeys());
  ASSERT_NO_FATAL_FAILURE(RefuseTheFoodOfferByClick());
  ASSERT_NO_FATAL_FAILURE(SetFoodDownAndTakeHalfBack());
  ASSERT_NO_FATAL_FAILURE(FerryAcrossTheRiver());

  // On to the destination's centre, where the journey is scored.
  ASSERT_EQ(TravelTo(FeatureOf(kDestinationCode)), kPanelArrival);
  Key(KeyCode::Right);
  EXPECT_EQ(Panel(), kPanelArrival) << "only Enter or a click skips the tally";
  Key(KeyCode::Enter);
  ASSERT_EQ(Panel(), kPanelScore);
  EXPECT_GT(Model().finalScore, 0);
  EXPECT_EQ(Model().finalScore, scoreTotal(Model().scoreParts)) << "the skipped tally shows the whole total";

  ScorePanel& score = ViewOf<ScorePanel>(kPanelScore);
  ASSERT_TRUE(UpdateUntil([&] { return score.Active(); }, kScoreWakeUpdates));
  for (int i = 0; i < ScorePanel::kButtonCount && score.Cursor() != 1; ++i) Key(KeyCode::Right);
  ASSERT_EQ(score.Cursor(), 1);
  Key(KeyCode::Enter);
  EXPECT_EQ(Screen(), BoardScreen::MainMenu);
  EXPECT_EQ(Model().playState, PlayState::None);
  EXPECT_EQ(Model().bestScores[0].score, Model().finalScore);
  EXPECT_FALSE(board.MainMenu().Exists(MainMenuView::kQuitGame)) << "no journey is left to quit";
}

// The three ways on from the score panel, each clicked after the tally has
// counted to its end by itself.
struct ScoreWay {
  const char* name;
  int button;
  BoardScreen leadsTo;
};

void PrintTo(const ScoreWay& way, std::ostream* out) { *out << way.name; }

class ScoreButtons : public ScriptedJourney, public ::testing::WithParamInterface<ScoreWay> {};

TEST_P(ScoreButtons, TheTallyRunsToItsEndAndTheButtonLeadsWhereTheBoardRoutesIt) {
  ASSERT_NO_FATAL_FAILURE(StartEasyJourney());
  ASSERT_EQ(TravelTo(FeatureOf(kDestinationCode)), kPanelArrival);
  const std::int32_t total = scoreTotal(Model().scoreParts);
  ASSERT_GT(total, 0);
  std::int32_t counted = Model().finalScore;
  bool rose = false;
  ASSERT_TRUE(UpdateUntil(
      [&] {
        if (Model().finalScore < counted) ADD_FAILURE() << "the tally counted down";
        rose = rose || Model().finalScore > counted;
        counted = Model().finalScore;
        return Panel() != kPanelArrival;
      },
      kTallyUpdates));
  ASSERT_EQ(Panel(), kPanelScore) << "the tally opens the score panel itself";
  EXPECT_TRUE(rose) << "the score was counted up line by line";
  EXPECT_EQ(Model().finalScore, total);

  ScorePanel& score = ViewOf<ScorePanel>(kPanelScore);
  ASSERT_TRUE(UpdateUntil([&] { return score.Active(); }, kScoreWakeUpdates));
  ClickOn(ScorePanel::Button(GetParam().button));
  EXPECT_EQ(Screen(), GetParam().leadsTo);
  EXPECT_EQ(Model().playState, PlayState::None);
}

INSTANTIATE_TEST_SUITE_P(Ways, ScoreButtons,
                         ::testing::Values(ScoreWay{"PlayAgain", 0, BoardScreen::SkillLevel},
                                           ScoreWay{"MainMenu", 1, BoardScreen::MainMenu},
                                           ScoreWay{"ViewTerritories", 2, BoardScreen::Territories}),
                         [](const ::testing::TestParamInfo<ScoreWay>& info) { return std::string(info.param.name); });

TEST_F(ScriptedJourney, RiskingTheRiverAgainAndAgainLosesTheLastWagonAndOkLeadsToTheMainMenu) {
  ASSERT_NO_FATAL_FAILURE(StartEasyJourney());
  const GameModel& m = Model();
  const int row = m.wagonTile.y;
  const TilePos westBank{m.map.riverWestLanding - 1, row};
  const TilePos eastBank{m.map.riverEastLanding + 1, row};
  const TravelPolicy risky{.riverChoice = kFordRiskIt};
  std::vector<int> met;
  int end = TravelTo(westBank, risky, &met);
  int crossings = 0;
  for (; end == kPanelMap && crossings < kMostCrossings; ++crossings)
    end = TravelTo(m.wagonTile.x < m.map.riverWestLanding + 1 ? eastBank : westBank, risky, &met);
  ASSERT_EQ(end, kPanelLost) << "after " << crossings << " crossings; panels met:" << ::testing::PrintToString(met);
  EXPECT_EQ(m.wagons, 0);
  EXPECT_EQ(m.playState, PlayState::Running) << "the journey waits for Ok";

  Click(1, 1);
  EXPECT_EQ(Panel(), kPanelLost) << "a click beside Ok does nothing";
  ClickOn(Layout().fullScreenOk);
  EXPECT_EQ(Screen(), BoardScreen::MainMenu);
  EXPECT_EQ(m.playState, PlayState::None);
  EXPECT_FALSE(board.MainMenu().Exists(MainMenuView::kQuitGame)) << "no journey is left to quit";

  // Nothing of the lost train is left for the next journey.
  OpenLevel(SkillLevelView::kEasy);
  EXPECT_EQ(Panel(), kPanelWagonMaster);
  EXPECT_EQ(m.playState, PlayState::Running);
  EXPECT_EQ(m.wagons, kStartingQuantities[kEasy].wagons);
  EXPECT_EQ(m.settlers, kStartingQuantities[kEasy].settlers);
  EXPECT_TRUE(m.events.empty());
  EXPECT_FALSE(m.eventActive);
}

}  // namespace
}  // namespace Kit::testing
