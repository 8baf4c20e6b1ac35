/*
 * Tests FatalErrors. It reports a fatal message as a message box, a log line or standard-error
 * text, depending on its flags and whether it has a MessageBoxes object, and ExitWithError ends
 * the process with a code. RecordingBoxes stands in for the display and records each box. It can
 * also append to a shared trace, so the order against the popup callbacks can be checked. The
 * fixture gives every test a temp-folder ErrorLog with a fixed stamp.
 */
#include "framework/app/fatal_error.h"

#include <gtest/gtest.h>

#include "framework/app/command_line.h"
#include "framework/app/framework_options.h"
#include "temp_folder.h"

namespace Kit::testing {
namespace {

class RecordingBoxes : public MessageBoxes {
 public:
  // Appends "box " to the trace so the test sees the box between the enter and leave callbacks.
  void Show(MessageBoxKind kind, std::string_view caption, std::string_view text) override {
    shown.push_back({kind, std::string(caption), std::string(text)});
    if (trace) *trace += "box ";
  }
  // Returns the given default answer without asking.
  bool AskYesNo(std::string_view, std::string_view, bool answer) override { return answer; }

  struct Shown {
    MessageBoxKind kind;
    std::string caption;
    std::string text;
  };
  std::vector<Shown> shown;
  std::string* trace = nullptr;
};

class FatalErrorsTest : public ::testing::Test {
 protected:
  TempFolder folder;
  // This stamp makes every log line end in " 01:02:03 4".
  ErrorLog log{folder.path(), {}, [] { return ErrorLogStamp{.time = {.hour = 1, .minute = 2, .second = 3}, .tick = 4}; }};
  RecordingBoxes boxes;
};

TEST_F(FatalErrorsTest, ShowsAnErrorBoxCaptionedFatalErrorBetweenThePopupBrackets) {
  FatalErrors errors(&boxes, log);
  std::string trace;
  boxes.trace = &trace;
  errors.enterSystemPopup = [&] { trace += "enter "; };
  errors.leaveSystemPopup = [&] { trace += "leave"; };
  errors.ShowErrorBox("Failed to initialize the display");
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].kind, MessageBoxKind::Error);
  EXPECT_EQ(boxes.shown[0].caption, "FATAL ERROR");
  EXPECT_EQ(boxes.shown[0].text, "Failed to initialize the display");
  // enterSystemPopup runs before the box is shown and leaveSystemPopup after it.
  EXPECT_EQ(trace, "enter box leave");
  // Showing a box writes nothing to the log, so no log file exists yet.
  EXPECT_FALSE(log.file());
}

TEST_F(FatalErrorsTest, TheCaptionComesFromTheTextTableWhenItHasOne) {
  // The lookup receives an id and the English fallback; the caption is looked up under
  // FATAL_ERROR.
  FatalErrors errors(&boxes, log, [](std::string_view id, std::string_view fallback) {
    return id == "FATAL_ERROR" ? std::string("ERREUR FATALE") : std::string(fallback);
  });
  errors.ShowErrorBox("x");
  EXPECT_EQ(boxes.shown.at(0).caption, "ERREUR FATALE");
}

TEST_F(FatalErrorsTest, ScreensaverModeLogsInsteadOfShowing) {
  FatalErrors errors(&boxes, log);
  // In screensaver mode the message goes to ScrError.txt with its stamp, and no box is shown.
  errors.screensaverMode = true;
  errors.ShowErrorBox("quiet failure");
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_EQ(ReadWholeFile(folder.path() / "ScrError.txt"), "quiet failure 01:02:03 4\n");
}

TEST_F(FatalErrorsTest, WithoutADisplayOrWhileShuttingDownTheTextGoesToStandardError) {
  // A null MessageBoxes pointer means there is no display.
  FatalErrors headless(nullptr, log);
  ::testing::internal::CaptureStderr();
  headless.ShowErrorBox("no display here");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "FATAL ERROR: no display here\n");

  FatalErrors closing(&boxes, log);
  // shuttingDown sends the text to standard error even though a boxes object is present.
  closing.shuttingDown = true;
  ::testing::internal::CaptureStderr();
  closing.ShowErrorBox("late");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "FATAL ERROR: late\n");
  EXPECT_TRUE(boxes.shown.empty());
}

// EXPECT_EXIT runs each call in a child process and matches its standard error. UnusableDisplay
// exits with 1 and ResourceError with 0.
TEST_F(FatalErrorsTest, ExitWithErrorShowsTheTextAndEndsWithTheCode) {
  EXPECT_EXIT(FatalErrors(nullptr, log).ExitWithError("display gone", ExitCode::UnusableDisplay),
              ::testing::ExitedWithCode(1), "FATAL ERROR: display gone");
  EXPECT_EXIT(FatalErrors(nullptr, log).ExitWithError("resources", ExitCode::ResourceError),
              ::testing::ExitedWithCode(0), "FATAL ERROR: resources");
}

// The default parameter handler's path from argument to exit.
TEST_F(FatalErrorsTest, AnUnknownParameterEndsTheProgramWithCodeZero) {
  // Runs in the child: -screensaver applies cleanly, then -bogus returns an error text, and the
  // handler exits with StartupRefused, which ends with code 0.
  const auto start = [&] {
    FatalErrors errors(nullptr, log);
    FrameworkOptions options;
    ReadCommandLine({"oxtrekka", "-screensaver", "-bogus=1"}, [&](const std::string& name, const std::string& value) {
      if (const auto error = ApplyFrameworkOption(name, value, options, FallbackText)) {
        errors.ExitWithError(*error, ExitCode::StartupRefused);
      }
    });
  };
  EXPECT_EXIT(start(), ::testing::ExitedWithCode(0), "FATAL ERROR: Invalid command line parameter: -bogus");
}

}  // namespace
}  // namespace Kit::testing
