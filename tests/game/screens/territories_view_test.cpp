/*
 * Tests the board's territories screen: which lock cell each territory shows, how locked
 * territories within reach blink, the hover text and cursor, the painted overlay of unlocked
 * territories, the blink of a territory unlocked on the last journey, the back button, and
 * territory numbers out of range. The fixture opens the Territories screen and drives input
 * through Move, Click and Key. Frame() pixels are compared against images composed from the same
 * game images in the expected paint order. BlinkTo steps updates until the shared blink phase is
 * the one wanted, so tests that check both phases call it before each Frame().
 */
#include "game/screens/territories_view.h"

#include <string>

#include <gtest/gtest.h>

#include "framework/widgets/input_codes.h"
#include "game/texts/text_format.h"
#include "tests/game/screens/board_test_support.h"
#include "tests/game/screens/region_compare.h"

namespace Kit::testing {
namespace {

// Cell numbers of IDB_LOCK as returned by LockCell and drawn by LockDiffers. kAttainable is the
// blink-on look of a locked territory within reach; kLocked is its steady and blink-off look.
constexpr int kLockedHovered = 0, kUnlockedHovered = 1, kLocked = 2, kUnlocked = 3, kAttainable = 4;

class TerritoriesViewTest : public BoardTest {
 protected:
  // Every test starts on the Territories screen.
  TerritoriesViewTest() { board.GoTo(BoardScreen::Territories); }

  TerritoriesView& View() { return board.Territories(); }
  SaveSlot& Slot() { return host.model.currentSaveSlot(); }
  MemoryImage* Image(ImageId id) const { return host.Images().Get(id); }
  // Moves to the centre of the territory's rect, away from its edges; for a rect (100, 200, 40,
  // 60) that is (120, 230).
  void Hover(int territory) {
    const Rect r = View().TerritoryRect(territory);
    Move(r.mX + r.mWidth / 2, r.mY + r.mHeight / 2);
  }
  // Updates until the territories blink is `on`.
  void BlinkTo(bool on) {
    // Bounded at 100 updates so a blink that never reaches `on` fails the assert instead of
    // looping forever; the ASSERT only returns from this helper, so the caller keeps running.
    for (int i = 0; i < 100 && board.TerritoriesBlink() != on; ++i) Updates(1);
    ASSERT_EQ(board.TerritoriesBlink(), on);
  }
  // Whether territory t's lock place shows `cell` over the map and title.
  int LockDiffers(const MemoryImage& frame, int t, int cell) {
    const Rect r = View().TerritoryRect(t);
    const MemoryImage expected = Composed([&](Graphics& g) {
      g.DrawImage(Image(ImageId::IDB_TERR_BACK), 0, 0);
      g.DrawImage(Image(ImageId::IDB_UNL_QUESTION), 0, 0);
      g.DrawCell(Image(ImageId::IDB_LOCK), r.mX, r.mY, cell);
    });
    return DifferingPixels(frame, expected, r);
  }
};

TEST_F(TerritoriesViewTest, AFreshSlotShowsOnlyLocksAndTheFirstFourBlink) {
  // (20, 20) lies off every territory, so no lock shows a hovered cell; the hover test relies on
  // the same point to clear the hover.
  Move(20, 20);
  // Off, on, then off again, so the blink is seen to come back.
  for (const bool blink : {false, true, false}) {
    BlinkTo(blink);
    const MemoryImage& frame = Frame();
    for (int t = 0; t < kTerritoryCount; ++t) {
      // On a fresh slot only territories 0 to 3 are attainable, and they show kAttainable only in
      // the on phase.
      const int expected = t < 4 && blink ? kAttainable : kLocked;
      EXPECT_EQ(View().LockCell(t), expected) << t;
      EXPECT_EQ(LockDiffers(frame, t, expected), 0) << "territory " << t << " blink " << blink;
    }
  }
}

TEST_F(TerritoriesViewTest, LaterTerritoriesBlinkOnceTheirLevelIsWithinReach) {
  // In each row, medium opens territories 4 to 7, a nonzero hard money, food or settlers amount
  // opens 8, 9 or 10 respectively, and hard opens 11.
  const struct {
    std::string name;
    bool medium, hard;
    std::int32_t hardMoney, hardFood, hardSettlers;
    std::array<bool, 12> attainable;
  } cases[] = {
      {"fresh", false, false, 0, 0, 0, {1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"medium open", true, false, 0, 0, 0, {1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0}},
      {"hard money", true, false, 10, 0, 0, {1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0}},
      {"hard food", true, false, 0, 10, 0, {1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 0, 0}},
      {"hard settlers", true, false, 0, 0, 10, {1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1, 0}},
      {"hard open", true, true, 0, 0, 0, {1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 1}},
  };
  Move(20, 20);
  // The blink is held on so every attainable territory shows kAttainable. No updates run between
  // rows, so the checks rely on Attainable and LockCell reading the current model and slot.
  BlinkTo(true);
  for (const auto& c : cases) {
    // Each row sets all five inputs, so no row inherits state from the one before.
    host.model.mediumUnlocked = c.medium;
    host.model.hardUnlocked = c.hard;
    Slot().hardMoney = c.hardMoney;
    Slot().hardFood = c.hardFood;
    Slot().hardSettlers = c.hardSettlers;
    for (int t = 0; t < kTerritoryCount; ++t) {
      EXPECT_EQ(View().Attainable(t), c.attainable[static_cast<std::size_t>(t)]) << c.name << " " << t;
      EXPECT_EQ(View().LockCell(t), c.attainable[static_cast<std::size_t>(t)] ? kAttainable : kLocked)
          << c.name << " " << t;
    }
  }
}

TEST_F(TerritoriesViewTest, HoveringALockedTerritoryTellsWhatIsStillNeeded) {
  Slot().easyMoney = 1200;
  Move(20, 20);
  const MemoryImage hint = Frame();
  // Message 259 shows while no territory is hovered.
  EXPECT_EQ(View().Text(), host.messages.text(259));
  Hover(1);
  EXPECT_EQ(View().HoveredTerritory(), 1);
  // The message gets the amount needed and what is left: 1500 - 1200 = 300.
  EXPECT_EQ(View().Text(), FormatText(host.messages.text(248), {1500, 300}));
  EXPECT_EQ(View().Text(), "You need 1500 dollars on easy, only 300 more to unlock this territory!");
  EXPECT_EQ(View().LockCell(1), kLockedHovered);
  EXPECT_EQ(host.cursor, 1);
  const MemoryImage& frame = Frame();
  EXPECT_EQ(LockDiffers(frame, 1, kLockedHovered), 0);
  // Rect(96, 470, 616, 96) is the text area; the new text changes more than 200 of its pixels.
  EXPECT_GT(DifferingPixels(hint, frame, Rect(96, 470, 616, 96)), 200);
  Move(20, 20);
  EXPECT_EQ(View().HoveredTerritory(), -1);
  EXPECT_EQ(host.cursor, 0);
}

TEST_F(TerritoriesViewTest, HoveringAnUnlockedTerritoryPaintsItsHighlightAndItsReward) {
  // Territories 1 and 3 unlocked are painted by IDB_TERRU_02 and IDB_TERRU_04: the image number is
  // the territory index plus one.
  Slot().territories[1] = 1;
  Slot().territories[3] = 1;
  Move(20, 20);
  const MemoryImage resting = Frame();
  // Painted in, but not highlighted: the painted overlay under the steady lock.
  const MemoryImage painted = Composed([&](Graphics& g) {
    g.DrawImage(Image(ImageId::IDB_TERR_BACK), 0, 0);
    g.DrawImage(Image(ImageId::IDB_UNL_QUESTION), 0, 0);
    g.DrawImage(Image(ImageId::IDB_TERRU_02), 0, 0);
    g.DrawImage(Image(ImageId::IDB_TERRU_04), 0, 0);
  });
  // When not hovered, the painted layers alone match the patch.
  EXPECT_EQ(DifferingPixels(resting, painted, Rect(560, 160, 40, 40)), 0);
  EXPECT_EQ(View().LockCell(1), kUnlocked);

  Hover(1);
  EXPECT_EQ(View().LockCell(1), kUnlockedHovered);
  EXPECT_EQ(View().Text(), host.model.unlockText(1));
  EXPECT_NE(View().Text().find("You also get 20 extra dollars each trip!"), std::string::npos);
  const MemoryImage& lit = Frame();
  const MemoryImage highlighted = Composed([&](Graphics& g) {
    g.DrawImage(Image(ImageId::IDB_TERR_BACK), 0, 0);
    g.DrawImage(Image(ImageId::IDB_UNL_QUESTION), 0, 0);
    g.DrawImage(Image(ImageId::IDB_TERRU_02), 0, 0);
    g.DrawImage(Image(ImageId::IDB_TERRU_04), 0, 0);
    // Hovering adds IDB_UNLOCKED_02 over the painted layers.
    g.DrawImage(Image(ImageId::IDB_UNLOCKED_02), 0, 0);
  });
  // A patch of territory 1 away from its lock.
  const Rect patch(560, 160, 40, 40);
  // More than 400 of the patch's 1600 pixels change when it lights.
  EXPECT_GT(DifferingPixels(resting, lit, patch), 400);
  EXPECT_EQ(DifferingPixels(lit, highlighted, patch), 0);
}

TEST_F(TerritoriesViewTest, ATerritoryJustUnlockedBlinksOnlyOnTheVisitRightAfter) {
  // The journey ended with View Territories after it unlocked territory 2.
  Slot().territories[2] = 1;
  host.model.newlyUnlocked[2] = 1;
  host.model.newlyUnlockedCount = 1;
  host.model.endChoiceLeavesToMenu = true;
  host.model.endChoiceViewTerritories = true;
  host.model.playState = PlayState::Ended;
  board.Set(BoardScreen::Journey);
  // One update with the journey ended and View Territories chosen moves the board to the
  // Territories screen.
  Updates(1);
  ASSERT_EQ(Screen(), BoardScreen::Territories);
  Move(20, 20);
  for (const bool blink : {false, true, false, true}) {
    BlinkTo(blink);
    // The new territory alternates between kUnlocked and no lock at all, while territory 1, locked
    // but within reach, blinks as usual.
    EXPECT_EQ(View().LockCell(2), blink ? kUnlocked : TerritoriesView::kNoCell) << blink;
    EXPECT_EQ(View().LockCell(1), blink ? kAttainable : kLocked);
  }
  Key(KeyCode::Escape);
  EXPECT_EQ(Screen(), BoardScreen::MainMenu);
  EXPECT_FALSE(host.model.endChoiceViewTerritories);
  EXPECT_EQ(host.model.newlyUnlocked[2], 0);
  EXPECT_EQ(host.model.newlyUnlockedCount, 0);

  board.GoTo(BoardScreen::Territories);
  for (const bool blink : {false, true}) {
    BlinkTo(blink);
    EXPECT_EQ(View().LockCell(2), kUnlocked) << blink;
  }
}

TEST_F(TerritoriesViewTest, TheBackButtonLightsAndLeavesForTheMainMenu) {
  const Rect back = View().BackButton();
  // Hovering the button draws cell 1 of IDB_EXIT and sets cursor 1.
  EXPECT_EQ(back, Rect(628, 64, 120, 40));
  Move(back.mX + 10, back.mY + 10);
  EXPECT_EQ(host.cursor, 1);
  const MemoryImage expected = Composed([&](Graphics& g) {
    g.DrawImage(Image(ImageId::IDB_TERR_BACK), 0, 0);
    g.DrawImage(Image(ImageId::IDB_UNL_QUESTION), 0, 0);
    g.DrawCell(Image(ImageId::IDB_EXIT), back.mX, back.mY, 1);
  });
  EXPECT_EQ(DifferingPixels(Frame(), expected, back), 0);
  // The flags are set just before the click to show that leaving clears them.
  host.model.endChoiceViewTerritories = true;
  host.model.newlyUnlocked[5] = 1;
  Click(back.mX + 10, back.mY + 10);
  EXPECT_EQ(Screen(), BoardScreen::MainMenu);
  EXPECT_FALSE(host.model.endChoiceViewTerritories);
  EXPECT_EQ(host.model.newlyUnlocked[5], 0);
}

// A click on the map, Enter and 'P' all leave the screen as it is.
TEST_F(TerritoriesViewTest, ClicksOnTheMapAndOtherKeysStayOnTheScreen) {
  Hover(0);
  Click(View().TerritoryRect(0).mX + 5, View().TerritoryRect(0).mY + 5);
  Key(KeyCode::Enter);
  Key('P');
  EXPECT_EQ(Screen(), BoardScreen::Territories);
}

TEST_F(TerritoriesViewTest, NumbersOutsideTheTwelveHaveNoPlace) {
  // Below 0 or from 12 up, a territory has no lock cell, an empty rect and is never attainable.
  for (const int t : {-1, 12, 1000}) {
    EXPECT_EQ(View().LockCell(t), TerritoriesView::kNoCell) << t;
    EXPECT_TRUE(View().TerritoryRect(t).IsEmpty()) << t;
    EXPECT_FALSE(View().Attainable(t)) << t;
  }
}

}  // namespace
}  // namespace Kit::testing
