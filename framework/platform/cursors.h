// The mouse cursor over the main window. Contract: Apply(n) shows the cursor
// of number n (table below); numbers 11 and 12 hide it, unknown numbers give
// the arrow; a shape the system cannot make leaves the arrow.
#pragma once

#include <string_view>

namespace Kit {

inline constexpr int CURSOR_ARROW = 0;
inline constexpr int CURSOR_HAND = 1;       // pointing hand
inline constexpr int CURSOR_DRAGGING = 2;   // open hand, hot spot (15, 10)
inline constexpr int CURSOR_TEXT = 3;       // I-beam
inline constexpr int CURSOR_NO = 4;
inline constexpr int CURSOR_MOVE = 5;       // size all
inline constexpr int CURSOR_SIZE_NESW = 6;
inline constexpr int CURSOR_SIZE_NS = 7;
inline constexpr int CURSOR_SIZE_NWSE = 8;
inline constexpr int CURSOR_SIZE_WE = 9;
inline constexpr int CURSOR_WAIT = 10;
inline constexpr int CURSOR_NONE = 11;
inline constexpr int CURSOR_CUSTOM = 12;    // reserved for a custom image: hidden
inline constexpr int kCursorCount = 13;

enum class CursorShape {
  Arrow, Hand, OpenHand, IBeam, No, SizeAll, SizeNESW, SizeNS, SizeNWSE, SizeWE, Wait, Hidden,
};

CursorShape CursorShapeFor(int number);

// The open hand as 32 rows of 32 characters: '#' black, '.' white, ' ' clear.
inline constexpr int kOpenHandHotX = 15;
inline constexpr int kOpenHandHotY = 10;
const char* const* OpenHandPattern();

class Cursors {
 public:
  virtual ~Cursors() = default;
  virtual void Apply(int number) = 0;
  virtual int Current() const = 0;
  virtual bool Visible() const = 0;
};

}  // namespace Kit
