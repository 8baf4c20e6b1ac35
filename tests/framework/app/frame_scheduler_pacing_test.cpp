// The scheduler's pacing figures with a scripted clock: vertical-refresh
// pacing, catch-up after a stall, the idle present and the refresh detector.
#include <gtest/gtest.h>

#include <numeric>

#include "fake_frame_host.h"

namespace Kit::testing {
namespace {

// Updates between consecutive presents, for the presents from the second on.
std::vector<int> UpdatesBetweenPresents(const EventLog& log) {
  std::vector<int> counts;
  int updates = 0;
  bool seenPresent = false;
  for (const LoopEvent& event : log.events) {
    if (event.kind == 'U') ++updates;
    if (event.kind != 'D') continue;
    if (seenPresent) counts.push_back(updates);
    seenPresent = true;
    updates = 0;
  }
  return counts;
}

void PaceByRefresh(SchedulerRig& rig, int hz) {
  rig.flags.windowedActual = false;  // full screen: presents wait for the vertical blank
  rig.scheduler.settings.vsyncPacedUpdates = true;
  rig.scheduler.settings.waitForVSync = true;
  rig.scheduler.settings.refreshRate = hz;
  rig.host.vblankHz = hz;
}

TEST(FrameSchedulerPacing, At100HzEveryDrawFollowsExactlyOneUpdate) {
  SchedulerRig rig;
  PaceByRefresh(rig, 100);
  rig.StepsUntil([&] { return rig.CountOf('D') == 1001; });

  const std::vector<int> counts = UpdatesBetweenPresents(rig.log);
  ASSERT_EQ(counts.size(), 1000u);
  for (std::size_t i = 0; i < counts.size(); ++i) ASSERT_EQ(counts[i], 1) << "draw " << i + 2;
  // The presents themselves keep time: one per refresh, never an idle sleep.
  const std::vector<std::uint32_t> presents = rig.log.TimesOf('D');
  for (std::size_t i = 1; i < presents.size(); ++i) ASSERT_EQ(presents[i] - presents[i - 1], 10u);
  EXPECT_EQ(rig.scheduler.counters().sleeps, 0);
  // 100 updates take a full second here, so the refresh rate is believed.
  EXPECT_FALSE(rig.scheduler.vsyncBroken());
}

TEST(FrameSchedulerPacing, At60HzExtraUpdatesFollowTheSinglePrecisionFraction) {
  SchedulerRig rig;
  PaceByRefresh(rig, 60);
  rig.StepsUntil([&] { return rig.CountOf('D') == 601; });

  std::vector<int> extras;
  for (const int updates : UpdatesBetweenPresents(rig.log)) extras.push_back(updates - 1);
  ASSERT_EQ(extras.size(), 600u);
  // Worked by hand: updatesPerDraw is the float nearest 5/3,
  // 13981013 / 2^23 = 1.66666662693..., so each draw owes 0.66666662693 extra
  // updates. The running sum crosses a whole number at draws 2, 4, 5, 7, 8
  // but not at 3 or 6 (3 x 0.6666666269 = 1.99999988), and after 600 draws it
  // is 399.99997616, so 399 extras.
  const std::vector<int> firstNine(extras.begin(), extras.begin() + 9);
  EXPECT_EQ(firstNine, (std::vector<int>{0, 1, 0, 1, 1, 0, 1, 1, 0}));
  EXPECT_EQ(std::accumulate(extras.begin(), extras.end(), 0), 399);

  bool smoothSeen = false;
  for (const LoopEvent& event : rig.log.events) {
    if (event.kind != 'M') continue;
    smoothSeen = true;
    ASSERT_EQ(event.value, 13981013.0 / 8388608.0);
  }
  EXPECT_TRUE(smoothSeen);
}

struct StallCase {
  const char* name;
  bool loadingCompleted;
  const char* afterStall;  // events after the present that stalled
};

void PrintTo(const StallCase& stall, std::ostream* out) { *out << stall.name; }

class FrameSchedulerStall : public ::testing::TestWithParam<StallCase> {};

// Timer-driven mode, speed 1.0, one update costs nothing. The stalled draw
// leaves 5000 ms owed, capped at 200 ms: 20 updates. Once loading completed,
// the tenth decision after a draw forces one, so the updates come 9, 9 and
// the last 2, each burst followed by a present; then the loop sleeps again.
// While loading, nothing forces a draw and the 20 run in one burst.
TEST_P(FrameSchedulerStall, OwesAtMost200msAndDrawsBetweenBursts) {
  SchedulerRig rig;
  rig.flags.loadingCompleted = GetParam().loadingCompleted;
  rig.StepsUntil([&] { return rig.clock.now >= 1'001'000; });  // a second of steady running
  rig.StepsUntil([&] { return rig.log.Kinds().ends_with("UD"); });
  rig.host.stallNextDrawMs = 5000;
  const std::size_t presents = rig.CountOf('D');
  rig.StepsUntil([&] { return rig.CountOf('D') == presents + 1; });

  const std::size_t from = rig.log.events.size();
  rig.StepsUntil([&] { return rig.log.Kinds(from).ends_with("S"); });
  EXPECT_EQ(rig.log.Kinds(from), GetParam().afterStall);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, FrameSchedulerStall,
    ::testing::Values(StallCase{"LoadingCompleted", true, "UUUUUUUUUDUUUUUUUUUDUUDS"},
                      StallCase{"WhileLoading", false, "UUUUUUUUUUUUUUUUUUUUDS"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FrameSchedulerPacing, NothingDirtyPresentsOncePerSecondAndSleeps) {
  SchedulerRig rig;
  rig.host.dirty = false;
  const std::uint32_t start = rig.clock.now;
  rig.StepsUntil([&] { return rig.clock.now > start + 10'000; });

  // By hand: the loop sleeps 10 ms, updates, tries a draw that finds nothing;
  // the attempt at start + 1000 k is the first a full second after the last
  // present, so it presents.
  std::vector<std::uint32_t> expected;
  for (std::uint32_t k = 1; k <= 10; ++k) expected.push_back(start + 1000 * k);
  EXPECT_EQ(rig.log.TimesOf('D'), expected);
  EXPECT_EQ(rig.scheduler.counters().updates, 1000);
  EXPECT_EQ(rig.scheduler.counters().sleeps, 1001);  // one before each update and the last
}

// With refresh pacing, an empty draw must hand timing back to the clock:
// without a present nothing would wait, and updates would run unpaced.
TEST(FrameSchedulerPacing, EmptyDrawsSwitchRefreshTimingOff) {
  SchedulerRig rig;
  PaceByRefresh(rig, 100);
  rig.host.dirty = false;
  const std::uint32_t start = rig.clock.now;
  rig.StepsUntil([&] { return rig.clock.now > start + 3000; }, 100'000);

  ASSERT_GT(rig.clock.now, start + 3000) << "the loop ran without time passing";
  EXPECT_NEAR(rig.scheduler.counters().updates, 300, 3);
  EXPECT_EQ(rig.CountOf('D'), 3u);
  EXPECT_GT(rig.scheduler.counters().sleeps, 250);
}

// The display claims 100 Hz but presents return at once (1 ms each): 100
// updates then take 100 ms. Checks at updates 100, 200 and 300 are three
// strikes in a row; from then on the clock paces the loop.
TEST(FrameSchedulerPacing, RefreshThatDoesNotHoldIsDetectedAfterThreeChecks) {
  SchedulerRig rig;
  PaceByRefresh(rig, 100);
  rig.host.vblankHz = 0;
  rig.host.presentCostMs = 1;

  rig.StepsUntil([&] { return rig.scheduler.counters().updates == 299; });
  EXPECT_FALSE(rig.scheduler.vsyncBroken());
  rig.StepsUntil([&] { return rig.scheduler.counters().updates == 300; });
  EXPECT_TRUE(rig.scheduler.vsyncBroken());

  const std::uint32_t brokenAt = rig.clock.now;
  rig.StepsUntil([&] { return rig.scheduler.counters().updates == 400; });
  EXPECT_GE(rig.clock.now - brokenAt, 980u);  // 100 updates at 10 ms each
}

TEST(FrameSchedulerPacing, DetectorOnlyJudgesRealTimeSpeed) {
  SchedulerRig rig;
  PaceByRefresh(rig, 100);
  rig.host.vblankHz = 0;
  rig.host.presentCostMs = 1;
  rig.scheduler.settings.speed = 2.0;
  rig.StepsUntil([&] { return rig.scheduler.counters().updates == 1000; });
  EXPECT_FALSE(rig.scheduler.vsyncBroken());
}

}  // namespace
}  // namespace Kit::testing
