// SIGTERM and SIGINT only note a request while the handlers are installed,
// and the process's previous handlers come back afterwards.
#include "framework/platform/termination_signals.h"

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>

namespace Kit {
namespace {

std::atomic<int> gPreviousHandlerCalls{0};
void PreviousHandler(int) { ++gPreviousHandlerCalls; }

// Puts a handler of the test's own in place for SIGTERM and SIGINT, so a
// fault in the code under test cannot end the test program.
class TerminationSignalsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gPreviousHandlerCalls = 0;
    std::signal(SIGTERM, PreviousHandler);
    std::signal(SIGINT, PreviousHandler);
  }
  void TearDown() override {
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
  }
};

TEST_F(TerminationSignalsTest, EachSignalIsNotedUntilCleared) {
  for (const int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal);
    TerminationSignals signals;
    EXPECT_FALSE(signals.Requested());
    ASSERT_EQ(std::raise(signal), 0);
    EXPECT_TRUE(signals.Requested());
    signals.Clear();
    EXPECT_FALSE(signals.Requested());
  }
  EXPECT_EQ(gPreviousHandlerCalls, 0) << "the earlier handlers were called while replaced";
}

TEST_F(TerminationSignalsTest, NewHandlersForgetAnEarlierRequest) {
  {
    TerminationSignals first;
    ASSERT_EQ(std::raise(SIGTERM), 0);
    ASSERT_TRUE(first.Requested());
  }
  const TerminationSignals second;
  EXPECT_FALSE(second.Requested());
}

TEST_F(TerminationSignalsTest, DestructionRestoresThePreviousHandlers) {
  { const TerminationSignals signals; }
  ASSERT_EQ(std::raise(SIGTERM), 0);
  ASSERT_EQ(std::raise(SIGINT), 0);
  EXPECT_EQ(gPreviousHandlerCalls, 2);
}

}  // namespace
}  // namespace Kit
