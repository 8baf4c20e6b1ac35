#include "game/screens/confirmation_view.h"

#include "framework/graphics/graphics.h"
#include "framework/widgets/input_codes.h"
#include "game/model/game_model.h"
#include "game/screens/board.h"
#include "game/screens/main_menu_view.h"
#include "game/screens/menu_style.h"
#include "game/screens/options_view.h"
#include "game/texts/text_format.h"

namespace Kit {

namespace {

constexpr int kInstructionsMessage = 389;
constexpr int kClearScoresQuestion = 262;
constexpr int kResetProgressQuestion = 263;  // "%s": the slot's name
constexpr int kQuitQuestion = 264;
constexpr int kExitQuestion = 265;
constexpr int kYesMessage = 266;
constexpr int kNoMessage = 267;
// The options cursor after the scores were cleared: Back.
constexpr int kOptionsBack = 4;

// The question inside the scroll, and where the answers sit.
constexpr int kTextLeft = 14;
constexpr int kTextTop = 30;
constexpr int kTextRightMargin = 36;
constexpr int kAnswerLeft = 22;
constexpr int kAnswerWidth = 156;
constexpr int kAnswerCentre = 98;
constexpr int kAnswerGap = 8;
constexpr int kCentred = 0;  // WriteWrapped's justification

Rect QuestionArea(const Rect& scroll) {
  return Rect(scroll.mX + kTextLeft, scroll.mY + kTextTop, scroll.mWidth - kTextRightMargin, scroll.mHeight - kTextTop);
}

}  // namespace

// The fonts are loaded now: lay out the default question.
void ConfirmationView::OnBoardAdded() { Open(BoardScreen::ExitConfirm); }

void ConfirmationView::Open(BoardScreen screen) {
  question_ = screen;
  cursor_ = kNo;
  const MessageTable& messages = board_.Messages();
  switch (screen) {
    case BoardScreen::QuitConfirm: text_ = messages.text(kQuitQuestion); break;
    case BoardScreen::ResetProgressConfirm:
      text_ = FormatText(messages.text(kResetProgressQuestion),
                         {std::string(board_.Model().currentSaveSlot().name.data())});
      break;
    case BoardScreen::ClearScoresConfirm: text_ = messages.text(kClearScoresQuestion); break;
    default: text_ = messages.text(kExitQuestion); break;
  }

  // "Yes" two font heights and a little below the question, "No" a row lower.
  Font* font = board_.Images().Default();
  const int fh = font != nullptr ? font->GetHeight() : 0;
  const int ascent = font != nullptr ? font->GetAscent() : 0;
  const Rect area = QuestionArea(board_.Menu().Scroll());
  const int textBottom = area.mY + Graphics::MeasureWrappedHeight(font, area.mWidth, text_);
  const int yesBaseline = textBottom + 2 * fh + kAnswerGap;
  const int left = board_.Menu().Scroll().mX + kAnswerLeft;
  yes_ = Rect(left, yesBaseline - ascent - 2, kAnswerWidth, fh + 2);
  no_ = Rect(left, yes_.mY + fh + 4, kAnswerWidth, fh + 2);
}

void ConfirmationView::Follow() {
  if (board_.Screen() != question_) Open(board_.Screen());
}

int ConfirmationView::AnswerAt(int x, int y) const {
  if (yes_.Contains(x, y)) return kYes;
  if (no_.Contains(x, y)) return kNo;
  return -1;
}

int ConfirmationView::AnswerBaseline(int answer) const {
  Font* font = board_.Images().Default();
  return AnswerRect(answer).mY + (font != nullptr ? font->GetAscent() : 0) + 2;
}

void ConfirmationView::KeyDown(int key) {
  Follow();
  switch (key) {
    case KeyCode::Up:
    case KeyCode::Down:
    case KeyCode::Tab:
      // Two answers: a step either way lands on the other one.
      cursor_ = cursor_ == kYes ? kNo : kYes;
      break;
    case KeyCode::Enter: Answer(cursor_); break;
    case KeyCode::Escape:
      // The clear-scores question ignores Esc: only Yes or No leave it.
      if (question_ != BoardScreen::ClearScoresConfirm) board_.Back();
      break;
    default: break;
  }
}

void ConfirmationView::MouseMove(int x, int y) {
  Follow();
  const int answer = AnswerAt(x, y);
  if (answer >= 0) cursor_ = answer;
  board_.ShowHand(answer >= 0);
}

void ConfirmationView::MouseDown(int x, int y, int) {
  Follow();
  if (const int answer = AnswerAt(x, y); answer >= 0) Answer(answer);
}

void ConfirmationView::Answer(int answer) {
  if (answer == kYes)
    Yes();
  else
    board_.Back();
}

void ConfirmationView::Yes() {
  GameModel& model = board_.Model();
  switch (question_) {
    case BoardScreen::ExitConfirm: board_.Host().ConfirmExit(); break;
    case BoardScreen::QuitConfirm:
      // The paused journey is discarded.
      model.playState = PlayState::None;
      board_.Set(BoardScreen::MainMenu);
      board_.MainMenu().SetCursor(MainMenuView::kNewGame);
      break;
    case BoardScreen::ResetProgressConfirm:
      // Territories and totals of the slot go; the medium and hard unlocks
      // go with them.
      model.resetSlot();
      model.mediumUnlocked = false;
      model.hardUnlocked = false;
      board_.Back();
      break;
    case BoardScreen::ClearScoresConfirm:
      model.clearBestScores();
      board_.SetResetScoresDisabled(true);
      board_.Options().SetCursor(kOptionsBack);
      board_.Back();
      break;
    default: break;
  }
}

void ConfirmationView::Draw(Graphics& g) {
  Follow();
  using namespace menu_colors;
  const GameImages& images = board_.Images();
  const MessageTable& messages = board_.Messages();
  const MenuLayout& menu = board_.Menu();
  g.DrawImage(images.Get(ImageId::IDB_MAIN_MENU), 0, 0);

  DrawNote(g, images, menu.NoteBox(), messages.text(kInstructionsMessage));

  const Rect scroll = menu.Scroll();
  g.DrawImage(images.Get(ImageId::IDB_SCROLL), scroll.mX, scroll.mY);
  // Lines centred, like the answers below them and the menu items.
  g.SetColor(kItem);
  g.WriteWrapped(QuestionArea(scroll), text_, -1, kCentred);
  for (const int answer : {kYes, kNo}) {
    const std::string& label = messages.text(answer == kYes ? kYesMessage : kNoMessage);
    DrawCentred(g, label, scroll.mX + kAnswerCentre, AnswerBaseline(answer), answer == cursor_ ? kItemLit : kItem);
  }
}

}  // namespace Kit
