// Options of the application that reach the display or the sound at once:
// the wait for the vertical blank, the window icon, the master volume and
// drawing without partial transparency; and how resource errors reach the
// player (a broken font descriptor, a missing manifest).
#include "framework/app/app_base.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app_test_support.h"
#include "temp_folder.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/image_loader.h"

namespace Kit::testing {
namespace {

// ---- The wait for the vertical blank ---------------------------------------

struct VSyncCase {
  const char* what;
  bool waitForVSync;
  bool softVSyncInWindow;
  bool windowed;
  bool displayWaits;
  bool otherModeWaits;  // after switching to the other mode
};

TEST(AppDisplayOptions, VSyncSetterReachesTheOpenDisplayAtOnce) {
  const std::vector<VSyncCase> cases = {
      {"window, wait asked for", true, false, true, true, true},
      {"window, wait emulated by sleeping", true, true, true, false, true},
      {"window, no wait", false, false, true, false, true},
      {"full screen always waits", false, true, false, true, false},
      {"full screen with the wait", true, false, false, true, true},
  };
  for (const VSyncCase& c : cases) {
    TestApp app;
    app.windowedRequested = c.windowed;
    app.Init();
    FrameSettings settings = app.GetFrameSettings();
    settings.softVSyncInWindow = c.softVSyncInWindow;
    settings.waitForVSync = c.waitForVSync;
    app.SetFrameSettings(settings);
    EXPECT_EQ(app.headless.Screen().VSync(), c.displayWaits) << c.what;
    // The next window (here: the other mode) is opened with the rule too.
    app.SwitchScreenMode(!c.windowed);
    ASSERT_NE(app.IsWindowed(), c.windowed) << c.what;
    EXPECT_EQ(app.headless.Screen().LastConfig().vsync, c.otherModeWaits) << c.what;
    EXPECT_EQ(app.headless.Screen().VSync(), c.otherModeWaits) << c.what;
  }
}

// The game's order: the base Init opens the window without the wait, then
// the game asks for it; the display must follow both ways.
TEST(AppDisplayOptions, VSyncAskedForAfterInitReachesTheDisplayAndCanBeTakenBack) {
  TestApp app;
  app.Init();
  ASSERT_TRUE(app.IsWindowed());
  ASSERT_FALSE(app.headless.Screen().VSync());
  FrameSettings settings = app.GetFrameSettings();
  settings.softVSyncInWindow = false;
  app.SetFrameSettings(settings);
  EXPECT_FALSE(app.headless.Screen().VSync());
  app.SetWaitForVSync(true);
  EXPECT_TRUE(app.headless.Screen().VSync());
  EXPECT_TRUE(app.GetFrameSettings().waitForVSync);
  app.SetWaitForVSync(false);
  EXPECT_FALSE(app.headless.Screen().VSync());
}

TEST(AppDisplayOptions, SettingsChangedInPlaceReachTheDisplayBeforeTheNextPresent) {
  TestApp app;
  app.Init();
  FrameSettings& frames = app.GetFrameSettings();
  frames.waitForVSync = true;
  frames.softVSyncInWindow = false;
  ASSERT_FALSE(app.headless.Screen().VSync());
  const int presents = app.headless.Screen().PresentCount();
  EXPECT_TRUE(app.Present());
  EXPECT_EQ(app.headless.Screen().PresentCount(), presents + 1);
  EXPECT_TRUE(app.headless.Screen().VSync());
}

// ---- The window icon ---------------------------------------------------------

class WindowIconTest : public ::testing::Test {
 protected:
  void SetUp() override {
    icon.width = 3;
    icon.height = 2;
    icon.pixels = {0xFF102030u, 0x80405060u, 0x00000000u, 0xFFFFFFFFu, 0xFF000000u, 0x7F7F7F7Fu};
    std::filesystem::create_directories(iconPath.parent_path());
    ASSERT_TRUE(WritePng(iconPath.string(), icon));
  }

  TempFolder folder;
  std::filesystem::path iconPath = folder.path() / "icons" / "app_64.png";
  DecodedPicture icon;
};

TEST_F(WindowIconTest, EveryWindowTheAppOpensShowsTheIcon) {
  TestApp app;
  app.windowIconPath = iconPath.string();
  app.Init();
  const HeadlessDisplay& screen = app.headless.Screen();
  ASSERT_TRUE(screen.WindowIcon().has_value());
  EXPECT_EQ(screen.WindowIcon()->size, (PlatformSize{3, 2}));
  EXPECT_EQ(screen.WindowIcon()->pixels, icon.pixels);

  // Full screen and back, and a new renderer: each is a new window.
  const int opened = screen.OpenCount();
  app.SwitchScreenMode(false);
  EXPECT_FALSE(app.IsWindowed());
  ASSERT_TRUE(screen.WindowIcon().has_value());
  EXPECT_EQ(screen.WindowIcon()->pixels, icon.pixels);
  app.SwitchScreenMode(true);
  app.SetAccelerated(!app.IsAccelerated(), true);
  EXPECT_EQ(screen.OpenCount(), opened + 3);
  ASSERT_TRUE(screen.WindowIcon().has_value());
  EXPECT_EQ(screen.WindowIcon()->pixels, icon.pixels);
}

TEST_F(WindowIconTest, AMissingIconLeavesTheSystemDefaultWithoutAnError) {
  TestApp app;
  app.windowIconPath = (folder.path() / "icons" / "none.png").string();
  app.Init();
  EXPECT_TRUE(app.IsInitialised());
  EXPECT_FALSE(app.headless.Screen().WindowIcon().has_value());
  EXPECT_TRUE(app.headless.BoxLog().Shown().empty());
}

// ---- Master volume -------------------------------------------------------------

TEST(AppDisplayOptions, MasterVolumeScalesMusicAndEffectsAndIsClamped) {
  TestApp app;
  app.Init();
  app.Activate(true);  // no automatic mute for a missing focus
  ASSERT_FALSE(app.IsMuted());
  app.SetMusicVolume(0.8);
  app.SetSfxVolume(0.4);
  app.SetMasterVolume(0.5);
  EXPECT_DOUBLE_EQ(app.GetMasterVolume(), 0.5);
  EXPECT_DOUBLE_EQ(app.GetSoundManager().GetVolume(), 0.2);
  ASSERT_NE(app.GetMusicPlayer(), nullptr);
  EXPECT_DOUBLE_EQ(app.GetMusicPlayer()->GetVolume(), 0.4);
  // The player's own volumes stay as they were set.
  EXPECT_DOUBLE_EQ(app.GetMusicVolume(), 0.8);
  EXPECT_DOUBLE_EQ(app.GetSfxVolume(), 0.4);

  app.Mute(false);
  EXPECT_DOUBLE_EQ(app.GetSoundManager().GetVolume(), 0.0);
  app.SetMasterVolume(1.0);
  EXPECT_DOUBLE_EQ(app.GetMusicPlayer()->GetVolume(), 0.0);  // still muted
  app.Unmute(false);
  EXPECT_DOUBLE_EQ(app.GetSoundManager().GetVolume(), 0.4);
  EXPECT_DOUBLE_EQ(app.GetMusicPlayer()->GetVolume(), 0.8);

  app.SetMasterVolume(1.5);
  EXPECT_DOUBLE_EQ(app.GetMasterVolume(), 1.0);
  app.SetMasterVolume(-0.5);
  EXPECT_DOUBLE_EQ(app.GetMasterVolume(), 0.0);
  EXPECT_DOUBLE_EQ(app.GetSoundManager().GetVolume(), 0.0);
}

// ---- Drawing without partial transparency -------------------------------------

// Draws a 1 x 1 image of three-quarters opaque red over black at (0, 0) and
// counts its draws.
class HalfRed : public Widget {
 public:
  HalfRed() { image_.SetBits(&kPixel, 1, 1); }
  void Draw(Graphics& g) override {
    ++draws;
    g.SetColor(Color(0, 0, 0));
    g.FillRect(0, 0, 1, 1);
    g.DrawImage(&image_, 0, 0);
  }
  static constexpr std::uint32_t kPixel = 0xC0FF0000u;
  int draws = 0;

 private:
  MemoryImage image_;
};

TEST(AppDisplayOptions, AlphaDisabledDrawsImagePixelsWholeAndRedrawsEverything) {
  TestApp app;
  app.Init();
  HalfRed widget;
  widget.SetBounds(0, 0, 10, 10);
  app.GetWidgetManager().AddChild(&widget);
  EXPECT_FALSE(app.IsAlphaDisabled());

  app.DrawFrame();
  ASSERT_EQ(widget.draws, 1);
  const std::uint32_t blended = app.GetBackBuffer().GetPixel(0, 0);
  EXPECT_NE(blended, 0xFFFF0000u);  // blended over black
  app.DrawFrame();
  EXPECT_EQ(widget.draws, 1);  // nothing dirty

  app.SetAlphaDisabled(true);
  EXPECT_TRUE(app.IsAlphaDisabled());
  app.DrawFrame();
  EXPECT_EQ(widget.draws, 2);
  EXPECT_EQ(app.GetBackBuffer().GetPixel(0, 0), 0xFFFF0000u);

  app.SetAlphaDisabled(true);  // no change: no redraw
  app.DrawFrame();
  EXPECT_EQ(widget.draws, 2);

  app.SetAlphaDisabled(false);
  app.DrawFrame();
  EXPECT_EQ(widget.draws, 3);
  EXPECT_EQ(app.GetBackBuffer().GetPixel(0, 0), blended);
  app.GetWidgetManager().RemoveChild(&widget);
}

// ---- Resource errors the player sees -------------------------------------------

// Makes `folder` the working directory while it lives.
class ScopedWorkingDirectory {
 public:
  explicit ScopedWorkingDirectory(const std::filesystem::path& folder) : old_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
  }
  ~ScopedWorkingDirectory() { std::filesystem::current_path(old_); }
  ScopedWorkingDirectory(const ScopedWorkingDirectory&) = delete;
  ScopedWorkingDirectory& operator=(const ScopedWorkingDirectory&) = delete;

 private:
  std::filesystem::path old_;
};

TEST(AppResourceErrors, BrokenFontDescriptorInTheInitGroupShowsFileAndLineInOneBox) {
  TempFolder folder;
  const std::string descriptor = (folder.path() / "broken_font.txt").string();
  std::ofstream(descriptor) << "# a font\nCreateLayer Main;\nLayerSetHeight Main;\n";
  TestApp app;
  app.Init();
  ResourceManager& resources = app.GetResourceManager();
  ASSERT_TRUE(resources.LoadManifestBuffer("<ResourceManifest><Resources id=\"Init\"><Font id=\"FONT_DEFAULT\" path=\"" +
                                               descriptor + "\"/></Resources></ResourceManifest>",
                                           "resources.xml"));
  ASSERT_FALSE(resources.LoadGroup("Init"));

  // As the game does when its first group fails.
  EXPECT_THROW(app.ShowResourceError(true), ProgramExit);
  const std::vector<RecordedMessageBox>& shown = app.headless.BoxLog().Shown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].kind, MessageBoxKind::Error);
  EXPECT_EQ(shown[0].text, "Failed to load font: " + descriptor + "\r\n\r\nFont Descriptor Error in " + descriptor +
                               "\r\nInvalid Number of Parameters on Line 3:\r\n\r\nLayerSetHeight Main");
}

TEST(AppResourceErrors, MissingManifestNamesTheFileOnceAndEndsTheProgram) {
  TempFolder folder;
  const ScopedWorkingDirectory inside(folder.path());
  TestApp app;
  app.Init();
  try {
    app.LoadResourceManifest();
    ADD_FAILURE() << "the program went on without its manifest";
  } catch (const ProgramExit& exit) {
    EXPECT_EQ(exit.code, 0);
  }
  const std::vector<RecordedMessageBox>& shown = app.headless.BoxLog().Shown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, "Resource file not found: properties\\resources.xml");
}

}  // namespace
}  // namespace Kit::testing
