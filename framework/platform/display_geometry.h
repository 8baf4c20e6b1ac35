// The arithmetic of fitting the logical screen into a window: the window's
// whole-number scale for a work area, the letterboxed picture inside a
// window, and mapping window coordinates back to logical ones.
#pragma once

#include "framework/platform/platform_types.h"

namespace Kit {

// The largest whole multiple m ≥ 1 such that a client area of m × logical
// plus the window frame (`frame` = total extra width and height) fits inside
// the work area; 0 when not even m = 1 fits or a size is not positive.
int LargestWindowScale(PlatformSize workArea, PlatformSize logical, PlatformSize frame);

// Where a logical-size picture lies in an output of the given size: scaled
// by one factor to touch two opposite edges, centred, the rest black bars.
// An empty rectangle when a size is not positive.
PlatformRect LetterboxViewport(PlatformSize output, PlatformSize logical);

// A point in window coordinates (window size `window`) mapped to logical
// coordinates; points on the black bars map outside 0..logical-1.
PlatformPoint WindowToLogical(PlatformPoint point, PlatformSize window, PlatformSize logical);

// Whether the output is an exact whole multiple of the logical size, so the
// picture can be scaled with sharp nearest-neighbour pixels.
bool IsWholeMultiple(PlatformSize output, PlatformSize logical);

}  // namespace Kit
