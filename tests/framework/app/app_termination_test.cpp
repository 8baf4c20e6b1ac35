// A request from the system to end (SIGTERM, SIGINT) ends the loop of a
// plain application without any question; a shutdown requested from another
// thread runs on the main thread; the framework's options can be applied by
// a game's own parameter handler without unknown names ending the program.
#include <gtest/gtest.h>

#include <csignal>
#include <thread>

#include "app_test_support.h"

namespace Kit::testing {
namespace {

TEST(AppTermination, SignalsEndTheLoopAtTheNextStep) {
  for (const int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal);
    TestApp app;
    app.Init();
    ASSERT_TRUE(app.StepUntilUpdated());
    ASSERT_EQ(std::raise(signal), 0);
    EXPECT_FALSE(app.IsShuttingDown()) << "the handler must only note the request";
    for (int i = 0; i < 5 && !app.IsShuttingDown(); ++i) app.StepUntilUpdated();
    EXPECT_TRUE(app.IsShuttingDown());
  }
}

// A game that overrides the hook decides; the request is taken only once.
TEST(AppTermination, TheRequestReachesTheHookOnce) {
  class CountingApp : public TestApp {
   public:
    void OnTerminationRequested() override { ++requests; }
    int requests = 0;
  };
  CountingApp app;
  app.Init();
  ASSERT_EQ(std::raise(SIGTERM), 0);
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(app.StepUntilUpdated());
  EXPECT_EQ(app.requests, 1);
  EXPECT_FALSE(app.IsShuttingDown());
}

TEST(AppTermination, ShutdownRequestedFromAnotherThreadRunsOnTheMainThread) {
  TestApp app;
  app.Init();
  std::thread([&] { app.RequestShutdownOffThread(); }).join();
  EXPECT_TRUE(app.IsShutdownRequestedOffThread());
  EXPECT_EQ(app.shutdownCalls, 0);
  for (int i = 0; i < 5 && !app.IsShuttingDown(); ++i) app.StepUntilUpdated();
  EXPECT_GE(app.shutdownCalls, 1);
  EXPECT_TRUE(app.IsShuttingDown());
}

TEST(AppTermination, KnownFrameworkOptionsApplyAndUnknownNamesAreOnlyRefused) {
  TestApp app;
  EXPECT_TRUE(app.ApplyKnownFrameworkOption("-changedir", "/data"));
  EXPECT_EQ(app.GetOptions().changeDirectory, "/data");
  EXPECT_TRUE(app.ApplyKnownFrameworkOption("-screensaver", ""));
  EXPECT_TRUE(app.GetOptions().screensaverMode);
  EXPECT_FALSE(app.ApplyKnownFrameworkOption("-nosuchoption", "1"));
}

}  // namespace
}  // namespace Kit::testing
