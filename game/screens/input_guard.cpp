/*
 * An armed guard swallows a click that is the second of a double (code ±2), or a map click fewer
 * than kDoubleClickUpdates updates after the armed one. A passed click disarms it.
 */
#include "game/screens/input_guard.h"

#include <cstdlib>

namespace Kit {

bool InputGuard::WouldSwallowClick(int clickCode, int update, bool onMap) const {
  if (!clickArmed_) return false;
  const bool secondOfDouble = std::abs(clickCode) == 2;
  const bool soonOnMap = onMap && update - clickUpdate_ < kDoubleClickUpdates;
  return secondOfDouble || soonOnMap;
}

bool InputGuard::SwallowsClick(int clickCode, int update, bool onMap) {
  if (WouldSwallowClick(clickCode, update, onMap)) return true;
  clickArmed_ = false;
  return false;
}

}  // namespace Kit
