/*
 * Draws and runs the final score panel. Draw paints the arrival scene, the parchment with the
 * model's closing text and the three buttons. KeyDown, MouseMove and MouseDown move the model's
 * panelCursor or call Activate. All three input methods return at once while Active is false.
 * Activate ends the journey in the way the chosen button asks.
 */
#include "game/screens/score_panel.h"

#include <array>

#include "framework/graphics/graphics.h"
#include "framework/widgets/input_codes.h"
#include "game/model/game_model.h"
#include "game/screens/arrival_panel.h"
#include "game/screens/board.h"
#include "game/screens/event_panel_drawing.h"
#include "game/screens/journey_view.h"

namespace Kit {

namespace {

enum Button : int { kPlayAgain = 0, kMainMenu = 1, kViewTerritories = 2 };

struct ScoreButton {
  int label;  // message number
  Rect box;
};
constexpr std::array<ScoreButton, ScorePanel::kButtonCount> kButtons{{
    {.label = 386, .box = Rect(245, 360, 153, 35)},
    {.label = 387, .box = Rect(403, 360, 153, 35)},
    {.label = 388, .box = Rect(245, 397, 311, 35)},
}};

constexpr int kTextInset = 32;  // the closing text's margin inside the parchment

}  // namespace

Rect ScorePanel::Button(int button) {
  if (button < 0 || button >= kButtonCount) return {};
  return kButtons[static_cast<std::size_t>(button)].box;
}

int ScorePanel::Cursor() const {
  const int cursor = board_.Model().panelCursor;
  return cursor >= 0 && cursor < kButtonCount ? cursor : kPlayAgain;
}

bool ScorePanel::Active() const { return board_.Music().ScoreButtonsActive(); }

int ScorePanel::ButtonAt(int x, int y) const {
  for (int button = 0; button < kButtonCount; ++button) {
    // The first button whose box contains the point wins; -1 means the point is on none.
    if (Button(button).Contains(x, y)) return button;
  }
  return -1;
}

void ScorePanel::Activate(int button) {
  GameModel& model = board_.Model();
  // The hand pointer is switched off before the journey ends.
  board_.ShowHand(false);
  switch (button) {
    // Play Again ends with false; the other two end with true after setting
    // endChoiceViewTerritories, which is what tells them apart.
    case kPlayAgain: model.endJourney(false); break;
    case kMainMenu:
      model.endChoiceViewTerritories = false;
      model.endJourney(true);
      break;
    case kViewTerritories:
      model.endChoiceViewTerritories = true;
      model.endJourney(true);
      break;
    default: break;
  }
}

void ScorePanel::KeyDown(int key) {
  if (!Active()) return;
  GameModel& model = board_.Model();
  switch (key) {
    case KeyCode::Tab:
    case KeyCode::Right:
    // Steps start from Cursor(), not the raw panelCursor, so a stray value counts as 0: a stored 5
    // becomes 0, and Right then gives 1.
    case KeyCode::Down: model.panelCursor = (Cursor() + 1) % kButtonCount; break;
    case KeyCode::Left:
    // Adding kButtonCount keeps the value non-negative: Left from 0 gives (0 + 3 - 1) % 3 = 2.
    case KeyCode::Up: model.panelCursor = (Cursor() + kButtonCount - 1) % kButtonCount; break;
    case KeyCode::Enter: Activate(Cursor()); break;
    default: break;
  }
}

void ScorePanel::MouseMove(int x, int y) {
  if (!Active()) return;
  // Off the buttons the pointer keeps the shape it had.
  if (const int button = ButtonAt(x, y); button >= 0) {
    board_.Model().panelCursor = button;
    board_.ShowHand(true);
  }
}

void ScorePanel::MouseDown(int x, int y, int) {
  if (!Active()) return;
  if (const int button = ButtonAt(x, y); button >= 0) Activate(button);
}

// The scene is drawn only when the journey's arrival panel is an ArrivalPanel. A missing parchment
// skips both the parchment and the text, but the buttons are still drawn.
void ScorePanel::Draw(Graphics& g) {
  // The arrival scene as the tally left it, without the tally's lines: the
  // closing text says the total itself.
  if (const auto* arrival = dynamic_cast<const ArrivalPanel*>(board_.Journey().PanelFor(kPanelArrival)))
    arrival->DrawScene(g);

  const GameImages& images = board_.Images();
  const EventPanelLayout& layout = board_.Journey().Layout();
  MemoryImage* parchment = images.Get(ImageId::IDB_EVT_BLANK);
  if (parchment != nullptr) {
    // Centres the parchment on the board; the text box sits 32 in from each edge, so it is 64
    // narrower and 64 shorter than the picture.
    const Rect picture((layout.boardWidth - parchment->GetWidth()) / 2,
                       (layout.boardHeight - parchment->GetHeight()) / 2, parchment->GetWidth(),
                       parchment->GetHeight());
    g.DrawImage(parchment, picture.mX, picture.mY);
    DrawPanelText(g, images,
                  Rect(picture.mX + kTextInset, picture.mY + kTextInset, picture.mWidth - 2 * kTextInset,
                       picture.mHeight - 2 * kTextInset),
                  board_.Model().closingText, panel_colors::kScoreText);
  }
  const bool active = Active();
  for (int button = 0; button < kButtonCount; ++button) {
    const ScoreButton& b = kButtons[static_cast<std::size_t>(button)];
    // While inactive every button is grey; while active only the one under Cursor() is lit.
    DrawPanelButton(g, images, b.box, board_.Messages().text(b.label),
                    ButtonLabelColor(!active, active && button == Cursor()));
  }
}

}  // namespace Kit
