// Writing the error log, with its fallback folder.
#include "framework/app/error_log.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <system_error>

namespace Kit {
namespace {

// Fails when the folder is missing or cannot be written; the flush makes a failed write show up in
// the returned state.
bool WriteLine(const std::filesystem::path& path, const std::string& line, std::ios::openmode mode) {
  std::ofstream out(path, std::ios::binary | mode);
  if (!out) return false;
  out << line;
  out.flush();
  return static_cast<bool>(out);
}

std::filesystem::path AbsoluteFromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  // Unset, empty or relative values all yield an empty path, so the caller falls back.
  if (value == nullptr || *value == '\0') return {};
  std::filesystem::path folder(value);
  return folder.is_absolute() ? folder : std::filesystem::path();
}

}  // namespace

ErrorLogStamp CurrentErrorLogStamp() {
  const auto since = std::chrono::steady_clock::now().time_since_epoch();
  // Truncated to 32 bits, so the tick wraps about every 49.7 days.
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(since).count();
  return {.time = CurrentLocalTime(), .tick = static_cast<std::uint32_t>(ms)};
}

ErrorLog::ErrorLog(std::filesystem::path folder, std::filesystem::path fallbackFolder,
                   std::function<ErrorLogStamp()> stamp)
    : folder_(std::move(folder)), fallbackFolder_(std::move(fallbackFolder)), stamp_(std::move(stamp)) {}

std::string ErrorLog::FormatLine(std::string_view text, const ErrorLogStamp& stamp) {
  std::string line(text);
  for (char& c : line) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  char tail[48];
  // Hour 9, minute 5, second 3 and tick 1234 give " 09:05:03 1234\n".
  std::snprintf(tail, sizeof tail, " %02d:%02d:%02d %u\n", stamp.time.hour, stamp.time.minute,
                stamp.time.second, static_cast<unsigned>(stamp.tick));
  return line + tail;
}

std::filesystem::path ErrorLog::DefaultFallbackFolder(std::string_view folderName) {
  std::filesystem::path base = AbsoluteFromEnvironment("XDG_STATE_HOME");
  if (base.empty()) {
    const std::filesystem::path home = AbsoluteFromEnvironment("HOME");
    // An empty result makes AppendErrorLog skip the fallback.
    if (home.empty()) return {};
    base = home / ".local" / "state";
  }
  return base / std::string(folderName);
}

bool ErrorLog::StartFile(const std::filesystem::path& folder, const std::string& line) {
  const std::filesystem::path path = folder / std::string(kFileName);
  // Truncating makes the first line of a run replace an older log; `file_` is set only on success.
  if (!WriteLine(path, line, std::ios::trunc)) return false;
  file_ = path;
  return true;
}

void ErrorLog::AppendErrorLog(std::string_view text) {
  const std::string line = FormatLine(text, stamp_());
  // Once a file is chosen, every later line appends there and write failures are ignored.
  if (file_) {
    WriteLine(*file_, line, std::ios::app);
    return;
  }
  // An empty `folder_` gives the bare file name, resolved against the working directory at this
  // moment.
  if (StartFile(folder_, line) || fallbackFolder_.empty()) return;
  std::error_code error;
  std::filesystem::create_directories(fallbackFolder_, error);
  // If neither folder can be written, `file_` stays empty and the next line tries both again.
  if (!error) StartFile(fallbackFolder_, line);
}

}  // namespace Kit
