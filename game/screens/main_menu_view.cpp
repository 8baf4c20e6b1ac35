/*
 * Runs the main menu. The scroll rows come from the Board's menu layout, while the save slot box
 * is measured here from the default font when the Board is added. One cursor_ index covers every
 * item, rows and slot controls alike: keys move it through Step, the pointer sets it, and Activate
 * carries out an item, checking Exists for the items that can be absent. A paused journey turns
 * New Game into Resume and reveals Quit, and any journey replaces the slot box with a note.
 */
#include "game/screens/main_menu_view.h"

#include <algorithm>
#include <array>
#include <utility>

#include "framework/graphics/graphics.h"
#include "framework/widgets/input_codes.h"
#include "game/model/game_model.h"
#include "game/screens/board.h"
#include "game/screens/confirmation_view.h"
#include "game/screens/how_to_play_animation.h"
#include "game/screens/menu_style.h"
#include "game/texts/text_format.h"

namespace Kit {

namespace {

// The label of each scroll row (item = row); row 0 reads "Resume" while a
// journey is paused.
constexpr std::array<int, 8> kRowMessages = {2, 4, 5, 6, 7, 8, 9, 1};
constexpr int kResumeMessage = 3;
constexpr int kPausedNoteMessage = 45;
constexpr int kSlotLabelMessage = 285;
constexpr int kResetMessage = 293;
// "%s has no unlocked territories.", "... one territory.", "... %d territories."
constexpr int kNoTerritoryMessage = 294;
constexpr int kOneTerritoryMessage = 295;
constexpr int kTerritoriesMessage = 296;
constexpr int kPanelMissing = -1;

// The slot box is built around the widest slot name.
constexpr std::string_view kWidestSlotName = "WASHINGTON";
constexpr int kSlotBoxLeft = 320;
constexpr int kSlotNameTop = 405;
// Arrow cells of IDB_POINTERS / IDB_POINTERSB.
constexpr int kPreviousArrowCell = 0;
constexpr int kNextArrowCell = 2;
constexpr int kArrowInset = 2;
constexpr std::array<std::pair<int, int>, 2> kArrowCells = {
    {{MainMenuView::kPreviousSlot, kPreviousArrowCell}, {MainMenuView::kNextSlot, kNextArrowCell}}};

// Wraps in both directions: Wrap(-1, 11) is (-1 + 11) % 11 = 10, and Wrap(11, 11) is 0.
int Wrap(int item, int count) { return (item % count + count) % count; }

}  // namespace

void MainMenuView::OnBoardAdded() {
  cursor_ = 0;
  Font* font = board_.Images().Default();
  // Without a font every size is 0, so each slot rectangle has no size.
  const int fh = font != nullptr ? font->GetHeight() : 0;
  const int ascent = font != nullptr ? font->GetAscent() : 0;
  const int w = font != nullptr ? font->TextWidth("W") : 0;
  const int n = font != nullptr ? font->TextWidth(kWidestSlotName) : 0;
  const int r = font != nullptr ? font->TextWidth(board_.Messages().text(kResetMessage)) : 0;
  // Boxes are one and a half lines high, for example 24 for a font 16 high.
  const int boxHeight = fh * 3 / 2;

  // The label sits a line and an ascent above the name's top, and the count line sits as far below
  // it. Both span n + 8w + r, which is exactly the name box (n + 5w) plus the Reset box (r + 3w)
  // placed beside it.
  slots_.label = Rect(kSlotBoxLeft, kSlotNameTop - ascent - fh, n + 8 * w + r, boxHeight);
  slots_.name = Rect(kSlotBoxLeft, kSlotNameTop, n + 5 * w, boxHeight);
  slots_.reset = Rect(slots_.name.Right(), kSlotNameTop, r + 3 * w, boxHeight);
  slots_.line = Rect(kSlotBoxLeft, kSlotNameTop + ascent + fh, n + 8 * w + r, boxHeight);

  const Image* arrows = board_.Images().Get(ImageId::IDB_POINTERS);
  const int aw = arrows != nullptr ? arrows->GetCellWidth() : 0;
  const int ah = arrows != nullptr ? arrows->GetCellHeight() : 0;
  // The arrows are centred vertically in the name box, 2 pixels in from its left and right ends.
  const int arrowTop = slots_.name.mY + (slots_.name.mHeight - ah) / 2;
  slots_.previous = Rect(slots_.name.mX + kArrowInset, arrowTop, aw, ah);
  slots_.next = Rect(slots_.name.Right() - aw - kArrowInset, arrowTop, aw, ah);
}

// ---- state -----------------------------------------------------------------

bool MainMenuView::JourneyInProgress() const { return board_.Model().playState != PlayState::None; }

// Progress is read from the first territory flag alone.
bool MainMenuView::SlotHasProgress() const { return board_.Model().currentSaveSlot().territories[0] != 0; }

bool MainMenuView::Exists(int item) const {
  switch (item) {
    case kQuitGame: return board_.Model().playState == PlayState::Paused;
    // The slot row is hidden while a journey is in progress.
    case kPreviousSlot:
    case kNextSlot: return !JourneyInProgress();
    case kResetProgress: return !JourneyInProgress() && SlotHasProgress();
    // Every other number from 0 to 10 always exists; any number outside that range never does.
    default: return item >= 0 && item < kItemCount;
  }
}

Rect MainMenuView::ItemRect(int item) const {
  // Rows 0 to 7 are placed by the Board's menu layout; the slot controls use the rectangles
  // measured in OnBoardAdded.
  if (item >= kNewGame && item <= kExit) return board_.Menu().ItemRect(item);
  switch (item) {
    case kPreviousSlot: return slots_.previous;
    case kNextSlot: return slots_.next;
    case kResetProgress: return slots_.reset;
    default: return {};
  }
}

std::string MainMenuView::SlotName() const { return board_.Model().currentSaveSlot().name.data(); }

int MainMenuView::MenuItemAt(int x, int y) const {
  // Exit first: it is tested before the other rows.
  if (ItemRect(kExit).Contains(x, y)) return kExit;
  // The other rows are checked through Exists, so a hidden Quit row never answers a click.
  for (int item = kNewGame; item < kExit; ++item)
    if (Exists(item) && ItemRect(item).Contains(x, y)) return item;
  return -1;
}

int MainMenuView::SlotItemAt(int x, int y) const {
  for (int item : {kPreviousSlot, kNextSlot, kResetProgress})
    if (Exists(item) && ItemRect(item).Contains(x, y)) return item;
  return -1;
}

// ---- input -----------------------------------------------------------------

void MainMenuView::Step(int step) {
  int item = cursor_;
  // At most kItemCount tries are made. From New Game with -1 and no journey, the cursor lands on
  // 10, Reset progress, if the slot has progress, and otherwise on 9. During a journey it passes
  // 10, 9 and 8 and stops on 7, Exit.
  for (int tries = 0; tries < kItemCount; ++tries) {
    item = Wrap(item + step, kItemCount);
    if (Exists(item)) break;
  }
  cursor_ = item;
}

void MainMenuView::KeyDown(int key) {
  switch (key) {
    case KeyCode::Left:
    case KeyCode::Up: Step(-1); break;
    case KeyCode::Right:
    case KeyCode::Down: Step(+1); break;
    case KeyCode::Tab: {
      // Between the menu column and the save slot row.
      const int target = cursor_ >= kPreviousSlot ? kNewGame : kPreviousSlot;
      if (Exists(target)) cursor_ = target;
      break;
    }
    case KeyCode::Enter: Activate(cursor_); break;
    case KeyCode::Escape: Activate(kExit); break;
    default: break;
  }
}

void MainMenuView::MouseMove(int x, int y) {
  // Rows take precedence over the slot controls. With nothing under the pointer the cursor stays
  // put and only the hand is hidden.
  int item = MenuItemAt(x, y);
  if (item < 0) item = SlotItemAt(x, y);
  if (item >= 0) cursor_ = item;
  board_.ShowHand(item >= 0);
}

void MainMenuView::MouseDown(int x, int y, int) {
  if (const int item = MenuItemAt(x, y); item >= 0) {
    Activate(item);
    return;
  }
  // During a journey the slot controls are hidden, so a click off the rows does nothing.
  if (JourneyInProgress()) return;
  // The slot row answers to the pointer position of the last update.
  if (const int item = SlotItemAt(board_.PointerX(), board_.PointerY()); item >= 0) Activate(item);
}

void MainMenuView::ChangeSlot(int step) {
  GameModel& model = board_.Model();
  const int slot = Wrap(model.currentSlot + step, kSaveSlotCount);
  // selectSlot recomputes the medium and hard unlocks from the slot.
  model.selectSlot(slot);
  board_.SetSelectedSlot(slot);
}

void MainMenuView::Activate(int item) {
  GameModel& model = board_.Model();
  switch (item) {
    case kNewGame:
      // From None, a new journey starts at the skill level screen. From Paused, the journey screen
      // returns and the panel saved by the pause is popped and shown, unless popPanel gives -1.
      // Any other play state does nothing.
      if (model.playState == PlayState::None) {
        model.playState = PlayState::Running;
        board_.GoTo(BoardScreen::SkillLevel);
      } else if (model.playState == PlayState::Paused) {
        board_.GoTo(BoardScreen::Journey);
        model.playState = PlayState::Running;
        if (const int panel = model.popPanel(); panel != kPanelMissing) model.showPanel(panel);
      }
      break;
    case kHelp:
      board_.GoTo(BoardScreen::HowToPlay);
      board_.HowToPlayState().Reset();
      break;
    case kAbout: board_.GoTo(BoardScreen::About); break;
    case kBestScores: board_.GoTo(BoardScreen::BestScores); break;
    case kOptions: board_.GoTo(BoardScreen::Options); break;
    case kTerritories: board_.GoTo(BoardScreen::Territories); break;
    case kQuitGame:
      // Activate is public and is also reached by Enter on the cursor, so the items that can be
      // absent are checked again here and below.
      if (Exists(kQuitGame)) {
        board_.Confirmation().Open(BoardScreen::QuitConfirm);
        board_.GoTo(BoardScreen::QuitConfirm);
      }
      break;
    case kExit:
      board_.Confirmation().Open(BoardScreen::ExitConfirm);
      board_.GoTo(BoardScreen::ExitConfirm);
      break;
    case kPreviousSlot:
    case kNextSlot:
      if (Exists(item)) ChangeSlot(item == kPreviousSlot ? -1 : +1);
      break;
    case kResetProgress:
      if (Exists(kResetProgress)) {
        board_.Confirmation().Open(BoardScreen::ResetProgressConfirm);
        board_.GoTo(BoardScreen::ResetProgressConfirm);
        cursor_ = kNewGame;
      }
      break;
    default: break;
  }
}

// ---- drawing ---------------------------------------------------------------

void MainMenuView::Draw(Graphics& g) {
  const GameImages& images = board_.Images();
  g.DrawImage(images.Get(ImageId::IDB_MAIN_MENU), 0, 0);
  // A journey in any state, Running or Ended included, shows the note in place of the slot box.
  // The rows are drawn last, over their scroll.
  if (JourneyInProgress())
    DrawPausedNote(g);
  else
    DrawSlotBox(g);
  DrawItems(g);
}

void MainMenuView::DrawPausedNote(Graphics& g) const {
  DrawNote(g, board_.Images(), board_.Menu().NoteBox(), board_.Messages().text(kPausedNoteMessage));
}

void MainMenuView::DrawSlotBox(Graphics& g) const {
  using namespace menu_colors;
  const GameImages& images = board_.Images();
  const MessageTable& messages = board_.Messages();
  const int mx = board_.MouseX(), my = board_.MouseY();

  DrawBoxOnLight(g, images, slots_.label);
  DrawCentredIn(g, messages.text(kSlotLabelMessage), slots_.label, kSlotLabel);

  const bool onArrows = cursor_ == kPreviousSlot || cursor_ == kNextSlot;
  DrawBoxOnLight(g, images, slots_.name);
  const std::string name = SlotName();
  // The name is lit while the cursor is on either arrow or the pointer is over the name box.
  DrawCentredIn(g, name, slots_.name, onArrows || slots_.name.Contains(mx, my) ? kSlotLit : kSlotLabel);
  for (const auto& [item, cell] : kArrowCells) {
    const Rect arrow = ItemRect(item);
    const bool lit = cursor_ == item || arrow.Contains(mx, my);
    g.DrawCell(images.Get(lit ? ImageId::IDB_POINTERSB : ImageId::IDB_POINTERS), arrow.mX, arrow.mY, cell);
  }

  // Reset progress is a button: its gold and white labels on the dark plate
  // while it works, its light grey one on the dimmed dark plate while there
  // is nothing to reset.
  const ImageId resetPlate = SlotHasProgress() ? ImageId::IDB_BTN_PLATE_DARK : ImageId::IDB_BTN_PLATE_OFF_DARK;
  if (MemoryImage* plate = images.Get(resetPlate)) g.DrawNineSlice(slots_.reset, plate);
  const bool resetLit = Exists(kResetProgress) && (cursor_ == kResetProgress || slots_.reset.Contains(mx, my));
  // Reset is lit only when it exists and is under the cursor or the pointer; otherwise its colour
  // follows whether the slot has progress.
  const Color& resetColor = resetLit ? kSlotLit : SlotHasProgress() ? kSlotLabel : kSlotOff;
  DrawCentredIn(g, messages.text(kResetMessage), slots_.reset, resetColor);

  const auto& flags = board_.Model().currentSaveSlot().territories;
  const int count = static_cast<int>(std::count_if(flags.begin(), flags.end(), [](auto f) { return f != 0; }));
  // The count picks the sentence: 0 flags gives the none message, 1 the singular one, and 2 or
  // more the message that prints the count. The slot name and the count are passed to every one.
  const int message = count == 0 ? kNoTerritoryMessage : count == 1 ? kOneTerritoryMessage : kTerritoriesMessage;
  DrawBoxOnLight(g, images, slots_.line);
  DrawCentredIn(g, FormatText(messages.text(message), {name, count}), slots_.line, kSlotLit);
}

void MainMenuView::DrawItems(Graphics& g) const {
  const MenuLayout& menu = board_.Menu();
  const MessageTable& messages = board_.Messages();
  g.DrawImage(board_.Images().Get(ImageId::IDB_SCROLL), menu.Scroll().mX, menu.Scroll().mY);
  const bool paused = board_.Model().playState == PlayState::Paused;
  for (int row = kNewGame; row <= kExit; ++row) {
    // A hidden Quit row leaves its line empty, since each row keeps its own baseline.
    if (row == kQuitGame && !Exists(kQuitGame)) continue;
    const int message = row == kNewGame && paused ? kResumeMessage : kRowMessages[static_cast<std::size_t>(row)];
    const Color& color = row == cursor_ ? menu_colors::kItemLit : menu_colors::kItem;
    DrawCentred(g, messages.text(message), MenuLayout::kTextCentreX, menu.ItemBaseline(row), color);
  }
}

}  // namespace Kit
