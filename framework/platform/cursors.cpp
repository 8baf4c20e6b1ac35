// The cursor-number table and the pattern of our own open-hand cursor.
#include "framework/platform/cursors.h"

#include <array>

namespace Kit {
namespace {

// Entry n is the shape for cursor number n, so the order must follow the CURSOR_ constants.
// CURSOR_NONE (11) and CURSOR_CUSTOM (12) both map to Hidden, which is why Hidden appears twice.
constexpr std::array kShapes = {
    CursorShape::Arrow,    CursorShape::Hand,   CursorShape::OpenHand, CursorShape::IBeam,
    CursorShape::No,       CursorShape::SizeAll, CursorShape::SizeNESW, CursorShape::SizeNS,
    CursorShape::SizeNWSE, CursorShape::SizeWE, CursorShape::Wait,     CursorShape::Hidden,
    CursorShape::Hidden,
};
// Stops the build if a cursor number is added to the header without a row here; a shorter table
// would let CursorShapeFor read past its end.
static_assert(kShapes.size() == kCursorCount);

// An open hand seen from its back: four fingers, the thumb on the left.
constexpr std::array<const char*, 32> kOpenHand = {
    "                                ",
    "                                ",
    "              ##                ",
    "          ## #..# ##            ",
    "         #..##..##..#           ",
    "         #..##..##..# ##        ",
    "         #..##..##..##..#       ",
    "         #..##..##..##..#       ",
    "         #..##..##..##..#       ",
    "         #..##..##..##..#       ",
    "         #..##..##..##..#       ",
    "         #..##..##..##..#       ",
    "         #..##..##..##..#       ",
    "     ##  #..##..##..##..#       ",
    "    #..# #..##..##..##..#       ",
    "    #...................#       ",
    "     #..................#       ",
    "      #.................#       ",
    "       #................#       ",
    "        #...............#       ",
    "         #.............#        ",
    "          #...........#         ",
    "           ###########          ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
};

}  // namespace

CursorShape CursorShapeFor(int number) {
  // Any number outside 0..12, for example -1 or 13, gives the arrow instead of indexing outside
  // the table.
  if (number < 0 || number >= kCursorCount) return CursorShape::Arrow;
  // The range check above makes this index valid, so the cast to size_t never wraps a negative
  // number.
  return kShapes[static_cast<std::size_t>(number)];
}

// Points at the first of 32 row strings, each 32 characters long. Callers index it as
// pattern[y][x] with y and x in 0..31, and the hot spot is kOpenHandHotX and kOpenHandHotY.
const char* const* OpenHandPattern() { return kOpenHand.data(); }

}  // namespace Kit
