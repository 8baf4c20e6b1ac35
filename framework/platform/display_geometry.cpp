// Window scale, letterbox and mouse mapping arithmetic.
#include "framework/platform/display_geometry.h"

#include <algorithm>
#include <cmath>

namespace Kit {
namespace {

// Every function checks its sizes with this first, which keeps the ratio and division code below
// from dividing by zero.
bool Positive(PlatformSize size) { return size.width > 0 && size.height > 0; }

// The factor from logical to output units, as float like the renderer uses.
float ViewportScale(PlatformSize output, PlatformSize logical) {
  // When the logical picture is relatively wider than the output, width limits the scale. For
  // example, output 1920x1080 and logical 800x600 give 1.333 < 1.778, so height limits it and the
  // scale is 1080/600 = 1.8.
  const float wantRatio = static_cast<float>(logical.width) / static_cast<float>(logical.height);
  const float realRatio = static_cast<float>(output.width) / static_cast<float>(output.height);
  return wantRatio > realRatio ? static_cast<float>(output.width) / static_cast<float>(logical.width)
                                 : static_cast<float>(output.height) / static_cast<float>(logical.height);
}

}  // namespace

int LargestWindowScale(PlatformSize workArea, PlatformSize logical, PlatformSize frame) {
  if (!Positive(workArea) || !Positive(logical)) return 0;
  // A negative frame counts as 0, so it can never enlarge the usable area.
  const int byWidth = (workArea.width - std::max(0, frame.width)) / logical.width;
  const int byHeight = (workArea.height - std::max(0, frame.height)) / logical.height;
  // The clamp to 0 covers a frame larger than the work area, where a quotient can come out
  // negative.
  return std::max(0, std::min(byWidth, byHeight));
}

PlatformRect LetterboxViewport(PlatformSize output, PlatformSize logical) {
  if (!Positive(output) || !Positive(logical)) return {};
  const float wantRatio = static_cast<float>(logical.width) / static_cast<float>(logical.height);
  const float realRatio = static_cast<float>(output.width) / static_cast<float>(output.height);
  // Ratios that are equal within this tolerance fill the whole output, so rounding cannot produce
  // one-pixel bars.
  if (std::fabs(wantRatio - realRatio) < 0.0001f) return {0, 0, output.width, output.height};
  const float scale = ViewportScale(output, logical);
  if (wantRatio > realRatio) {
    // Bars above and below.
    const int height = static_cast<int>(std::floor(static_cast<float>(logical.height) * scale));
    // For example, output 800x700 with logical 800x600 gives scale 1 and height 600, so the
    // picture starts at y = 50.
    return {0, (output.height - height) / 2, output.width, height};
  }
  const int width = static_cast<int>(std::floor(static_cast<float>(logical.width) * scale));
  // For example, output 1920x1080 gives width floor(800 × 1.8) = 1440 and x = (1920 − 1440) / 2 =
  // 240.
  return {(output.width - width) / 2, 0, width, output.height};
}

PlatformPoint WindowToLogical(PlatformPoint point, PlatformSize window, PlatformSize logical) {
  if (!Positive(window) || !Positive(logical)) return point;
  const PlatformRect viewport = LetterboxViewport(window, logical);
  // The bar offset comes off before the division. For example, window (960, 540) in 1920x1080
  // becomes ((960 − 240) / 1.8, 540 / 1.8) = (400, 300).
  const float scale = ViewportScale(window, logical);
  // Truncation toward zero, as the renderer's own event mapping does.
  return {static_cast<int>(static_cast<float>(point.x - viewport.x) / scale),
          static_cast<int>(static_cast<float>(point.y - viewport.y) / scale)};
}

bool IsWholeMultiple(PlatformSize output, PlatformSize logical) {
  if (!Positive(output) || !Positive(logical)) return false;
  // One factor must hold for both axes: 1600x1200 against 800x600 is true, and 1600x600 is false
  // even though both sides divide exactly.
  return output.width % logical.width == 0 && output.height % logical.height == 0 &&
         output.width / logical.width == output.height / logical.height;
}

}  // namespace Kit
