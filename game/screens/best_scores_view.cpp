/*
 * Draws the best-scores sheet: one row per best score down the left column, a wrapped details text
 * for the row under the pointer, and a back button. OnBoardAdded must run first, because it sets
 * the row height and the details and back rectangles from the menu font and the sheet and exit
 * images; until then every row is zero high. Hovering is judged from the Board's last mouse-move
 * position, and Escape or a click on the back button returns to the main menu.
 */
#include "game/screens/best_scores_view.h"

#include "framework/widgets/input_codes.h"
#include "game/model/game_model.h"
#include "game/screens/board.h"
#include "game/screens/menu_style.h"
#include "game/texts/message_table.h"
#include "game/texts/text_format.h"

namespace Kit {

namespace {

constexpr int kDetailsMessage = 25;
constexpr int kHoverInvitation = 26;
constexpr int kBackX = 465;
constexpr int kBackY = 462;
constexpr int kBackCellLit = 1;
constexpr int kBackCell = 0;
// The rows fill the left column of the sheet, below its title.
constexpr int kRowsLeft = 130;
constexpr int kRowsTop = 142;
constexpr int kRowsWidth = 190;
constexpr int kRowSpacing = 10;
// The details area reaches the sheet's border line: its text keeps clear.
constexpr int kDetailsPadding = 12;
constexpr int kDetailsRightPadding = 28;

// An entry whose slot index lies outside 0..kSaveSlotCount-1 holds no score, so RowText shows "0"
// instead of reading a slot.
bool IsEmpty(const BestScore& entry) { return entry.slot < 0 || entry.slot >= kSaveSlotCount; }

}  // namespace

void BestScoresView::OnBoardAdded() {
  fontAscent_ = board_.Menu().FontAscent();
  fontHeight_ = board_.Menu().FontHeight();
  // The 10 pixels of spacing are split evenly above and below the text when Draw places each row's
  // baseline.
  rowHeight_ = fontHeight_ + kRowSpacing;
  const Image* sheet = board_.Images().Get(ImageId::IDB_HIGHSCORES);
  const int sheetWidth = sheet != nullptr ? sheet->GetWidth() : board_.width;
  // For an 800-wide sheet the quarter is (800 - 80) / 4 = 180, so the details area starts at x 330
  // and is 376 wide, and it spans every best-score row less 3 pixels.
  const int quarter = (sheetWidth - 80) / 4;
  details_ = Rect(quarter + 150, kRowsTop, quarter + 196, kBestScoreCount * rowHeight_ - 3);
  const Image* exit = board_.Images().Get(ImageId::IDB_EXIT);
  // A missing exit image leaves the back button zero-sized, so it can never be hovered or clicked.
  back_ = Rect(kBackX, kBackY, exit != nullptr ? exit->GetCellWidth() : 0, exit != nullptr ? exit->GetCellHeight() : 0);
}

Rect BestScoresView::RowRect(int row) const {
  return Rect(kRowsLeft, kRowsTop + row * rowHeight_, kRowsWidth, rowHeight_);
}

int BestScoresView::RowAt(int x, int y) const {
  for (int row = 0; row < kBestScoreCount; ++row)
    if (RowRect(row).Contains(x, y)) return row;
  return -1;
}

std::string BestScoresView::RowText(int row) const {
  const GameModel& model = board_.Model();
  const BestScore& entry = model.bestScores[static_cast<std::size_t>(row)];
  if (IsEmpty(entry)) return "0";
  const SaveSlot& slot = model.slots[static_cast<std::size_t>(entry.slot)];
  return FormatText("%s - %i", {std::string_view(slot.name.data()), entry.score});
}

std::string BestScoresView::DetailsText() const {
  const int row = HoveredRow();
  if (row < 0) return board_.Messages().text(kHoverInvitation);
  const GameModel& model = board_.Model();
  const BestScore& entry = model.bestScores[static_cast<std::size_t>(row)];
  const std::string summary =
      model.describe(entry.moneyPhrase, entry.settlersPhrase, entry.landPhrase, entry.ranchPhrase);
  // The message receives the rank counted from 1, then the score, then the summary phrase, in that
  // order.
  return FormatText(board_.Messages().text(kDetailsMessage), {row + 1, entry.score, summary});
}

int BestScoresView::HoveredRow() const { return RowAt(board_.MouseX(), board_.MouseY()); }

bool BestScoresView::BackHovered() const { return back_.Contains(board_.MouseX(), board_.MouseY()); }

void BestScoresView::KeyDown(int key) {
  if (key == KeyCode::Escape) board_.Set(BoardScreen::MainMenu);
}

void BestScoresView::MouseMove(int x, int y) { board_.ShowHand(RowAt(x, y) >= 0 || back_.Contains(x, y)); }

void BestScoresView::MouseDown(int x, int y, int /*clickCode*/) {
  if (back_.Contains(x, y)) board_.Set(BoardScreen::MainMenu);
}

void BestScoresView::Draw(Graphics& g) {
  const GameImages& images = board_.Images();
  g.DrawImage(images.Get(ImageId::IDB_HIGHSCORES), 0, 0);
  const int hovered = HoveredRow();
  for (int row = 0; row < kBestScoreCount; ++row) {
    const Rect place = RowRect(row);
    g.SetColor(row == hovered ? menu_colors::kItemLit : menu_colors::kText);
    // With rowHeight = fontHeight + 10, the text's top sits 5 pixels below the row's top and the
    // baseline one ascent lower.
    g.DrawString(RowText(row), place.mX, place.mY + (place.mHeight - fontHeight_) / 2 + fontAscent_);
  }
  const Rect text(details_.mX + kDetailsPadding, details_.mY + kDetailsPadding,
                  details_.mWidth - kDetailsPadding - kDetailsRightPadding, details_.mHeight - 2 * kDetailsPadding);
  DrawWrapped(g, DetailsText(), text, menu_colors::kText);
  g.DrawCell(images.Get(ImageId::IDB_EXIT), back_.mX, back_.mY, BackHovered() ? kBackCellLit : kBackCell);
}

}  // namespace Kit
