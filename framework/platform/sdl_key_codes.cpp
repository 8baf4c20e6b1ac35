// Key tables: SDL keycode (then scancode) to virtual key code.
#include "framework/platform/sdl_key_codes.h"

#include <algorithm>
#include <array>

#include "framework/platform/platform_messages.h"

namespace Kit {
namespace {

// One keycode-to-virtual-key row. Several keycodes may share a code, such as both Shift keys or
// the three Enter keys.
struct KeyEntry {
  SDL_Keycode sdl;
  int vk;
};

// Searched linearly by TranslateKey, but only after letters, digits, function keys and keypad keys
// are handled, so rows for those would never be reached. For a keycode listed twice, the first row
// wins.
constexpr std::array kKeys = {
    KeyEntry{.sdl = SDLK_BACKSPACE, .vk = VK_BACK},
    KeyEntry{.sdl = SDLK_TAB, .vk = VK_TAB},
    KeyEntry{.sdl = SDLK_CLEAR, .vk = VK_CLEAR},
    KeyEntry{.sdl = SDLK_RETURN, .vk = VK_RETURN},
    KeyEntry{.sdl = SDLK_RETURN2, .vk = VK_RETURN},
    KeyEntry{.sdl = SDLK_KP_ENTER, .vk = VK_RETURN},
    KeyEntry{.sdl = SDLK_LSHIFT, .vk = VK_SHIFT},
    KeyEntry{.sdl = SDLK_RSHIFT, .vk = VK_SHIFT},
    KeyEntry{.sdl = SDLK_LCTRL, .vk = VK_CONTROL},
    KeyEntry{.sdl = SDLK_RCTRL, .vk = VK_CONTROL},
    KeyEntry{.sdl = SDLK_LALT, .vk = VK_MENU},
    KeyEntry{.sdl = SDLK_RALT, .vk = VK_MENU},
    KeyEntry{.sdl = SDLK_PAUSE, .vk = VK_PAUSE},
    KeyEntry{.sdl = SDLK_CAPSLOCK, .vk = VK_CAPITAL},
    KeyEntry{.sdl = SDLK_ESCAPE, .vk = VK_ESCAPE},
    KeyEntry{.sdl = SDLK_SPACE, .vk = VK_SPACE},
    KeyEntry{.sdl = SDLK_PAGEUP, .vk = VK_PRIOR},
    KeyEntry{.sdl = SDLK_PAGEDOWN, .vk = VK_NEXT},
    KeyEntry{.sdl = SDLK_END, .vk = VK_END},
    KeyEntry{.sdl = SDLK_HOME, .vk = VK_HOME},
    KeyEntry{.sdl = SDLK_LEFT, .vk = VK_LEFT},
    KeyEntry{.sdl = SDLK_UP, .vk = VK_UP},
    KeyEntry{.sdl = SDLK_RIGHT, .vk = VK_RIGHT},
    KeyEntry{.sdl = SDLK_DOWN, .vk = VK_DOWN},
    KeyEntry{.sdl = SDLK_PRINTSCREEN, .vk = VK_SNAPSHOT},
    KeyEntry{.sdl = SDLK_INSERT, .vk = VK_INSERT},
    KeyEntry{.sdl = SDLK_DELETE, .vk = VK_DELETE},
    KeyEntry{.sdl = SDLK_LGUI, .vk = VK_LWIN},
    KeyEntry{.sdl = SDLK_RGUI, .vk = VK_RWIN},
    KeyEntry{.sdl = SDLK_APPLICATION, .vk = VK_APPS},
    KeyEntry{.sdl = SDLK_KP_MULTIPLY, .vk = VK_MULTIPLY},
    KeyEntry{.sdl = SDLK_KP_PLUS, .vk = VK_ADD},
    KeyEntry{.sdl = SDLK_KP_MINUS, .vk = VK_SUBTRACT},
    KeyEntry{.sdl = SDLK_KP_DIVIDE, .vk = VK_DIVIDE},
    KeyEntry{.sdl = SDLK_NUMLOCKCLEAR, .vk = VK_NUMLOCK},
    KeyEntry{.sdl = SDLK_SCROLLLOCK, .vk = VK_SCROLL},
    KeyEntry{.sdl = SDLK_SEMICOLON, .vk = VK_OEM_1},
    KeyEntry{.sdl = SDLK_EQUALS, .vk = VK_OEM_PLUS},
    KeyEntry{.sdl = SDLK_PLUS, .vk = VK_OEM_PLUS},
    KeyEntry{.sdl = SDLK_COMMA, .vk = VK_OEM_COMMA},
    KeyEntry{.sdl = SDLK_MINUS, .vk = VK_OEM_MINUS},
    KeyEntry{.sdl = SDLK_PERIOD, .vk = VK_OEM_PERIOD},
    KeyEntry{.sdl = SDLK_SLASH, .vk = VK_OEM_2},
    KeyEntry{.sdl = SDLK_BACKQUOTE, .vk = VK_OEM_3},
    KeyEntry{.sdl = SDLK_LEFTBRACKET, .vk = VK_OEM_4},
    KeyEntry{.sdl = SDLK_BACKSLASH, .vk = VK_OEM_5},
    KeyEntry{.sdl = SDLK_RIGHTBRACKET, .vk = VK_OEM_6},
    KeyEntry{.sdl = SDLK_QUOTE, .vk = VK_OEM_7},
    KeyEntry{.sdl = SDLK_LESS, .vk = VK_OEM_102},
};

// Keypad keys: the code with Num Lock on, and the key printed on it.
struct KeypadEntry {
  SDL_Keycode sdl;
  int withNumLock;
  int withoutNumLock;
};

// Example: KP_8 gives VK_NUMPAD0 + 8 with Num Lock on and VK_UP with it off, so the keypad then
// works as arrows.
constexpr std::array kKeypad = {
    KeypadEntry{.sdl = SDLK_KP_0, .withNumLock = VK_NUMPAD0 + 0, .withoutNumLock = VK_INSERT},
    KeypadEntry{.sdl = SDLK_KP_1, .withNumLock = VK_NUMPAD0 + 1, .withoutNumLock = VK_END},
    KeypadEntry{.sdl = SDLK_KP_2, .withNumLock = VK_NUMPAD0 + 2, .withoutNumLock = VK_DOWN},
    KeypadEntry{.sdl = SDLK_KP_3, .withNumLock = VK_NUMPAD0 + 3, .withoutNumLock = VK_NEXT},
    KeypadEntry{.sdl = SDLK_KP_4, .withNumLock = VK_NUMPAD0 + 4, .withoutNumLock = VK_LEFT},
    KeypadEntry{.sdl = SDLK_KP_5, .withNumLock = VK_NUMPAD0 + 5, .withoutNumLock = VK_CLEAR},
    KeypadEntry{.sdl = SDLK_KP_6, .withNumLock = VK_NUMPAD0 + 6, .withoutNumLock = VK_RIGHT},
    KeypadEntry{.sdl = SDLK_KP_7, .withNumLock = VK_NUMPAD0 + 7, .withoutNumLock = VK_HOME},
    KeypadEntry{.sdl = SDLK_KP_8, .withNumLock = VK_NUMPAD0 + 8, .withoutNumLock = VK_UP},
    KeypadEntry{.sdl = SDLK_KP_9, .withNumLock = VK_NUMPAD0 + 9, .withoutNumLock = VK_PRIOR},
    KeypadEntry{.sdl = SDLK_KP_PERIOD, .withNumLock = VK_DECIMAL, .withoutNumLock = VK_DELETE},
};

// Keys whose keycode the layout changed to something unknown are taken by
// their position on a US keyboard.
struct ScancodeEntry {
  SDL_Scancode scancode;
  int vk;
};

// Consulted only after the keycode matched nothing. A key whose layout gives an unknown symbol
// then still gets the code of the US key at the same position.
constexpr std::array kPunctuationPositions = {
    ScancodeEntry{.scancode = SDL_SCANCODE_SEMICOLON, .vk = VK_OEM_1},
    ScancodeEntry{.scancode = SDL_SCANCODE_EQUALS, .vk = VK_OEM_PLUS},
    ScancodeEntry{.scancode = SDL_SCANCODE_COMMA, .vk = VK_OEM_COMMA},
    ScancodeEntry{.scancode = SDL_SCANCODE_MINUS, .vk = VK_OEM_MINUS},
    ScancodeEntry{.scancode = SDL_SCANCODE_PERIOD, .vk = VK_OEM_PERIOD},
    ScancodeEntry{.scancode = SDL_SCANCODE_SLASH, .vk = VK_OEM_2},
    ScancodeEntry{.scancode = SDL_SCANCODE_GRAVE, .vk = VK_OEM_3},
    ScancodeEntry{.scancode = SDL_SCANCODE_LEFTBRACKET, .vk = VK_OEM_4},
    ScancodeEntry{.scancode = SDL_SCANCODE_BACKSLASH, .vk = VK_OEM_5},
    ScancodeEntry{.scancode = SDL_SCANCODE_RIGHTBRACKET, .vk = VK_OEM_6},
    ScancodeEntry{.scancode = SDL_SCANCODE_APOSTROPHE, .vk = VK_OEM_7},
    ScancodeEntry{.scancode = SDL_SCANCODE_NONUSBACKSLASH, .vk = VK_OEM_102},
};

// This last resort goes by physical position. Example: SDL_SCANCODE_C gives 'A' + 2 = 'C'.
// Anything unmatched gives 0, which makes TranslateKeyEvent drop the event.
int FromScancode(SDL_Scancode scancode) {
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) return 'A' + (scancode - SDL_SCANCODE_A);
  // Scancodes run 1..9 then 0.
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) return '1' + (scancode - SDL_SCANCODE_1);
  // Zero needs its own check because its scancode follows 9 and is not covered by the offset from
  // SDL_SCANCODE_1.
  if (scancode == SDL_SCANCODE_0) return '0';
  const auto* found = std::find_if(kPunctuationPositions.begin(), kPunctuationPositions.end(),
                                   [scancode](const ScancodeEntry& e) { return e.scancode == scancode; });
  return found == kPunctuationPositions.end() ? 0 : found->vk;
}

}  // namespace

// Checks run in a fixed order: letters, digits, F-keys, keypad, named keys, then the scancode
// fallback.
int TranslateKey(const SDL_Keysym& key) {
  const SDL_Keycode sym = key.sym;
  // SDL letter keycodes are lowercase ASCII, and the result is uppercase. Example: SDLK_q gives
  // 'A' + 16 = 'Q'.
  if (sym >= SDLK_a && sym <= SDLK_z) return 'A' + (sym - SDLK_a);
  if (sym >= SDLK_0 && sym <= SDLK_9) return '0' + (sym - SDLK_0);
  // Relies on VK_F1 onward being consecutive codes.
  if (sym >= SDLK_F1 && sym <= SDLK_F12) return VK_F1 + (sym - SDLK_F1);
  // F13 to F24 continue after F12. Example: F13 gives VK_F1 + 12.
  if (sym >= SDLK_F13 && sym <= SDLK_F24) return VK_F1 + 12 + (sym - SDLK_F13);
  const auto* keypad = std::find_if(kKeypad.begin(), kKeypad.end(), [sym](const KeypadEntry& e) { return e.sdl == sym; });
  // Num Lock comes from the event's own modifier bits, so it reflects the state when the key was
  // pressed.
  if (keypad != kKeypad.end()) return (key.mod & KMOD_NUM) != 0 ? keypad->withNumLock : keypad->withoutNumLock;
  const auto* found = std::find_if(kKeys.begin(), kKeys.end(), [sym](const KeyEntry& e) { return e.sdl == sym; });
  if (found != kKeys.end()) return found->vk;
  return FromScancode(key.scancode);
}

}  // namespace Kit
