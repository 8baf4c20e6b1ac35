// Shared set-up of the map event tests: a journey on a flat map with the
// wagon on (50, 15), and the generator pinned to the reference sequence of
// seed 5489 so the expected draws can be worked out by hand.
//
// Seed 5489 gives the reference MT19937 outputs 3499211612, 581869302,
// 3890346734, 3586334585, 545404204, 4161255391, 3922919429, 949333985,
// 2715962298, 1323567403, 418932835; with bit 31 cleared the draws d1..d11
// are 1351727964, 581869302, 1742863086, 1438850937, 545404204, 2013771743,
// 1775435781, 949333985, 568478650, 1323567403, 418932835.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "journey_test_support.h"

namespace Kit::testing {

inline constexpr std::uint32_t kPinnedSeed = 5489;
// d1..d11 of the pinned seed (see above).
inline constexpr std::uint32_t kPinnedDraws[] = {1351727964, 581869302, 1742863086, 1438850937, 545404204, 2013771743,
                                                 1775435781, 949333985, 568478650,  1323567403, 418932835};

class EventFixture : public ::testing::Test {
 protected:
  EventFixture() {
    harness.start(Difficulty::Easy, 1234567);
    harness.flatten(50, 15);
    model.turns = 300;
    model.food = 100;
    model.money = 100;
    model.settlers = 10;
    model.wagons = 3;
    model.recomputeLoad();
    harness.cues.played.clear();
  }

  // Reseeds with the pinned seed and skips `skip` draws: the next draw is
  // d(skip + 1).
  void pinDraws(int skip = 0) {
    model.mainRandom.seed(kPinnedSeed);
    for (int i = 0; i < skip; ++i) model.mainRandom.draw();
  }

  // Queues `code` and runs one update, which serves it, with the draws pinned.
  void serve(int code, int skip = 0) {
    pinDraws(skip);
    harness.cues.played.clear();
    model.push(code);
    model.update();
  }

  // The player dismisses the panel shown: back on the map, no event active.
  void dismiss() {
    model.eventActive = false;
    model.resultIsBad = false;
    model.showPanel(kPanelMap);
  }

  const ResultLine& line(Quantity q) const { return model.resultLines[static_cast<std::size_t>(q)]; }

  JourneyHarness harness;
  GameModel& model = *harness.model;
};

}  // namespace Kit::testing
