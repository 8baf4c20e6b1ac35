// The real and the scripted millisecond clock, and the local time of day.
#include "framework/platform/clock.h"

#include <ctime>
#include <thread>

namespace Kit {

std::uint32_t SystemClock::Ticks() const {
  const auto elapsed = std::chrono::steady_clock::now() - start_;
  // Truncating to 32 bits gives the wrap-around of a millisecond counter.
  return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

void SystemClock::Sleep(std::uint32_t ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

void ScriptedClock::Sleep(std::uint32_t ms) {
  sleeps_.fetch_add(1);
  now_.fetch_add(ms);
}

LocalTime CurrentLocalTime() {
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  if (localtime_r(&now, &parts) == nullptr) return {};
  return {.hour = parts.tm_hour, .minute = parts.tm_min, .second = parts.tm_sec};
}

}  // namespace Kit
