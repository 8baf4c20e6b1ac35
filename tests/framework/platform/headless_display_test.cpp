// The screenless display: sizes, presents kept for reading, failures on demand.
#include "framework/platform/headless_display.h"

#include <gtest/gtest.h>

#include <vector>

namespace Kit {
namespace {

// This is a config with only the title set and every other field at its default. Tests change
// single fields from here.
DisplayConfig Windowed() {
  DisplayConfig config;
  config.title = "Oxtrekka!";
  return config;
}

// With scale 2 the outer window is 1600 × (1200 + 30). It is centred in the work area at x = (2560
// − 1600) / 2 = 480 and y = (1400 − 1230) / 2 = 85.
TEST(HeadlessDisplay, OpensAtTheLargestFittingMultipleCentred) {
  HeadlessMonitor monitor;
  monitor.desktop = {0, 0, 2560, 1440};
  monitor.workArea = {0, 0, 2560, 1400};
  monitor.frame = {0, 30, 0, 0};
  HeadlessDisplay display(monitor);
  ASSERT_TRUE(display.Open(Windowed()).ok());
  // (1400 − 30) / 600 = 2; outer 1600 × 1230 centred: ((2560 − 1600) / 2, (1400 − 1230) / 2).
  EXPECT_EQ(display.ClientSize(), (PlatformSize{1600, 1200}));
  EXPECT_EQ(display.Position(), (PlatformPoint{480, 85}));
  // FittingWindowScale runs the same fit for an 800 × 600 picture on this monitor and gets 2.
  EXPECT_EQ(display.FittingWindowScale({800, 600}), 2);
  // The window opens hidden, and Show(true) both shows it and gives it input focus.
  EXPECT_FALSE(display.State().shown);
  display.Show(true);
  EXPECT_TRUE(display.State().shown);
  EXPECT_TRUE(display.State().inputFocus);
}

TEST(HeadlessDisplay, TheIconIsKeptForEveryWindowOpenedLater) {
  HeadlessDisplay display;
  // A 2 x 2 icon cut from rows 3 pixels wide.
  const std::vector<std::uint32_t> rows = {1, 2, 99, 3, 4, 99};
  // The arguments are pixels, width, height and pitch. Only the first 2 of each 3-pixel row are
  // kept, so the 99s are dropped.
  display.SetIcon({rows.data(), 2, 2, 3});
  EXPECT_FALSE(display.WindowIcon().has_value());  // no window yet
  ASSERT_TRUE(display.Open(Windowed()).ok());
  ASSERT_TRUE(display.WindowIcon().has_value());
  EXPECT_EQ(display.WindowIcon()->size, (PlatformSize{2, 2}));
  EXPECT_EQ(display.WindowIcon()->pixels, (std::vector<std::uint32_t>{1, 2, 3, 4}));
  display.Close();
  EXPECT_FALSE(display.WindowIcon().has_value());
  ASSERT_TRUE(display.Open(Windowed()).ok());
  ASSERT_TRUE(display.WindowIcon().has_value());
  EXPECT_EQ(display.WindowIcon()->pixels, (std::vector<std::uint32_t>{1, 2, 3, 4}));

  // A new icon reaches the open window at once; an unusable one is ignored.
  const std::vector<std::uint32_t> other = {7};
  display.SetIcon({other.data(), 1, 1, 1});
  EXPECT_EQ(display.WindowIcon()->pixels, other);
  // An icon with null pixels is ignored, and the previous icon stays on the window.
  display.SetIcon({nullptr, 1, 1, 1});
  EXPECT_EQ(display.WindowIcon()->pixels, other);
  // Both successful Open calls count.
  EXPECT_EQ(display.OpenCount(), 2);
}

// VSync() follows SetVSync, while LastConfig() keeps the config the window was opened with.
TEST(HeadlessDisplay, VSyncFollowsTheConfigAndTheSetter) {
  HeadlessDisplay display;
  DisplayConfig config = Windowed();
  config.vsync = true;
  ASSERT_TRUE(display.Open(config).ok());
  EXPECT_TRUE(display.VSync());
  display.SetVSync(false);
  EXPECT_FALSE(display.VSync());
  EXPECT_TRUE(display.LastConfig().vsync);  // what the window was opened with
}

TEST(HeadlessDisplay, KeepsTheLastFrameAndCountsPresents) {
  HeadlessDisplay display;
  ASSERT_TRUE(display.Open(Windowed()).ok());
  // A frame inside a wider buffer: pitch 1000 pixels, 800 used.
  std::vector<std::uint32_t> pixels(1000 * 600, 0xFF000000u);
  // Index 1000 × 2 + 3 is pixel (3, 2), because rows are 1000 pixels apart.
  pixels[1000 * 2 + 3] = 0xFFFF8000u;
  pixels[1000 * 2 + 900] = 0xFFFFFFFFu;  // beyond the frame's width
  EXPECT_TRUE(display.Present({pixels.data(), 800, 600, 1000}));
  EXPECT_EQ(display.PresentCount(), 1);
  EXPECT_EQ(display.FrameSize(), (PlatformSize{800, 600}));
  EXPECT_EQ(display.PixelAt(3, 2), 0xFFFF8000u);
  EXPECT_EQ(display.PixelAt(4, 2), 0xFF000000u);
  // (800, 0) lies outside the 800-wide frame and reads as 0.
  EXPECT_EQ(display.PixelAt(800, 0), 0u);
  // A pitch of 700, narrower than the 800-pixel width, is rejected and not counted.
  EXPECT_FALSE(display.Present({pixels.data(), 800, 600, 700}));
  EXPECT_EQ(display.PresentCount(), 1);
}

// Present fails before any Open. FailNextOpen affects just one Open, and SetLost makes Present
// fail until it is cleared.
TEST(HeadlessDisplay, LostDisplayAndScriptedFailures) {
  HeadlessDisplay display;
  std::vector<std::uint32_t> pixels(800 * 600, 0);
  EXPECT_FALSE(display.Present({pixels.data(), 800, 600, 800}));  // not open
  display.FailNextOpen({RESULT_FAIL, "scripted"});
  EXPECT_EQ(display.Open(Windowed()).code, RESULT_FAIL);
  EXPECT_TRUE(display.Open(Windowed()).ok());  // only once
  display.SetLost(true);
  EXPECT_FALSE(display.Present({pixels.data(), 800, 600, 800}));
  display.SetLost(false);
  EXPECT_TRUE(display.Present({pixels.data(), 800, 600, 800}));

  // Unlike FailNextOpen, this failure also applies to the full-screen Open that follows
  // SetFullScreen.
  display.FailFullScreen({RESULT_DISPCHANGE_FAIL, "scripted"});
  EXPECT_EQ(display.SetFullScreen(true).code, RESULT_DISPCHANGE_FAIL);
  DisplayConfig fullScreen = Windowed();
  fullScreen.windowed = false;
  EXPECT_EQ(display.Open(fullScreen).code, RESULT_DISPCHANGE_FAIL);
}

// Full screen takes the default desktop size of 1920 × 1080 with no frame. Leaving it restores the
// earlier windowed client size.
TEST(HeadlessDisplay, FullScreenCoversTheDesktopAndComesBack) {
  HeadlessDisplay display;
  ASSERT_TRUE(display.Open(Windowed()).ok());
  const PlatformSize windowed = display.ClientSize();
  ASSERT_TRUE(display.SetFullScreen(true).ok());
  EXPECT_EQ(display.ClientSize(), (PlatformSize{1920, 1080}));
  EXPECT_EQ(display.Frame().total(), (PlatformSize{0, 0}));
  ASSERT_TRUE(display.SetFullScreen(false).ok());
  EXPECT_EQ(display.ClientSize(), windowed);
}

// windowScale 2 gives a 1600 × 1200 client area, so (800, 600) maps to (400, 300).
TEST(HeadlessDisplay, MouseIsMappedToLogicalCoordinates) {
  HeadlessDisplay display;
  DisplayConfig config = Windowed();
  config.windowScale = 2;
  ASSERT_TRUE(display.Open(config).ok());
  display.SetMouse({800, 600}, true);
  MouseInfo mouse = display.QueryMouse();
  EXPECT_EQ(mouse.position, (PlatformPoint{400, 300}));
  EXPECT_TRUE(mouse.overPicture);
  // Letterboxed: bars of 100 on each side of a 1000 × 600 window.
  display.SetClientSize({1000, 600});
  display.SetMouse({50, 300}, true);
  mouse = display.QueryMouse();
  // 50 − 100 = −50 lies in the left bar. The mouse is over the window but not over the picture.
  EXPECT_EQ(mouse.position, (PlatformPoint{-50, 300}));
  EXPECT_TRUE(mouse.overWindow);
  EXPECT_FALSE(mouse.overPicture);
}

}  // namespace
}  // namespace Kit
