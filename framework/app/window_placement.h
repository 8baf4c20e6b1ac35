// Where the main window goes in windowed mode. A remembered position is
// pulled back inside the desktop's work area, 4 pixels from every edge; with
// no remembered position the window is centred horizontally and its top
// placed at 38.2 % of the free height (a golden-section look, a little above
// the middle).
#pragma once

#include <optional>

#include "framework/platform/platform_types.h"

namespace Kit {

inline constexpr int kWorkAreaMargin = 4;
inline constexpr double kFreeHeightShare = 0.382;

// `outer` is the window's outer size (client area plus frame); the result is
// the outer frame's top-left corner. When the window is larger than the work
// area, its top-left corner is kept on screen so the title bar stays
// reachable.
PlatformPoint PlaceWindow(const PlatformRect& workArea, PlatformSize outer, std::optional<PlatformPoint> preferred);

// The stored form: -1 for x means "centre".
std::optional<PlatformPoint> PreferredPosition(int preferredX, int preferredY);

}  // namespace Kit
