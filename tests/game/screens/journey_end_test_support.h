// A journey on the Board for the tests of its end: an Easy journey with
// Banker Ben on a fixed map, running on the map panel, and the ways it ends
// (an arrival with chosen quantities, a lost train).
#pragma once

#include <cstdint>

#include "game/model/scoring_rules.h"
#include "tests/game/screens/board_test_support.h"

namespace Kit::testing {

class JourneyEndTest : public BoardTest {
 protected:
  JourneyEndTest() {
    host.model.clockSeconds = [] { return std::int64_t{1'700'000'000}; };
    host.model.difficulty = Difficulty::Easy;
    host.model.startJourney();
    host.model.chooseWagonMaster(WagonMaster::BankerBen);
    board.GoTo(BoardScreen::Journey);
  }

  // The train arrives with these quantities, no winter and no treasure: on
  // Easy the parts are 100, 1000, food, money, 0 and 200 per settler.
  void Arrive(std::int32_t food, std::int32_t money, std::int32_t settlers) {
    GameModel& m = host.model;
    m.food = food;
    m.money = money;
    m.settlers = settlers;
    m.completeJourney();
  }
  std::int32_t Total() const { return scoreTotal(host.model.scoreParts); }
};

}  // namespace Kit::testing
