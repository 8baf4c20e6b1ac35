// Steers a model's main generator to a wanted outcome: draws are dropped
// until the next ones, judged on a copy of the generator, pass a test. The
// test reads the draws in the order the rule under test makes them, so the
// expected values come from the generator, not from the rule.
#pragma once

#include "game/model/random_sources.h"

namespace Kit::testing {

// wanted(probe) draws from a copy and says whether these draws suit; returns
// false when no suitable position turns up within `limit` draws.
template <class Wanted>
bool steerDraws(MainRandom& random, Wanted wanted, int limit = 100000) {
  for (int i = 0; i < limit; ++i) {
    MainRandom probe = random;
    if (wanted(probe)) return true;
    random.draw();
  }
  return false;
}

// The next randRange(1, 100) will be exactly `value`.
inline bool steerPercentRoll(MainRandom& random, int value) {
  return steerDraws(random, [value](MainRandom& probe) { return randRange(probe, 1, 100) == value; });
}

}  // namespace Kit::testing
