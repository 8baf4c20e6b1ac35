// How pixel operations combine colour with the destination.
#pragma once

namespace Kit {

// Alpha blending.
inline constexpr int DrawModeNormal = 0;
// Colour added to the destination, saturating at 255 (glows, highlights).
inline constexpr int DrawModeAdditive = 1;

}  // namespace Kit
