// SDL keys to the virtual key codes of the queued key messages. Used only
// inside the platform layer (and its tests): it includes SDL.
#pragma once

#include <SDL_keyboard.h>

namespace Kit {

// The virtual key code for a key event's key; 0 for a key with no such code.
// Letters and digits follow the layout (the scancode's position stands in
// for layouts without Latin letters); keypad digits give VK_NUMPAD0..9 with
// Num Lock on and the navigation keys printed on them with it off.
int TranslateKey(const SDL_Keysym& key);

}  // namespace Kit
