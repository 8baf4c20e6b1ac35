/*
 * Runs the river crossing and the gift panel from one class: the constructor picks a
 * ChoicePanelSpec, and each method reaches the model's cursor, refusal flags and rule through the
 * spec's member pointers, so the panel itself keeps no choice state. Cursor keys move the cursor
 * with StepChoice and Enter chooses it; the pointer moves the cursor onto open buttons and a click
 * chooses one. Choose passes the index to the model's rule and ends the event only when the rule
 * changed panelState.
 */
#include "game/screens/crossing_panel.h"

#include <array>
#include <string>

#include "framework/graphics/graphics.h"
#include "framework/widgets/input_codes.h"
#include "game/model/event_pictures.h"
#include "game/model/game_model.h"
#include "game/model/hostile_tables.h"
#include "game/screens/board.h"
#include "game/screens/event_panel_drawing.h"
#include "game/screens/journey_view.h"
#include "game/screens/panel_keys.h"
#include "game/texts/text_format.h"

namespace Kit {

constexpr int kChoiceCount = 3;

// What tells the two panels apart: their picture, labels, refusals, cursor
// and the rule that takes the choice.
struct ChoicePanelSpec {
  // A label's text is looked up by message index at draw time.
  struct Label {
    int message;
    int amount;  // fills the label's %d; 0 for a plain label
  };
  ImageId picture;
  EventPicture outcomePicture;  // the same art, as the outcome's panel names it
  std::array<Label, kChoiceCount> labels;
  // Member pointers into GameModel let the same panel code read the flags and cursor, and call the
  // rule, of whichever event the spec names.
  bool GameModel::*firstRefused;
  bool GameModel::*secondRefused;
  int GameModel::*cursor;
  void (GameModel::*choose)(int);
};

namespace {

const ChoicePanelSpec kRiverCrossing{
    .picture = ImageId::IDB_EVT_FORD,
    .outcomePicture = EventPicture::IDB_EVT_FORD,
    .labels = {{{.message = 89, .amount = 0}, {.message = 90, .amount = 0}, {.message = 88, .amount = 0}}},
    .firstRefused = &GameModel::guideRefused,
    .secondRefused = &GameModel::ferryRefused,
    .cursor = &GameModel::fordChoice,
    .choose = &GameModel::cross,
};

// The first two labels carry the gift amounts, which Draw formats into their texts; the third has
// none and is drawn as it stands.
const ChoicePanelSpec kGift{
    .picture = ImageId::IDB_EVT_UNFR_NATIVES,
    .outcomePicture = EventPicture::IDB_EVT_UNFR_NATIVES,
    .labels = {{{.message = 158, .amount = kFoodGift},
                {.message = 161, .amount = kMoneyGift},
                {.message = 163, .amount = 0}}},
    .firstRefused = &GameModel::foodGiftRefused,
    .secondRefused = &GameModel::moneyGiftRefused,
    .cursor = &GameModel::giftChoice,
    .choose = &GameModel::giveGift,
};

// One step of the cursor, then over the refused choices: only the first two
// can be refused, so the third is always there to land on.
int StepChoice(int cursor, int step, bool firstRefused, bool secondRefused) {
  // Wraps in both directions, because % of a negative number is negative in C++: cursor 0, step -1
  // gives (-1 % 3 + 3) % 3 = 2.
  int next = ((cursor + step) % kChoiceCount + kChoiceCount) % kChoiceCount;
  // The checks run in the step's direction so that two refusals chain. Forward from 2 with both
  // refused: 0 to 1 to 2. Backward from 2 with both refused: 1 to 0 to 2.
  if (step > 0) {
    if (next == 0 && firstRefused) next = 1;
    if (next == 1 && secondRefused) next = 2;
  } else {
    if (next == 1 && secondRefused) next = 0;
    if (next == 0 && firstRefused) next = 2;
  }
  return next;
}

}  // namespace

// Any kind other than RiverCrossing gets the gift spec; spec_ refers to a namespace-scope
// constant, so it outlives the panel.
CrossingPanel::CrossingPanel(Board& board, Kind kind)
    : PanelView(board), spec_(kind == Kind::RiverCrossing ? kRiverCrossing : kGift) {}

int CrossingPanel::Cursor() const { return board_.Model().*spec_.cursor; }

// Only choices 0 and 1 have refusal flags; 2 and any other index count as open.
bool CrossingPanel::Refused(int choice) const {
  const GameModel& model = board_.Model();
  if (choice == 0) return model.*spec_.firstRefused;
  if (choice == 1) return model.*spec_.secondRefused;
  return false;
}

// Returns the first of the layout's choice buttons that contains the point.
int CrossingPanel::ChoiceAt(int x, int y) const {
  const auto& buttons = board_.Journey().Layout().choiceButtons;
  for (int choice = 0; choice < kChoiceCount; ++choice) {
    if (buttons[static_cast<std::size_t>(choice)].Contains(x, y)) return choice;
  }
  return -1;
}

// Drawn in order map, picture, message, buttons, so each layer covers the one before; a refused
// label is grey even under the cursor.
void CrossingPanel::Draw(Graphics& g) {
  DrawMapBeneath(board_, g);
  const GameImages& images = board_.Images();
  const EventPanelLayout& layout = board_.Journey().Layout();
  g.DrawImage(images.Get(spec_.picture), layout.eventPanel.mX, layout.eventPanel.mY);
  DrawPanelText(g, images, layout.eventText, board_.Model().eventMessage, panel_colors::kText);
  for (int choice = 0; choice < kChoiceCount; ++choice) {
    const ChoicePanelSpec::Label& label = spec_.labels[static_cast<std::size_t>(choice)];
    const std::string& text = board_.Messages().text(label.message);
    DrawPanelButton(g, images, layout.choiceButtons[static_cast<std::size_t>(choice)],
                    label.amount != 0 ? FormatText(text, {label.amount}) : text,
                    ButtonLabelColor(Refused(choice), Cursor() == choice));
  }
}

void CrossingPanel::KeyDown(int key) {
  // A nonzero step means a cursor key, and the refusal flags are read fresh on each press.
  if (const int step = CursorKeyStep(key); step != 0) {
    board_.Model().*spec_.cursor = StepChoice(Cursor(), step, Refused(0), Refused(1));
  } else if (key == KeyCode::Enter) {
    Choose(Cursor());
  }
}

// Off the buttons or over a refused one, the cursor stays where it was and the hand pointer is
// turned off.
void CrossingPanel::MouseMove(int x, int y) {
  const int choice = ChoiceAt(x, y);
  const bool open = choice >= 0 && !Refused(choice);
  if (open) board_.Model().*spec_.cursor = choice;
  board_.ShowHand(open);
}

void CrossingPanel::MouseDown(int x, int y, int /*clickCode*/) {
  const int choice = ChoiceAt(x, y);
  if (choice >= 0 && !Refused(choice)) Choose(choice);
}

void CrossingPanel::Choose(int choice) {
  GameModel& model = board_.Model();
  // panelState is saved before the rule runs, so a change afterwards shows that the rule took the
  // choice.
  const int panel = model.panelState;
  (model.*spec_.choose)(choice);
  // A refused choice leaves the panel up with its event still running.
  if (model.panelState == panel) return;
  // Once the choice is taken, the event is marked inactive, the outcome picture is set from the
  // spec, and the hand pointer that MouseMove turned on is turned off.
  model.eventActive = false;
  model.eventPicture = pictureId(spec_.outcomePicture);
  board_.ShowHand(false);
}

}  // namespace Kit
