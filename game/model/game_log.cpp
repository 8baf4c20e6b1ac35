// The game's log file and the GameModel's log operations.
#include "game/model/game_log.h"

#include <cstdlib>
#include <iostream>
#include <system_error>

#include "game/model/game_model.h"

namespace Kit {
namespace {

// The log's path goes to the debug output, which is standard error when
// OXTREKKA_DEBUG is set and nothing otherwise.
void debugLine(const std::string& text) {
  if (std::getenv("OXTREKKA_DEBUG") != nullptr) std::cerr << text << '\n';
}

}  // namespace

bool GameLog::open(const std::filesystem::path& file) {
  if (out_.is_open()) out_.close();
  debugLine(file.string());
  std::error_code error;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
  out_.clear();
  out_.open(file, std::ios::out | std::ios::trunc);
  if (!out_.is_open()) return false;
  writeLine("Log start");
  return true;
}

void GameLog::writeLine(std::string_view text) {
  if (!out_.is_open()) return;
  out_ << text << '\n';
  // Flushed line by line so the log survives a crash.
  out_.flush();
}

void GameLog::close() {
  if (!out_.is_open()) return;
  writeLine("Log end");
  out_.close();
}

void GameModel::openLog() {
  if (playerFolder.empty()) return;
  log.open(playerFolder / kLogFileName);
}

void GameModel::writeLogLine(std::string_view text) { log.writeLine(text); }

void GameModel::closeLog() { log.close(); }

}  // namespace Kit
