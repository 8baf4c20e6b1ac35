/*
 * Runs the skill level menu on the scroll. cursor_ holds an item number; Step moves it by key and
 * MouseMove by pointer, and both land only on items for which Exists holds. Activate starts a
 * journey through StartLevel and then shows either the tutorial welcome page or the wagon master
 * panel, or it returns to the main menu.
 */
#include "game/screens/skill_level_view.h"

#include <array>

#include "framework/graphics/graphics.h"
#include "framework/widgets/input_codes.h"
#include "game/model/game_model.h"
#include "game/screens/board.h"
#include "game/screens/how_to_play_animation.h"
#include "game/screens/journey_view.h"
#include "game/screens/menu_style.h"
#include "game/screens/wagon_master_panel.h"

namespace Kit {

namespace {

struct SkillItem {
  int row;      // scroll row
  int message;  // label
};

constexpr std::array<SkillItem, SkillLevelView::kItemCount> kItems = {{
    {.row = 0, .message = 48},  // Easy with tutorial
    {.row = 1, .message = 47},  // Easy
    {.row = 2, .message = 49},  // Medium
    {.row = 3, .message = 50},  // Hard
    {.row = 7, .message = 51},  // Back to Main
}};

// The note beside the scroll: messages 30, 31 and 32 run together.
constexpr std::array<int, 3> kNoteMessages = {30, 31, 32};
// The first tutorial page, shown over the wagon master choice.
constexpr int kPanelTutorialWelcome = 390;

}  // namespace

// Each time the Board is added, the cursor starts on Easy with tutorial.
void SkillLevelView::OnBoardAdded() { cursor_ = kTutorial; }

bool SkillLevelView::Exists(int item) const {
  const GameModel& model = board_.Model();
  switch (item) {
    case kMedium: return model.mediumUnlocked;
    case kHard: return model.hardUnlocked;
    // Items other than Medium and Hard exist whenever their number is in 0-4.
    default: return item >= 0 && item < kItemCount;
  }
}

Rect SkillLevelView::ItemRect(int item) const {
  if (item < 0 || item >= kItemCount) return {};
  // Back to Main sits on row 7, which leaves rows 4 to 6 of the scroll empty.
  return board_.Menu().ItemRect(kItems[static_cast<std::size_t>(item)].row);
}

int SkillLevelView::ItemAt(int x, int y) const {
  for (int item = 0; item < kItemCount; ++item)
    if (Exists(item) && ItemRect(item).Contains(x, y)) return item;
  return -1;
}

void SkillLevelView::Step(int step) {
  int item = cursor_;
  for (int tries = 0; tries < kItemCount; ++tries) {
    // The double modulo wraps negative steps: from 0 by -1 gives ((-1 % 5) + 5) % 5 = 4. With
    // Medium and Hard locked, Down from Easy tries 2 and 3 and stops on 4; the try limit ends the
    // loop even when no item exists.
    item = ((item + step) % kItemCount + kItemCount) % kItemCount;
    if (Exists(item)) break;
  }
  cursor_ = item;
}

void SkillLevelView::KeyDown(int key) {
  switch (key) {
    case KeyCode::Up: Step(-1); break;
    case KeyCode::Down:
    case KeyCode::Tab: Step(+1); break;
    case KeyCode::Enter: Activate(cursor_); break;
    case KeyCode::Escape:
      // Escape clears the play state and replaces the current screen with Set, which leaves the
      // history untouched.
      board_.Model().playState = PlayState::None;
      board_.Set(BoardScreen::MainMenu);
      break;
    default: break;
  }
}

void SkillLevelView::MouseMove(int x, int y) {
  const int item = ItemAt(x, y);
  if (item >= 0) cursor_ = item;
  // Off every item the cursor stays where it was, but the hand pointer goes away.
  board_.ShowHand(item >= 0);
}

void SkillLevelView::MouseDown(int x, int y, int) {
  if (const int item = ItemAt(x, y); item >= 0) Activate(item);
}

void SkillLevelView::StartLevel(int item) {
  static constexpr std::array<Difficulty, kItemCount> kLevels = {Difficulty::Easy, Difficulty::Easy, Difficulty::Medium,
                                                                 Difficulty::Hard, Difficulty::Easy};
  GameModel& model = board_.Model();
  // Item numbers index kLevels, so the tutorial plays on Easy.
  model.difficulty = kLevels[static_cast<std::size_t>(item)];
  // Sets up the map and the quantities and resets the chosen master; the
  // wagon master choice starts afresh, whatever an earlier journey left.
  model.startJourney();
  model.wagonMaster = WagonMaster::BankerBen;
  board_.Journey().Panel<WagonMasterPanel>(kPanelWagonMaster).Reset();
}

void SkillLevelView::Activate(int item) {
  GameModel& model = board_.Model();
  switch (item) {
    case kTutorial:
      StartLevel(kTutorial);
      model.tutorialOn = true;
      board_.HowToPlayState().Reset();
      // The tutorial opens on the welcome page instead of the wagon master panel, and GoTo records
      // the skill menu in the history.
      model.showPanel(kPanelTutorialWelcome);
      board_.GoTo(BoardScreen::Journey);
      break;
    case kEasy:
    case kMedium:
    case kHard:
      // A locked level reached through SetCursor or a direct Activate does nothing.
      if (!Exists(item)) break;
      model.tutorialOn = false;
      StartLevel(item);
      model.showPanel(kPanelWagonMaster);
      board_.GoTo(BoardScreen::Journey);
      break;
    case kBackToMain:
      model.tutorialOn = false;
      model.playState = PlayState::None;
      board_.Set(BoardScreen::MainMenu);
      break;
    default: break;
  }
}

void SkillLevelView::Draw(Graphics& g) {
  using namespace menu_colors;
  const GameImages& images = board_.Images();
  const MessageTable& messages = board_.Messages();
  const MenuLayout& menu = board_.Menu();
  g.DrawImage(images.Get(ImageId::IDB_MAIN_MENU), 0, 0);

  std::string note;
  for (int message : kNoteMessages) note += messages.text(message);
  DrawNote(g, images, menu.NoteBox(), note);

  g.DrawImage(images.Get(ImageId::IDB_SCROLL), menu.Scroll().mX, menu.Scroll().mY);
  for (int item = 0; item < kItemCount; ++item) {
    const SkillItem& entry = kItems[static_cast<std::size_t>(item)];
    // Locked items are drawn in kItemOff wherever the cursor is; otherwise the cursor's item is
    // lit.
    const Color& color = !Exists(item) ? kItemOff : item == cursor_ ? kItemLit : kItem;
    DrawCentred(g, messages.text(entry.message), MenuLayout::kTextCentreX, menu.ItemBaseline(entry.row), color);
  }
}

}  // namespace Kit
