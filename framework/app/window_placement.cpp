// Window placement arithmetic.
#include "framework/app/window_placement.h"

#include <algorithm>

namespace Kit {

std::optional<PlatformPoint> PreferredPosition(int preferredX, int preferredY) {
  if (preferredX == -1) return std::nullopt;
  return PlatformPoint{preferredX, preferredY};
}

PlatformPoint PlaceWindow(const PlatformRect& workArea, PlatformSize outer, std::optional<PlatformPoint> preferred) {
  if (!preferred) {
    const double freeHeight = workArea.height - outer.height;
    return {workArea.x + (workArea.width - outer.width) / 2,
            workArea.y + static_cast<int>(freeHeight * kFreeHeightShare)};
  }
  // Pulled back from the right and bottom first, then from the left and top,
  // so the top-left corner wins when the window is too large.
  const int right = workArea.x + workArea.width - kWorkAreaMargin;
  const int bottom = workArea.y + workArea.height - kWorkAreaMargin;
  const int x = std::max(std::min(preferred->x, right - outer.width), workArea.x + kWorkAreaMargin);
  const int y = std::max(std::min(preferred->y, bottom - outer.height), workArea.y + kWorkAreaMargin);
  return {x, y};
}

}  // namespace Kit
