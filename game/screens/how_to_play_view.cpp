/*
 * Connects the how-to-play layout and drawing to the Board. It rebuilds the layout from the
 * default font and board size when the view is added, and draws the Board's animation. Escape maps
 * to Finish, any other key to NextPage, and clicks on the two buttons to MoreHelp or Finish.
 */
#include "game/screens/how_to_play_view.h"

#include "framework/widgets/input_codes.h"
#include "game/screens/board.h"

namespace Kit {

void HowToPlayView::OnBoardAdded() {
  layout_ = HowToPlayLayout(board_.Images().Default(), board_.width, board_.height);
}

HowToPlayButton HowToPlayView::Hovered() const { return layout_.ButtonAt(board_.MouseX(), board_.MouseY()); }

void HowToPlayView::Draw(Graphics& g) {
  DrawHowToPlay(g, board_.HowToPlayState(), board_.Images(), board_.Messages(), layout_, Hovered());
}

void HowToPlayView::KeyDown(int key) {
  if (key == KeyCode::Escape)
    board_.HowToPlayState().Finish();
  else
    board_.HowToPlayState().NextPage();
}

// Only switches the cursor to the hand over a button; the animation is untouched.
void HowToPlayView::MouseMove(int x, int y) { board_.ShowHand(layout_.ButtonAt(x, y) != HowToPlayButton::None); }

void HowToPlayView::MouseDown(int x, int y, int /*clickCode*/) {
  switch (layout_.ButtonAt(x, y)) {
    case HowToPlayButton::MoreHelp: board_.HowToPlayState().MoreHelp(); break;
    case HowToPlayButton::Finished: board_.HowToPlayState().Finish(); break;
    case HowToPlayButton::None: break;
  }
}

}  // namespace Kit
