// Modality: what falls below a modal widget loses mouse and focus, the masks
// reach the update pass, and popping restores the previous modal widget and
// focus, also when widgets left the manager in between.
#include "framework/widgets/widget_manager.h"

#include "framework/widgets/input_codes.h"
#include "tests/framework/widgets/widget_test_support.h"

#include <gtest/gtest.h>

namespace Kit::test {
namespace {

// `below` covers the screen; `modal` sits on part of it.
class Modality : public ::testing::Test, public ManagerFixture {
 protected:
  // `below` covers the screen and can take the focus. `modal` is added after it, so it sits above.
  Modality() {
    below.SetBounds(0, 0, 100, 80);
    below.focusable = true;
    modal.SetBounds(20, 20, 40, 30);
    manager.AddChild(&below);
    manager.AddChild(&modal);
  }
  RecordingWidget below{"below"};
  RecordingWidget modal{"modal"};
};

TEST_F(Modality, PushingClearsHoverPressAndFocusBelowAndBlocksThePointer) {
  manager.OnMousePosition(5, 5);
  manager.OnMouseDown(5, 5, ClickCode::Left);
  ASSERT_TRUE(below.hasFocus && below.isDown && below.isOver);

  // Pushing ends hover, press and focus on `below`, with exactly one leave, up and focus-lost
  // event.
  manager.PushModal(&modal);
  EXPECT_FALSE(below.isOver);
  EXPECT_FALSE(below.isDown);
  EXPECT_FALSE(below.hasFocus);
  EXPECT_EQ(below.Count("leave"), 1);
  EXPECT_EQ(below.Count("up"), 1);
  EXPECT_EQ(below.Count("focus lost"), 1);
  EXPECT_EQ(manager.GetModalWidget(), &modal);

  // The release and the next click at (5, 5) fall on `below` under the modal widget. They are
  // swallowed, and no over widget is set.
  manager.OnMouseUp(5, 5, ClickCode::Left);
  manager.OnMouseDown(5, 5, ClickCode::Left);
  manager.OnMouseUp(5, 5, ClickCode::Left);
  EXPECT_EQ(below.Count("down"), 1);  // only the press from before
  EXPECT_EQ(manager.GetOverWidget(), nullptr);

  // (30, 30) is inside the modal widget at (20, 20, 40, 30), which still gets the press.
  manager.OnMouseDown(30, 30, ClickCode::Left);
  EXPECT_EQ(modal.Count("down"), 1);
}

TEST_F(Modality, PoppingGivesTheFocusBack) {
  manager.SetFocusTo(&below);
  manager.PushModal(&modal);
  EXPECT_EQ(manager.GetFocusWidget(), nullptr);
  // Popping the only modal widget gives the focus back to `below` and clears the mask of flags
  // removed below, so presses reach it again.
  manager.PopModal(&modal);
  EXPECT_EQ(manager.GetModalWidget(), nullptr);
  EXPECT_EQ(manager.GetFocusWidget(), &below);
  EXPECT_EQ(below.log.back(), "focus gained");
  EXPECT_EQ(manager.GetBelowModalFlagsRemove(), 0);
  manager.OnMouseDown(5, 5, ClickCode::Left);
  EXPECT_EQ(below.Count("down"), 1);
}

TEST_F(Modality, FocusableModalWidgetTakesTheKeysWhilePushed) {
  modal.focusable = true;
  manager.SetFocusTo(&below);
  // A focusable modal widget takes the focus on push and gets the keys. On pop the focus returns
  // to the saved `below`.
  manager.PushModal(&modal);
  EXPECT_EQ(manager.GetFocusWidget(), &modal);
  manager.OnKeyDown(KeyCode::Escape);
  EXPECT_EQ(modal.log.back(), "keydown 27");
  manager.PopModal(&modal);
  EXPECT_EQ(manager.GetFocusWidget(), &below);
}

TEST_F(Modality, OwnMasksDecideWhatIsLostBelow) {
  manager.SetFocusTo(&below);
  // The last argument is the mask removed below. With only WidgetFlagMouse, `below` keeps its
  // focus.
  manager.PushModal(&modal, 0, WidgetFlagMouse);
  EXPECT_TRUE(below.hasFocus);  // focus was not masked
  manager.PopModal(&modal);

  // With WidgetFlagUpdate masked, UpdateFrame skips `below` while the modal widget still updates.
  manager.PushModal(&modal, 0, WidgetFlagUpdate);
  manager.UpdateFrame();
  EXPECT_EQ(below.Count("update"), 0);
  EXPECT_EQ(modal.Count("update"), 1);
}

TEST_F(Modality, PopOfAWidgetThatIsNotOnTopIsIgnored) {
  RecordingWidget second("second");
  second.SetBounds(0, 0, 10, 10);
  manager.AddChild(&second);
  manager.PushModal(&modal);
  manager.PushModal(&second);
  // Only the top of the stack can be popped, so popping `modal` while `second` is on top does
  // nothing.
  manager.PopModal(&modal);
  EXPECT_EQ(manager.GetModalWidget(), &second);
  EXPECT_EQ(manager.GetModalDepth(), 2u);
  manager.PopModal(&second);
  EXPECT_EQ(manager.GetModalWidget(), &modal);
  manager.PopModal(&modal);
  EXPECT_EQ(manager.GetModalWidget(), nullptr);
  EXPECT_EQ(manager.GetModalDepth(), 0u);
}

TEST_F(Modality, ModalWidgetRemovedBeforeItsPopStillRestoresTheFocus) {
  // The order the application uses when it kills a modal dialog.
  manager.SetFocusTo(&below);
  manager.PushModal(&modal);
  // Removing the modal widget clears the current modal widget at once. The later PopModal still
  // empties the stack and restores the focus.
  manager.RemoveChild(&modal);
  EXPECT_EQ(manager.GetModalWidget(), nullptr);
  manager.PopModal(&modal);
  EXPECT_EQ(manager.GetModalDepth(), 0u);
  EXPECT_EQ(manager.GetFocusWidget(), &below);
  EXPECT_EQ(manager.GetBelowModalFlagsRemove(), 0);
}

TEST_F(Modality, PopSkipsARestoredModalWidgetThatHasLeft) {
  RecordingWidget second("second");
  second.SetBounds(0, 0, 10, 10);
  manager.AddChild(&second);
  manager.SetFocusTo(&below);
  manager.PushModal(&modal);
  manager.PushModal(&second);
  manager.RemoveChild(&modal);  // the one to restore is gone
  // Popping `second` skips `modal`, which left the manager, so no modal widget remains. A press on
  // `below` at (90, 70) then gets through.
  manager.PopModal(&second);
  EXPECT_EQ(manager.GetModalWidget(), nullptr);
  EXPECT_EQ(manager.GetModalDepth(), 0u);
  EXPECT_EQ(manager.GetFocusWidget(), &below);
  manager.OnMouseDown(90, 70, ClickCode::Left);
  EXPECT_EQ(below.Count("down"), 1);
}

TEST_F(Modality, SavedFocusThatLeftIsNotRestored) {
  manager.SetFocusTo(&below);
  manager.PushModal(&modal);
  manager.RemoveChild(&below);
  // The saved focus widget left the manager, so popping leaves no focus rather than restoring it.
  manager.PopModal(&modal);
  EXPECT_EQ(manager.GetFocusWidget(), nullptr);
}

TEST_F(Modality, WidgetsAboveTheModalOneKeepTheMouse) {
  RecordingWidget over("over");
  over.SetBounds(0, 0, 10, 10);
  manager.PushModal(&modal);
  manager.AddChild(&over);  // added later, so above the modal widget
  manager.OnMouseDown(5, 5, ClickCode::Left);
  // `over` is above the modal widget in the order, so the press at (5, 5) reaches it.
  EXPECT_EQ(over.Count("down"), 1);
}

}  // namespace
}  // namespace Kit::test
