// Input routing of the widget manager: hover, press, drag and release with
// capture, several buttons, focus, keys, wheel, application focus, hit
// testing and the mouse mapping.
#include "framework/widgets/widget_manager.h"

#include "framework/widgets/input_codes.h"
#include "tests/framework/widgets/widget_test_support.h"

#include <gtest/gtest.h>

#include <vector>

namespace Kit::test {
namespace {

using Log = std::vector<std::string>;

// Two widgets side by side: left (0, 0, 40, 40) and right (50, 0, 40, 40).
class ManagerInput : public ::testing::Test, public ManagerFixture {
 protected:
  // Children added later are hit first: the cover, popup and shaped widgets in later tests win
  // over left because they are added after it.
  ManagerInput() {
    left.SetBounds(0, 0, 40, 40);
    right.SetBounds(50, 0, 40, 40);
    manager.AddChild(&left);
    manager.AddChild(&right);
  }
  RecordingWidget left{"left"};
  RecordingWidget right{"right"};
};

TEST_F(ManagerInput, HoverEntersAndLeavesWithLocalMoves) {
  // The first position enters left and delivers a move in left's local coordinates.
  manager.OnMousePosition(10, 12);
  manager.OnMousePosition(10, 12);  // no change: no move
  // Moving to (60, 5) leaves left, then enters right, whose local x is 60 - 50 = 10.
  manager.OnMousePosition(60, 5);
  EXPECT_EQ(left.log, (Log{"enter", "move 10,12", "leave"}));
  EXPECT_EQ(right.log, (Log{"enter", "move 10,5"}));
  EXPECT_TRUE(right.isOver);
  EXPECT_FALSE(left.isOver);
  // Leaving the window sends leave to the hovered widget and clears the in-window state.
  manager.OnMouseExit();
  EXPECT_EQ(right.log.back(), "leave");
  EXPECT_FALSE(manager.IsMouseInWindow());
}

TEST_F(ManagerInput, HandCursorFollowsHoverOfWidgetsThatAskForIt) {
  left.showsHandCursor = true;
  // Entering a widget that asks for the hand sets Hand; moving onto right, which does not ask,
  // sets Arrow, so the host sees exactly these two calls.
  manager.OnMousePosition(10, 10);
  manager.OnMousePosition(60, 10);
  EXPECT_EQ(host.cursors, (std::vector<int>{CursorNumber::Hand, CursorNumber::Arrow}));
}

TEST_F(ManagerInput, PressDragOffAndReleaseKeepsCaptureAndHoverFollowsAfter) {
  manager.OnMousePosition(10, 10);
  // The press captures left: the later move becomes a drag on left rather than hover on right.
  // Left's origin is (0, 0), so its local and window coordinates coincide here.
  manager.OnMouseDown(10, 10, ClickCode::Left);
  manager.OnMousePosition(60, 10);  // dragged onto the right widget
  EXPECT_EQ(left.log, (Log{"enter", "move 10,10", "down 10,10,0,1", "drag 60,10", "leave"}));
  EXPECT_TRUE(right.log.empty());  // no hover while another widget holds the press
  EXPECT_TRUE(left.isDown);

  // Releasing ends the capture and re-runs hover at the release point, so right is entered only
  // now, with its move at local (10, 10).
  manager.OnMouseUp(60, 10, ClickCode::Left);
  EXPECT_EQ(left.log.back(), "up 60,10,0,1");
  EXPECT_FALSE(left.isDown);
  EXPECT_EQ(manager.GetPressedWidget(), nullptr);
  EXPECT_EQ(manager.GetOverWidget(), &right);
  EXPECT_EQ(right.log, (Log{"enter", "move 10,10"}));
}

TEST_F(ManagerInput, DraggingBackOntoThePressedWidgetHoversItAgain) {
  manager.OnMousePosition(10, 10);
  manager.OnMouseDown(10, 10, ClickCode::Left);
  manager.OnMousePosition(60, 10);
  // Dragging off and back on leaves and re-enters left while the press is held, so enter is logged
  // twice.
  manager.OnMousePosition(20, 10);
  EXPECT_EQ(manager.GetOverWidget(), &left);
  EXPECT_TRUE(left.isOver);
  EXPECT_EQ(left.Count("enter"), 2);
}

TEST_F(ManagerInput, SecondButtonGoesToTheFirstPressedWidgetUntilBothAreUp) {
  manager.OnMouseDown(10, 10, ClickCode::Left);
  // The right press at (60, 10) still goes to left, which holds the first press. Delivered buttons
  // reads 3 with buttons 0 and 1 delivered, matching one bit per button.
  manager.OnMouseDown(60, 10, ClickCode::Right);
  EXPECT_EQ(left.log.back(), "down 60,10,1,1");
  EXPECT_EQ(right.Count("down"), 0);
  EXPECT_EQ(manager.GetDeliveredButtons(), 3);
  EXPECT_EQ(manager.GetLastDownButton(), -1);

  // The capture lasts until the last delivered button is up: after left's release the widget stays
  // pressed, and after right's release it is cleared.
  manager.OnMouseUp(60, 10, ClickCode::Left);
  EXPECT_EQ(manager.GetPressedWidget(), &left);
  manager.OnMouseUp(60, 10, ClickCode::Right);
  EXPECT_EQ(manager.GetPressedWidget(), nullptr);
  EXPECT_EQ(left.Count("up"), 2);
  EXPECT_EQ(manager.GetHeldButtons(), 0);
}

TEST_F(ManagerInput, ReleaseMouseEndsThePressForEveryDeliveredButton) {
  manager.OnMousePosition(5, 6);
  manager.OnMouseDown(5, 6, ClickCode::Middle);
  manager.OnMouseDown(5, 6, ClickCode::Left);
  // No OnMouseUp arrives. The manager sends an up for each delivered button in button-index order
  // rather than press order, so middle (2) comes after left (0).
  manager.ReleaseMouse();
  // Left before middle, at the last mouse position.
  EXPECT_EQ(left.log[left.log.size() - 2], "up 5,6,0,1");
  EXPECT_EQ(left.log.back(), "up 5,6,2,1");
  EXPECT_EQ(manager.GetPressedWidget(), nullptr);
  EXPECT_EQ(manager.GetDeliveredButtons(), 0);
}

TEST_F(ManagerInput, PressOnEmptySpaceReachesNobody) {
  // (45, 60) lies in the gap between left (x below 40) and right (x from 50), and below both (y
  // from 40).
  manager.OnMouseDown(45, 60, ClickCode::Left);
  manager.OnMouseUp(45, 60, ClickCode::Left);
  EXPECT_EQ(left.Count("down"), 0);
  EXPECT_EQ(right.Count("down"), 0);
  EXPECT_EQ(manager.GetDeliveredButtons(), 0);
}

TEST_F(ManagerInput, PressGivesFocusOnlyToFocusableWidgets) {
  // Only right is focusable, so the first press, on left, leaves the focus empty.
  right.focusable = true;
  manager.OnMouseDown(10, 10, ClickCode::Left);
  manager.OnMouseUp(10, 10, ClickCode::Left);
  EXPECT_EQ(manager.GetFocusWidget(), nullptr);
  manager.OnMouseDown(60, 10, ClickCode::Left);
  EXPECT_EQ(manager.GetFocusWidget(), &right);
  // The focus is given before the down is delivered, so "focus gained" is the second-to-last
  // entry.
  EXPECT_EQ(right.log[right.log.size() - 2], "focus gained");  // before the press
}

TEST_F(ManagerInput, WheelAndKeysGoToTheFocusNotTheHover) {
  manager.SetFocusTo(&right);
  // The hover is on left, but the wheel, key and character events all follow the focus to right;
  // Enter arrives as key code 13.
  manager.OnMousePosition(10, 10);
  manager.OnMouseWheel(-2);
  manager.OnKeyDown(KeyCode::Enter);
  manager.OnKeyChar('x');
  manager.OnKeyUp(KeyCode::Enter);
  EXPECT_EQ(left.Count("wheel"), 0);
  EXPECT_EQ(right.log, (Log{"focus gained", "wheel -2", "keydown 13", "char x", "keyup 13"}));
}

TEST_F(ManagerInput, KeyCodesOutsideTheTableArePassedButNotRecorded) {
  manager.SetFocusTo(&left);
  // Code 300 still reaches the focused widget but is not tracked as held, while 254 is within the
  // tracked range.
  manager.OnKeyDown(300);
  EXPECT_EQ(left.log.back(), "keydown 300");
  EXPECT_FALSE(manager.IsKeyDown(300));
  manager.OnKeyDown(254);
  EXPECT_TRUE(manager.IsKeyDown(254));
}

TEST_F(ManagerInput, CtrlTabCharacterGoesToItsOwnTarget) {
  manager.SetFocusTo(&left);
  manager.SetCtrlTabTarget(&right);
  // While Control is held, a Tab character goes to the Ctrl-Tab target instead of the focus, and
  // Tab's key-up reaches neither widget.
  manager.OnKeyDown(KeyCode::Control);
  manager.OnKeyChar('\t');
  manager.OnKeyUp(KeyCode::Tab);  // swallowed while Ctrl is down
  EXPECT_EQ(right.log, (Log{"char \t"}));
  EXPECT_EQ(left.Count("char"), 0);
  EXPECT_EQ(left.Count("keyup"), 0);
}

TEST_F(ManagerInput, LosingAppFocusReleasesHeldKeysAndTheFocus) {
  manager.SetFocusTo(&left);
  manager.OnKeyDown(KeyCode::Left);
  // Losing app focus sends a keyup for each held key, then focus lost, while the focus widget
  // itself is kept.
  manager.OnAppFocusLost();
  EXPECT_EQ(left.log, (Log{"focus gained", "keydown 37", "keyup 37", "focus lost"}));
  EXPECT_FALSE(manager.IsKeyDown(KeyCode::Left));
  EXPECT_FALSE(manager.HasAppFocus());
  EXPECT_EQ(manager.GetFocusWidget(), &left);  // kept for when the focus returns

  // A second loss while already inactive sends nothing. Regaining sends focus gained again, giving
  // three focus entries: gained, lost, gained.
  manager.OnAppFocusLost();  // no change, nothing sent
  manager.OnAppFocusGained();
  EXPECT_EQ(left.log.back(), "focus gained");
  EXPECT_EQ(left.Count("focus"), 3);
}

TEST_F(ManagerInput, FocusSetWhileTheAppIsInactiveIsGainedLater) {
  manager.OnAppFocusLost();
  // A focus set while the app is inactive is stored but not delivered until the app regains focus.
  manager.SetFocusTo(&left);
  EXPECT_FALSE(left.hasFocus);
  manager.OnAppFocusGained();
  EXPECT_TRUE(left.hasFocus);
}

TEST_F(ManagerInput, FocusToAWidgetOfNoManagerClearsIt) {
  RecordingWidget loose;
  manager.SetFocusTo(&left);
  // loose was never added to a manager, so this clears the focus, and left loses it.
  manager.SetFocusTo(&loose);
  EXPECT_EQ(manager.GetFocusWidget(), nullptr);
  EXPECT_FALSE(left.hasFocus);
  EXPECT_FALSE(loose.hasFocus);
}

TEST_F(ManagerInput, PopupIsRemovedByAPressOutsideIt) {
  RecordingWidget popup("popup");
  popup.SetBounds(0, 50, 20, 20);
  manager.AddChild(&popup);
  manager.SetPopupWidget(&popup);
  // While a popup is set, a press inside it keeps it. A press outside removes it from the
  // children, clears the popup, and still reaches the widget under the point.
  manager.OnMouseDown(5, 55, ClickCode::Left);  // inside: stays
  manager.OnMouseUp(5, 55, ClickCode::Left);
  EXPECT_TRUE(manager.HasChild(&popup));
  manager.OnMouseDown(10, 10, ClickCode::Left);
  EXPECT_FALSE(manager.HasChild(&popup));
  EXPECT_EQ(manager.GetPopupWidget(), nullptr);
  EXPECT_EQ(left.Count("down"), 1);
}

TEST_F(ManagerInput, HitTestHonoursVisibilityMouseTransparencyInsetsAndDisabling) {
  RecordingWidget child("child");
  child.SetBounds(5, 5, 10, 10);
  left.AddChild(&child);
  // child sits at (5, 5) inside left at (0, 0), so (7, 8) hits it at local (2, 3).
  WidgetHit hit = manager.GetWidgetAt(7, 8);
  EXPECT_EQ(hit.widget, &child);
  EXPECT_EQ(hit.x, 2);
  EXPECT_EQ(hit.y, 3);

  left.acceptsMouse = false;  // transparent itself, its child still counts
  EXPECT_EQ(manager.GetWidgetAt(7, 8).widget, &child);
  // (30, 30) is over left but not its child, and left itself no longer accepts the mouse.
  EXPECT_EQ(manager.GetWidgetAt(30, 30).widget, nullptr);
  left.acceptsMouse = true;

  left.insets = {0, 0, 10, 10};  // inner rectangle (0, 0, 30, 30)
  // Insets shrink the hit area, so (35, 35) is inside left's bounds but outside its inner
  // rectangle.
  EXPECT_EQ(manager.GetWidgetAt(35, 35).widget, nullptr);
  EXPECT_EQ(manager.GetWidgetAt(25, 25).widget, &left);

  // A disabled widget on top swallows the point: nothing below is hit.
  RecordingWidget cover("cover");
  cover.SetBounds(0, 0, 40, 40);
  manager.AddChild(&cover);
  cover.SetDisabled(true);
  // The disabled cover is on top of left, so (25, 25) hits nothing.
  EXPECT_EQ(manager.GetWidgetAt(25, 25).widget, nullptr);
  cover.SetVisible(false);
  // Once the cover is hidden, the point falls through to left again.
  EXPECT_EQ(manager.GetWidgetAt(25, 25).widget, &left);
  left.flagsRemove = WidgetFlagMouse;  // no mouse flag: neither it nor its children
  EXPECT_EQ(manager.GetWidgetAt(7, 8).widget, nullptr);
}

TEST_F(ManagerInput, IrregularShapeLetsThePointThrough) {
  struct LeftHalf : RecordingWidget {
    // For the 40-pixel width, only x below 20 hits. (30, 10) falls through to left, which lies
    // below shaped.
    bool HitsPoint(int x, int) const override { return x < width / 2; }
  } shaped;
  shaped.SetBounds(0, 0, 40, 40);
  manager.AddChild(&shaped);
  EXPECT_EQ(manager.GetWidgetAt(10, 10).widget, &shaped);
  EXPECT_EQ(manager.GetWidgetAt(30, 10).widget, &left);
}

TEST_F(ManagerInput, AddingAWidgetUnderThePointerMovesTheHover) {
  manager.OnMousePosition(10, 10);
  RecordingWidget cover("cover");
  cover.SetBounds(0, 0, 20, 20);
  // Adding a child under the pointer re-runs hover immediately, without any mouse event.
  manager.AddChild(&cover);
  EXPECT_EQ(manager.GetOverWidget(), &cover);
  EXPECT_EQ(left.log.back(), "leave");
}

TEST_F(ManagerInput, RecordsTheUpdateOfTheLastInput) {
  manager.UpdateFrame();
  manager.UpdateFrame();
  // The key arrives after two frames, so the last input update is 2, while the update count
  // reaches 3.
  manager.OnKeyDown(KeyCode::Up);
  manager.UpdateFrame();
  EXPECT_EQ(manager.GetLastInputUpdate(), 2);
  EXPECT_EQ(manager.GetUpdateCount(), 3);
}

TEST(MouseMapping, IdentityWhenSourceEqualsDest) {
  FakeHost host;
  WidgetManager manager(host);
  // Besides mapping points, the mapping sets the manager's size to the destination's size.
  manager.SetMouseMapping({0, 0, 800, 600}, {0, 0, 800, 600});
  EXPECT_EQ(manager.MapMouse(0, 0), (WidgetPoint{0, 0}));
  EXPECT_EQ(manager.MapMouse(799, 599), (WidgetPoint{799, 599}));
  EXPECT_EQ(manager.width, 800);
  EXPECT_EQ(manager.height, 600);
}

TEST(MouseMapping, ScalesAndOffsetsWithIntegerArithmetic) {
  FakeHost host;
  WidgetManager manager(host);
  // A 400 x 300 window showing an 800 x 600 picture placed at (10, 20).
  manager.SetMouseMapping({0, 0, 400, 300}, {10, 20, 800, 600});
  // (201 - 0) * 800 / 400 + 10 = 412; (150 - 0) * 600 / 300 + 20 = 320.
  EXPECT_EQ(manager.MapMouse(201, 150), (WidgetPoint{412, 320}));
  // The manager's size is the destination's far edge: 10 + 800 = 820 and 20 + 600 = 640.
  EXPECT_EQ(manager.width, 820);
  EXPECT_EQ(manager.height, 640);
  // Multiplication before division: 2 * 800 / 300 = 5 (not 2 * (800 / 300) = 4).
  manager.SetMouseMapping({0, 0, 300, 200}, {0, 0, 800, 600});
  // The y coordinate maps the same way: 1 * 600 / 200 = 3.
  EXPECT_EQ(manager.MapMouse(2, 1), (WidgetPoint{5, 3}));
}

TEST(MouseMapping, UnsetMappingDoesNotDivideByZero) {
  FakeHost host;
  WidgetManager manager(host);
  // With no mapping set, the point comes back unchanged.
  EXPECT_EQ(manager.MapMouse(7, 9), (WidgetPoint{7, 9}));
}

}  // namespace
}  // namespace Kit::test
