// The main window on the headless platform: placement, forced full screen,
// Alt+Enter and F11, display failures, minimising with automatic mute, and
// what the focus does to held keys.
#include <gtest/gtest.h>

#include <algorithm>

#include "app_test_support.h"
#include "temp_folder.h"

namespace Kit::testing {
namespace {

// The lParam of a first press with Alt held: a repeat count of 1 plus the Alt flag. Adding
// KEY_WAS_DOWN makes it an auto-repeat.
constexpr std::intptr_t kAltDown = 1 | KEY_ALT_HELD;

TEST(AppWindow, StoredPositionOffScreenIsPulledBackInside) {
  // Work area (100, 50, 1600, 900), outer size 800 × 630 at scale 1:
  // x = min(5000, 1696 - 800) = 896, y = max(-300, 54) = 54.
  TestApp app;
  app.preferredX = 5000;
  app.preferredY = -300;
  app.Init();
  EXPECT_EQ(app.headless.Screen().Position(), (PlatformPoint{896, 54}));
  EXPECT_TRUE(app.IsWindowed());
  // Pulling the window back inside moves it but keeps the client size.
  EXPECT_EQ(app.headless.Screen().ClientSize(), (PlatformSize{800, 600}));
}

TEST(AppWindow, NoStoredPositionCentresAtTheGoldenHeight) {
  // x = 100 + (1600 - 800) / 2 = 500; y = 50 + floor((900 - 630) × 0.382) = 153.
  TestApp app;
  app.Init();
  EXPECT_EQ(app.headless.Screen().Position(), (PlatformPoint{500, 153}));
  // After Init the screen rect is the client size at the origin, and the widget manager draws into
  // the app's own back buffer.
  EXPECT_EQ(app.GetScreenRect(), Rect(0, 0, 800, 600));
  EXPECT_EQ(app.GetWidgetManager().GetBackBuffer(), &app.GetBackBuffer());
}

HeadlessMonitor SmallMonitor() {
  HeadlessMonitor monitor = TestMonitor();
  monitor.workArea = {0, 0, 1024, 600};  // 600 + a 30-pixel title bar does not fit
  return monitor;
}

TEST(AppWindow, AltEnterTogglesTheScreenMode) {
  TestApp app;
  app.Init();
  app.Activate(true);
  // Alt+Enter arrives as a system key down. It changes the requested mode as well as the actual
  // one, and the full-screen window is shown.
  app.Deliver({WM_SYSKEYDOWN, VK_RETURN, kAltDown});
  EXPECT_FALSE(app.IsWindowedRequested());
  EXPECT_FALSE(app.IsWindowed());
  EXPECT_TRUE(app.headless.Screen().State().fullScreen);
  EXPECT_TRUE(app.headless.Screen().State().shown);

  app.Deliver({WM_SYSKEYDOWN, VK_RETURN, kAltDown | KEY_WAS_DOWN});  // held: no second switch
  EXPECT_FALSE(app.IsWindowed());

  app.Deliver({WM_SYSKEYDOWN, VK_RETURN, kAltDown});
  EXPECT_TRUE(app.IsWindowed());
  EXPECT_FALSE(app.headless.Screen().State().fullScreen);

  app.Deliver({WM_KEYDOWN, VK_F1 + 10, 1});  // F11 does the same
  EXPECT_FALSE(app.IsWindowed());
  app.Deliver({WM_KEYDOWN, VK_F1 + 10, 1});
  EXPECT_TRUE(app.IsWindowed());
}

TEST(AppWindow, AltEnterReachesNoWidgetAndHeldKeysGetTheirKeyUp) {
  TestApp app;
  app.Init();
  app.Activate(true);
  InputLog log;
  app.GetWidgetManager().AddChild(&log);
  app.GetWidgetManager().SetFocusTo(&log);
  // Alt's own key down reaches the widget as 18, but the Enter that switches the mode does not.
  // The switch also releases the held Alt, so the widget gets keyup 18 although no WM_KEYUP is
  // delivered.
  app.Deliver({WM_SYSKEYDOWN, VK_MENU, kAltDown});
  app.Deliver({WM_SYSKEYDOWN, VK_RETURN, kAltDown});
  EXPECT_EQ(log.log, (std::vector<std::string>{"keydown 18", "keyup 18"}));
  app.GetWidgetManager().RemoveChild(&log);
}

TEST(AppWindow, TooLargeForTheDesktopForcesFullScreenAndAltEnterDoesNothing) {
  TestApp app(SmallMonitor());
  app.Init();
  EXPECT_TRUE(app.IsForcedFullScreen());
  EXPECT_FALSE(app.IsWindowed());
  app.Activate(true);
  // Neither shortcut leaves forced full screen, and the requested mode stays full screen as well.
  app.Deliver({WM_SYSKEYDOWN, VK_RETURN, kAltDown});
  app.Deliver({WM_KEYDOWN, VK_F1 + 10, 1});
  EXPECT_FALSE(app.IsWindowed());
  EXPECT_FALSE(app.IsWindowedRequested());
  app.SwitchScreenMode(true);  // the game's options cannot bring the window back either
  EXPECT_FALSE(app.IsWindowed());
}

TEST(AppWindow, FullScreenThatFailsFallsBackToAWindowForGood) {
  TestApp app;
  app.windowedRequested = false;
  // The full-screen attempt fails with this result, so Init opens a window instead and sets
  // IsFullScreenFailed. After that, Alt+Enter leaves the window as it is.
  app.headless.Screen().FailFullScreen({RESULT_DISPCHANGE_FAIL, "no mode"});
  app.Init();
  EXPECT_TRUE(app.IsFullScreenFailed());
  EXPECT_TRUE(app.IsWindowed());
  EXPECT_TRUE(app.headless.Screen().IsOpen());
  app.Activate(true);
  app.Deliver({WM_SYSKEYDOWN, VK_RETURN, kAltDown});
  EXPECT_TRUE(app.IsWindowed());
}

TEST(AppWindow, AcceleratedDisplayThatFailsFallsBackToPlain) {
  TestApp app;
  app.autoAcceleration = true;  // the headless display offers acceleration
  // Only the next open fails. Init opens the display again without acceleration, so the display's
  // last config is plain.
  app.headless.Screen().FailNextOpen({RESULT_ACCELERATION_FAIL, "no renderer"});
  app.Init();
  EXPECT_FALSE(app.IsAccelerated());
  EXPECT_TRUE(app.headless.Screen().IsOpen());
  EXPECT_FALSE(app.headless.Screen().LastConfig().accelerated);
}

TEST(AppWindow, UnusableDisplayShowsTheErrorAndExitsWithOne) {
  TestApp app;
  app.headless.Screen().FailNextOpen({RESULT_SURFACE_FAIL, "no texture"});
  // TestApp::ExitProgram throws ProgramExit, so Init leaves through the catch. With a surface
  // failure there is no fallback: the exit code is 1 and exactly one box is shown.
  try {
    app.Init();
    FAIL() << "Init returned";
  } catch (const ProgramExit& exit) {
    EXPECT_EQ(exit.code, 1);
  }
  const auto& boxes = app.headless.BoxLog().Shown();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "FATAL ERROR");
  EXPECT_EQ(boxes[0].text, "Failed to initialize DirectDraw: RESULT_SURFACE_FAIL no texture");
}

TEST(AppWindow, MinimiseMutesAndRestoreUnmutesWhileTheUsersMuteStays) {
  TestApp app;
  app.Init();
  app.Activate(true);
  ASSERT_FALSE(app.IsMuted());

  // Minimising mutes on its own, and restoring lifts that mute and brings back the earlier volume,
  // 0.85 here.
  app.Deliver({WM_SIZE, SIZE_MINIMIZED, 0});
  EXPECT_TRUE(app.IsMinimised());
  EXPECT_TRUE(app.IsMuted());
  EXPECT_DOUBLE_EQ(app.GetSoundManager().GetVolume(), 0.0);
  app.Deliver({WM_SIZE, SIZE_RESTORED, 0});
  EXPECT_FALSE(app.IsMuted());
  EXPECT_DOUBLE_EQ(app.GetSoundManager().GetVolume(), 0.85);

  app.Mute(false);  // the player's own mute
  // The minimise and restore leave autoMuteCount at 0 and the player's mute in place. Only after
  // Unmute(false) does the music return at 0.85.
  app.Deliver({WM_SIZE, SIZE_MINIMIZED, 0});
  app.Deliver({WM_SIZE, SIZE_RESTORED, 0});
  EXPECT_FALSE(app.IsMinimised());
  EXPECT_TRUE(app.IsMuted());
  EXPECT_EQ(app.autoMuteCount, 0);
  EXPECT_DOUBLE_EQ(app.GetMusicPlayer()->GetVolume(), 0.0);
  app.Unmute(true);  // a stray automatic unmute cannot lift it
  EXPECT_TRUE(app.IsMuted());
  app.Unmute(false);
  EXPECT_FALSE(app.IsMuted());
  EXPECT_DOUBLE_EQ(app.GetMusicPlayer()->GetVolume(), 0.85);
}

TEST(AppWindow, FocusFollowsActivationWhenTheMessageIsHandled) {
  TestApp app;
  app.Init();
  EXPECT_FALSE(app.HasFocus());  // the window is still hidden
  // HandleWindowMessage marks the app active at once. The focus, the widget manager's app focus
  // and the hooks change only when the queue handles the message. The expected hooks begin with a
  // focus lost recorded before this activation.
  app.HandleWindowMessage({WM_ACTIVATEAPP, 1, 0});
  EXPECT_TRUE(app.IsActive());    // at once
  EXPECT_FALSE(app.HasFocus());   // when handled
  app.ProcessQueuedMessage();
  EXPECT_TRUE(app.HasFocus());
  EXPECT_TRUE(app.GetWidgetManager().HasAppFocus());
  EXPECT_FALSE(app.IsMuted());
  app.Activate(false);
  EXPECT_TRUE(app.IsMuted());
  EXPECT_EQ(app.hooks, (std::vector<std::string>{"focus lost", "focus gained", "focus lost"}));
}

TEST(AppWindow, KeysHeldWhenTheFocusGoesGetTheirKeyUp) {
  TestApp app;
  app.Init();
  app.Activate(true);
  InputLog log;
  app.GetWidgetManager().AddChild(&log);
  app.GetWidgetManager().SetFocusTo(&log);
  // 'A' stays held while Left is pressed and released. Losing the focus then sends a keyup only
  // for 'A' (65), because Left is already up, and it clears the held state of 'A'.
  app.Deliver({WM_KEYDOWN, 'A', 1});
  app.Deliver({WM_KEYDOWN, VK_LEFT, 1});
  app.Deliver({WM_KEYUP, VK_LEFT, 1 | KEY_WAS_DOWN | KEY_RELEASED});
  app.Activate(false);
  EXPECT_EQ(log.log, (std::vector<std::string>{"keydown 65", "keydown 37", "keyup 37", "keyup 65"}));
  EXPECT_FALSE(app.GetWidgetManager().IsKeyDown('A'));
  app.GetWidgetManager().RemoveChild(&log);
}

TEST(AppWindow, MovingTheWindowRemembersItsPosition) {
  TestApp app;
  app.Init();
  // MoveTo puts the outer window at (321, 123). WM_MOVE carries the client origin, which is 30
  // pixels lower for the title bar: 123 + 30 = 153. The outer position is the one that is stored.
  app.headless.Screen().MoveTo({321, 123});
  app.Deliver({WM_MOVE, 0, MakeLParam(321, 153)});
  EXPECT_EQ(app.preferredX, 321);
  EXPECT_EQ(app.preferredY, 123);
  app.SwitchScreenMode(false);
  app.headless.Screen().MoveTo({0, 0});
  app.Deliver({WM_MOVE, 0, MakeLParam(0, 0)});  // full screen positions are not remembered
  EXPECT_EQ(app.preferredX, 321);
  app.SwitchScreenMode(true);  // the window comes back where it was
  EXPECT_EQ(app.headless.Screen().Position(), (PlatformPoint{321, 123}));
}

TEST(AppWindow, CursorIsTheAppsOnlyWhileTheMouseIsInTheWindow) {
  TestApp app;
  app.Init();
  // The app's cursor is set while the mouse is outside the window. The platform keeps showing the
  // arrow until a mouse move puts the mouse in the window.
  app.SetCursor(CURSOR_HAND);
  EXPECT_EQ(app.headless.CursorLog().Current(), CURSOR_ARROW);
  app.Deliver({WM_MOUSEMOVE, 0, MakeLParam(10, 10)});
  EXPECT_TRUE(app.IsMouseInWindow());
  EXPECT_EQ(app.headless.CursorLog().Current(), CURSOR_HAND);
}

// Steps the loop until the scripted clock moved on by `ms`.
void RunFor(TestApp& app, std::uint32_t ms) {
  ScriptedClock& clock = app.headless.ScriptedTime();
  const std::uint32_t end = clock.Ticks() + ms;
  // The loop compares ticks through their signed 32-bit difference, which stays right when the
  // counter wraps. With Ticks() at 0xFFFFFF00 and ms 0x200, end is 0x100 and Ticks() - end reads
  // as -512, so stepping goes on. The million-step cap stops a clock that never moves, and the
  // assert below then reports it.
  for (int step = 0; step < 1'000'000 && static_cast<std::int32_t>(clock.Ticks() - end) < 0; ++step) app.Step();
  ASSERT_GE(static_cast<std::int32_t>(clock.Ticks() - end), 0) << "the clock stood still";
}

TEST(AppWindow, ALostDisplayIsRetriedAndRecovers) {
  TestApp app;
  app.Init();
  app.Activate(true);
  HeadlessDisplay& screen = app.headless.Screen();
  RunFor(app, 1100);  // nothing is dirty: the once-a-second present
  const int before = screen.PresentCount();
  EXPECT_GT(before, 0);

  // While the display is lost, nothing is presented. The display is re-created and shown again,
  // and IsDisplayLost stays set.
  screen.SetLost(true);
  RunFor(app, 3000);
  EXPECT_TRUE(app.IsDisplayLost());
  EXPECT_EQ(screen.PresentCount(), before);
  EXPECT_TRUE(screen.IsOpen());  // re-created meanwhile, and shown again
  EXPECT_TRUE(screen.State().shown);

  screen.SetLost(false);
  RunFor(app, 1100);  // a present at least once a second
  EXPECT_FALSE(app.IsDisplayLost());
  EXPECT_GT(screen.PresentCount(), before);
}

TEST(AppWindow, AnAccelerationFallbackIsRememberedForTheNextRun) {
  TempFolder folder;
  // XDG_CONFIG_HOME points at the temporary folder while config lives. Both apps use the same
  // settingsKey, so the second app reads what the first one stored after its fallback.
  const ScopedEnvironment config("XDG_CONFIG_HOME", folder.path().string());
  {
    TestApp app;
    app.settingsKey = "KitTest";
    app.autoAcceleration = true;
    app.headless.Screen().FailNextOpen({RESULT_ACCELERATION_FAIL, "no renderer"});
    app.Init();
    EXPECT_FALSE(app.IsAccelerated());
  }
  TestApp next;
  next.settingsKey = "KitTest";
  next.autoAcceleration = true;
  next.Init();  // the stored choice wins over the system's offer
  EXPECT_FALSE(next.IsAccelerated());
  EXPECT_FALSE(next.headless.Screen().LastConfig().accelerated);
}

}  // namespace
}  // namespace Kit::testing
