// Queued messages: what the window procedure keeps and how each queued
// message becomes widget-manager calls.
#include <gtest/gtest.h>

#include "app_test_support.h"

namespace Kit::testing {
namespace {

// An initialised, focused application with a logging widget over the whole
// screen that has the keyboard focus.
struct InputRig {
  InputRig() {
    // Init comes first so the widget manager and display exist. Activate(true) handles
    // WM_ACTIVATEAPP through the whole queue, so the app has the focus before any input arrives.
    // The widget covers the whole screen, so every coordinate in these tests lands on it.
    app.Init();
    app.Activate(true);
    widget.SetBounds(0, 0, 800, 600);
    app.GetWidgetManager().AddChild(&widget);
    app.GetWidgetManager().SetFocusTo(&widget);
  }
  TestApp app;
  InputLog widget;
};

TEST(AppMessages, MouseButtonsBecomeClickCodes) {
  InputRig rig;
  const std::intptr_t at = MakeLParam(30, 40);
  // The expected codes are left 1, right -1 and middle 3. A double click turns the left and right
  // codes into 2 and -2 but leaves the middle at 3. The up after a double click reports the
  // single-click code again.
  const std::uint32_t sequence[] = {WM_LBUTTONDOWN,   WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP,
                                    WM_RBUTTONDOWN,   WM_RBUTTONUP, WM_RBUTTONDBLCLK, WM_RBUTTONUP,
                                    WM_MBUTTONDOWN,   WM_MBUTTONUP, WM_MBUTTONDBLCLK, WM_MBUTTONUP};
  for (const std::uint32_t message : sequence) rig.app.Deliver({message, 0, at});
  EXPECT_EQ(rig.widget.log, (std::vector<std::string>{"down 30,40 1", "up 30,40 1", "down 30,40 2", "up 30,40 1",
                                                      "down 30,40 -1", "up 30,40 -1", "down 30,40 -2", "up 30,40 -1",
                                                      "down 30,40 3", "up 30,40 3", "down 30,40 3", "up 30,40 3"}));
}

TEST(AppMessages, MouseIsCapturedWhileAButtonIsHeld) {
  InputRig rig;
  const std::intptr_t at = MakeLParam(5, 5);
  // The wParam of each message lists, as MK_ flags, the buttons held after it. The capture lasts
  // while any flag is set and ends with the up that leaves 0.
  rig.app.Deliver({WM_LBUTTONDOWN, MK_LBUTTON, at});
  EXPECT_TRUE(rig.app.headless.Screen().MouseCaptured());
  rig.app.Deliver({WM_RBUTTONDOWN, MK_LBUTTON | MK_RBUTTON, at});
  rig.app.Deliver({WM_LBUTTONUP, MK_RBUTTON, at});
  EXPECT_TRUE(rig.app.headless.Screen().MouseCaptured());  // the right button still holds it
  rig.app.Deliver({WM_RBUTTONUP, 0, at});
  EXPECT_FALSE(rig.app.headless.Screen().MouseCaptured());
}

TEST(AppMessages, CoordinatesAreSignedWords) {
  InputRig rig;
  // -3 packed into the low word must come back as -3, not 65533, so x is read as a signed 16-bit
  // value.
  rig.app.Deliver({WM_MOUSEMOVE, 0, MakeLParam(-3, 7)});
  EXPECT_EQ(rig.app.GetWidgetManager().GetLastMouseX(), -3);
  EXPECT_EQ(rig.app.GetWidgetManager().GetLastMouseY(), 7);
}

TEST(AppMessages, WheelDeltaIsCountedInNotches) {
  InputRig rig;
  // 240 / 120 = 2; -360 / 120 = -3; 100 and -119 truncate to 0;
  // 15600 / 120 = 130, which as a signed byte is 130 - 256 = -126.
  for (const int delta : {240, -360, 100, -119, 15600}) {
    rig.app.Deliver({WM_MOUSEWHEEL, MakeWParam(0, delta), MakeLParam(10, 10)});
  }
  EXPECT_EQ(rig.widget.log,
            (std::vector<std::string>{"wheel 2", "wheel -3", "wheel 0", "wheel 0", "wheel -126"}));
}

TEST(AppMessages, KeysAndCharactersReachTheFocus) {
  InputRig rig;
  rig.app.Deliver({WM_KEYDOWN, VK_RETURN, 1});
  rig.app.Deliver({WM_CHAR, '\r', 1});
  rig.app.Deliver({WM_CHAR, 0xE9, 1});   // é, Latin-1
  rig.app.Deliver({WM_CHAR, 0x20AC, 1}); // € has no 8-bit form here
  // The expected log has no entry for the euro sign: it is dropped, not cut down to a byte. 0xE9
  // passes through as one char.
  rig.app.Deliver({WM_KEYUP, VK_RETURN, 1 | KEY_WAS_DOWN | KEY_RELEASED});
  EXPECT_EQ(rig.widget.log, (std::vector<std::string>{"keydown 13", "char \r", std::string("char \xE9"), "keyup 13"}));
}

TEST(AppMessages, TwoTimersInARowCollapse) {
  InputRig rig;
  rig.app.HandleWindowMessage({WM_TIMER, AppBase::kFrameTimerId, 0});
  rig.app.HandleWindowMessage({WM_TIMER, AppBase::kFrameTimerId, 0});
  EXPECT_EQ(rig.app.GetMessageQueue().size(), 1u);
  // A mouse move between timers breaks the run, so the next timer is queued again: timer, move,
  // timer.
  rig.app.HandleWindowMessage({WM_MOUSEMOVE, 0, MakeLParam(1, 1)});
  rig.app.HandleWindowMessage({WM_TIMER, AppBase::kFrameTimerId, 0});
  EXPECT_EQ(rig.app.GetMessageQueue().size(), 3u);
  // ProcessQueuedMessage handles one message and returns whether more are waiting. Three queued
  // messages give true, true, false, and a call on the empty queue also gives false.
  EXPECT_TRUE(rig.app.ProcessQueuedMessage());
  EXPECT_TRUE(rig.app.ProcessQueuedMessage());
  EXPECT_FALSE(rig.app.ProcessQueuedMessage());
  EXPECT_FALSE(rig.app.ProcessQueuedMessage());  // nothing left: nothing happens
}

TEST(AppMessages, CloseKeepsTheWindowAndAsksShutdownWhichMayDecline) {
  InputRig rig;
  rig.app.allowShutdown = false;
  rig.app.HandleWindowMessage({WM_CLOSE, 0, 0});
  EXPECT_EQ(rig.app.closeRequests, 1);  // at once, from the window procedure
  EXPECT_EQ(rig.app.shutdownCalls, 0);  // only when the queue gets to it
  rig.app.HandleWindowMessage({WM_KEYDOWN, 'A', 1});  // dropped: the close is last
  // Only the close is queued, so handling it returns false. Shutdown runs here and declines, and
  // the window stays open.
  EXPECT_FALSE(rig.app.ProcessQueuedMessage());
  EXPECT_EQ(rig.app.shutdownCalls, 1);
  EXPECT_TRUE(rig.app.closeRequested);
  EXPECT_FALSE(rig.app.IsShuttingDown());
  EXPECT_TRUE(rig.app.headless.Screen().IsOpen());
  EXPECT_TRUE(rig.widget.log.empty());

  // The test clears the flag and lets Shutdown through, so Deliver handles this close to the end.
  rig.app.closeRequested = false;
  rig.app.allowShutdown = true;
  rig.app.Deliver({WM_CLOSE, 0, 0});
  EXPECT_TRUE(rig.app.IsShuttingDown());
  EXPECT_TRUE(rig.app.headless.Screen().IsOpen());  // hidden, not destroyed
}

TEST(AppMessages, MouseMessagesAreIgnoredWhileHidden) {
  InputRig rig;
  rig.app.HideApp();
  rig.app.Deliver({WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(10, 10)});
  rig.app.Deliver({WM_MOUSEWHEEL, MakeWParam(0, 120), MakeLParam(10, 10)});
  rig.app.Deliver({WM_KEYDOWN, 'B', 1});
  EXPECT_EQ(rig.widget.log, (std::vector<std::string>{"keydown 66"}));
}

TEST(AppMessages, KeyDownHookSwallowsKeysBeforeTheyAreQueued) {
  struct HookApp : TestApp {
    // Returning true swallows the key; here that happens only for Q with Ctrl held.
    bool KeyDownHook(int key, bool ctrl, bool alt) override {
      seen.push_back(std::to_string(key) + (ctrl ? " ctrl" : "") + (alt ? " alt" : ""));
      return key == 'Q' && ctrl;
    }
    std::vector<std::string> seen;
  } app;
  // There is no Init here: the hook runs inside HandleWindowMessage before anything is queued, and
  // only for key downs. The Ctrl key down already reports ctrl, so the modifier state counts the
  // key being pressed. After the Ctrl up, the second Q reports no modifier and is queued.
  app.HandleWindowMessage({WM_KEYDOWN, VK_CONTROL, 1});
  app.HandleWindowMessage({WM_KEYDOWN, 'Q', 1});
  app.HandleWindowMessage({WM_KEYUP, VK_CONTROL, 1 | KEY_RELEASED});
  app.HandleWindowMessage({WM_KEYDOWN, 'Q', 1});
  EXPECT_EQ(app.seen, (std::vector<std::string>{"17 ctrl", "81 ctrl", "81"}));
  EXPECT_EQ(app.GetMessageQueue().size(), 3u);  // Ctrl down, Ctrl up, the second Q
}

}  // namespace
}  // namespace Kit::testing
