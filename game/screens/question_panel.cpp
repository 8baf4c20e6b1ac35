/*
 * Two-button event panels on the journey layout: QuestionPanel answers a yes/no event, and
 * FoodOfferPanel buys food or returns. Both keep their cursor in the model's offerCursor, which
 * cursor keys step with wraparound, hover moves, and Enter or a click acts on. Drawing paints the
 * event picture and message, then both buttons in the layout's yes and no rects. Each label is
 * coloured by the cursor and, for Buy, by the model's disabled flag. After input, FoodOfferPanel
 * refreshes the store buttons only while its panel is still shown.
 */
#include "game/screens/question_panel.h"

#include <string_view>

#include "framework/graphics/graphics.h"
#include "framework/widgets/input_codes.h"
#include "game/model/game_model.h"
#include "game/model/store_tables.h"
#include "game/screens/board.h"
#include "game/screens/event_panel_drawing.h"
#include "game/screens/journey_view.h"
#include "game/screens/message_panel.h"
#include "game/screens/panel_keys.h"

namespace Kit {

namespace {

constexpr int kMessageYes = 266;
constexpr int kMessageNo = 267;
constexpr int kMessageReturn = 272;
constexpr int kMessageBuy = 278;
constexpr int kCueYes = 46;
constexpr int kCueNo = 47;
constexpr int kLeft = 0;   // Yes, Buy
constexpr int kRight = 1;  // No, Return
constexpr int kButtonCount = 2;

// Wraps in both directions. From 0, a step of -1 gives (-1 % 2 + 2) % 2 = 1; from 1, a step of +1
// gives 0.
int Stepped(int cursor, int step) { return ((cursor + step) % kButtonCount + kButtonCount) % kButtonCount; }

// The button of the two under (x, y): kLeft, kRight or -1.
int ButtonAt(const EventPanelLayout& layout, int x, int y) {
  // The yes rect holds the left button (Yes or Buy), and the no rect holds the right one.
  if (layout.yesButton.Contains(x, y)) return kLeft;
  if (layout.noButton.Contains(x, y)) return kRight;
  return -1;
}

struct TwoLabels {
  std::string_view left, right;
  Color leftColor, rightColor;
};

// The event's picture and message with the two buttons.
void DrawTwoButtonPanel(Board& board, Graphics& g, const TwoLabels& labels) {
  const EventPanelLayout& layout = board.Journey().Layout();
  // Buttons are drawn only when the picture and message were.
  if (!DrawEventPictureAndMessage(board, g, layout.eventPanel, layout.eventText)) return;
  const GameImages& images = board.Images();
  DrawPanelButton(g, images, layout.yesButton, labels.left, labels.leftColor);
  DrawPanelButton(g, images, layout.noButton, labels.right, labels.rightColor);
}

}  // namespace

// --- QuestionPanel -----------------------------------------------------------------

void QuestionPanel::Draw(Graphics& g) {
  const MessageTable& messages = board_.Messages();
  const int cursor = board_.Model().offerCursor;
  DrawTwoButtonPanel(board_, g,
                     {messages.text(kMessageYes), messages.text(kMessageNo), ButtonLabelColor(false, cursor == kLeft),
                      ButtonLabelColor(false, cursor == kRight)});
}

void QuestionPanel::KeyDown(int key) {
  GameModel& model = board_.Model();
  if (const int step = CursorKeyStep(key); step != 0) {
    model.offerCursor = Stepped(model.offerCursor, step);
  } else if (key == KeyCode::Enter) {
    // Any cursor value other than left answers with the right button.
    Answer(model.offerCursor == kLeft ? kLeft : kRight);
  }
}

void QuestionPanel::MouseMove(int x, int y) {
  const int button = ButtonAt(board_.Journey().Layout(), x, y);
  if (button >= 0) board_.Model().offerCursor = button;
  board_.ShowHand(button >= 0);
}

void QuestionPanel::MouseDown(int x, int y, int /*clickCode*/) {
  if (const int button = ButtonAt(board_.Journey().Layout(), x, y); button >= 0) Answer(button);
}

void QuestionPanel::Answer(int answer) {
  GameModel& model = board_.Model();
  board_.Audio().PlayCue(answer == kLeft ? kCueYes : kCueNo);
  // The button index is passed as the answer, so left is 0 and right is 1 in OfferAnswer.
  model.answerOffer(model.panelState, static_cast<GameModel::OfferAnswer>(answer));
  board_.ShowHand(false);
}

// --- FoodOfferPanel ----------------------------------------------------------------

bool FoodOfferPanel::BuyDisabled() const { return board_.Model().buttonDisabled[kButtonHuntersBuy] != 0; }

void FoodOfferPanel::Draw(Graphics& g) {
  const MessageTable& messages = board_.Messages();
  const int cursor = board_.Model().offerCursor;
  DrawTwoButtonPanel(board_, g,
                     {messages.text(kMessageBuy), messages.text(kMessageReturn),
                      ButtonLabelColor(BuyDisabled(), cursor == kLeft), ButtonLabelColor(false, cursor == kRight)});
}

void FoodOfferPanel::Buy() {
  GameModel& model = board_.Model();
  // The flag tells buyFood whether the panel shown is the Indian hunters' store.
  model.buyFood(model.panelState == kStoreIndianHunters);
}

void FoodOfferPanel::Refresh(int panel) {
  GameModel& model = board_.Model();
  // Refreshes only if the action left the same panel shown, so leaving or changing panels skips
  // it.
  if (model.panelState == panel) model.refreshStoreButtons();
}

void FoodOfferPanel::KeyDown(int key) {
  GameModel& model = board_.Model();
  const int panel = model.panelState;
  if (const int step = CursorKeyStep(key); step != 0) {
    // While Buy is disabled, every cursor key lands on Return.
    model.offerCursor = BuyDisabled() ? kRight : Stepped(model.offerCursor, step);
  } else if (key == KeyCode::Enter) {
    if (model.offerCursor == kLeft) {
      Buy();
    } else {
      // Leaving by key is how the tutorial sees an event met.
      model.leaveStore();
      board_.ShowHand(false);
    }
  }
  Refresh(panel);
}

void FoodOfferPanel::MouseMove(int x, int y) {
  GameModel& model = board_.Model();
  int button = ButtonAt(board_.Journey().Layout(), x, y);
  // A disabled Buy neither takes the cursor nor shows the hand on hover.
  if (button == kLeft && BuyDisabled()) button = -1;
  if (button >= 0) model.offerCursor = button;
  board_.ShowHand(button >= 0);
}

void FoodOfferPanel::MouseDown(int x, int y, int /*clickCode*/) {
  GameModel& model = board_.Model();
  // The panel is read before acting so that Refresh can tell whether the action moved away from
  // it.
  const int panel = model.panelState;
  const int button = ButtonAt(board_.Journey().Layout(), x, y);
  if (button == kLeft) {
    Buy();
  } else if (button == kRight) {
    // "Return" clicked closes the offer without the tutorial's step.
    model.eventActive = false;
    model.showPanel(kPanelMap);
    board_.ShowHand(false);
  }
  Refresh(panel);
}

}  // namespace Kit
