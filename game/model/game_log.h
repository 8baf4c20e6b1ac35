// The game's own log file: "Log start" when opened, one line per
// writeLine, "Log end" when closed. A log that cannot be opened stays off and
// every later call does nothing; logging never affects the game.
#pragma once

#include <filesystem>
#include <fstream>
#include <string_view>

namespace Kit {

inline constexpr std::string_view kLogFileName = "Oxtrekka_log.txt";

class GameLog {
 public:
  // Creates the file's folder levels, truncates or creates the file and
  // writes "Log start". Returns false (logging off) when that fails.
  bool open(const std::filesystem::path& file);
  // The text and a line feed; nothing while the log is off.
  void writeLine(std::string_view text);
  // Writes "Log end" and closes; nothing while the log is off.
  void close();
  bool isOpen() const { return out_.is_open(); }

 private:
  std::ofstream out_;
};

}  // namespace Kit
