/*
 * Builds the territories screen from full-screen overlays drawn at the origin and one IDB_LOCK
 * cell per territory. Whether a territory is unlocked comes from the current save slot, whether it
 * is attainable from its kGates entry, and the blink phase from the Board's TerritoriesBlink. Hit
 * tests read the pointer the Board last recorded, so drawing keeps no hover state of its own. Only
 * Escape and the back button act, both through Leave.
 */
#include "game/screens/territories_view.h"

#include <array>

#include "framework/graphics/graphics.h"
#include "framework/widgets/input_codes.h"
#include "game/model/game_model.h"
#include "game/screens/board.h"
#include "game/screens/menu_style.h"

namespace Kit {

namespace {

// Message shown under the map while no territory is hovered.
constexpr int kHintMessage = 259;
// Lock cell size used when IDB_LOCK isn't loaded, so the territories keep hit rectangles:
// territory 0 then hits (570, 370, 48, 48).
constexpr int kDefaultLockSize = 48;

struct Point {
  int x, y;
};
// Top-left corners of the territories' lock cells, placed on the pictures.
constexpr std::array<Point, kTerritoryCount> kLockPlaces{{{570, 370}, {524, 248}, {386, 198}, {432, 98},
                                                          {392, 324}, {300, 328}, {308, 224}, {628, 250},
                                                          {200, 220}, {256, 144}, {172, 104}, {122, 208}}};
// Indexed by territory number; each picture covers the whole screen and is drawn at (0, 0).
constexpr std::array<ImageId, kTerritoryCount> kPainted{
    ImageId::IDB_TERRU_01, ImageId::IDB_TERRU_02, ImageId::IDB_TERRU_03, ImageId::IDB_TERRU_04,
    ImageId::IDB_TERRU_05, ImageId::IDB_TERRU_06, ImageId::IDB_TERRU_07, ImageId::IDB_TERRU_08,
    ImageId::IDB_TERRU_09, ImageId::IDB_TERRU_10, ImageId::IDB_TERRU_11, ImageId::IDB_TERRU_12};
constexpr std::array<ImageId, kTerritoryCount> kHighlighted{
    ImageId::IDB_UNLOCKED_01, ImageId::IDB_UNLOCKED_02, ImageId::IDB_UNLOCKED_03, ImageId::IDB_UNLOCKED_04,
    ImageId::IDB_UNLOCKED_05, ImageId::IDB_UNLOCKED_06, ImageId::IDB_UNLOCKED_07, ImageId::IDB_UNLOCKED_08,
    ImageId::IDB_UNLOCKED_09, ImageId::IDB_UNLOCKED_10, ImageId::IDB_UNLOCKED_11, ImageId::IDB_UNLOCKED_12};

// IDB_LOCK cells.
constexpr int kLockedHovered = 0;
// Cells 0 and 1 are the hovered looks, 2 and 3 the resting ones, and 4 is the frame a locked,
// attainable territory blinks to.
constexpr int kUnlockedHovered = 1;
constexpr int kLocked = 2;
constexpr int kUnlocked = 3;
constexpr int kLockedAttainable = 4;

// Top-left of the back button; its size is one IDB_EXIT cell.
constexpr Point kBackPlace{628, 64};
const Rect kTextArea(96, 470, 616, 96);

// What makes a territory worth blinking at: 0-3 always, 4-7 once medium is
// open, 8-10 once a hard journey scored money, food or settlers, 11 once hard
// is open.
enum class Gate { Always, Medium, HardMoney, HardFood, HardSettlers, Hard };
// Indexed by territory: territory 9, for example, reads Gate::HardFood and becomes attainable once
// the slot's hardFood is above zero.
constexpr std::array<Gate, kTerritoryCount> kGates{
    Gate::Always, Gate::Always, Gate::Always,   Gate::Always,   Gate::Medium,       Gate::Medium,
    Gate::Medium, Gate::Medium, Gate::HardMoney, Gate::HardFood, Gate::HardSettlers, Gate::Hard};

// Callers check Valid first, so the cast never sees a negative number.
std::size_t Index(int territory) { return static_cast<std::size_t>(territory); }
bool Valid(int territory) { return territory >= 0 && territory < kTerritoryCount; }

}  // namespace

void TerritoriesView::OnBoardAdded() {}

Rect TerritoriesView::TerritoryRect(int territory) const {
  if (!Valid(territory)) return {};
  const Image* lock = board_.Images().Get(ImageId::IDB_LOCK);
  const int w = lock != nullptr ? lock->GetCellWidth() : kDefaultLockSize;
  const int h = lock != nullptr ? lock->GetCellHeight() : kDefaultLockSize;
  const Point p = kLockPlaces[Index(territory)];
  return Rect(p.x, p.y, w, h);
}

Rect TerritoriesView::BackButton() const {
  const Image* exit = board_.Images().Get(ImageId::IDB_EXIT);
  return Rect(kBackPlace.x, kBackPlace.y, exit != nullptr ? exit->GetCellWidth() : 0,
              exit != nullptr ? exit->GetCellHeight() : 0);
}

bool TerritoriesView::Unlocked(int territory) const {
  return Valid(territory) && board_.Model().currentSaveSlot().territories[Index(territory)] != 0;
}

bool TerritoriesView::Attainable(int territory) const {
  if (!Valid(territory)) return false;
  const GameModel& model = board_.Model();
  const SaveSlot& slot = model.currentSaveSlot();
  switch (kGates[Index(territory)]) {
    case Gate::Always: return true;
    case Gate::Medium: return model.mediumUnlocked;
    case Gate::HardMoney: return slot.hardMoney > 0;
    case Gate::HardFood: return slot.hardFood > 0;
    case Gate::HardSettlers: return slot.hardSettlers > 0;
    case Gate::Hard: return model.hardUnlocked;
  }
  return false;
}

int TerritoriesView::HoveredTerritory() const {
  for (int t = 0; t < kTerritoryCount; ++t) {
    // Tested from territory 0 up, so where cells overlap the lower number wins; the pointer is the
    // Board's last recorded one, not an event's.
    if (TerritoryRect(t).Contains(board_.MouseX(), board_.MouseY())) return t;
  }
  return -1;
}

bool TerritoriesView::BackHovered() const { return BackButton().Contains(board_.MouseX(), board_.MouseY()); }

int TerritoriesView::LockCell(int territory) const {
  if (!Valid(territory)) return kNoCell;
  // Hovering outranks blinking: a hovered territory shows its steady hovered cell whatever the
  // blink phase.
  const bool hovered = HoveredTerritory() == territory;
  const bool blink = board_.TerritoriesBlink();
  if (Unlocked(territory)) {
    if (hovered) return kUnlockedHovered;
    const GameModel& model = board_.Model();
    // The last journey's marks count only while endChoiceViewTerritories is set, which Leave
    // clears.
    const bool justUnlocked = model.endChoiceViewTerritories && model.newlyUnlocked[Index(territory)] != 0;
    // A newly unlocked territory alternates between cell 3 and no cell; any other unlocked one
    // shows cell 3 steadily.
    return !justUnlocked || blink ? kUnlocked : kNoCell;
  }
  if (hovered) return kLockedHovered;
  // A locked territory alternates between cells 2 and 4 while attainable and otherwise stays at 2.
  return Attainable(territory) && blink ? kLockedAttainable : kLocked;
}

std::string TerritoriesView::Text() const {
  const int hovered = HoveredTerritory();
  if (hovered < 0) return board_.Messages().text(kHintMessage);
  const GameModel& model = board_.Model();
  return Unlocked(hovered) ? model.unlockText(hovered) : model.requirementText(hovered);
}

void TerritoriesView::Draw(Graphics& g) {
  const GameImages& images = board_.Images();
  g.DrawImage(images.Get(ImageId::IDB_TERR_BACK), 0, 0);
  g.DrawImage(images.Get(ImageId::IDB_UNL_QUESTION), 0, 0);
  for (int t = 0; t < kTerritoryCount; ++t) {
    // Drawn after the question overlay so each unlocked territory's picture covers it.
    if (Unlocked(t)) g.DrawImage(images.Get(kPainted[Index(t)]), 0, 0);
  }
  // The highlight goes under the locks: over its own flag it would wash the
  // flag out just when the player points at it.
  const int hovered = HoveredTerritory();
  if (hovered >= 0 && Unlocked(hovered)) g.DrawImage(images.Get(kHighlighted[Index(hovered)]), 0, 0);
  MemoryImage* lock = images.Get(ImageId::IDB_LOCK);
  for (int t = 0; t < kTerritoryCount; ++t) {
    const Rect place = TerritoryRect(t);
    g.DrawCell(lock, place.mX, place.mY, LockCell(t));
  }
  DrawWrapped(g, Text(), kTextArea, menu_colors::kText);
  const Rect back = BackButton();
  // Cell 1 of IDB_EXIT while the pointer is over it, else cell 0.
  g.DrawCell(images.Get(ImageId::IDB_EXIT), back.mX, back.mY, BackHovered() ? 1 : 0);
}

void TerritoriesView::Leave() {
  GameModel& model = board_.Model();
  // Clearing the new marks and the flag here limits the blinking to the one visit after a journey;
  // the hand is hidden before the main menu takes over.
  model.forgetNewlyUnlocked();
  model.endChoiceViewTerritories = false;
  board_.ShowHand(false);
  board_.Set(BoardScreen::MainMenu);
}

void TerritoriesView::KeyDown(int key) {
  if (key == KeyCode::Escape) Leave();
}

void TerritoriesView::MouseMove(int x, int y) {
  bool overItem = BackButton().Contains(x, y);
  // Stops at the first hit; locked territories show the hand too, although clicking them does
  // nothing.
  for (int t = 0; t < kTerritoryCount && !overItem; ++t) overItem = TerritoryRect(t).Contains(x, y);
  board_.ShowHand(overItem);
}

void TerritoriesView::MouseDown(int x, int y, int /*clickCode*/) {
  if (BackButton().Contains(x, y)) Leave();
}

}  // namespace Kit
