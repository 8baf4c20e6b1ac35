// The headless platform as a whole: selection, injected input in order,
// recorded cursors and message boxes, audio bound to the scripted clock.
#include "framework/platform/headless_platform.h"

#include <stdlib.h>

#include <gtest/gtest.h>

namespace Kit {
namespace {

// This drains one Pump into a vector. Messages injected during the pump are left for a later one.
std::vector<PlatformMessage> PumpAll(Platform& platform) {
  std::vector<PlatformMessage> messages;
  platform.GetEvents().Pump([&](const PlatformMessage& m) { messages.push_back(m); });
  return messages;
}

// "headless" selects Headless, while "sdl" and an unset variable both select Sdl. unsetenv keeps
// the variable from reaching later tests.
TEST(CreatePlatform, HeadlessKindAndEnvironmentSelection) {
  EXPECT_EQ(CreatePlatform(PlatformKind::Headless)->Kind(), PlatformKind::Headless);
  ASSERT_EQ(::setenv("OXTREKKA_PLATFORM", "headless", 1), 0);
  EXPECT_EQ(PlatformKindFromEnvironment(), PlatformKind::Headless);
  ASSERT_EQ(::setenv("OXTREKKA_PLATFORM", "sdl", 1), 0);
  EXPECT_EQ(PlatformKindFromEnvironment(), PlatformKind::Sdl);
  ::unsetenv("OXTREKKA_PLATFORM");
  EXPECT_EQ(PlatformKindFromEnvironment(), PlatformKind::Sdl);
}

// Four injections give five messages, because a Return key press yields WM_KEYDOWN followed by
// WM_CHAR. The text "é" arrives as WM_CHAR 0xE9.
TEST(HeadlessPlatform, InjectedInputArrivesInOrder) {
  HeadlessPlatform platform;
  platform.Input().InjectKey(VK_RETURN, true);
  platform.Input().InjectMouse(WM_LBUTTONDBLCLK, 12, -3);
  platform.Input().InjectWheel(-1, 5, 6);
  platform.Input().InjectText(U"\u00E9");
  const std::vector<PlatformMessage> messages = PumpAll(platform);
  ASSERT_EQ(messages.size(), 5u);
  EXPECT_EQ(messages[0], (PlatformMessage{WM_KEYDOWN, 13, 1}));
  EXPECT_EQ(messages[1], (PlatformMessage{WM_CHAR, 13, 1}));
  // The double click carries MK_LBUTTON in wParam and packs x = 12, y = -3 into lParam.
  EXPECT_EQ(messages[2], (PlatformMessage{WM_LBUTTONDBLCLK, MK_LBUTTON, MakeLParam(12, -3)}));
  // One notch of -1 becomes -120 in wParam's high word, the Windows wheel step.
  EXPECT_EQ(HighSignedWord(messages[3].wParam), -120);
  EXPECT_EQ(messages[4], (PlatformMessage{WM_CHAR, 0xE9, 1}));
  EXPECT_TRUE(PumpAll(platform).empty());
}

// The message injected inside the callback is not delivered in the same pump. It stays pending, so
// seen is 1 and one message remains queued.
TEST(HeadlessPlatform, MessagesInjectedWhilePumpingWaitForTheNextPump) {
  HeadlessPlatform platform;
  platform.Input().Inject({WM_TIMER, 100, 0});
  int seen = 0;
  platform.GetEvents().Pump([&](const PlatformMessage&) {
    ++seen;
    platform.Input().Inject({WM_TIMER, 100, 0});
  });
  EXPECT_EQ(seen, 1);
  EXPECT_EQ(platform.Input().PendingCount(), 1u);
}

// CursorLog counts every Apply and remembers the last number. BoxLog keeps every box in order: the
// error box, then two questions.
TEST(HeadlessPlatform, RecordsCursorsAndMessageBoxes) {
  HeadlessPlatform platform;
  platform.GetCursors().Apply(CURSOR_NONE);
  EXPECT_FALSE(platform.GetCursors().Visible());
  platform.GetCursors().Apply(CURSOR_HAND);
  EXPECT_EQ(platform.CursorLog().Current(), CURSOR_HAND);
  EXPECT_EQ(platform.CursorLog().ApplyCount(), 2);

  platform.GetMessageBoxes().Show(MessageBoxKind::Error, "FATAL ERROR", "text");
  // Before SetAnswer this question comes back yes.
  EXPECT_TRUE(platform.GetMessageBoxes().AskYesNo("Question", "Keep?", true));
  platform.BoxLog().SetAnswer(false);
  EXPECT_FALSE(platform.GetMessageBoxes().AskYesNo("Question", "Keep?", true));
  ASSERT_EQ(platform.BoxLog().Shown().size(), 3u);
  EXPECT_EQ(platform.BoxLog().Shown()[0].caption, "FATAL ERROR");
  EXPECT_EQ(platform.BoxLog().Shown()[0].kind, MessageBoxKind::Error);
  EXPECT_TRUE(platform.BoxLog().Shown()[2].question);
}

TEST(HeadlessPlatform, AudioFollowsTheScriptedClockAndCanBeAbsent) {
  HeadlessPlatform platform;
  EXPECT_TRUE(platform.OpenAudioDevice()->IsOpen());
  // Repeated calls hand back the same device.
  EXPECT_EQ(platform.OpenAudioDevice(), platform.OpenAudioDevice());
  // Repeated checks both report First.
  EXPECT_EQ(platform.CheckSingleInstance("Oxtrekka!"), InstanceStatus::First);
  EXPECT_EQ(platform.CheckSingleInstance("Oxtrekka!"), InstanceStatus::First);
  HeadlessOptions withoutAudio;
  withoutAudio.audioAvailable = false;
  HeadlessPlatform silent(withoutAudio);
  // A platform built without audio still returns a device object, but that device is not open.
  EXPECT_FALSE(silent.OpenAudioDevice()->IsOpen());
  const std::uint32_t before = platform.GetClock().Ticks();
  // Sleep on the scripted clock advances Ticks by exactly the requested 25 ms.
  platform.GetClock().Sleep(25);
  EXPECT_EQ(platform.GetClock().Ticks(), before + 25);
}

}  // namespace
}  // namespace Kit
