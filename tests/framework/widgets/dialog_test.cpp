// Dialogs: button modes and labels, the button layout, Enter and Esc,
// modality with working buttons beside the dialog, dragging limits, the
// preferred height, the drawing and the nested wait for a result.
#include "framework/widgets/dialog.h"

#include "framework/widgets/input_codes.h"
#include "tests/framework/widgets/widget_test_support.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Kit::test {
namespace {

using Log = std::vector<std::string>;

// A 400 x 300 screen; dialogs are added as the application adds them.
class Dialogs : public ::testing::Test, public ManagerFixture {
 protected:
  Dialogs() : ManagerFixture(400, 300) {}

  // Every dialog here gets id 5 and the texts Title and Hello, which is why listener lines read
  // "pressed 5 ..." and "clicked 5 ...". Show, not Make, puts the dialog into the manager and onto
  // the modal stack.
  std::unique_ptr<Dialog> Make(int mode, bool modal = false, std::string footer = "Bye") {
    return std::make_unique<Dialog>(host, 5, modal, "Title", "Hello", std::move(footer), mode);
  }
  // Adding the dialog also brings its buttons into the manager as sibling children: three children
  // for a two-button dialog, as the stacking test counts. Pushing a modal dialog leaves the focus
  // on it, which the Enter and Escape test asserts.
  void Show(Dialog& dialog) {
    manager.AddChild(&dialog);
    if (dialog.IsModal()) manager.PushModal(&dialog);
  }
  // The log of the host's default dialog listener, holding "pressed <dialog id> <button id>" and
  // "clicked ..." lines. It stays empty when a dialog is given another listener.
  const Log& Heard() const { return host.dialogListener.log; }
};

// Only DIALOG_BUTTON_OK gets a text from the host, so only the OK label differs. The footer button
// takes the footer text as its label and has no second button. An unknown mode such as 9 builds no
// buttons at all.
TEST_F(Dialogs, ButtonModesAndLabels) {
  host.texts["DIALOG_BUTTON_OK"] = "Fine";
  const auto yesNo = Make(Dialog::ButtonsYesNo);
  EXPECT_EQ(yesNo->GetYesButton()->label, "YES");
  EXPECT_EQ(yesNo->GetNoButton()->label, "NO");
  const auto okCancel = Make(Dialog::ButtonsOkCancel);
  EXPECT_EQ(okCancel->GetYesButton()->label, "Fine");
  EXPECT_EQ(okCancel->GetNoButton()->label, "CANCEL");
  // The first button's id is FirstButtonId and the second's SecondButtonId, 1000 and 1001. These
  // are the numbers that the result and the listener lines report.
  EXPECT_EQ(okCancel->GetYesButton()->id, 1000);
  EXPECT_EQ(okCancel->GetNoButton()->id, 1001);
  const auto footerButton = Make(Dialog::ButtonFooter, false, "Continue");
  EXPECT_EQ(footerButton->GetYesButton()->label, "Continue");
  EXPECT_EQ(footerButton->GetNoButton(), nullptr);
  EXPECT_EQ(Make(Dialog::ButtonsNone)->GetYesButton(), nullptr);
  EXPECT_EQ(Make(9)->GetYesButton(), nullptr);  // unknown mode: no buttons
}

TEST_F(Dialogs, TwoButtonsShareTheWidthBetweenTheInsets) {
  const auto dialog = Make(Dialog::ButtonsYesNo);
  dialog->SetBounds(0, 0, 400, 200);
  // (400 - 48 - 8) / 2 = 172 each; top = 200 - 24 - 24 = 152.
  EXPECT_EQ(dialog->GetYesButton()->GetBounds(), Rect(24, 152, 172, 24));
  // The second button starts after the first and the 8-pixel gap: 24 + 172 + 8 = 204, ending at
  // 376 = 400 - 24.
  EXPECT_EQ(dialog->GetNoButton()->GetBounds(), Rect(204, 152, 172, 24));

  // The side margin is taken from both sides. Moving re-lays both buttons in screen coordinates:
  // top 40 + 152 = 192, second left 64 + 162 + 8 = 234.
  dialog->buttonSideMargin = 10;
  dialog->MoveTo(30, 40);  // screen coordinates follow the dialog
  // (400 - 20 - 48 - 8) / 2 = 162; first at 30 + 24 + 10.
  EXPECT_EQ(dialog->GetYesButton()->GetBounds(), Rect(64, 192, 162, 24));
  EXPECT_EQ(dialog->GetNoButton()->GetBounds(), Rect(234, 192, 162, 24));
}

TEST_F(Dialogs, OneButtonSpansTheContentWidthAndReplacesTheFooterLine) {
  const auto dialog = Make(Dialog::ButtonFooter, false, "Continue");
  FakeFont header(14, 1, 18, 0, 7);
  dialog->SetHeaderFont(header);
  dialog->SetBounds(0, 0, 400, 200);
  // A single button spans the whole content width 400 - 24 - 24 = 352, on the same row 152 as a
  // pair.
  EXPECT_EQ(dialog->GetYesButton()->GetBounds(), Rect(24, 152, 352, 24));
  Show(*dialog);
  manager.DrawScreen();
  // The header font also draws the footer line: the drawing test finds "Bye" at (300 - 3 * 7) / 2
  // = 139, using the header's 7-pixel width. So one call shows the footer text appears only on the
  // button.
  ASSERT_EQ(header.calls->size(), 1u);  // the header only, no footer line
  EXPECT_EQ(header.calls->at(0).text, "Title");
}

TEST_F(Dialogs, ButtonsStayDirectlyAboveTheDialog) {
  const auto dialog = Make(Dialog::ButtonsYesNo);
  SolidWidget other;
  Show(*dialog);
  manager.AddChild(&other);
  // Raising the dialog carries its buttons with it, so both end above `other` and directly above
  // the dialog. Their order between themselves is left open.
  manager.RaiseChild(dialog.get());
  const std::vector<const Widget*> order(manager.GetChildren().begin(),
                                         manager.GetChildren().end());
  ASSERT_EQ(order.size(), 4u);
  EXPECT_EQ(order[0], &other);
  EXPECT_EQ(order[1], dialog.get());
  EXPECT_TRUE(order[2] == dialog->GetYesButton() || order[2] == dialog->GetNoButton());
  EXPECT_TRUE(order[3] == dialog->GetYesButton() || order[3] == dialog->GetNoButton());

  // Removing the dialog takes its buttons out too, leaving `other` as the only child.
  manager.RemoveChild(dialog.get());
  EXPECT_EQ(manager.GetChildren().size(), 1u);
}

TEST_F(Dialogs, ModalDialogBlocksWhatIsBelowButItsButtonsWork) {
  RecordingWidget below;
  below.SetBounds(0, 0, 400, 300);
  manager.AddChild(&below);
  const auto dialog = Make(Dialog::ButtonsYesNo, true);
  dialog->SetBounds(50, 20, 300, 200);
  Show(*dialog);
  // (10, 10) lies on `below`, outside the dialog at (50, 20). While the dialog is modal, the press
  // never reaches `below`.
  manager.OnMousePosition(10, 10);
  manager.OnMouseDown(10, 10, ClickCode::Left);
  manager.OnMouseUp(10, 10, ClickCode::Left);
  EXPECT_EQ(below.Count("down"), 0);

  // The yes button is at (74, 172, 122, 24).
  manager.OnMousePosition(80, 180);
  // The buttons are separate children yet count as part of the modal dialog. Hovering one gets the
  // hand cursor, and clicking it sets the result and tells the listener.
  EXPECT_EQ(host.cursors.back(), CursorNumber::Hand);
  manager.OnMouseDown(80, 180, ClickCode::Left);
  manager.OnMouseUp(80, 180, ClickCode::Left);
  EXPECT_EQ(dialog->result, Dialog::FirstButtonId);
  // pressed comes before clicked, each with the dialog id 5 and then the button id.
  EXPECT_EQ(Heard(), (Log{"pressed 5 1000", "clicked 5 1000"}));
}

// Enter picks the first button and Escape the second. With a single footer button both keys pick
// it. With no buttons, or with any other key, the result stays NoResult.
TEST_F(Dialogs, EnterAndEscapeChooseTheButtons) {
  struct Case {
    int mode;
    int key;
    int result;
  };
  const Case cases[] = {
      {.mode = Dialog::ButtonsYesNo, .key = KeyCode::Enter, .result = 1000},
      {.mode = Dialog::ButtonsYesNo, .key = KeyCode::Escape, .result = 1001},
      {.mode = Dialog::ButtonsOkCancel, .key = KeyCode::Escape, .result = 1001},
      {.mode = Dialog::ButtonFooter, .key = KeyCode::Escape, .result = 1000},
      {.mode = Dialog::ButtonFooter, .key = KeyCode::Enter, .result = 1000},
      {.mode = Dialog::ButtonsNone, .key = KeyCode::Enter, .result = Dialog::NoResult},
      {.mode = Dialog::ButtonsYesNo, .key = KeyCode::Up, .result = Dialog::NoResult},
  };
  // Each pass removes and pops its dialog before the next, so every dialog is pushed onto an empty
  // modal stack and holds the focus.
  for (const Case& c : cases) {
    const auto dialog = Make(c.mode, true);
    Show(*dialog);
    ASSERT_EQ(manager.GetFocusWidget(), dialog.get());
    manager.OnKeyDown(c.key);
    manager.OnKeyUp(c.key);
    EXPECT_EQ(dialog->result, c.result) << "mode " << c.mode << " key " << c.key;
    manager.RemoveChild(dialog.get());
    manager.PopModal(dialog.get());
  }
  EXPECT_EQ(Heard().size(), 10u);  // pressed and clicked for the five that chose
}

TEST_F(Dialogs, DisabledButtonIgnoresItsKey) {
  const auto dialog = Make(Dialog::ButtonsYesNo, true);
  Show(*dialog);
  // Disabling after Show still counts. Enter finds the yes button disabled, sets no result, calls
  // no listener and does not fall back to the no button.
  dialog->GetYesButton()->SetDisabled(true);
  manager.OnKeyDown(KeyCode::Enter);
  EXPECT_EQ(dialog->result, Dialog::NoResult);
  EXPECT_TRUE(Heard().empty());
}

TEST_F(Dialogs, DraggingStopsEightPixelsPastTheScreenEdge) {
  const auto dialog = Make(Dialog::ButtonsYesNo);
  dialog->SetBounds(50, 20, 300, 200);
  Show(*dialog);
  manager.OnMousePosition(150, 30);  // dialog-local (100, 10)
  manager.OnMouseDown(150, 30, ClickCode::Left);
  // A single left press on the dialog body, away from the buttons, starts the drag and sets the
  // dragging cursor through the host.
  EXPECT_TRUE(dialog->IsDragging());
  EXPECT_EQ(host.cursors.back(), CursorNumber::DraggingHand);

  manager.OnMousePosition(390, 30);
  // Left would be 290; the limit is 400 - 300 + 8 = 108.
  EXPECT_EQ(dialog->x, 108);
  EXPECT_EQ(dialog->x + dialog->width, 400 + 8);
  // Moving further right changes nothing once the left edge sits at its limit.
  manager.OnMousePosition(399, 30);
  EXPECT_EQ(dialog->x, 108);
  // The grab point moved with the clamping (to 291, its right limit), so
  // coming back 19 pixels moves the dialog 19 pixels at once.
  manager.OnMousePosition(380, 30);
  // 108 - 19 = 89. The vertical position stays 20 because the mouse y never changed.
  EXPECT_EQ(dialog->x, 89);
  EXPECT_EQ(dialog->y, 20);
  // The buttons move with the dragged dialog and keep their 24-pixel inset.
  EXPECT_EQ(dialog->GetYesButton()->x, 89 + 24);

  // Releasing ends the drag and puts the arrow cursor back.
  manager.OnMouseUp(380, 30, ClickCode::Left);
  EXPECT_FALSE(dialog->IsDragging());
  EXPECT_EQ(host.cursors.back(), CursorNumber::Arrow);
}

TEST_F(Dialogs, DoubleClickDoesNotStartADrag) {
  const auto dialog = Make(Dialog::ButtonsNone);
  dialog->SetBounds(50, 20, 300, 200);
  Show(*dialog);
  // A LeftDouble press on the same spot that starts a drag in the test above does not start one.
  manager.OnMouseDown(150, 30, ClickCode::LeftDouble);
  EXPECT_FALSE(dialog->IsDragging());
}

TEST_F(Dialogs, PreferredHeightAddsTheBlocks) {
  // Fake system fonts: header (14) ascent 14, padding 1, height 18, spacing
  // 18; body (12) ascent 12, padding 1, height 16, so one line takes
  // 12 - 1 + 4 = 15.  Insets 24 + 24.
  struct Case {
    std::string header, lines, footer;
    int mode;
    int height;
  };
  const Case cases[] = {
      // 48 + 17 + 10 + 15 + (8 + 18) + (8 + 24 + 8)
      {.header = "Title", .lines = "Hello", .footer = "Bye", .mode = 2, .height = 156},
      // no footer line with the footer button: 48 + 17 + 10 + 15 + 40
      {.header = "Title", .lines = "Hello", .footer = "Bye", .mode = 3, .height = 130},
      // body alone: no gap after a missing header
      {.header = "", .lines = "Hello", .footer = "", .mode = 0, .height = 63},
      // 48 + 17 + (8 + 24 + 8)
      {.header = "Title", .lines = "", .footer = "", .mode = 1, .height = 105},
  };
  // These dialogs are never added to the manager. The preferred height is asked for with the given
  // width 400 only.
  for (const Case& c : cases) {
    Dialog dialog(host, 1, false, c.header, c.lines, c.footer, c.mode);
    EXPECT_EQ(dialog.GetPreferredHeight(400), c.height) << c.header << "/" << c.mode;
  }
  // Body wraps into 400 - 48 - 4 = 348 pixels: 59 six-pixel characters do
  // not fit in one line, so a second line adds the spacing 16.
  Dialog wrapped(host, 1, false, "", std::string(29, 'a') + " " + std::string(29, 'b'), "", 0);
  // Each word is 29 * 6 = 174 pixels. With the space, one line would need 59 * 6 = 354 > 348, so
  // it breaks into two lines of 174.
  EXPECT_EQ(wrapped.GetPreferredHeight(400), 63 + 16);
}

TEST_F(Dialogs, DrawsFramePanelShadowAndTexts) {
  SolidWidget ground(Color(0, 0, 255));
  ground.SetBounds(0, 0, 400, 300);
  manager.AddChild(&ground);
  const auto dialog = Make(Dialog::ButtonsNone);
  FakeFont header(14, 1, 18, 0, 7);
  FakeFont body(12, 1, 16, 0, 6);
  body.calls = header.calls;  // one log in drawing order
  dialog->SetHeaderFont(header);
  dialog->SetLinesFont(body);
  dialog->SetBounds(50, 20, 300, 200);
  Show(*dialog);
  manager.DrawScreen();

  EXPECT_EQ(Pixel(55, 25), 0xFF0000FFu);         // outside the frame: see-through
  EXPECT_EQ(Pixel(62, 32), 0xFFFFFFFFu);         // outline at (12, 12)
  EXPECT_EQ(Pixel(50 + 287, 120), 0xFFFFFFFFu);  // right outline at 12 + 275
  EXPECT_EQ(Pixel(200, 120), 0xFF505050u);       // panel
  // Shadow strip right of the frame: black at alpha 128 halves the blue.
  const uint32_t shaded = Pixel(50 + 292, 120);
  // Red and green stay zero, so only the ground's blue shows through the shadow, at about half of
  // 255.
  EXPECT_EQ(shaded & 0xFFFF00u, 0u);
  EXPECT_NEAR(static_cast<int>(shaded & 0xFF), 127, 1);

  // Header: "Title" 35 wide centred in 300 at baseline 24 - 1 + 14 = 37.
  // Body: wraps into (26, 51, 248) with y = 24 - 1 + 18 + 10 = 51, centred
  // (248 - 30) / 2 = 109, baseline 51 + 11.  Footer: baseline 51 + 15 + 18 + 8.
  ASSERT_EQ(header.calls->size(), 3u);
  const auto& calls = *header.calls;
  EXPECT_EQ(calls[0].text, "Title");
  // "Title" is 5 * 7 = 35 wide, and (300 - 35) / 2 = 132.5 is truncated to 132.
  EXPECT_EQ(calls[0].x, 50 + 132);
  EXPECT_EQ(calls[0].y, 20 + 37);
  // No SetColor was called, so these are the dialog's default colours: white header and yellow
  // body.
  EXPECT_EQ(calls[0].color, Color::White);
  EXPECT_EQ(calls[1].text, "Hello");
  EXPECT_EQ(calls[1].x, 50 + 26 + 109);
  EXPECT_EQ(calls[1].y, 20 + 62);
  EXPECT_EQ(calls[1].color, Color(255, 255, 0));
  EXPECT_EQ(calls[2].text, "Bye");
  // The footer "Bye" is drawn with the header font: 3 * 7 = 21 wide, and (300 - 21) / 2 = 139.
  EXPECT_EQ(calls[2].x, 50 + 139);
  EXPECT_EQ(calls[2].y, 20 + 92);
}

TEST_F(Dialogs, ButtonLabelColoursAreForwarded) {
  const auto dialog = Make(Dialog::ButtonsYesNo);
  // Before any SetColor, the button label colour 0 is black.
  EXPECT_EQ(dialog->GetYesButton()->GetColor(0), Color::Black);
  // ColorButtonLabel is forwarded to colour 0 of both buttons and ColorButtonLabelOver to colour
  // 1. Colour 2 is not touched.
  dialog->SetColor(Dialog::ColorButtonLabel, Color(1, 2, 3));
  dialog->SetColor(Dialog::ColorButtonLabelOver, Color(4, 5, 6));
  EXPECT_EQ(dialog->GetNoButton()->GetColor(0), Color(1, 2, 3));
  EXPECT_EQ(dialog->GetYesButton()->GetColor(1), Color(4, 5, 6));
  EXPECT_EQ(dialog->GetYesButton()->GetColor(2), Color::Black);  // others untouched
}

TEST_F(Dialogs, WaitForResultStepsUntilAButtonIsClicked) {
  const auto dialog = Make(Dialog::ButtonsYesNo, true);
  Show(*dialog);
  // host.onStep runs once per loop step. At the third it sends Escape, which picks the second
  // button and ends the wait.
  host.onStep = [&] {
    if (host.steps == 3) manager.OnKeyDown(KeyCode::Escape);
    return true;
  };
  // With true, the dialog is killed through the host once the result arrives, and host.killed
  // records it by the dialog id 5.
  EXPECT_EQ(dialog->WaitForResult(true), Dialog::SecondButtonId);
  EXPECT_EQ(host.steps, 3);
  EXPECT_EQ(host.killed, (std::vector<int>{5}));
}

TEST_F(Dialogs, WaitForResultEndsWithTheLoopOrWhenTheDialogLeaves) {
  const auto dialog = Make(Dialog::ButtonsYesNo);
  Show(*dialog);
  // A step that returns false ends the loop, so the wait returns NoResult after one step. With
  // false, nothing is killed.
  host.onStep = [] { return false; };
  EXPECT_EQ(dialog->WaitForResult(false), Dialog::NoResult);
  EXPECT_EQ(host.steps, 1);
  EXPECT_TRUE(host.killed.empty());

  // Removing the dialog from the manager during a step also ends the wait. host.steps is not
  // reset, so 2 means this second wait ran one step.
  host.onStep = [&] {
    manager.RemoveChild(dialog.get());
    return true;
  };
  EXPECT_EQ(dialog->WaitForResult(false), Dialog::NoResult);
  EXPECT_EQ(host.steps, 2);
}

TEST_F(Dialogs, ListenerCanBeReplaced) {
  RecordingDialogListener mine;
  const auto dialog = Make(Dialog::ButtonsYesNo, true);
  // The listener is held as a plain pointer, and `mine` is declared before the dialog so it
  // outlives it. Events then reach only `mine`.
  dialog->dialogListener = &mine;
  Show(*dialog);
  manager.OnKeyDown(KeyCode::Enter);
  EXPECT_EQ(mine.log, (Log{"pressed 5 1000", "clicked 5 1000"}));
  EXPECT_TRUE(Heard().empty());
}

}  // namespace
}  // namespace Kit::test
