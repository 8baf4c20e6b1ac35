// Debug lines appear on standard error only when OXTREKKA_DEBUG asks for them.
#include "framework/platform/debug_output.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

namespace Kit {
namespace {

TEST(DebugOutput, OneLinePerCallWhenSwitchedOn) {
  const char* setting = std::getenv("OXTREKKA_DEBUG");
  const bool expected = setting != nullptr && *setting != '\0' && std::string_view(setting) != "0";
  EXPECT_EQ(DebugOutputEnabled(), expected);
  ::testing::internal::CaptureStderr();
  DebugOutput("Seconds       = 12\r\n");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), expected ? "Seconds       = 12\n" : "");
}

}  // namespace
}  // namespace Kit
