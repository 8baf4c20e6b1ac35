// Helpers shared by the audio back ends.
#include "framework/platform/audio.h"

#include <algorithm>
#include <cmath>

namespace Kit {

double ClampVolume(double volume) {
  if (std::isnan(volume)) return 0.0;
  return std::clamp(volume, 0.0, 1.0);
}

}  // namespace Kit
