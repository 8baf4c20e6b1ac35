/*
 * Runs the wagon master choice, whose cursor is the model's wagonMaster field. Cursor clamps that
 * field into the range that ChoosableCount allows, and ChoosableCount depends on the unlock flags.
 * Hovering and the arrow keys move the cursor through MoveCursor, which also turns on the
 * description. A click or Enter goes through Choose to the model's chooseWagonMaster. A press on
 * Back only sets backClicked_, which the owner polls through BackClicked. Draw stacks the status
 * bar, the background, the portraits, the texts and the Back button.
 */
#include "game/screens/wagon_master_panel.h"

#include <algorithm>
#include <array>
#include <string>

#include "framework/graphics/graphics.h"
#include "framework/widgets/input_codes.h"
#include "game/model/game_model.h"
#include "game/screens/board.h"
#include "game/screens/menu_style.h"

namespace Kit {

namespace {

constexpr int kTitleMessage = 37;
constexpr int kNoDescriptionMessage = 44;
constexpr int kFirstLevelNoteMessage = 57;  // 57 Easy, 58 Medium, 59 Hard
constexpr int kTitleDrop = 50;
constexpr int kPortraitSize = 100;
// The masters are taken in order: the first two are always choosable, and medium adds the next
// two.
constexpr int kChoosableEasy = 2;
constexpr int kChoosableMedium = 4;
constexpr int kKeyP = 'P';

struct Point {
  int x, y;
};
// Two columns of three: masters 0 and 1 on top, 2 and 3 (medium), 4 and 5 (hard).
constexpr std::array<Point, kWagonMasterCount> kPlaces{{{44, 92}, {176, 92}, {44, 208}, {176, 208}, {44, 326}, {176, 326}}};
constexpr std::array<ImageId, kWagonMasterCount> kPortraits{
    ImageId::IDB_WAGONMASTER_01, ImageId::IDB_WAGONMASTER_02, ImageId::IDB_WAGONMASTER_03,
    ImageId::IDB_WAGONMASTER_04, ImageId::IDB_WAGONMASTER_05, ImageId::IDB_WAGONMASTER_06};
constexpr Point kLargePortrait{396, 92};
// The tip text sits 8 pixels inside its box on the left, right and top, with 12 below: 86+8 = 94,
// and 434-16 = 418.
const Rect kDescription(330, 216, 232, 204);
const Rect kTipBox(86, 430, 434, 146);
const Rect kTipText(94, 438, 418, 126);

// Portrait cells: 0 resting, 1 lit (hovered, or the large one).
constexpr int kCellResting = 0;
constexpr int kCellLit = 1;

}  // namespace

// Master 3 gives (176, 208, 100, 100); any number outside 0 to 5 gives an empty Rect.
Rect WagonMasterPanel::Place(int master) {
  if (master < 0 || master >= kWagonMasterCount) return {};
  const Point p = kPlaces[static_cast<std::size_t>(master)];
  return Rect(p.x, p.y, kPortraitSize, kPortraitSize);
}

int WagonMasterPanel::ChoosableCount() const {
  const GameModel& model = board_.Model();
  // Hard is tested first, so it gives all six masters whatever the medium flag says.
  if (model.hardUnlocked) return kWagonMasterCount;
  return model.mediumUnlocked ? kChoosableMedium : kChoosableEasy;
}

int WagonMasterPanel::Cursor() const {
  // A stored master beyond the unlocked range shows as the last choosable one. For example, master
  // 5 with only easy unlocked gives 1.
  return std::clamp(static_cast<int>(board_.Model().wagonMaster), 0, ChoosableCount() - 1);
}

// Unlike OnBoardAdded, this rewrites the model and leaves backClicked_ as it is.
void WagonMasterPanel::Reset() {
  board_.Model().wagonMaster = WagonMaster::BankerBen;
  described_ = false;
  backHovered_ = false;
}

void WagonMasterPanel::OnBoardAdded() {
  described_ = false;
  backHovered_ = false;
  backClicked_ = false;
}

int WagonMasterPanel::ChoosableAt(int x, int y) const {
  // Only choosable places are tested, so locked portraits never take hover or clicks.
  for (int master = 0; master < ChoosableCount(); ++master) {
    if (Place(master).Contains(x, y)) return master;
  }
  return -1;
}

void WagonMasterPanel::MoveCursor(int master) {
  board_.Model().wagonMaster = static_cast<WagonMaster>(master);
  described_ = true;
}

// The starting bonus comes only through this model call; afterwards the description and pointer
// reset as on the other ways out.
void WagonMasterPanel::Choose(int master) {
  board_.Model().chooseWagonMaster(static_cast<WagonMaster>(master));
  described_ = false;
  backHovered_ = false;
  board_.ShowHand(false);
}

void WagonMasterPanel::KeyDown(int key) {
  const int count = ChoosableCount();
  switch (key) {
    case KeyCode::Tab:
    case KeyCode::Right:
    // The cursor wraps: with 4 choosable masters, 3 moves to 0, and Left from 0 gives (0+4-1)%4 =
    // 3.
    case KeyCode::Down: MoveCursor((Cursor() + 1) % count); break;
    case KeyCode::Left:
    case KeyCode::Up: MoveCursor((Cursor() + count - 1) % count); break;
    case KeyCode::Enter: Choose(Cursor()); break;
    case KeyCode::Escape:
    case kKeyP:
      // The journey view leaves the journey; the next one starts afresh.
      described_ = false;
      backHovered_ = false;
      board_.ShowHand(false);
      break;
    default: break;
  }
}

void WagonMasterPanel::MouseMove(int x, int y) {
  const int master = ChoosableAt(x, y);
  if (master >= 0) MoveCursor(master);
  // Set on every move; Draw uses it to pick the lit Back image.
  backHovered_ = BackButton().Contains(x, y);
  board_.ShowHand(master >= 0 || backHovered_);
}

void WagonMasterPanel::MouseDown(int x, int y, int /*clickCode*/) {
  // Cleared on every press, so BackClicked reports only the latest press.
  backClicked_ = false;
  if (BackButton().Contains(x, y)) {
    backClicked_ = true;
    described_ = false;
    backHovered_ = false;
    board_.ShowHand(false);
    return;
  }
  // A press on a locked portrait or on empty space does nothing.
  if (const int master = ChoosableAt(x, y); master >= 0) Choose(master);
}

void WagonMasterPanel::Draw(Graphics& g) {
  bar_.Draw(g, false, false, false);
  const GameImages& images = board_.Images();
  MemoryImage* background = images.Get(ImageId::IDB_INTERSMALL);
  g.DrawImage(background, 0, 0);
  DrawPortraits(g);
  DrawTexts(g);
  const Rect back = BackButton();
  g.DrawImage(images.Get(backHovered_ ? ImageId::IDB_BACK_BTN_ON : ImageId::IDB_BACK_BTN), back.mX, back.mY);
}

void WagonMasterPanel::DrawPortraits(Graphics& g) const {
  const GameImages& images = board_.Images();
  const int count = ChoosableCount();
  for (int master = 0; master < kWagonMasterCount; ++master) {
    const Rect place = Place(master);
    // Locked places show one shared image in its resting cell, whatever the mouse does.
    if (master >= count) {
      g.DrawCell(images.Get(ImageId::IDB_WAGONMASTER_U), place.mX, place.mY, kCellResting);
      continue;
    }
    // The lit cell follows the mouse, not the cursor; the keyboard cursor shows through the large
    // portrait and the green outline.
    const bool hovered = place.Contains(board_.MouseX(), board_.MouseY());
    g.DrawCell(images.Get(kPortraits[static_cast<std::size_t>(master)]), place.mX, place.mY,
               hovered ? kCellLit : kCellResting);
  }
  const int cursor = Cursor();
  g.DrawCell(images.Get(kPortraits[static_cast<std::size_t>(cursor)]), kLargePortrait.x, kLargePortrait.y, kCellLit);
  DrawOutline(g, Place(cursor), 1, menu_colors::kGreen);
  DrawOutline(g, Place(cursor), 2, menu_colors::kGreen);
}

void WagonMasterPanel::DrawTexts(Graphics& g) const {
  const GameImages& images = board_.Images();
  const MessageTable& messages = board_.Messages();
  const GameModel& model = board_.Model();
  Font* font = images.Default();
  const Image* background = images.Get(ImageId::IDB_INTERSMALL);
  // Half the background's width, or half of bar_.Left() without that image; a 600-wide background
  // centres on 300.
  const int centre = (background != nullptr ? background->GetWidth() : bar_.Left()) / 2;
  // The title's baseline area starts kTitleDrop below the font's ascent, or at 50 with no font.
  DrawCentred(g, messages.text(kTitleMessage), centre, (font != nullptr ? font->GetAscent() : 0) + kTitleDrop,
              menu_colors::kText);

  // Until the first cursor move, a general message stands in for the master's own description.
  const int description =
      described_ ? kWagonMasters[static_cast<std::size_t>(Cursor())].descriptionMessage : kNoDescriptionMessage;
  DrawWrapped(g, messages.text(description), kDescription, menu_colors::kText);

  DrawBox(g, images, kTipBox);
  // The journey's tip, a blank line, then the difficulty's note: difficulty 0 gives message 57 and
  // 2 gives 59.
  const std::string tip = "TIP:  " + messages.text(model.journeyTip) + "\n\n" +
                          messages.text(kFirstLevelNoteMessage + static_cast<int>(model.difficulty));
  DrawWrapped(g, tip, kTipText, menu_colors::kText);
}

}  // namespace Kit
