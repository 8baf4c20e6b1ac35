// Loading progress arithmetic and the loading thread's error capture.
#include "framework/app/loading_thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

namespace Kit {
namespace {

TEST(LoadingProgress, FollowsTheCounters) {
  struct Case {
    bool started, completed;
    int done, total;
    double expected;
  };
  const Case cases[] = {
      {false, false, 3, 4, 0.0},   // not started
      {true, false, 3, 0, 0.0},    // no total
      {true, false, 1, 4, 0.25},
      {true, false, 9, 4, 1.0},    // never above 1
      {true, false, -2, 4, 0.0},   // never below 0
      {true, true, 1, 4, 1.0},     // completed wins even short of the total
      {false, true, 0, 0, 1.0},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(LoadingProgress(c.started, c.completed, c.done, c.total), c.expected)
        << c.started << c.completed << " " << c.done << "/" << c.total;
  }
}

TEST(LoadingThread, RunsOnceAndKeepsWhatEscaped) {
  LoadingThread thread;
  std::atomic<bool> finished{false};
  EXPECT_TRUE(thread.Start([] { throw std::runtime_error("broken manifest"); }, [&] { finished = true; }));
  EXPECT_FALSE(thread.Start([] {}, [] {}));  // once only
  thread.Join();
  EXPECT_TRUE(finished);
  EXPECT_TRUE(thread.Started());
  EXPECT_EQ(thread.Failure(), "broken manifest");
}

}  // namespace
}  // namespace Kit
