// The SDL display on SDL's dummy video driver: window, present, full screen,
// failures, and the mouse mapping of scaled and letterboxed windows.
#include "framework/platform/sdl_platform.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace Kit {
namespace {

// The tests show the logical picture is 800×600, so windowScale multiplies it: scale 2 gives a
// 1600×1200 client area.
DisplayConfig SoftwareConfig(int scale) {
  DisplayConfig config;
  config.title = "Oxtrekka!";
  config.windowScale = scale;
  config.accelerated = false;  // the dummy driver has no accelerated renderer
  return config;
}

// Pump hands every queued message to the callback, so collecting them also empties the queue for
// the next check.
std::vector<PlatformMessage> PumpAll(Platform& platform) {
  std::vector<PlatformMessage> messages;
  platform.GetEvents().Pump([&](const PlatformMessage& m) { messages.push_back(m); });
  return messages;
}

// The WM_MOUSEMOVE for a synthetic motion event at window pixel (x, y).
PlatformPoint MovedTo(SdlPlatform& platform, int x, int y) {
  PumpAll(platform);  // drop what opening the window queued
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  // The synthetic event must carry the platform's own window id, because the translator drops
  // events of other windows.
  event.motion.windowID = platform.Screen().WindowId();
  event.motion.x = x;
  event.motion.y = y;
  SDL_PushEvent(&event);
  for (const PlatformMessage& m : PumpAll(platform)) {
    // The position travels in lParam as two signed 16-bit words, which keeps a negative x over a
    // black bar negative.
    if (m.message == WM_MOUSEMOVE) return {LowSignedWord(static_cast<std::uintptr_t>(m.lParam)),
                                           HighSignedWord(static_cast<std::uintptr_t>(m.lParam))};
  }
  ADD_FAILURE() << "no WM_MOUSEMOVE";
  // After ADD_FAILURE, returning a default point still lets the caller's comparison run and report
  // as well.
  return {};
}

class SdlDisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The platform member is built before SetUp runs. Without a video driver, every test in this
    // fixture is skipped rather than failed.
    if (!platform.Screen().VideoReady()) GTEST_SKIP() << "no SDL video driver";
  }
  SdlPlatform platform;
};

TEST_F(SdlDisplayTest, OpensHiddenAtTheRequestedMultiple) {
  Display& display = platform.GetDisplay();
  ASSERT_TRUE(display.Open(SoftwareConfig(2)).ok());
  EXPECT_TRUE(display.IsOpen());
  // At scale 2 the 800×600 picture opens as a 1600×1200 client area, and the window stays hidden
  // until Show(true).
  EXPECT_EQ(display.ClientSize(), (PlatformSize{1600, 1200}));
  EXPECT_FALSE(display.State().shown);
  display.Show(true);
  EXPECT_TRUE(display.State().shown);
  EXPECT_GT(display.RefreshRate(), 0);
  const PlatformRect area = display.WorkArea();
  EXPECT_GT(area.width, 0);
  EXPECT_GT(area.height, 0);
}

TEST_F(SdlDisplayTest, PresentsWholeAndDirtyFrames) {
  Display& display = platform.GetDisplay();
  ASSERT_TRUE(display.Open(SoftwareConfig(1)).ok());
  std::vector<std::uint32_t> pixels(800 * 600, 0xFF336699u);
  // The pitch equals the width, so the 800×600 rows lie packed one after another.
  const PixelBuffer frame{pixels.data(), 800, 600, 800};
  EXPECT_TRUE(display.Present(frame));
  const PlatformRect dirty{10, 10, 50, 20};
  // With a dirty rectangle, only that part of the frame needs uploading, and the frame is still
  // presented.
  EXPECT_TRUE(display.Present(frame, &dirty));
  const PlatformRect outside{900, 900, 10, 10};  // nothing to upload, still shown
  EXPECT_TRUE(display.Present(frame, &outside));
  // All three presents count, including the one whose dirty rectangle lies wholly outside the
  // 800×600 frame.
  EXPECT_EQ(display.PresentCount(), 3);
}

TEST_F(SdlDisplayTest, RefusesUnusableFramesAndClosedWindows) {
  Display& display = platform.GetDisplay();
  std::vector<std::uint32_t> pixels(800 * 600, 0);
  // Present before Open has no window to draw into and must fail.
  EXPECT_FALSE(display.Present({pixels.data(), 800, 600, 800}));  // no window yet
  ASSERT_TRUE(display.Open(SoftwareConfig(1)).ok());
  EXPECT_FALSE(display.Present({nullptr, 800, 600, 800}));
  EXPECT_FALSE(display.Present({pixels.data(), 800, 600, 799}));  // pitch below width
  // A zero width is refused just like a null pixel pointer or a pitch below the width.
  EXPECT_FALSE(display.Present({pixels.data(), 0, 600, 800}));
  // The count stays at 0 because refused frames are not counted.
  EXPECT_EQ(display.PresentCount(), 0);
  display.Close();
  EXPECT_FALSE(display.IsOpen());
  EXPECT_FALSE(display.Present({pixels.data(), 800, 600, 800}));
}

TEST_F(SdlDisplayTest, AcceleratedRendererFailureAsksToSwitchAccelerationOff) {
  if (std::string_view(SDL_GetCurrentVideoDriver()) != "dummy") GTEST_SKIP() << "needs a driver without a GPU";
  DisplayConfig config = SoftwareConfig(1);
  config.accelerated = true;
  const DisplayStatus status = platform.GetDisplay().Open(config);
  // The dummy driver has no GPU renderer, so the open fails with a code that DisplayResultName
  // does not know. The detail text must still say something.
  EXPECT_EQ(status.code, RESULT_ACCELERATION_FAIL);
  EXPECT_EQ(DisplayResultName(status.code), "RESULT_UNKNOWN");
  EXPECT_FALSE(status.detail.empty());
  // A failed open leaves the display closed, so the next Open starts over.
  EXPECT_FALSE(platform.GetDisplay().IsOpen());
  config.accelerated = false;  // what the shell does next
  EXPECT_TRUE(platform.GetDisplay().Open(config).ok());
}

TEST_F(SdlDisplayTest, VSyncChangesTheOpenRendererAndHoldsForTheNextWindow) {
  SdlDisplay& display = platform.Screen();
  ASSERT_TRUE(display.Open(SoftwareConfig(1)).ok());
  // (SDL's software renderer claims the wait until it is told otherwise.)
  display.SetVSync(false);
  // RendererVSync reports the open renderer's current setting. Each change is checked, with a
  // present in between, to show that the renderer keeps working after it.
  EXPECT_FALSE(display.RendererVSync());
  std::vector<std::uint32_t> pixels(800 * 600, 0xFF336699u);
  const PixelBuffer frame{pixels.data(), 800, 600, 800};
  display.SetVSync(true);
  EXPECT_TRUE(display.RendererVSync());
  EXPECT_TRUE(display.Present(frame));
  display.SetVSync(false);
  EXPECT_FALSE(display.RendererVSync());
  EXPECT_TRUE(display.Present(frame));

  DisplayConfig config = SoftwareConfig(1);
  config.vsync = true;
  ASSERT_TRUE(display.Open(config).ok());
  // Opening again with vsync in the config gives a renderer that waits from the start, without a
  // SetVSync call.
  EXPECT_TRUE(display.RendererVSync());
  display.Close();
  display.SetVSync(false);  // no window: nothing to change, nothing breaks
  // With no window open, RendererVSync reports false.
  EXPECT_FALSE(display.RendererVSync());
}

TEST_F(SdlDisplayTest, IconIsAcceptedBeforeAndAfterTheWindowOpens) {
  SdlDisplay& display = platform.Screen();
  const std::vector<std::uint32_t> icon(4 * 4, 0xFFAA5500u);
  display.SetIcon({icon.data(), 4, 4, 4});
  ASSERT_TRUE(display.Open(SoftwareConfig(1)).ok());
  // A 2×2 icon with pitch 4 takes the first two pixels of each of the first two rows of the 4×4
  // picture.
  display.SetIcon({icon.data(), 2, 2, 4});  // a part of a wider picture
  display.SetIcon({nullptr, 4, 4, 4});      // unusable: ignored
  EXPECT_TRUE(display.IsOpen());
}

TEST_F(SdlDisplayTest, SwitchesToDesktopFullScreenAndBack) {
  Display& display = platform.GetDisplay();
  ASSERT_TRUE(display.Open(SoftwareConfig(1)).ok());
  ASSERT_TRUE(display.SetFullScreen(true).ok());
  EXPECT_TRUE(display.State().fullScreen);
  ASSERT_TRUE(display.SetFullScreen(false).ok());
  EXPECT_FALSE(display.State().fullScreen);
  // Leaving full screen brings back the 800×600 client area of the scale-1 window.
  EXPECT_EQ(display.ClientSize(), (PlatformSize{800, 600}));
}

TEST_F(SdlDisplayTest, OpensDirectlyInFullScreen) {
  DisplayConfig config = SoftwareConfig(1);
  config.windowed = false;
  ASSERT_TRUE(platform.GetDisplay().Open(config).ok());
  EXPECT_TRUE(platform.GetDisplay().State().fullScreen);
  EXPECT_EQ(platform.GetDisplay().Frame().total(), (PlatformSize{0, 0}));
}

TEST_F(SdlDisplayTest, MouseEventsArriveInLogicalCoordinatesAtTwiceTheSize) {
  ASSERT_TRUE(platform.GetDisplay().Open(SoftwareConfig(2)).ok());
  // Window pixel (800, 600) at scale 2 halves to (400, 300). Pixel (1598, 2) gives (799, 1), with
  // any fraction dropped.
  EXPECT_EQ(MovedTo(platform, 800, 600), (PlatformPoint{400, 300}));
  EXPECT_EQ(MovedTo(platform, 1598, 2), (PlatformPoint{799, 1}));
}

TEST_F(SdlDisplayTest, MouseEventsArriveInLogicalCoordinatesInALetterboxedWindow) {
  ASSERT_TRUE(platform.GetDisplay().Open(SoftwareConfig(1)).ok());
  // At 1000×600 the 800×600 picture fits at scale 1 and is centred, leaving (1000 − 800) / 2 = 100
  // pixels on each side.
  SDL_SetWindowSize(platform.Screen().NativeWindow(), 1000, 600);
  ASSERT_EQ(platform.GetDisplay().ClientSize(), (PlatformSize{1000, 600}));
  // Bars of 100 pixels left and right at scale 1.
  EXPECT_EQ(MovedTo(platform, 100, 0), (PlatformPoint{0, 0}));
  EXPECT_EQ(MovedTo(platform, 500, 300), (PlatformPoint{400, 300}));
  // Window x 50 lies in the left bar: 50 − 100 = −50, handed on without clamping.
  EXPECT_EQ(MovedTo(platform, 50, 300), (PlatformPoint{-50, 300}));
}

TEST_F(SdlDisplayTest, QueriedMousePositionIsLogical) {
  // Real drivers move the pointer only over a shown window, and later.
  if (std::string_view(SDL_GetCurrentVideoDriver()) != "dummy") GTEST_SKIP() << "needs the dummy driver";
  ASSERT_TRUE(platform.GetDisplay().Open(SoftwareConfig(2)).ok());
  // The queried position is mapped like the event positions: window pixel (800, 600) at scale 2
  // becomes (400, 300).
  SDL_WarpMouseInWindow(platform.Screen().NativeWindow(), 800, 600);
  const MouseInfo mouse = platform.GetDisplay().QueryMouse();
  EXPECT_EQ(mouse.position, (PlatformPoint{400, 300}));
  // A hidden window is never the one under the cursor.
  EXPECT_FALSE(mouse.overWindow);
  // overPicture is false as well, since the window is not the one under the cursor.
  EXPECT_FALSE(mouse.overPicture);
}

}  // namespace
}  // namespace Kit
