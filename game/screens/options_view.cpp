/*
 * Runs the options screen. OnBoardAdded caches row sizes, the row pitch and the state box once,
 * from the menu font and the checkbox image, and ItemRect builds every hit test and draw from
 * them. The cursor moves by keys and hover and skips Reset Scores while the board disables it.
 * Activate flips the model's option bytes directly, so the next Draw shows the new tick and state
 * line. Leaving applies the screen mode to the host before switching screens.
 */
#include "game/screens/options_view.h"

#include <algorithm>
#include <array>

#include "framework/widgets/input_codes.h"
#include "game/model/game_model.h"
#include "game/screens/board.h"
#include "game/screens/confirmation_view.h"
#include "game/screens/game_audio.h"
#include "game/screens/menu_style.h"
#include "game/texts/message_table.h"

namespace Kit {

namespace {

// Labels: "Windowed", "Audio", "In game tips", "Reset Scores", "Back".
constexpr std::array<int, OptionsView::kItemCount> kLabels = {10, 11, 13, 15, 14};
// State lines of the three options: {when set, when clear}.
struct StateLines {
  int set;
  int clear;
};
constexpr std::array<StateLines, OptionsView::kToggleCount> kStateLines = {{
    {17, 18},  // "Mode: Fullscreen" / "Mode: Windowed"
    {21, 22},  // "Sound is on." / "Sound is off."
    {23, 24},  // "In game tips pop up." / "In game tips don't pop up."
}};
// The row each item sits in; Back stands apart from the options.
constexpr std::array<int, OptionsView::kItemCount> kRows = {0, 1, 2, 3, 5};

constexpr int kRowsLeft = 128;
constexpr int kRowsWidth = 144;
constexpr int kFirstRowBelowScrollTop = 34;
// Rows leave room for the check boxes.
constexpr int kCheckBoxSize = 24;
constexpr int kRowGap = 6;
constexpr int kCheckBoxCellTicked = 0;
constexpr int kCheckBoxCellEmpty = 1;

constexpr double kSoundOnVolume = 0.75;
constexpr int kStateBoxPadding = 14;

}  // namespace

void OptionsView::OnBoardAdded() {
  cursor_ = kScreenMode;
  const MenuLayout& menu = board_.Menu();
  const Image* box = board_.Images().Get(ImageId::IDB_CHECKBOX);
  const int checkBoxHeight = box != nullptr ? box->GetCellHeight() : kCheckBoxSize;
  fontAscent_ = menu.FontAscent();
  // A row is 2 pixels taller than the larger of the font and the check box. With a 20-pixel font
  // and a 24-pixel box that gives 26, and a pitch of 26 + 6 - 2 = 30.
  rowHeight_ = std::max(menu.FontHeight() + 2, checkBoxHeight + 2);
  rowPitch_ = rowHeight_ + kRowGap - 2;
  firstRowTop_ = menu.Scroll().mY + kFirstRowBelowScrollTop;
  const Rect note = menu.NoteBox();
  const Rect first = ItemRect(kScreenMode);
  // The state box spans only the three toggle rows, from screen mode to tips, padded 14 pixels
  // above and below.
  const Rect last = ItemRect(kToggleCount - 1);
  // As wide as the longest state line, so toggling does not resize it.
  int widest = 0;
  if (const Font* font = board_.Images().Default())
    for (const StateLines& lines : kStateLines)
      widest = std::max({widest, font->TextWidth(board_.Messages().text(lines.set)),
                         font->TextWidth(board_.Messages().text(lines.clear))});
  // Without a default font, widest stays 0 and the box is only its padding, 28 wide. It is never
  // wider than the note box.
  const int width = std::min(note.mWidth, widest + 2 * kStateBoxPadding);
  stateBox_ = Rect(note.mX, first.mY - kStateBoxPadding, width, last.Bottom() - first.mY + 2 * kStateBoxPadding);
}

Rect OptionsView::ItemRect(int item) const {
  // Back sits at row 5, so with a pitch of 30 it lies 150 below the first row, and row 4 stays
  // empty.
  return Rect(kRowsLeft, firstRowTop_ + kRows[static_cast<std::size_t>(item)] * rowPitch_, kRowsWidth, rowHeight_);
}

Rect OptionsView::CheckBoxRect(int item) const {
  const Rect row = ItemRect(item);
  const Image* box = board_.Images().Get(ImageId::IDB_CHECKBOX);
  const int w = box != nullptr ? box->GetCellWidth() : kCheckBoxSize;
  const int h = box != nullptr ? box->GetCellHeight() : kCheckBoxSize;
  return Rect(row.Right() - w, row.mY + (row.mHeight - h) / 2, w, h);
}

bool OptionsView::Exists(int item) const { return item != kResetScores || !board_.ResetScoresDisabled(); }

int OptionsView::ItemAt(int x, int y) const {
  for (int item = 0; item < kItemCount; ++item)
    if (Exists(item) && ItemRect(item).Contains(x, y)) return item;
  return -1;
}

// One extra step suffices because Reset Scores is the only item Exists can reject. Going down from
// Tips (2), 3 is skipped to Back (4). Going down from Back, 5 wraps to screen mode. Going up from
// screen mode, -1 wraps to Back.
void OptionsView::Step(int direction) {
  int item = cursor_ + direction;
  if (!Exists(item)) item += direction;
  if (item < 0) item = kBack;
  if (item > kBack) item = kScreenMode;
  cursor_ = item;
}

void OptionsView::KeyDown(int key) {
  switch (key) {
    case KeyCode::Up: Step(-1); break;
    case KeyCode::Down:
    case KeyCode::Tab: Step(1); break;
    case KeyCode::Enter: Activate(cursor_, Via::Key); break;
    case KeyCode::Escape: Leave(Via::Key); break;
    default: break;
  }
}

void OptionsView::MouseMove(int x, int y) {
  const int item = ItemAt(x, y);
  // The hand shows only over an existing item; elsewhere the cursor keeps its last item.
  if (item >= 0) cursor_ = item;
  board_.ShowHand(item >= 0);
}

void OptionsView::MouseDown(int x, int y, int /*clickCode*/) {
  const int item = ItemAt(x, y);
  if (item >= 0) Activate(item, Via::Click);
}

void OptionsView::Activate(int item, Via via) {
  OptionBytes& options = board_.Model().options;
  switch (item) {
    case kScreenMode: options.optFullScreen = options.optFullScreen != 0 ? 0 : 1; break;
    case kSound: ToggleSound(via); break;
    case kTips: options.optTips = options.optTips != 0 ? 0 : 1; break;
    case kResetScores:
      // SetCursor accepts any item, so Enter can arrive here while Reset Scores is not shown, and
      // this check keeps it from opening the confirmation.
      if (!Exists(kResetScores)) break;
      // The confirmation is opened for its screen before the board switches to it.
      board_.Confirmation().Open(BoardScreen::ClearScoresConfirm);
      board_.GoTo(BoardScreen::ClearScoresConfirm);
      break;
    case kBack: Leave(via); break;
    default: break;
  }
}

void OptionsView::ToggleSound(Via via) {
  OptionBytes& options = board_.Model().options;
  options.optSound = options.optSound != 0 ? 0 : 1;
  const bool on = options.optSound != 0;
  GameAudio& audio = board_.Audio();
  // Sound is switched through the cue master volume, 0.75 or 0, not by stopping cues.
  audio.SetCueMasterVolume(on ? kSoundOnVolume : 0.0);
  // Only the key stops the title music; a click leaves it to fade out.
  if (!on && via == Via::Key) {
    if (Sound* theme = audio.Theme()) theme->Stop();
  }
}

void OptionsView::Leave(Via via) {
  // The host gets true when the screen mode option is clear, the same state that ticks the
  // Windowed box.
  board_.Host().SwitchDisplayMode(board_.Model().options.optFullScreen == 0);
  // A key leaves through board_.Back(), while a click always sets the main menu.
  if (via == Via::Key)
    board_.Back();
  else
    board_.Set(BoardScreen::MainMenu);
}

bool OptionsView::Ticked(int item) const {
  const OptionBytes& options = board_.Model().options;
  switch (item) {
    // The label reads Windowed, so this box is ticked when full screen is off, the opposite sense
    // of the other two options.
    case kScreenMode: return options.optFullScreen == 0;
    case kSound: return options.optSound != 0;
    case kTips: return options.optTips != 0;
    default: return false;
  }
}

int OptionsView::StateLine(int item) const {
  const OptionBytes& options = board_.Model().options;
  const std::array<bool, kToggleCount> set = {options.optFullScreen != 0, options.optSound != 0, options.optTips != 0};
  const StateLines& lines = kStateLines[static_cast<std::size_t>(item)];
  return set[static_cast<std::size_t>(item)] ? lines.set : lines.clear;
}

const std::string& OptionsView::StateLineText(int item) const { return board_.Messages().text(StateLine(item)); }

void OptionsView::DrawItems(Graphics& g) const {
  const GameImages& images = board_.Images();
  for (int item = 0; item < kItemCount; ++item) {
    const Rect row = ItemRect(item);
    const Color color = item == cursor_ ? menu_colors::kItemLit
                        : Exists(item)  ? menu_colors::kItem
                                        : menu_colors::kItemOff;
    g.SetColor(color);
    // Centres the font height in the row and draws at the baseline. A 26-pixel row with a 20-pixel
    // font puts the baseline at 3 + ascent below the row top.
    const int baseline = row.mY + (row.mHeight - board_.Menu().FontHeight()) / 2 + fontAscent_;
    g.DrawString(board_.Messages().text(kLabels[static_cast<std::size_t>(item)]), row.mX, baseline);
    if (item < kToggleCount) {
      const Rect box = CheckBoxRect(item);
      g.DrawCell(images.Get(ImageId::IDB_CHECKBOX), box.mX, box.mY,
                 Ticked(item) ? kCheckBoxCellTicked : kCheckBoxCellEmpty);
    }
  }
}

// Each state line stands level with its option's row.
void OptionsView::DrawStateLines(Graphics& g) const {
  // The box is drawn first so the state lines sit on top of it.
  DrawBoxOnLight(g, board_.Images(), stateBox_);
  g.SetColor(menu_colors::kNote);
  for (int item = 0; item < kToggleCount; ++item) {
    const Rect row = ItemRect(item);
    const int baseline = row.mY + (row.mHeight - board_.Menu().FontHeight()) / 2 + fontAscent_;
    g.DrawString(StateLineText(item), stateBox_.mX + kStateBoxPadding, baseline);
  }
}

void OptionsView::Draw(Graphics& g) {
  const GameImages& images = board_.Images();
  g.DrawImage(images.Get(ImageId::IDB_MAIN_MENU), 0, 0);
  const Rect scroll = board_.Menu().Scroll();
  g.DrawImage(images.Get(ImageId::IDB_SCROLL), scroll.mX, scroll.mY);
  DrawItems(g);
  DrawStateLines(g);
}

}  // namespace Kit
