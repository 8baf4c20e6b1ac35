// Soak test of the rules: the automatic player plays a thousand whole
// journeys on each skill level, each on a fresh model (as the first journey
// of a new process) from its own clock second, with the wagon masters taken
// in turn. Every journey must end in an arrival or a loss within the update
// bound, and the journey's invariants must hold after every answer and every
// update of every journey.
#include "game/model/auto_player.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace Kit {
namespace {

constexpr int kJourneysPerLevel = 1000;
constexpr std::int64_t kFirstSeed = 1'700'000'000;  // a clock second of 2023
// Violations printed when the test fails; the rest are counted.
constexpr std::size_t kViolationsShown = 20;

struct LevelCase {
  Difficulty level;
  const char* name;
};

void PrintTo(const LevelCase& c, std::ostream* out) { *out << c.name; }

class AutoPlayerSoak : public ::testing::TestWithParam<LevelCase> {};

TEST_P(AutoPlayerSoak, EveryJourneyEndsAndKeepsEveryInvariant) {
  const MessageTable messages = builtInMessages();
  int arrived = 0, lost = 0, stuck = 0;
  std::vector<std::string> violations;
  for (int i = 0; i < kJourneysPerLevel; ++i) {
    const std::int64_t seed = kFirstSeed + i;
    const AutoJourney journey{.level = GetParam().level,
                              .master = static_cast<WagonMaster>(i % kWagonMasterCount),
                              .seed = seed,
                              .updateBound = kDefaultUpdateBound,
                              .reactionUpdates = kDefaultReactionUpdates,
                              .panelShown = {}};
    const JourneyReport report = playFreshJourney(messages, journey);
    switch (report.end) {
      case JourneyEnd::Arrived: ++arrived; break;
      case JourneyEnd::Lost: ++lost; break;
      case JourneyEnd::Stuck: ++stuck; break;
    }
    for (const std::string& line : report.violations) {
      violations.push_back("seed " + std::to_string(seed) + " master " + std::to_string(i % kWagonMasterCount) +
                           ": " + line);
    }
  }
  std::string shown;
  for (std::size_t i = 0; i < violations.size() && i < kViolationsShown; ++i) shown += violations[i] + "\n";
  EXPECT_EQ(stuck, 0) << GetParam().name;
  EXPECT_EQ(arrived + lost, kJourneysPerLevel) << GetParam().name;
  EXPECT_TRUE(violations.empty()) << GetParam().name << ": " << violations.size() << " violations, the first:\n"
                                  << shown;
  // The player does win: a journey that always ends in a loss would hide
  // every rule of the arrival from this test.
  EXPECT_GT(arrived, 0) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Levels, AutoPlayerSoak,
                         ::testing::Values(LevelCase{Difficulty::Easy, "easy"},
                                           LevelCase{Difficulty::Medium, "medium"},
                                           LevelCase{Difficulty::Hard, "hard"}),
                         [](const ::testing::TestParamInfo<LevelCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Kit
