// The scheduler's rules: message steps, shutdown, loading, suspension,
// presents and the throttle, with a scripted clock.
#include "framework/app/frame_scheduler.h"

#include <gtest/gtest.h>

#include "fake_frame_host.h"

namespace Kit::testing {
namespace {

TEST(FrameScheduler, HandlesOneQueuedMessagePerStepThenSchedules) {
  SchedulerRig rig;
  rig.host.platformMessages = 3;
  rig.host.queuedMessages = 2;
  bool updated = true;

  EXPECT_TRUE(rig.scheduler.Step(updated));
  EXPECT_FALSE(updated);
  EXPECT_EQ(rig.host.platformMessages, 0);  // the platform queue is drained at once
  EXPECT_EQ(rig.host.processCalls, 1);
  EXPECT_EQ(rig.host.depthSeen, 1);
  EXPECT_EQ(rig.scheduler.loopState(), FrameScheduler::kStateMessages);

  rig.scheduler.Step(updated);
  EXPECT_EQ(rig.host.processCalls, 2);
  EXPECT_EQ(rig.scheduler.loopState(), FrameScheduler::kStateDecide);
  EXPECT_EQ(rig.scheduler.stepDepth(), 0);

  rig.scheduler.Step(updated);  // nothing owed yet: the first decision draws
  EXPECT_EQ(rig.scheduler.loopState(), FrameScheduler::kStateDone);
  EXPECT_EQ(rig.CountOf('D'), 1u);

  EXPECT_TRUE(rig.scheduler.StepUntilUpdated());
  EXPECT_EQ(rig.scheduler.counters().updates, 1);
}

TEST(FrameScheduler, ShutdownAskedOffThreadRunsOnTheLoopAndEndsIt) {
  SchedulerRig rig;
  rig.Steps(5);
  rig.flags.shutdownRequestedOffThread = true;
  EXPECT_FALSE(rig.scheduler.StepUntilUpdated());
  EXPECT_TRUE(rig.flags.shutdown);
}

TEST(FrameScheduler, SpeedZeroStopsTheClockWithoutError) {
  SchedulerRig rig;
  rig.scheduler.settings.speed = 0.0;
  rig.Steps(1000);
  EXPECT_EQ(rig.scheduler.counters().updates, 0);
  EXPECT_EQ(rig.CountOf('D'), 0u);
  rig.scheduler.settings.speed = -1.0;
  rig.Steps(1000);
  EXPECT_EQ(rig.scheduler.counters().updates, 0);
}

TEST(FrameScheduler, MinimisedCountsUpdatesButSkipsWidgets) {
  SchedulerRig rig;
  rig.flags.minimised = true;
  rig.StepsUntil([&] { return rig.scheduler.counters().updates == 10; });
  EXPECT_EQ(rig.host.widgetUpdates, 0);
  EXPECT_EQ(rig.host.musicUpdates, 10);
}

// Loading thread running: each step sleeps twice the time it worked (an
// update costing W ms is followed by a W * 2 ms sleep), at most 250 ms.
struct ThrottleCase {
  std::uint32_t updateCostMs;
  double expectedSleepMs;
};

class FrameSchedulerThrottle : public ::testing::TestWithParam<ThrottleCase> {};

TEST_P(FrameSchedulerThrottle, SleepsTwiceTheWorkAfterEachStep) {
  SchedulerRig rig;
  rig.flags.loadingCompleted = false;
  rig.flags.loadingThreadStarted = true;
  rig.flags.loadingThrottle = true;
  rig.host.updateCostMs = GetParam().updateCostMs;
  rig.StepsUntil([&] { return rig.scheduler.counters().updates == 20; });
  rig.Steps(1);

  int checked = 0;
  const auto& events = rig.log.events;
  for (std::size_t i = 0; i + 1 < events.size(); ++i) {
    if (events[i].kind != 'U') continue;
    ASSERT_EQ(events[i + 1].kind, 'S') << "event " << i;
    EXPECT_EQ(events[i + 1].value, GetParam().expectedSleepMs);
    ++checked;
  }
  EXPECT_EQ(checked, 20);
}

INSTANTIATE_TEST_SUITE_P(Costs, FrameSchedulerThrottle,
                         ::testing::Values(ThrottleCase{6, 12}, ThrottleCase{100, 200},
                                           ThrottleCase{200, 250}));

TEST(FrameScheduler, WhileLoadingPresentsAreSpaced50msApartThenLoadingCompletesOnce) {
  SchedulerRig rig;
  rig.flags.loadingCompleted = false;
  rig.flags.loadingThreadStarted = true;
  rig.flags.loadingThrottle = true;
  const std::uint32_t start = rig.clock.now;
  rig.StepsUntil([&] { return rig.clock.now >= start + 1000; });

  // By hand: draws cost nothing, so each present moves the next allowed one
  // max(0, 15) + 35 = 50 ms on; updates come every 10 ms.
  const std::vector<std::uint32_t> presents = rig.log.TimesOf('D');
  ASSERT_GE(presents.size(), 19u);
  for (std::size_t i = 0; i < presents.size(); ++i) EXPECT_EQ(presents[i], start + 50 * i);

  rig.flags.loadingThreadDone = true;
  const std::size_t from = rig.log.events.size();
  rig.StepsUntil([&] { return rig.scheduler.counters().updates == 200; });
  const std::string after = rig.log.Kinds(from);
  EXPECT_EQ(after.find('L'), after.find('U') - 1);  // completed just before the next update
  EXPECT_EQ(rig.CountOf('L'), 1u);
  EXPECT_TRUE(rig.flags.loadingCompleted);
  EXPECT_FALSE(rig.flags.loadingThrottle);
  // Back to a present after every update.
  const std::vector<std::uint32_t> later = rig.log.TimesOf('D');
  EXPECT_EQ(later[later.size() - 1] - later[later.size() - 2], 10u);
}

// A widget drawn between two spaced presents (the loading screen handing
// over to the menu) is shown at the next allowed present, not a second later.
TEST(FrameScheduler, AFrameDrawnBeforeItsPresentIsDueIsPresentedWhenItIs) {
  SchedulerRig rig;
  rig.flags.loadingCompleted = false;
  rig.flags.loadingThreadStarted = true;
  rig.flags.loadingThrottle = true;
  const std::uint32_t start = rig.clock.now;
  rig.StepsUntil([&] { return rig.CountOf('D') == 1; });
  ASSERT_EQ(rig.log.TimesOf('D')[0], start);

  // Drawn once at start + 10 (presents are 50 ms apart), clean from then on.
  rig.StepsUntil([&] { return rig.host.drawCalls >= 2; });
  rig.host.dirty = false;
  rig.StepsUntil([&] { return rig.clock.now >= start + 200; });
  EXPECT_EQ(rig.log.TimesOf('D'), (std::vector<std::uint32_t>{start, start + 50}));
}

TEST(FrameScheduler, IdleSuspensionStopsUpdatesAndDrawsButKeepsPumpingAndSleeping) {
  SchedulerRig rig;
  rig.flags.idleSuspended = true;
  const std::uint32_t start = rig.clock.now;
  rig.Steps(100);
  EXPECT_EQ(rig.scheduler.counters().updates, 0);
  EXPECT_EQ(rig.CountOf('D'), 0u);
  EXPECT_GE(rig.host.processCalls, 45);      // every other step handles messages
  EXPECT_GE(rig.clock.now - start, 400u);    // and the others rest a frame

  rig.flags.idleSuspended = false;
  const std::uint32_t resumed = rig.clock.now;
  rig.StepsUntil([&] { return rig.scheduler.counters().updates == 5; });
  EXPECT_GE(rig.clock.now - resumed, 30u);   // the suspended time is not caught up
}

TEST(FrameScheduler, PresentsAreRefusedWhileDrawingShuttingDownOrSuspended) {
  SchedulerRig rig;
  EXPECT_TRUE(rig.scheduler.DrawFrame());
  EXPECT_FALSE(rig.host.presentWhileDrawing);
  EXPECT_EQ(rig.CountOf('D'), 1u);  // only the frame's own present

  rig.flags.idleSuspended = true;
  EXPECT_FALSE(rig.scheduler.Present());
  rig.flags.idleSuspended = false;
  rig.flags.shutdown = true;
  EXPECT_FALSE(rig.scheduler.Present());
  EXPECT_EQ(rig.CountOf('D'), 1u);
}

TEST(FrameScheduler, LostDisplayOnlyAttemptsAPresent) {
  SchedulerRig rig;
  rig.flags.displayLost = true;
  EXPECT_FALSE(rig.scheduler.DrawFrame());
  EXPECT_EQ(rig.host.drawCalls, 0);
  EXPECT_EQ(rig.CountOf('D'), 1u);
  EXPECT_EQ(rig.scheduler.counters().draws, 0);
  EXPECT_TRUE(rig.scheduler.lastDrawWasEmpty());
}

TEST(FrameScheduler, SoftVSyncInAWindowSpacesPresentsByTheRefreshPeriod) {
  SchedulerRig rig;
  rig.scheduler.settings.waitForVSync = true;
  rig.host.refreshPeriodMs = 16;
  rig.StepsUntil([&] { return rig.CountOf('D') == 50; });
  const std::vector<std::uint32_t> presents = rig.log.TimesOf('D');
  for (std::size_t i = 1; i < presents.size(); ++i) EXPECT_GE(presents[i] - presents[i - 1], 16u);
}

}  // namespace
}  // namespace Kit::testing
