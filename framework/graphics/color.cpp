// Color packing.
#include "framework/graphics/color.h"

#include <algorithm>

namespace Kit {

// Each channel is clamped before shifting, so a red of 300 packs as 0xFF instead of spilling into
// alpha.
uint32_t Color::ToInt() const {
  auto byte = [](int v) { return static_cast<uint32_t>(std::clamp(v, 0, 255)); };
  return (byte(mAlpha) << 24) | (byte(mRed) << 16) | (byte(mGreen) << 8) | byte(mBlue);
}

}  // namespace Kit
