// Packing and unpacking of message parameters.
#include "framework/platform/platform_messages.h"

#include <gtest/gtest.h>

namespace Kit {
namespace {

// MakeLParam puts the first value in the low 16 bits and the second in the high 16 bits, so -1
// becomes 0xFFFF and -32768 becomes 0x8000. LowSignedWord and HighSignedWord must sign-extend each
// half to get the negative numbers back.
TEST(MessageParameters, SignedWordsSurviveThePacking) {
  const std::intptr_t lParam = MakeLParam(-1, -32768);
  EXPECT_EQ(static_cast<std::uint32_t>(lParam), 0x8000FFFFu);  // as Windows' MAKELPARAM packs it
  EXPECT_EQ(LowSignedWord(static_cast<std::uintptr_t>(lParam)), -1);
  EXPECT_EQ(HighSignedWord(static_cast<std::uintptr_t>(lParam)), -32768);
  // The wheel delta -120 lands in the high word as 0xFF88, and MK_LBUTTON (1) lands in the low
  // word. Bits above 32 stay zero, because the expected value is 0xFF880001.
  const std::uintptr_t wParam = MakeWParam(MK_LBUTTON, -120);
  EXPECT_EQ(wParam, 0xFF880001u);
  EXPECT_EQ(HighSignedWord(wParam), -120);
  EXPECT_EQ(LowSignedWord(MakeWParam(799, 599)), 799);
}

TEST(MessageNames, KnownAndUnknownNumbers) {
  EXPECT_EQ(MessageName(0x0100), "WM_KEYDOWN");
  EXPECT_EQ(MessageName(WM_MOUSEWHEEL), "WM_MOUSEWHEEL");
  EXPECT_TRUE(MessageName(0x7777).empty());
  EXPECT_TRUE(IsMouseMessage(WM_RBUTTONDBLCLK));
  // The wheel is not counted as a mouse message, but a right-button double click is.
  EXPECT_FALSE(IsMouseMessage(WM_MOUSEWHEEL));
}

}  // namespace
}  // namespace Kit
