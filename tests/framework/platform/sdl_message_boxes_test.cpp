// Without a real display, message boxes go to standard error.
#include "framework/platform/sdl_platform.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string_view>

namespace Kit {
namespace {

TEST(SdlMessageBoxes, WithoutADisplayTheTextGoesToStandardError) {
  // The platform is constructed before the driver is queried. A null driver name counts as having
  // no display, just as dummy and offscreen do.
  SdlPlatform platform;
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver != nullptr && std::string_view(driver) != "dummy" && std::string_view(driver) != "offscreen") {
    GTEST_SKIP() << "a real display would show the box and wait";
  }
  ::testing::internal::CaptureStderr();
  // Expected output is the title, a colon, a space and the text, then a newline. The CRLF pair
  // becomes LF, and the lone Latin-1 byte becomes its two-byte UTF-8 form.
  platform.GetMessageBoxes().Show(MessageBoxKind::Error, "FATAL ERROR", "Failed to initialize DirectDraw: \r\ncaf\xE9");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "FATAL ERROR: Failed to initialize DirectDraw: \ncaf\xC3\xA9\n");
  ::testing::internal::CaptureStderr();
  // Without a display, AskYesNo prints the prompt in the same format and returns the default
  // passed as its third argument.
  EXPECT_TRUE(platform.GetMessageBoxes().AskYesNo("Question", "Keep it?", true));
  EXPECT_FALSE(platform.GetMessageBoxes().AskYesNo("Question", "Keep it?", false));
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Question: Keep it?\nQuestion: Keep it?\n");
}

}  // namespace
}  // namespace Kit
