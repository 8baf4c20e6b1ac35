/*
 * Tests ErrorLog: FormatLine's "message HH:MM:SS tick" line, then the ScrError.txt file. The first
 * append of a run replaces the file and later appends add to it. If the first folder can't be
 * written, the log uses a fallback folder. DefaultFallbackFolder is built from XDG_STATE_HOME or
 * HOME. A fixed stamp makes every expected line exact.
 */
#include "framework/app/error_log.h"

#include <gtest/gtest.h>

#include "temp_folder.h"

namespace Kit::testing {
namespace {

// Fields print zero-padded to two digits, so 7, 5 and 9 show as 07:05:09.
ErrorLogStamp FixedStamp() { return {.time = {.hour = 7, .minute = 5, .second = 9}, .tick = 123456}; }

TEST(ErrorLog, FormatsMessageTimeAndTick) {
  EXPECT_EQ(ErrorLog::FormatLine("Boom", FixedStamp()), "Boom 07:05:09 123456\n");
  // Each of "\r" and "\n" becomes a space, giving two spaces here, so a message stays on one line.
  EXPECT_EQ(ErrorLog::FormatLine("two\r\nlines", FixedStamp()), "two  lines 07:05:09 123456\n");
  const ErrorLogStamp late{.time = {.hour = 23, .minute = 59, .second = 59}, .tick = 4294967295u};
  // The largest 32-bit tick prints in full, and an empty message still leaves the leading space.
  EXPECT_EQ(ErrorLog::FormatLine("", late), " 23:59:59 4294967295\n");
}

TEST(ErrorLog, FirstLineOfARunStartsAfreshLaterLinesAppend) {
  TempFolder folder;
  const std::filesystem::path file = folder.path() / "ScrError.txt";
  // This earlier content must be gone after the new log's first append.
  WriteWholeFile(file, "from an earlier run\n");
  {
    ErrorLog log(folder.path(), {}, FixedStamp);
    log.AppendErrorLog("first");
    log.AppendErrorLog("second");
    EXPECT_EQ(log.file(), file);
  }
  EXPECT_EQ(ReadWholeFile(file), "first 07:05:09 123456\nsecond 07:05:09 123456\n");
  // A new ErrorLog over the same folder is a new run, so its first line again replaces the file.
  ErrorLog nextRun(folder.path(), {}, FixedStamp);
  nextRun.AppendErrorLog("third");
  EXPECT_EQ(ReadWholeFile(file), "third 07:05:09 123456\n");
}

TEST(ErrorLog, FallsBackToTheStateFolderWhenTheFirstCannotBeWritten) {
  TempFolder folder;
  const std::filesystem::path blocked = folder.path() / "not-a-folder";
  // A plain file at the first path makes it unusable as a folder. The nested fallback does not
  // exist beforehand, so the log must create it.
  WriteWholeFile(blocked, "x");
  const std::filesystem::path fallback = folder.path() / "state" / "OxtrekkaPC";
  ErrorLog log(blocked, fallback, FixedStamp);
  log.AppendErrorLog("first");
  log.AppendErrorLog("second");
  EXPECT_EQ(ReadWholeFile(fallback / "ScrError.txt"), "first 07:05:09 123456\nsecond 07:05:09 123456\n");

  // Both candidates lie at or under a file, so no log file can be made; file() stays empty.
  ErrorLog nowhere(blocked, blocked / "sub", FixedStamp);
  nowhere.AppendErrorLog("dropped");  // nothing happens, and nothing breaks
  EXPECT_FALSE(nowhere.file());
}

TEST(ErrorLog, DefaultFallbackFollowsTheStateHome) {
  {
    const ScopedEnvironment state("XDG_STATE_HOME", "/var/state");
    EXPECT_EQ(ErrorLog::DefaultFallbackFolder("OxtrekkaPC"), "/var/state/OxtrekkaPC");
  }
  // With XDG_STATE_HOME unset, the folder comes from HOME plus .local/state.
  const ScopedEnvironment state("XDG_STATE_HOME", std::nullopt);
  const ScopedEnvironment home("HOME", "/home/player");
  EXPECT_EQ(ErrorLog::DefaultFallbackFolder("OxtrekkaPC"), "/home/player/.local/state/OxtrekkaPC");
}

}  // namespace
}  // namespace Kit::testing
