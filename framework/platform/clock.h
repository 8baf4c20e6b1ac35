// Time for the main loop: a millisecond tick counter and a sleep. Contract:
// Ticks never goes backwards except by wrapping at 2^32 like a 32-bit
// millisecond counter; Sleep(ms) returns after about ms milliseconds.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

namespace Kit {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::uint32_t Ticks() const = 0;
  virtual void Sleep(std::uint32_t ms) = 0;
};

// The real clock: milliseconds since this object was made.
class SystemClock final : public Clock {
 public:
  std::uint32_t Ticks() const override;
  void Sleep(std::uint32_t ms) override;

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// A clock that moves only when told: Sleep advances it instead of waiting,
// so a loop driven by it runs as fast as the processor allows. Thread-safe.
class ScriptedClock final : public Clock {
 public:
  explicit ScriptedClock(std::uint32_t start = 0) : now_(start) {}
  std::uint32_t Ticks() const override { return now_.load(); }
  void Sleep(std::uint32_t ms) override;
  void Set(std::uint32_t ms) { now_.store(ms); }
  void Advance(std::uint32_t ms) { now_.fetch_add(ms); }
  int SleepCount() const { return sleeps_.load(); }

 private:
  std::atomic<std::uint32_t> now_;
  std::atomic<int> sleeps_{0};
};

// Wall-clock time of day in the local time zone, for log lines.
struct LocalTime {
  int hour = 0;
  int minute = 0;
  int second = 0;
};
LocalTime CurrentLocalTime();

}  // namespace Kit
