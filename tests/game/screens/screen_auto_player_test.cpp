// Soak test of the journey's screens: the screen player (screen_auto_player.h)
// plays thirty whole journeys on each skill level through the real Board, by
// keys and clicks alone, each on a Board of its own from its own clock
// second, with the wagon masters, the ways of ending the tally and the score
// buttons taken in turn. Every journey must reach the score panel or the
// lost panel and leave for the menu it names, with the journey's invariants
// holding after every update.
#include "tests/game/screens/screen_auto_player.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <iostream>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "game/model/score_tables.h"
#include "game/model/store_tables.h"

namespace Kit::testing {
namespace {

constexpr int kJourneysPerLevel = 30;
constexpr std::int64_t kFirstSeed = 1'700'000'000;  // a clock second of 2023
constexpr int kRiverCrossing = 87;

struct LevelCase {
  Difficulty level;
  const char* name;
};

void PrintTo(const LevelCase& c, std::ostream* out) { *out << c.name; }

class ScreenAutoPlayerSoak : public ::testing::TestWithParam<LevelCase> {};

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += "\n  " + line;
  return text;
}

TEST_P(ScreenAutoPlayerSoak, EveryJourneyReachesItsEndByKeysAndClicksAlone) {
  const auto began = std::chrono::steady_clock::now();
  int arrived = 0, lost = 0, updates = 0, frames = 0;
  std::set<int> panelsMet;
  std::vector<std::string> notes;
  for (int i = 0; i < kJourneysPerLevel; ++i) {
    ScreenJourney journey;
    journey.level = GetParam().level;
    journey.master = static_cast<WagonMaster>(i % kWagonMasterCount);
    journey.seed = kFirstSeed + i;
    journey.tally = static_cast<TallyEnd>(i % 3);
    journey.score = static_cast<ScoreChoice>((i / 3) % 3);
    const ScreenJourneyReport report = PlayOnFreshBoard(journey);
    const std::string which = std::string(GetParam().name) + " seed " + std::to_string(journey.seed);
    EXPECT_NE(report.end, JourneyEnd::Stuck) << which;
    EXPECT_TRUE(report.violations.empty()) << which << ":" << Joined(report.violations);
    arrived += report.end == JourneyEnd::Arrived ? 1 : 0;
    lost += report.end == JourneyEnd::Lost ? 1 : 0;
    updates += report.updates;
    frames += report.framesDrawn;
    panelsMet.insert(report.panelsMet.begin(), report.panelsMet.end());
    notes.insert(notes.end(), report.notes.begin(), report.notes.end());
  }
  // A soak that never arrives, never fords or never trades would leave
  // those screens unplayed.
  EXPECT_GT(arrived, 0) << GetParam().name;
  for (const int panel : {kStoreStartTown, kRiverCrossing, kPanelArrival, kPanelScore})
    EXPECT_TRUE(panelsMet.contains(panel)) << GetParam().name << " never met panel " << panel;

  const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  std::string met;
  for (const int panel : panelsMet) met += " " + std::to_string(panel);
  std::cout << GetParam().name << ": " << arrived << " arrived, " << lost << " lost, " << updates << " updates, "
            << frames << " frames in " << seconds << " s; panels met:" << met << Joined(notes) << "\n";
}

INSTANTIATE_TEST_SUITE_P(Levels, ScreenAutoPlayerSoak,
                         ::testing::Values(LevelCase{Difficulty::Easy, "easy"},
                                           LevelCase{Difficulty::Medium, "medium"},
                                           LevelCase{Difficulty::Hard, "hard"}),
                         [](const ::testing::TestParamInfo<LevelCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Kit::testing
