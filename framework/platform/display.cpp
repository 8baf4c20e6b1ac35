// Display result names and the window-scale helper shared by both back ends.
#include "framework/platform/display.h"

#include <array>

#include "framework/platform/display_geometry.h"

namespace Kit {
namespace {

// The table is indexed by result code, so its order must match RESULT_OK (0) through
// RESULT_INVALID_COLORDEPTH (6).
constexpr std::array<std::string_view, 7> kResultNames = {
    "RESULT_OK",           "RESULT_FAIL",           "RESULT_DD_CREATE_FAIL",     "RESULT_SURFACE_FAIL",
    "RESULT_EXCLUSIVE_FAIL", "RESULT_DISPCHANGE_FAIL", "RESULT_INVALID_COLORDEPTH",
};

}  // namespace

std::string_view DisplayResultName(int code) {
  if (code < 0 || code >= static_cast<int>(kResultNames.size())) return "RESULT_UNKNOWN";
  return kResultNames[static_cast<std::size_t>(code)];
}

// For example, a work area of 1920x1040 with a frame of 2x30 and a logical size of 800x600 gives 2
// by width and 1 by height, so the scale is 1.
int Display::FittingWindowScale(PlatformSize logical) const {
  const PlatformRect area = WorkArea();
  return LargestWindowScale({area.width, area.height}, logical, Frame().total());
}

}  // namespace Kit
