// The four Yes/No questions: exit, quit the current game, reset the slot's
// progress, clear the best scores. One view serves the four screens.
#pragma once

#include <string>

#include "framework/graphics/rect.h"
#include "game/screens/board_screen.h"
#include "game/screens/screen_view.h"

namespace Kit {

class ConfirmationView final : public ScreenView {
 public:
  explicit ConfirmationView(Board& board) : ScreenView(board) {}

  void OnBoardAdded() override;
  void Draw(Graphics& g) override;
  void KeyDown(int key) override;
  void MouseMove(int x, int y) override;
  void MouseDown(int x, int y, int clickCode) override;

  // Opens the question of `screen` (one of the four confirmations) with No
  // selected; the caller navigates to the screen.
  void Open(BoardScreen screen);
  // 0 Yes, 1 No.
  static constexpr int kYes = 0, kNo = 1;
  int Cursor() const { return cursor_; }
  BoardScreen Question() const { return question_; }
  // The question as shown (the reset question names the slot).
  const std::string& QuestionText() const { return text_; }
  // The hit rectangle of Yes (0) or No (1), below the question.
  Rect AnswerRect(int answer) const { return answer == kYes ? yes_ : no_; }

 private:
  // A screen reached without Open (never by the menus) still gets its own
  // question, with No selected.
  void Follow();
  int AnswerAt(int x, int y) const;
  void Answer(int answer);
  void Yes();
  // Baseline of an answer's centred text.
  int AnswerBaseline(int answer) const;

  BoardScreen question_ = BoardScreen::ExitConfirm;
  std::string text_;
  int cursor_ = kNo;
  Rect yes_, no_;
};

}  // namespace Kit
