// Debug lines on standard error, switched by OXTREKKA_DEBUG.
#include "framework/platform/debug_output.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>

namespace Kit {

bool DebugOutputEnabled() {
  // The environment is read once, on the first call, and the static is initialised safely across
  // threads; changing OXTREKKA_DEBUG later has no effect.
  static const bool enabled = [] {
    const char* value = std::getenv("OXTREKKA_DEBUG");
    return value != nullptr && *value != '\0' && std::string_view(value) != "0";
  }();
  return enabled;
}

void DebugOutput(std::string_view text) {
  if (!DebugOutputEnabled()) return;
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
  // All trailing CR and LF characters are removed first, so "a\r\n\n" becomes "a" and then gets
  // exactly one "\n".
  std::string line(text);
  line.push_back('\n');
  // Each line goes out in one fwrite under this lock, so lines from different threads do not
  // interleave.
  static std::mutex mutex;
  const std::lock_guard lock(mutex);
  std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace Kit
