// SDL keys to virtual key codes.
#include "framework/platform/sdl_key_codes.h"

#include <gtest/gtest.h>

#include "framework/platform/platform_messages.h"

namespace Kit {
namespace {

// Builds a keysym with every other field zeroed; the scancode defaults to unknown and the
// modifiers to none, so a case that passes only a keycode tests translation from the keycode
// alone, with Num Lock off.
SDL_Keysym Key(SDL_Keycode sym, SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN, Uint16 mod = KMOD_NONE) {
  SDL_Keysym key{};
  key.sym = sym;
  key.scancode = scancode;
  key.mod = mod;
  return key;
}

// One table row: an SDL keycode and the virtual key number TranslateKey must return for it.
struct KeyCase {
  SDL_Keycode sym;
  int vk;
};

TEST(TranslateKey, GivesTheWindowsCodes) {
  // The codes the game's screens rely on, and the usual Windows values for the rest.
  const KeyCase cases[] = {
      {SDLK_TAB, 9},       {SDLK_RETURN, 13},    {SDLK_KP_ENTER, 13}, {SDLK_ESCAPE, 27},  {SDLK_LEFT, 37},
      {SDLK_UP, 38},       {SDLK_RIGHT, 39},     {SDLK_DOWN, 40},     {SDLK_SPACE, 32},   {SDLK_a, 65},
      {SDLK_p, 80},        {SDLK_z, 90},         {SDLK_0, 48},        {SDLK_9, 57},       {SDLK_F1, 112},
      {SDLK_F4, 115},      {SDLK_F12, 123},      {SDLK_F13, 124},     {SDLK_F24, 135},    {SDLK_LCTRL, 17},
      {SDLK_RCTRL, 17},    {SDLK_LALT, 18},      {SDLK_RALT, 18},     {SDLK_LSHIFT, 16},  {SDLK_RSHIFT, 16},
      {SDLK_BACKSPACE, 8}, {SDLK_DELETE, 46},    {SDLK_INSERT, 45},   {SDLK_HOME, 36},    {SDLK_END, 35},
      {SDLK_PAGEUP, 33},   {SDLK_PAGEDOWN, 34},  {SDLK_PAUSE, 19},    {SDLK_COMMA, 188},  {SDLK_PERIOD, 190},
      {SDLK_MINUS, 189},   {SDLK_KP_PLUS, 107},  {SDLK_KP_MINUS, 109},
  };
  // Each failure names the key as SDL spells it, so a wrong row can be found in the table. Left
  // and right variants of Ctrl, Alt and Shift share one code.
  for (const KeyCase& c : cases) EXPECT_EQ(TranslateKey(Key(c.sym)), c.vk) << SDL_GetKeyName(c.sym);
}

// Keypad keys pass their scancode as well. The Num Lock modifier decides the result: with it,
// keypad 8 gives its numpad code; without it, the same key gives the arrow code, and keypad period
// gives Delete.
TEST(TranslateKey, KeypadFollowsNumLock) {
  EXPECT_EQ(TranslateKey(Key(SDLK_KP_8, SDL_SCANCODE_KP_8, KMOD_NUM)), 104);  // VK_NUMPAD8
  EXPECT_EQ(TranslateKey(Key(SDLK_KP_8, SDL_SCANCODE_KP_8)), VK_UP);
  EXPECT_EQ(TranslateKey(Key(SDLK_KP_0, SDL_SCANCODE_KP_0, KMOD_NUM)), 96);
  EXPECT_EQ(TranslateKey(Key(SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD)), VK_DELETE);
}

// When the keycode is not a Latin letter or digit, the physical key position decides the result:
// the A position gives 'A' and the digit row gives the ASCII digit.
TEST(TranslateKey, LayoutsWithoutLatinLettersUseTheKeyPosition) {
  // A Cyrillic layout reports the key's own letter (U+0444) as its keycode.
  EXPECT_EQ(TranslateKey(Key(0x0444, SDL_SCANCODE_A)), 'A');
  EXPECT_EQ(TranslateKey(Key(0x0444, SDL_SCANCODE_0)), '0');
  EXPECT_EQ(TranslateKey(Key(0x0444, SDL_SCANCODE_3)), '3');
}

// Keys with no mapping, and SDLK_UNKNOWN, return 0 rather than some nearby code.
TEST(TranslateKey, KeysWithoutAWindowsCodeGiveZero) {
  EXPECT_EQ(TranslateKey(Key(SDLK_AUDIOPLAY, SDL_SCANCODE_AUDIOPLAY)), 0);
  EXPECT_EQ(TranslateKey(Key(SDLK_UNKNOWN)), 0);
}

}  // namespace
}  // namespace Kit
