// Creating and setting SDL cursors by the shell's cursor numbers.
#include "framework/platform/sdl_cursors.h"

#include <SDL.h>

#include <cstdint>

namespace Kit {
namespace {

// Any shape without a case here gets the system arrow.
SDL_SystemCursor SystemCursorFor(CursorShape shape) {
  switch (shape) {
    case CursorShape::Hand: return SDL_SYSTEM_CURSOR_HAND;
    case CursorShape::IBeam: return SDL_SYSTEM_CURSOR_IBEAM;
    case CursorShape::No: return SDL_SYSTEM_CURSOR_NO;
    case CursorShape::SizeAll: return SDL_SYSTEM_CURSOR_SIZEALL;
    case CursorShape::SizeNESW: return SDL_SYSTEM_CURSOR_SIZENESW;
    case CursorShape::SizeNS: return SDL_SYSTEM_CURSOR_SIZENS;
    case CursorShape::SizeNWSE: return SDL_SYSTEM_CURSOR_SIZENWSE;
    case CursorShape::SizeWE: return SDL_SYSTEM_CURSOR_SIZEWE;
    case CursorShape::Wait: return SDL_SYSTEM_CURSOR_WAIT;
    default: return SDL_SYSTEM_CURSOR_ARROW;
  }
}

// SDL has no open hand among its system cursors.
SDL_Cursor* MakeOpenHand() {
  // Builds a 32×32 one-bit cursor with 4 bytes per row and the leftmost pixel in the top bit:
  // pixel x = 10 of row y sets bit 0x20 of byte y*4+1. A space stays transparent, '#' sets both
  // data and mask (black), and any other character sets only the mask (white).
  std::array<Uint8, 32 * 4> data{};
  std::array<Uint8, 32 * 4> mask{};
  const char* const* rows = OpenHandPattern();
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const char c = rows[y][x];
      const std::size_t byte = static_cast<std::size_t>(y * 4 + x / 8);
      const auto bit = static_cast<Uint8>(0x80 >> (x % 8));
      if (c != ' ') mask[byte] |= bit;
      if (c == '#') data[byte] |= bit;
    }
  }
  return SDL_CreateCursor(data.data(), mask.data(), 32, 32, kOpenHandHotX, kOpenHandHotY);
}

}  // namespace

void SdlCursors::CursorDeleter::operator()(SDL_Cursor* cursor) const { SDL_FreeCursor(cursor); }

SDL_Cursor* SdlCursors::CursorFor(CursorShape shape) {
  // made_ and tried_ have one slot per shape below Hidden. Apply returns before asking for Hidden.
  const auto index = static_cast<std::size_t>(shape);
  // tried_ records the attempt, so a shape SDL cannot make stays null instead of being retried on
  // every Apply.
  if (!tried_[index]) {
    tried_[index] = true;
    made_[index].reset(shape == CursorShape::OpenHand ? MakeOpenHand() : SDL_CreateSystemCursor(SystemCursorFor(shape)));
  }
  return made_[index].get();
}

void SdlCursors::Apply(int number) {
  current_ = number;
  const CursorShape shape = CursorShapeFor(number);
  visible_ = shape != CursorShape::Hidden;
  SDL_ShowCursor(visible_ ? SDL_ENABLE : SDL_DISABLE);
  if (!visible_) return;
  SDL_Cursor* cursor = CursorFor(shape);
  // A shape that could not be made falls back to SDL's default cursor.
  if (cursor == nullptr) cursor = SDL_GetDefaultCursor();
  if (cursor != nullptr) SDL_SetCursor(cursor);
}

}  // namespace Kit
