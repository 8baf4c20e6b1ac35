// The error log "ScrError.txt": one line per error, "<text> HH:MM:SS <tick>".
// The first line of a run starts the file afresh, later ones append. It lives
// in the working directory, or in a per-user state folder when that cannot
// be written. A log that cannot be written at all is silently skipped.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "framework/platform/clock.h"

namespace Kit {

struct ErrorLogStamp {
  LocalTime time;
  std::uint32_t tick = 0;  // milliseconds
};

// The local time now and a millisecond tick of the monotonic clock.
ErrorLogStamp CurrentErrorLogStamp();

class ErrorLog {
 public:
  static constexpr std::string_view kFileName = "ScrError.txt";

  // `folder` is tried first (empty: the working directory at the time of the
  // first line), then `fallbackFolder`, which is created when needed.
  ErrorLog(std::filesystem::path folder, std::filesystem::path fallbackFolder,
           std::function<ErrorLogStamp()> stamp = CurrentErrorLogStamp);

  void AppendErrorLog(std::string_view text);

  // The file this run writes to, once a line was written.
  const std::optional<std::filesystem::path>& file() const { return file_; }

  // "<text> HH:MM:SS <tick>\n"; line breaks inside the text become blanks so
  // each error stays one line.
  static std::string FormatLine(std::string_view text, const ErrorLogStamp& stamp);
  // $XDG_STATE_HOME/<folderName>, else ~/.local/state/<folderName>; empty
  // when neither is known.
  static std::filesystem::path DefaultFallbackFolder(std::string_view folderName);

 private:
  bool StartFile(const std::filesystem::path& folder, const std::string& line);

  std::filesystem::path folder_;
  std::filesystem::path fallbackFolder_;
  std::function<ErrorLogStamp()> stamp_;
  std::optional<std::filesystem::path> file_;
};

}  // namespace Kit
