/*
 * Tests the journey log. Lines written between opening and closing reach a text file in the player
 * folder, and a later open truncates that file. If the folder cannot be created, or the folder
 * path is empty, the log stays off and writes go nowhere.
 */
#include "game/model/game_log.h"

#include <gtest/gtest.h>

#include "tests/game/model/progress_test_support.h"

namespace Kit {
namespace {

using testing_support::ProgressTest;
using testing_support::readAll;
using testing_support::ScratchFolder;

// Builds a string from the bytes readAll returns, so expectations compare the exact file contents,
// newlines included.
std::string textOf(const std::filesystem::path& file) {
  const auto bytes = readAll(file);
  return {bytes.begin(), bytes.end()};
}

class GameLogTest : public ProgressTest {
 protected:
  ScratchFolder scratch;
};

TEST_F(GameLogTest, LinesBetweenStartAndEnd) {
  model.playerFolder = scratch.path() / "Documents" / "OxtrekkaPC";  // created on open
  model.openLog();
  model.writeLogLine("journey started");
  model.closeLog();
  model.writeLogLine("after the end");  // the log is off again
  const auto file = model.playerFolder / "Oxtrekka_log.txt";
  EXPECT_EQ(textOf(file), "Log start\njourney started\nLog end\n");

  model.openLog();  // a new run truncates the old log
  model.closeLog();
  EXPECT_EQ(textOf(file), "Log start\nLog end\n");
}

TEST_F(GameLogTest, UnopenableLogStaysOff) {
  // A plain file named blocker sits where a folder is needed, so the player folder beneath it
  // cannot be created.
  testing_support::writeAll(scratch.path() / "blocker", {1});
  model.playerFolder = scratch.path() / "blocker" / "OxtrekkaPC";
  model.openLog();
  EXPECT_FALSE(model.log.isOpen());
  model.writeLogLine("nothing");
  model.closeLog();
  EXPECT_FALSE(std::filesystem::exists(model.playerFolder));

  model.playerFolder.clear();  // no documents folder
  model.openLog();
  EXPECT_FALSE(model.log.isOpen());
}

}  // namespace
}  // namespace Kit
