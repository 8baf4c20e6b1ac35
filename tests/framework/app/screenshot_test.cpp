// F12 writes the frame as a PNG in the pictures folder, off the main thread.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <vector>

#include "framework/app/screenshot_writer.h"
#include "framework/graphics/png_codec.h"
#include "tests/framework/app/app_test_support.h"
#include "tests/framework/app/temp_folder.h"

namespace Kit::testing {
namespace {

namespace fs = std::filesystem;

// Windows virtual-key codes for F1 to F12 are consecutive, so F12 is F1 + 11.
constexpr int kVkF12 = VK_F1 + 11;

// Wraps the file's bytes in an in-memory PakFile so DecodePng can read them. The tests treat an
// empty result as an unreadable picture.
std::optional<DecodedPicture> ReadPng(const fs::path& file) {
  const std::string bytes = ReadWholeFile(file);
  auto pak = PakFile::FromMemory(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
  return DecodePng(*pak);
}

// The error_code overload means a missing folder gives an empty list instead of throwing, so the
// size assertion reports the problem.
std::vector<fs::path> FilesIn(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) files.push_back(entry.path());
  return files;
}

// A picture with every channel varying and a transparent alpha, which the
// screenshot must make opaque.
void PaintPattern(DDImage& image) {
  // Bits 16–23 hold x × 7, bits 8–15 hold y × 3 and bits 0–7 hold x + y, each masked to 8 bits,
  // with the top byte left at zero. For example, x = 2, y = 1 gives 0x000E0303.
  std::uint32_t* bits = image.GetBits();
  for (int y = 0; y < image.GetHeight(); ++y)
    for (int x = 0; x < image.GetWidth(); ++x)
      bits[y * image.GetWidth() + x] = static_cast<std::uint32_t>((x * 7) & 0xFF) << 16 |
                                        static_cast<std::uint32_t>((y * 3) & 0xFF) << 8 |
                                        static_cast<std::uint32_t>((x + y) & 0xFF);
  image.BitsChanged();
}

// HOME and XDG_CONFIG_HOME both point into the temporary folder and there is no user-dirs file, so
// pictures are expected under HOME/Pictures. The subfolder is named after screenshotName, not
// productName.
TEST(Screenshot, F12WritesTheBackBufferAsAPngInThePicturesFolder) {
  TempFolder home;
  ScopedEnvironment homeVariable("HOME", home.path().string());
  ScopedEnvironment config("XDG_CONFIG_HOME", (home.path() / "config").string());
  TestApp app;
  app.productName = "Oxtrekka!";
  app.screenshotName = "Oxtrekka";
  app.Init();
  DDImage& frame = app.GetBackBuffer();
  PaintPattern(frame);

  // An lParam of 0 is a first press. KEY_WAS_DOWN marks an auto-repeat, which must not take a
  // second picture. An empty list from FinishScreenshots means every write succeeded.
  app.Deliver({WM_KEYDOWN, static_cast<std::uintptr_t>(kVkF12), 0});
  // Held down, the key repeats: no more pictures.
  app.Deliver({WM_KEYDOWN, static_cast<std::uintptr_t>(kVkF12), KEY_WAS_DOWN});
  EXPECT_TRUE(app.FinishScreenshots().empty());

  const std::vector<fs::path> files = FilesIn(home.path() / "Pictures" / "Oxtrekka");
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].extension(), ".png");
  // rfind with position 0 only matches at the very start, so this is a prefix test on the file
  // name.
  EXPECT_EQ(files[0].filename().string().rfind("Oxtrekka 20", 0), 0u) << files[0];
  const auto picture = ReadPng(files[0]);
  ASSERT_TRUE(picture);
  ASSERT_EQ(picture->width, frame.GetWidth());
  ASSERT_EQ(picture->height, frame.GetHeight());
  const std::uint32_t* bits = frame.GetBits();
  for (std::size_t i = 0; i < picture->pixels.size(); ++i) {
    // The PNG must hold each back-buffer pixel with its top byte forced to 0xFF, since
    // PaintPattern left that byte at zero.
    ASSERT_EQ(picture->pixels[i], bits[i] | 0xFF000000u) << "pixel " << i;
  }
}

TEST(Screenshot, TheUsersPicturesFolderIsTakenFromTheirFolderSettings) {
  TempFolder home;
  ScopedEnvironment homeVariable("HOME", home.path().string());
  ScopedEnvironment config("XDG_CONFIG_HOME", (home.path() / "config").string());
  // XDG_PICTURES_DIR in user-dirs.dirs names the pictures folder, and $HOME in it is expected to
  // expand to the HOME variable set above.
  WriteWholeFile(home.path() / "config" / "user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
  TestApp app;
  app.screenshotName = "Oxtrekka";
  app.Init();
  const fs::path file = app.TakeScreenshot();
  EXPECT_TRUE(app.FinishScreenshots().empty());
  EXPECT_EQ(file.parent_path(), home.path() / "Bilder" / "Oxtrekka");
  EXPECT_TRUE(fs::is_regular_file(file));
}

// Both shots use the same timestamp, so the second can only avoid overwriting the first by taking
// sequence number 2.
TEST(ScreenshotWriter, ShotsInTheSameSecondGetNumbersAndNothingIsOverwritten) {
  TempFolder folder;
  const std::vector<std::uint32_t> red(4, 0xFFFF0000u), blue(4, 0xFF0000FFu);
  const auto when = std::chrono::system_clock::now();
  fs::path first, second;
  {
    ScreenshotWriter writer(folder.path(), "Game");
    first = writer.Save(red.data(), 2, 2, 2, when);
    second = writer.Save(blue.data(), 2, 2, 2, when);
  }  // the writer waits for its files as it goes
  EXPECT_NE(first, second);
  EXPECT_EQ(second.filename(), ScreenshotWriter::FileName("Game", when, 2));
  const auto a = ReadPng(first), b = ReadPng(second);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->pixels, red);
  EXPECT_EQ(b->pixels, blue);
  // A later writer finds both on disk.
  ScreenshotWriter later(folder.path(), "Game");
  // A new writer finds the two existing files on disk and picks number 3 for the same timestamp.
  EXPECT_EQ(later.Save(red.data(), 2, 2, 2, when).filename(), ScreenshotWriter::FileName("Game", when, 3));
  EXPECT_TRUE(later.Wait().empty());
}

// A regular file sits where the parent folder would go, so the folder cannot be created. Save
// still returns the path it planned, Wait reports exactly one error, and no file appears at that
// path.
TEST(ScreenshotWriter, AFolderThatCannotBeMadeIsReportedAndLeavesNoFile) {
  TempFolder folder;
  WriteWholeFile(folder.path() / "taken", "a file where the folder would be");
  ScreenshotWriter writer(folder.path() / "taken" / "shots", "Game");
  const std::vector<std::uint32_t> pixels(1, 0xFF123456u);
  const fs::path file = writer.Save(pixels.data(), 1, 1, 1, std::chrono::system_clock::now());
  const std::vector<std::string> errors = writer.Wait();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("cannot create"), std::string::npos) << errors[0];
  EXPECT_FALSE(fs::exists(file));
}

}  // namespace
}  // namespace Kit::testing
