// "Easy with tutorial" walked from the main menu to its last page on a fixed
// map, once by clicks (every "Continue" clicked) and once by keys alone. At
// each step the tutorial must wait for what its page asks (a tile pointed
// at, a walk, a town's store left, "MANAGE ITEMS" left, an event met) and
// move on as soon as the player has done it, not before.
#include <gtest/gtest.h>

#include <cstdint>

#include "game/model/journey_tables.h"
#include "game/screens/message_panel.h"
#include "game/screens/store_panel.h"
#include "game/screens/tutorial_panel.h"
#include "tests/game/screens/board_cue_support.h"
#include "tests/game/screens/scripted_journey_support.h"

namespace Kit::testing {
namespace {

constexpr int kCueContinue = 45;
// The pages, by the message each shows.
constexpr int kWelcomePage = 390, kPointAndClickPage = 391, kMainScreenPage = 392, kMastersPage = 393,
              kSelectorPage = 394, kWalkPage = 395, kTownsPage = 396, kLeftTownPage = 397, kManagedItemsPage = 398,
              kIconsPage = 399, kEndPage = 400;

class TutorialWalk : public ScriptedJourneyTest {
 protected:
  TutorialWalk() : continueCue_(cues_.Load(kCueContinue)), refusedCue_(cues_.Load(kCueRefused)) {}

  void ClickContinue() { ClickOn(Layout().tutorialContinue); }
  // Whether the cue started since the last question.
  bool Heard(HeadlessSound& cue, int& plays) {
    const bool heard = cue.PlayCount() > plays;
    plays = cue.PlayCount();
    cue.Stop();
    return heard;
  }
  bool ContinueHeard() { return Heard(continueCue_, continuePlays_); }
  bool RefusalHeard() { return Heard(refusedCue_, refusedPlays_); }

  // The page shown with the tutorial at `step`.
  void ExpectPage(int page, int step) {
    EXPECT_EQ(Panel(), page);
    EXPECT_NE(dynamic_cast<TutorialPanel*>(board.Journey().PanelFor(page)), nullptr);
    EXPECT_EQ(Model().tutorialStep, step);
    EXPECT_EQ(Screen(), BoardScreen::Journey);
  }
  // The map shown, the tutorial still at `step`.
  void ExpectMapAt(int step) {
    EXPECT_EQ(Panel(), kPanelMap);
    EXPECT_EQ(Model().tutorialStep, step);
    EXPECT_TRUE(Model().tutorialOn);
  }
  // The wagon's own tile confirmed (by a click or Enter) while the gate
  // holds: nothing opens, then or on the next updates.
  void ExpectWagonTileOpensNothing(int step) {
    Updates(2);
    ExpectMapAt(step);
    EXPECT_TRUE(Model().events.empty());
    EXPECT_FALSE(Model().eventActive);
  }

  // The landmarks of the fixed map: the start town's centre, two plains
  // tiles four and six west of it, and the money offer eight west.
  TilePos Town() const { return FeatureOf(kStartTownCode); }
  TilePos FourWest() const { return {Town().x - 4, Town().y}; }
  TilePos SixWest() const { return {Town().x - 6, Town().y}; }
  TilePos Offer() const { return FeatureOf(kMoneyOfferIcon); }

 private:
  BoardCues cues_{host.audio};
  HeadlessSound& continueCue_;
  HeadlessSound& refusedCue_;
  int continuePlays_ = 0, refusedPlays_ = 0;
};

TEST_F(TutorialWalk, PageByPageByClickingContinue) {
  OpenLevel(SkillLevelView::kTutorial);
  ASSERT_TRUE(Model().tutorialOn);
  ExpectPage(kWelcomePage, 0);

  // The opening pages over the wagon master choice: only "Continue" turns them.
  Click(5, 5);
  ExpectPage(kWelcomePage, 0);
  EXPECT_FALSE(ContinueHeard());
  for (const int next : {kPointAndClickPage, kMastersPage}) {
    ClickContinue();
    EXPECT_TRUE(ContinueHeard());
    ExpectPage(next, 0);
  }
  ClickContinue();
  ASSERT_EQ(Panel(), kPanelWagonMaster);
  EXPECT_EQ(ViewOf<WagonMasterPanel>(kPanelWagonMaster).Cursor(), 0);
  ClickOn(WagonMasterPanel::Place(static_cast<int>(WagonMaster::FarmerFran)));
  EXPECT_EQ(Model().wagonMaster, WagonMaster::FarmerFran);
  ExpectPage(kMainScreenPage, 0);
  ClickContinue();
  ExpectPage(kSelectorPage, 0);
  ClickContinue();
  ExpectMapAt(1);

  // Step 1, point at tiles: hovering moves the selector and nothing else;
  // the first click on the map turns the page and walks nowhere.
  const TilePos town = Town();
  MoveOverTile(FourWest());
  EXPECT_EQ(Model().selectorTile, FourWest());
  Updates(20);
  ExpectMapAt(1);
  ClickTile(FourWest());
  ExpectPage(kWalkPage, 2);
  ClickContinue();
  ExpectMapAt(2);
  Updates(20);
  EXPECT_EQ(Model().wagonTile, town);
  EXPECT_FALSE(Model().moving);

  // Step 2, walk: the wagon's own tile refuses with a cue; the page turns
  // only when the first walk has ended, and until then the tile rules are
  // asleep: the walk ends on the money offer and serves nothing.
  ClickTile(town);
  EXPECT_TRUE(RefusalHeard());
  ExpectWagonTileOpensNothing(2);
  ClickTile(Offer());
  ASSERT_TRUE(UpdateUntil([&] { return Model().wagonTile.x < town.x; }, kLegUpdates));
  ExpectMapAt(2);
  ASSERT_TRUE(WaitUntilStill());
  ExpectPage(kTownsPage, 3);
  EXPECT_EQ(Model().wagonTile, Offer());
  EXPECT_TRUE(IsFeatureTile(Offer())) << "the icon was not served";
  ClickContinue();
  ExpectMapAt(3);

  // Step 3, reach a settlement: the wagon's own tile still refuses; the way
  // back to the town opens its store, and buying there is not leaving it.
  ClickTile(Offer());
  EXPECT_TRUE(RefusalHeard());
  ExpectWagonTileOpensNothing(3);
  WalkByClick(town);
  ASSERT_EQ(Panel(), kStoreStartTown);
  const std::int32_t food = Model().food;
  ClickOn(ButtonOf<StorePanel>(kStoreStartTown, kButtonBuyFood));
  EXPECT_EQ(Model().food, food + kFoodLot);
  EXPECT_EQ(Panel(), kStoreStartTown);
  EXPECT_EQ(Model().tutorialStep, 3);
  ClickOn(ButtonOf<StorePanel>(kStoreStartTown, kButtonLeave));
  ExpectPage(kLeftTownPage, 4);
  ClickContinue();
  ExpectMapAt(4);

  // Step 4, "MANAGE ITEMS" on the wagon: in town the wagon's own tile opens
  // nothing; out of town it opens the panel, and only its "Return" turns
  // the page, without the warning for the food set down.
  ClickTile(town);
  ExpectWagonTileOpensNothing(4);
  WalkByClick(FourWest());
  ExpectMapAt(4);
  ClickTile(FourWest());
  Updates(1);
  ASSERT_EQ(Panel(), kPanelManageItems);
  ClickOn(ButtonOf<ManageItemsPanel>(kPanelManageItems, kButtonLeaveFood));
  EXPECT_EQ(Model().leftFood, kFoodLot);
  EXPECT_EQ(Panel(), kPanelManageItems);
  EXPECT_EQ(Model().tutorialStep, 4);
  ClickOn(ButtonOf<ManageItemsPanel>(kPanelManageItems, kButtonLeave));
  ExpectPage(kManagedItemsPage, 5);
  ClickContinue();
  ExpectMapAt(5);

  // Step 5, meet an event: a quiet walk is not one, nor is the question
  // alone; its outcome's Ok turns the page.
  WalkByClick(SixWest());
  ExpectMapAt(5);
  WalkByClick(Offer());
  ASSERT_EQ(Panel(), kMoneyOfferIcon);
  ClickOn(Layout().yesButton);
  ASSERT_EQ(Panel(), kPanelOutcome);
  EXPECT_EQ(Model().tutorialStep, 5);
  ClickOn(ViewOf<MessagePanel>(kPanelOutcome).OkButton());
  ExpectPage(kIconsPage, 6);

  // The last two pages: the gates end with 399, the map follows 400.
  ClickContinue();
  ExpectPage(kEndPage, 6);
  EXPECT_FALSE(Model().tutorialOn);
  ClickContinue();
  EXPECT_EQ(Panel(), kPanelMap);
  EXPECT_FALSE(Model().tutorialOn);
  EXPECT_EQ(Model().playState, PlayState::Running);
}

TEST_F(TutorialWalk, PageByPageByKeys) {
  // Enter picks "New Game", then "Easy with tutorial" under the cursor.
  ASSERT_EQ(Screen(), BoardScreen::MainMenu);
  Key(KeyCode::Enter);
  ASSERT_EQ(Screen(), BoardScreen::SkillLevel);
  ASSERT_EQ(board.SkillLevel().Cursor(), SkillLevelView::kTutorial);
  Key(KeyCode::Enter);
  ASSERT_TRUE(Model().tutorialOn);
  ExpectPage(kWelcomePage, 0);
  const std::int32_t money = Model().money;

  // Any key turns a page, silently; Enter on 391 passes 393 and the choice,
  // starting the journey with the first master.
  Key(KeyCode::Enter);
  ExpectPage(kPointAndClickPage, 0);
  Key(KeyCode::Enter);
  ExpectPage(kMainScreenPage, 0);
  EXPECT_EQ(Model().wagonMaster, WagonMaster::BankerBen);
  EXPECT_EQ(Model().money, money + kWagonMasters[0].bonusMoney);
  Key(KeyCode::Tab);
  ExpectPage(kSelectorPage, 0);
  Key(KeyCode::Down);
  ExpectMapAt(1);
  EXPECT_FALSE(ContinueHeard());

  // Step 1: the arrow keys move the selector and nothing else; Enter turns
  // the page and walks nowhere.
  const TilePos town = Town();
  SteerSelector(FourWest());
  Updates(20);
  ExpectMapAt(1);
  Key(KeyCode::Enter);
  ExpectPage(kWalkPage, 2);
  Key(KeyCode::Enter);
  ExpectMapAt(2);
  Updates(20);
  EXPECT_EQ(Model().wagonTile, town);
  EXPECT_FALSE(Model().moving);

  // Step 2: Enter on the wagon refuses; the first walk, onto the money
  // offer, serves nothing and turns the page when it ends.
  SteerSelector(town);
  Key(KeyCode::Enter);
  EXPECT_TRUE(RefusalHeard());
  ExpectWagonTileOpensNothing(2);
  SteerSelector(Offer());
  Key(KeyCode::Enter);
  ASSERT_TRUE(UpdateUntil([&] { return Model().wagonTile.x < town.x; }, kLegUpdates));
  ExpectMapAt(2);
  ASSERT_TRUE(WaitUntilStill());
  ExpectPage(kTownsPage, 3);
  EXPECT_TRUE(IsFeatureTile(Offer()));
  Key(KeyCode::Enter);
  ExpectMapAt(3);

  // Step 3: back to the town by keys; its store's "Go West!" turns the page.
  SteerSelector(Model().wagonTile);
  Key(KeyCode::Enter);
  EXPECT_TRUE(RefusalHeard());
  ExpectWagonTileOpensNothing(3);
  WalkByKeys(town);
  ASSERT_EQ(Panel(), kStoreStartTown);
  CursorTo(kButtonSellFood);
  const std::int32_t food = Model().food;
  Key(KeyCode::Enter);
  EXPECT_EQ(Model().food, food - kFoodLot);
  EXPECT_EQ(Model().tutorialStep, 3);
  CursorTo(kButtonLeave);
  Key(KeyCode::Enter);
  ExpectPage(kLeftTownPage, 4);
  Key(KeyCode::Enter);
  ExpectMapAt(4);

  // Step 4: Enter on the wagon in town opens nothing; out of town it opens
  // "MANAGE ITEMS", whose "Return" turns the page.
  SteerSelector(town);
  Key(KeyCode::Enter);
  ExpectWagonTileOpensNothing(4);
  WalkByKeys(FourWest());
  SteerSelector(FourWest());
  Key(KeyCode::Enter);
  Updates(1);
  ASSERT_EQ(Panel(), kPanelManageItems);
  CursorTo(kButtonLeaveSettler);
  Key(KeyCode::Enter);
  EXPECT_EQ(Model().leftSettlers, 1);
  EXPECT_EQ(Model().tutorialStep, 4);
  CursorTo(kButtonLeave);
  Key(KeyCode::Enter);
  ExpectPage(kManagedItemsPage, 5);
  Key(KeyCode::Enter);
  ExpectMapAt(5);

  // Step 5: a quiet walk, then the offer refused by Enter on No; the
  // outcome dismissed by a key turns the page.
  WalkByKeys(SixWest());
  ExpectMapAt(5);
  WalkByKeys(Offer());
  ASSERT_EQ(Panel(), kMoneyOfferIcon);
  OfferCursorTo(1);
  Key(KeyCode::Enter);
  ASSERT_EQ(Panel(), kPanelOutcome);
  EXPECT_EQ(Model().tutorialStep, 5);
  Key(KeyCode::Enter);
  ExpectPage(kIconsPage, 6);

  Key(KeyCode::Enter);
  ExpectPage(kEndPage, 6);
  EXPECT_FALSE(Model().tutorialOn);
  Key(KeyCode::Enter);
  EXPECT_EQ(Panel(), kPanelMap);
  EXPECT_FALSE(ContinueHeard()) << "keys turn pages without the continue cue";
}

}  // namespace
}  // namespace Kit::testing
