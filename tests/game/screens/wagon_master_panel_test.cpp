/*
 * Tests the wagon master choice panel of a journey: which portraits are drawn as choosable or
 * locked, how keys, hovers and clicks move its cursor, and what choosing a master or leaving does
 * to the game model. Every test drives input through the BoardTest fixture (Key, Move, Click) and
 * reads back the host model and the drawn frame. The constructor starts a journey, so each TEST_F
 * begins on the choice panel with Banker Ben set. Tests that loop over cases call StartJourney
 * again for each one, and leave by Escape first where a journey is still open. Pixel checks
 * compose an expected image here from the same resources and count the pixels that differ inside
 * one rectangle.
 */
#include "game/screens/wagon_master_panel.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "framework/widgets/input_codes.h"
#include "game/screens/journey_view.h"
#include "tests/game/screens/board_test_support.h"
#include "tests/game/screens/region_compare.h"

namespace Kit::testing {
namespace {

// A journey set up the way the skill level menu does it, on the choice panel.
class WagonMasterPanelTest : public BoardTest {
 protected:
  WagonMasterPanelTest() { StartJourney(); }

  // Follows the skill level menu's order: the board is put on SkillLevel, and tutorial and
  // difficulty are set before startJourney so it sees them. wagonMaster is set after it, so the
  // panel starts from Banker Ben whatever startJourney leaves there.
  void StartJourney(Difficulty level = Difficulty::Easy, bool tutorial = false) {
    board.Set(BoardScreen::SkillLevel);
    host.model.tutorialOn = tutorial;
    host.model.difficulty = level;
    host.model.startJourney();
    host.model.wagonMaster = WagonMaster::BankerBen;
    board.GoTo(BoardScreen::Journey);
  }
  WagonMasterPanel& Panel() { return board.Journey().Panel<WagonMasterPanel>(kPanelWagonMaster); }
  Rect Place(int master) const { return WagonMasterPanel::Place(master); }
  // Clicks 50 pixels into the place, the middle of the 100 by 100 rectangle that Place returns.
  void ClickPlace(int master) { Click(Place(master).mX + 50, Place(master).mY + 50); }
  MemoryImage* Image(ImageId id) const { return host.Images().Get(id); }
  // The frame with `master`'s place drawn from `image` cell `cell` over the panel's background.
  int PlaceDiffers(const MemoryImage& frame, int master, ImageId image, int cell) {
    const MemoryImage expected = Composed([&](Graphics& g) {
      g.DrawImage(Image(ImageId::IDB_INTERSMALL), 0, 0);
      g.DrawCell(Image(image), Place(master).mX, Place(master).mY, cell);
    });
    return DifferingPixels(frame, expected, Place(master));
  }
};

// Kept in place order, so the index is both the master number and the WagonMaster value, as the
// cursor test casts the cursor straight to WagonMaster.
constexpr std::array<ImageId, 6> kPortraits{ImageId::IDB_WAGONMASTER_01, ImageId::IDB_WAGONMASTER_02,
                                            ImageId::IDB_WAGONMASTER_03, ImageId::IDB_WAGONMASTER_04,
                                            ImageId::IDB_WAGONMASTER_05, ImageId::IDB_WAGONMASTER_06};

TEST_F(WagonMasterPanelTest, OnlyEasyUnlockedShowsFourLockedPortraitsAndTheCursorCyclesOverTwo) {
  Move(700, 300);  // away from every portrait
  const MemoryImage& frame = Frame();
  for (int master = 0; master < 6; ++master) {
    // With only Easy unlocked, places 0 and 1 show their own portraits and places 2 to 5 show the
    // locked image.
    const ImageId expected = master < 2 ? kPortraits[static_cast<std::size_t>(master)] : ImageId::IDB_WAGONMASTER_U;
    EXPECT_EQ(PlaceDiffers(frame, master, expected, 0), 0) << master;
  }
  ASSERT_EQ(Panel().ChoosableCount(), 2);
  // Each step is a key and the cursor expected after it, starting from 0. With two choosable
  // masters every step lands on the other one and wraps both ways: Right from 1 goes to 0, and
  // Left from 0 goes to 1.
  const struct {
    int key, cursor;
  } steps[] = {{KeyCode::Right, 1}, {KeyCode::Right, 0}, {KeyCode::Left, 1}, {KeyCode::Up, 0},
               {KeyCode::Tab, 1},   {KeyCode::Down, 0},  {KeyCode::Up, 1},   {KeyCode::Tab, 0}};
  for (const auto& step : steps) {
    Key(step.key);
    EXPECT_EQ(Panel().Cursor(), step.cursor) << step.key;
    // The model's wagonMaster follows the cursor on each move, before any Enter.
    EXPECT_EQ(host.model.wagonMaster, static_cast<WagonMaster>(step.cursor));
  }
  // None of the keys in the list chooses a master or leaves the panel.
  EXPECT_EQ(host.model.panelState, kPanelWagonMaster);
  EXPECT_EQ(Screen(), BoardScreen::Journey);
}

TEST_F(WagonMasterPanelTest, UnlockedLevelsOpenMoreMastersToTheCursor) {
  const struct {
    bool medium, hard;
    int choosable;
  } cases[] = {{false, false, 2}, {true, false, 4}, {true, true, 6}};
  for (const auto& c : cases) {
    host.model.mediumUnlocked = c.medium;
    host.model.hardUnlocked = c.hard;
    StartJourney();
    Move(700, 300);
    const MemoryImage& frame = Frame();
    for (int master = 0; master < 6; ++master) {
      const ImageId expected =
          master < c.choosable ? kPortraits[static_cast<std::size_t>(master)] : ImageId::IDB_WAGONMASTER_U;
      EXPECT_EQ(PlaceDiffers(frame, master, expected, 0), 0) << c.choosable << " master " << master;
    }
    // Starting from 0, pressing Right once per choosable master wraps back to 0, and one Left from
    // 0 wraps to the last choosable master, for example 3 when four are open.
    for (int i = 0; i < c.choosable; ++i) Key(KeyCode::Right);
    EXPECT_EQ(Panel().Cursor(), 0) << c.choosable;
    Key(KeyCode::Left);
    EXPECT_EQ(Panel().Cursor(), c.choosable - 1);
    // Leaves for the skill level menu so that the next StartJourney begins a fresh journey with
    // the new unlocks.
    Key(KeyCode::Escape);
  }
}

TEST_F(WagonMasterPanelTest, BankerBenByEnterOrByClickGivesTheSameMoney) {
  // The money of the first row of the starting table, which the Easy journey begins with, as the
  // ASSERT in the loop confirms.
  const std::int32_t startMoney = kStartingQuantities[0].money;
  // All three ways choose master 0. The third checks that moving the cursor away and back grants
  // nothing extra.
  const std::pair<std::string, std::function<void()>> ways[] = {
      {"Enter", [&] { Key(KeyCode::Enter); }},
      {"click", [&] { ClickPlace(0); }},
      {"cursor there and back, then Enter",
       [&] {
         Key(KeyCode::Right);
         Key(KeyCode::Left);
         Key(KeyCode::Enter);
       }},
  };
  for (const auto& [name, choose] : ways) {
    StartJourney();
    ASSERT_EQ(host.model.money, startMoney);
    choose();
    // Choosing Banker Ben adds 50 money once and moves the panel on to the map.
    EXPECT_EQ(host.model.money, startMoney + 50) << name;
    EXPECT_EQ(host.model.wagonMaster, WagonMaster::BankerBen) << name;
    EXPECT_EQ(host.model.panelState, kPanelMap) << name;
    EXPECT_EQ(Screen(), BoardScreen::Journey) << name;
  }
}

TEST_F(WagonMasterPanelTest, FarmerFranGetsHerFoodOnceAndTheTutorialOpensItsMapPage) {
  // With the tutorial on, choosing leads to the tutorial's map page instead of the map.
  StartJourney(Difficulty::Easy, true);
  const std::int32_t food = host.model.food, money = host.model.money;
  // Right moves the cursor to master 1, Farmer Fran.
  Key(KeyCode::Right);
  EXPECT_EQ(host.model.food, food);  // moving the cursor grants nothing
  Key(KeyCode::Enter);
  EXPECT_EQ(host.model.wagonMaster, WagonMaster::FarmerFran);
  // Farmer Fran adds 50 food and leaves money as it was.
  EXPECT_EQ(host.model.food, food + 50);
  EXPECT_EQ(host.model.money, money);
  EXPECT_EQ(host.model.panelState, kPanelTutorialMap);
}

TEST_F(WagonMasterPanelTest, BackEscapeAndPLeaveTheJourneyForTheSkillLevelMenu) {
  const std::pair<std::string, std::function<void()>> ways[] = {
      {"Esc", [&] { Key(KeyCode::Escape); }},
      {"P", [&] { Key('P'); }},
      {"Back button", [&] { Click(Panel().BackButton().mX + 20, Panel().BackButton().mY + 10); }},
  };
  for (const auto& [name, leave] : ways) {
    StartJourney();
    const std::int32_t money = host.model.money;
    leave();
    EXPECT_EQ(Screen(), BoardScreen::SkillLevel) << name;
    // Leaving ends the journey: playState goes back to None, and money is untouched because no
    // master was chosen.
    EXPECT_EQ(host.model.playState, PlayState::None) << name;
    EXPECT_EQ(host.model.money, money) << name;
  }
}

TEST_F(WagonMasterPanelTest, AClickElsewhereIsNotTheBackButton) {
  // Leaving by the back button first sets the panel's BackClicked flag, which then lasts into the
  // new journey.
  Click(Panel().BackButton().mX + 20, Panel().BackButton().mY + 10);
  ASSERT_EQ(Screen(), BoardScreen::SkillLevel);
  StartJourney();
  EXPECT_TRUE(Panel().BackClicked());  // until the next click
  // The point lies outside the back button, every portrait place and the large portrait at 396,92.
  Click(500, 100);
  EXPECT_FALSE(Panel().BackClicked());
  EXPECT_EQ(Screen(), BoardScreen::Journey);
  EXPECT_EQ(host.model.panelState, kPanelWagonMaster);
}

TEST_F(WagonMasterPanelTest, HoveringAChoosablePortraitMovesTheCursorAndShowsTheHand) {
  // Hovering choosable place 1 moves the cursor, marks the panel described and makes host.cursor
  // 1, the hand.
  Move(Place(1).mX + 10, Place(1).mY + 10);
  EXPECT_EQ(Panel().Cursor(), 1);
  EXPECT_TRUE(Panel().Described());
  EXPECT_EQ(host.cursor, 1);
  const MemoryImage& frame = Frame();
  EXPECT_EQ(PlaceDiffers(frame, 1, ImageId::IDB_WAGONMASTER_02, 1), 0);
  // The large portrait repeats the master under the cursor, lit.
  const MemoryImage large = Composed([&](Graphics& g) {
    g.DrawImage(Image(ImageId::IDB_INTERSMALL), 0, 0);
    // The large portrait at 396,92 is drawn from the same image as place 1, in lit cell 1.
    g.DrawCell(Image(ImageId::IDB_WAGONMASTER_02), 396, 92, 1);
  });
  EXPECT_EQ(DifferingPixels(frame, large, Rect(396, 92, 100, 100)), 0);
  // Green outlines one and two pixels around the cursor's place.
  EXPECT_EQ(frame.GetPixel(Place(1).mX - 1, Place(1).mY + 50), 0xFF00FF00u);
  EXPECT_EQ(frame.GetPixel(Place(1).mX + 101, Place(1).mY + 50), 0xFF00FF00u);
  EXPECT_NE(frame.GetPixel(Place(0).mX - 1, Place(0).mY + 50), 0xFF00FF00u);

  // Place 3 is locked with only Easy open. Hovering it keeps the cursor on 1 and gives the arrow
  // back, and clicking it chooses nothing.
  Move(Place(3).mX + 10, Place(3).mY + 10);  // locked
  EXPECT_EQ(Panel().Cursor(), 1);
  EXPECT_EQ(host.cursor, 0);
  ClickPlace(3);
  EXPECT_EQ(host.model.panelState, kPanelWagonMaster);
}

TEST_F(WagonMasterPanelTest, TheDescriptionAppearsWithTheFirstMoveAndIsForgottenByTheNextJourney) {
  // The area where the hint and then the description are drawn.
  const Rect description(330, 216, 232, 204);
  Move(700, 300);
  // Before any cursor move the area shows the hint, not a description.
  const MemoryImage hint = Frame();
  EXPECT_FALSE(Panel().Described());
  Key(KeyCode::Right);
  // Right then Left lands back on 0 but sets Described, so Ben's frame differs from the hint by
  // more than 200 pixels.
  Key(KeyCode::Left);  // back on Banker Ben, now described
  const MemoryImage ben = Frame();
  EXPECT_GT(DifferingPixels(hint, ben, description), 200);
  Key(KeyCode::Right);
  // The description changes with the master under the cursor.
  EXPECT_GT(DifferingPixels(ben, Frame(), description), 200);
  Key(KeyCode::Escape);
  // A new journey resets the cursor and the described flag, and the area again matches the first
  // hint frame exactly.
  StartJourney();
  EXPECT_EQ(Panel().Cursor(), 0);
  EXPECT_FALSE(Panel().Described());
  EXPECT_EQ(DifferingPixels(hint, Frame(), description), 0);
}

TEST_F(WagonMasterPanelTest, TheBackButtonLightsUnderThePointer) {
  const Rect back = Panel().BackButton();
  EXPECT_EQ(back, Rect(621, 12, 166, 30));
  // Composes the HUD bar at x 606, then the blank button, then the given label image, and counts
  // the differences inside the back button.
  auto drawnAs = [&](ImageId id) {
    const MemoryImage expected = Composed([&](Graphics& g) {
      g.DrawImage(Image(ImageId::IDB_HUDBAR), 606, 0);
      g.DrawImage(Image(ImageId::IDB_BLANK_BTN), back.mX, back.mY);
      g.DrawImage(Image(id), back.mX, back.mY);
    });
    return DifferingPixels(Frame(), expected, back);
  };
  EXPECT_EQ(drawnAs(ImageId::IDB_BACK_BTN), 0);
  Move(back.mX + 5, back.mY + 5);
  // Over the back button the pointer becomes the hand and the lit image is drawn. Moving away
  // restores both.
  EXPECT_EQ(host.cursor, 1);
  EXPECT_EQ(drawnAs(ImageId::IDB_BACK_BTN_ON), 0);
  Move(700, 300);
  EXPECT_EQ(host.cursor, 0);
  EXPECT_EQ(drawnAs(ImageId::IDB_BACK_BTN), 0);
}

TEST_F(WagonMasterPanelTest, TheTipBoxChangesWithTheSkillLevel) {
  const Rect tip(94, 438, 418, 126);
  const MemoryImage easy = Frame();
  // The tip index is kept and restored after the new journey, so the tip box compares the same tip
  // at two skill levels.
  const int journeyTip = host.model.journeyTip;
  Key(KeyCode::Escape);
  StartJourney(Difficulty::Hard);
  host.model.journeyTip = journeyTip;
  EXPECT_GT(DifferingPixels(easy, Frame(), tip), 100);
}

TEST(WagonMasterPlaces, SixPlacesInTwoColumnsAndNoneBeyond) {
  // Even masters sit in the left column at x 44 and odd ones at x 176, one row per pair: master 3
  // is in the second row at y 208 and master 4 in the third at y 326.
  EXPECT_EQ(WagonMasterPanel::Place(0), Rect(44, 92, 100, 100));
  EXPECT_EQ(WagonMasterPanel::Place(3), Rect(176, 208, 100, 100));
  EXPECT_EQ(WagonMasterPanel::Place(4), Rect(44, 326, 100, 100));
  // Indices outside 0 to 5 give an empty rectangle.
  EXPECT_TRUE(WagonMasterPanel::Place(-1).IsEmpty());
  EXPECT_TRUE(WagonMasterPanel::Place(6).IsEmpty());
}

}  // namespace
}  // namespace Kit::testing
