// SDL events to queued messages, fed with synthetic events.
#include "framework/platform/sdl_event_translation.h"

#include <gtest/gtest.h>

#include <cstring>

namespace Kit {
namespace {

// This is the window id the translator accepts. Events carrying any other id produce nothing, as
// the last test shows.
constexpr std::uint32_t kWindow = 7;

// A nonzero repeat marks an auto-repeated press, which the translator shows as KEY_WAS_DOWN.
SDL_Event KeyEvent(bool down, SDL_Keycode sym, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
  SDL_Event event{};
  event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.windowID = kWindow;
  event.key.keysym.sym = sym;
  event.key.keysym.mod = mod;
  event.key.repeat = repeat;
  return event;
}

SDL_Event ButtonEvent(bool down, Uint8 button, Uint8 clicks, int x, int y) {
  SDL_Event event{};
  event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  event.button.windowID = kWindow;
  event.button.button = button;
  event.button.clicks = clicks;
  event.button.x = x;
  event.button.y = y;
  return event;
}

// y holds whole notches and preciseY the fractional amount. SDL_MOUSEWHEEL_FLIPPED reverses the
// sign of both.
SDL_Event WheelEvent(int y, float preciseY, Uint32 direction = SDL_MOUSEWHEEL_NORMAL) {
  SDL_Event event{};
  event.type = SDL_MOUSEWHEEL;
  event.wheel.windowID = kWindow;
  event.wheel.y = y;
  event.wheel.preciseY = preciseY;
  event.wheel.direction = direction;
  return event;
}

SDL_Event WindowEvent(Uint8 what, Sint32 data1 = 0, Sint32 data2 = 0, std::uint32_t window = kWindow) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.windowID = window;
  event.window.event = what;
  event.window.data1 = data1;
  event.window.data2 = data2;
  return event;
}

class TranslatorTest : public ::testing::Test {
 protected:
  // Each test gets a fresh translator bound to kWindow, so no held keys, buttons or wheel
  // remainder carry over between tests.
  TranslatorTest() { translator.SetWindowId(kWindow); }
  // Translate appends to the vector it is given. A new vector per call keeps one event's messages
  // apart from the last one's.
  std::vector<PlatformMessage> Translate(const SDL_Event& event) {
    std::vector<PlatformMessage> out;
    translator.Translate(event, out);
    return out;
  }
  SdlEventTranslator translator;
};

TEST_F(TranslatorTest, PlainKeyDownAndUp) {
  // SDLK_a becomes 65, the code of upper-case 'A', with an lParam of 1. An auto-repeat adds
  // KEY_WAS_DOWN, and a release adds both KEY_WAS_DOWN and KEY_RELEASED.
  EXPECT_EQ(Translate(KeyEvent(true, SDLK_a)), (std::vector<PlatformMessage>{{WM_KEYDOWN, 65, 1}}));
  EXPECT_EQ(Translate(KeyEvent(true, SDLK_a, KMOD_NONE, 1)),
            (std::vector<PlatformMessage>{{WM_KEYDOWN, 65, 1 | KEY_WAS_DOWN}}));
  EXPECT_EQ(Translate(KeyEvent(false, SDLK_a)),
            (std::vector<PlatformMessage>{{WM_KEYUP, 65, 1 | KEY_WAS_DOWN | KEY_RELEASED}}));
}

TEST_F(TranslatorTest, EnterTabBackspaceAndEscAlsoGiveTheirCharacter) {
  // Each of these presses gives WM_KEYDOWN and then WM_CHAR with its control character: 13 for
  // both Enters, 9 for Tab, 8 for Backspace and 27 for Esc.
  for (const auto& [sym, code] : {std::pair{SDLK_RETURN, 13}, {SDLK_KP_ENTER, 13}, {SDLK_TAB, 9},
                                  {SDLK_BACKSPACE, 8}, {SDLK_ESCAPE, 27}}) {
    const std::vector<PlatformMessage> out = Translate(KeyEvent(true, sym));
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].message, WM_KEYDOWN);
    EXPECT_EQ(out[1].message, WM_CHAR);
    EXPECT_EQ(out[1].wParam, static_cast<std::uintptr_t>(code));
  }
  EXPECT_EQ(Translate(KeyEvent(false, SDLK_RETURN)).size(), 1u);  // no character on release
}

TEST_F(TranslatorTest, AltCombinationsAreSystemKeys) {
  // Alt+Enter: the shell's full-screen toggle; no character follows.
  EXPECT_EQ(Translate(KeyEvent(true, SDLK_RETURN, KMOD_LALT)),
            (std::vector<PlatformMessage>{{WM_SYSKEYDOWN, 13, 1 | KEY_ALT_HELD}}));
  // 115 is the key code of F4. Either Alt key sets KEY_ALT_HELD and turns the press into
  // WM_SYSKEYDOWN.
  EXPECT_EQ(Translate(KeyEvent(true, SDLK_F4, KMOD_RALT)),
            (std::vector<PlatformMessage>{{WM_SYSKEYDOWN, 115, 1 | KEY_ALT_HELD}}));
  // Releasing Alt itself (the modifier is already gone from the state).
  EXPECT_EQ(Translate(KeyEvent(false, SDLK_LALT)),
            (std::vector<PlatformMessage>{{WM_SYSKEYUP, 18, 1 | KEY_WAS_DOWN | KEY_RELEASED}}));
  // F10 alone is a system key on Windows too.
  EXPECT_EQ(Translate(KeyEvent(true, SDLK_F10)).at(0).message, WM_SYSKEYDOWN);
}

TEST_F(TranslatorTest, CtrlAltCombinationsAreOrdinaryKeys) {
  // With Ctrl held too, Alt still sets KEY_ALT_HELD, but the message stays WM_KEYDOWN and the code
  // is upper-case 'D'.
  EXPECT_EQ(Translate(KeyEvent(true, SDLK_d, KMOD_LCTRL | KMOD_LALT)),
            (std::vector<PlatformMessage>{{WM_KEYDOWN, 'D', 1 | KEY_ALT_HELD}}));
}

TEST_F(TranslatorTest, KeysWithoutACodeAreDropped) {
  // A key with no code gives no message at all, not a message with code 0.
  EXPECT_TRUE(Translate(KeyEvent(true, SDLK_AUDIOPLAY)).empty());
}

TEST_F(TranslatorTest, TextInputGivesOneCharacterPerCodePoint) {
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  event.text.windowID = kWindow;
  std::strcpy(event.text.text, "a\xC3\xA9\x7F");  // a, é (U+00E9), DEL dropped
  // The two-byte UTF-8 sequence gives a single WM_CHAR of 0xE9, not one message for each of its
  // bytes.
  EXPECT_EQ(Translate(event), (std::vector<PlatformMessage>{{WM_CHAR, 'a', 1}, {WM_CHAR, 0xE9, 1}}));
}

TEST_F(TranslatorTest, ButtonsGiveDownDoubleClickAndUpWithSignedPositions) {
  const auto position = [](const PlatformMessage& m) {
    return PlatformPoint{LowSignedWord(static_cast<std::uintptr_t>(m.lParam)),
                         HighSignedWord(static_cast<std::uintptr_t>(m.lParam))};
  };
  std::vector<PlatformMessage> out = Translate(ButtonEvent(true, SDL_BUTTON_LEFT, 1, 10, 20));
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].message, WM_LBUTTONDOWN);
  // wParam holds the buttons still down after the event: MK_LBUTTON on the press and 0 after the
  // release.
  EXPECT_EQ(out[0].wParam, MK_LBUTTON);
  EXPECT_EQ(position(out[0]), (PlatformPoint{10, 20}));
  out = Translate(ButtonEvent(false, SDL_BUTTON_LEFT, 1, -50, 300));  // released over a black bar
  EXPECT_EQ(out.at(0).message, WM_LBUTTONUP);
  EXPECT_EQ(out.at(0).wParam, 0u);
  // The negative x survives the packing into lParam as a signed low word.
  EXPECT_EQ(position(out.at(0)), (PlatformPoint{-50, 300}));

  // Every second click of a series is a double click.
  EXPECT_EQ(Translate(ButtonEvent(true, SDL_BUTTON_LEFT, 2, 0, 0)).at(0).message, WM_LBUTTONDBLCLK);
  // A third click starts a new pair, so it is a plain down.
  EXPECT_EQ(Translate(ButtonEvent(true, SDL_BUTTON_LEFT, 3, 0, 0)).at(0).message, WM_LBUTTONDOWN);
  EXPECT_EQ(Translate(ButtonEvent(true, SDL_BUTTON_RIGHT, 2, 0, 0)).at(0).message, WM_RBUTTONDBLCLK);
  EXPECT_EQ(Translate(ButtonEvent(false, SDL_BUTTON_RIGHT, 1, 0, 0)).at(0).message, WM_RBUTTONUP);
  EXPECT_EQ(Translate(ButtonEvent(true, SDL_BUTTON_MIDDLE, 1, 0, 0)).at(0).message, WM_MBUTTONDOWN);
  // The X1 button has no message and is dropped.
  EXPECT_TRUE(Translate(ButtonEvent(true, SDL_BUTTON_X1, 1, 0, 0)).empty());
}

TEST_F(TranslatorTest, MouseFlagsCarryHeldButtonsAndModifiers) {
  // The motion event below carries no button or modifier state of its own. Its flags therefore
  // come from the shift press and right-button press the translator has already seen.
  Translate(KeyEvent(true, SDLK_LSHIFT, KMOD_LSHIFT));
  Translate(ButtonEvent(true, SDL_BUTTON_RIGHT, 1, 0, 0));
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.windowID = kWindow;
  motion.motion.x = 799;
  motion.motion.y = 599;
  // The held right button and the held shift give MK_RBUTTON | MK_SHIFT, and the position is
  // packed just as MakeLParam packs it.
  EXPECT_EQ(Translate(motion), (std::vector<PlatformMessage>{{WM_MOUSEMOVE, MK_RBUTTON | MK_SHIFT, MakeLParam(799, 599)}}));
}

TEST_F(TranslatorTest, WheelGivesWholeNotchesOf120) {
  const auto delta = [](const std::vector<PlatformMessage>& out) {
    EXPECT_EQ(out.size(), 1u);
    // As in WM_MOUSEWHEEL, the delta sits in the high word of wParam as a signed value.
    return out.empty() ? 0 : HighSignedWord(out[0].wParam);
  };
  // Each notch is worth 120: 1 gives 120, -2 gives -240, and the flipped direction turns 1 into
  // -120.
  EXPECT_EQ(delta(Translate(WheelEvent(1, 1.0f))), 120);
  EXPECT_EQ(delta(Translate(WheelEvent(-2, -2.0f))), -240);
  EXPECT_EQ(delta(Translate(WheelEvent(1, 1.0f, SDL_MOUSEWHEEL_FLIPPED))), -120);
  // When preciseY is 0, the whole-notch y is used, so 1 still gives 120.
  EXPECT_EQ(delta(Translate(WheelEvent(1, 0.0f))), 120);  // a driver without precise values
  // A smooth-scrolling touchpad: half a notch, then another half.
  EXPECT_TRUE(Translate(WheelEvent(0, 0.5f)).empty());
  // The kept 0.5 plus this 0.5 makes one whole notch, which gives 120.
  EXPECT_EQ(delta(Translate(WheelEvent(0, 0.5f))), 120);
}

TEST_F(TranslatorTest, WindowEvents) {
  const struct {
    Uint8 event;
    PlatformMessage expected;
  } cases[] = {
      {SDL_WINDOWEVENT_FOCUS_GAINED, {WM_ACTIVATEAPP, 1, 0}},
      {SDL_WINDOWEVENT_FOCUS_LOST, {WM_ACTIVATEAPP, 0, 0}},
      {SDL_WINDOWEVENT_MINIMIZED, {WM_SIZE, SIZE_MINIMIZED, 0}},
      {SDL_WINDOWEVENT_RESTORED, {WM_SIZE, SIZE_RESTORED, 0}},
      {SDL_WINDOWEVENT_MAXIMIZED, {WM_SIZE, SIZE_MAXIMIZED, 0}},
      {SDL_WINDOWEVENT_CLOSE, {WM_CLOSE, 0, 0}},
      {SDL_WINDOWEVENT_EXPOSED, {WM_PAINT, 0, 0}},
  };
  // Each window event must give exactly one message, and the case's event number is printed on
  // failure.
  for (const auto& c : cases) {
    EXPECT_EQ(Translate(WindowEvent(c.event)), (std::vector<PlatformMessage>{c.expected})) << int{c.event};
  }
  // A move to (10, -20) packs x into the low word and y into the high word. The signed reading
  // keeps the y of a window above the screen's top negative.
  const std::vector<PlatformMessage> moved = Translate(WindowEvent(SDL_WINDOWEVENT_MOVED, 10, -20));
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_EQ(moved[0].message, WM_MOVE);
  EXPECT_EQ(LowSignedWord(static_cast<std::uintptr_t>(moved[0].lParam)), 10);
  EXPECT_EQ(HighSignedWord(static_cast<std::uintptr_t>(moved[0].lParam)), -20);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  // SDL_QUIT carries no window id, and it becomes the same WM_CLOSE as closing the window.
  EXPECT_EQ(Translate(quit), (std::vector<PlatformMessage>{{WM_CLOSE, 0, 0}}));
}

TEST_F(TranslatorTest, EventsOfOtherWindowsAreIgnored) {
  // Id kWindow + 1 is not the bound window, so even a close request from it is ignored.
  EXPECT_TRUE(Translate(WindowEvent(SDL_WINDOWEVENT_CLOSE, 0, 0, kWindow + 1)).empty());
  SDL_Event key = KeyEvent(true, SDLK_a);
  key.key.windowID = kWindow + 1;
  EXPECT_TRUE(Translate(key).empty());
}

}  // namespace
}  // namespace Kit
