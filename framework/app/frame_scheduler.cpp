// The frame scheduler's decisions: when to update, catch up, draw, present and sleep.
#include "framework/app/frame_scheduler.h"

#include <algorithm>
#include <cmath>

namespace Kit {
namespace {

constexpr double kAccumulatorCapMs = 200.0;
constexpr std::uint32_t kIdlePresentMs = 1000;       // a present at least this often
constexpr std::uint32_t kIdleCheckMs = 1000;
constexpr double kVsyncThresholdShare = 0.75;        // an update is due this far into a refresh
constexpr double kVsyncDrift = 0.2;                  // keeps the accumulator from creeping up
constexpr std::uint32_t kVsyncCheckWindowMs = 800;   // a second's updates this fast are suspicious
constexpr int kVsyncStrikesToGiveUp = 3;
constexpr std::int64_t kThrottleCapMs = 250;
constexpr std::uint32_t kLoadingPresentMinMs = 15;
constexpr std::uint32_t kLoadingPresentGapMs = 35;
constexpr double kLongestSleepMs = 1e9;              // only guards the integer conversion

// True when `tick` is at or before `now`, across the clock's wrap.
bool Reached(std::uint32_t now, std::uint32_t tick) {
  return static_cast<std::int32_t>(now - tick) >= 0;
}

class Flag {
 public:
  explicit Flag(bool& flag) : flag_(flag) { flag_ = true; }
  ~Flag() { flag_ = false; }
  Flag(const Flag&) = delete;
  Flag& operator=(const Flag&) = delete;

 private:
  bool& flag_;
};

class Depth {
 public:
  explicit Depth(int& depth) : depth_(depth) { ++depth_; }
  ~Depth() { --depth_; }
  Depth(const Depth&) = delete;
  Depth& operator=(const Depth&) = delete;

 private:
  int& depth_;
};

}  // namespace

FrameScheduler::FrameScheduler(FrameHost& host, LoopFlags& flags, Clock& clock)
    : host_(host), flags_(flags), clock_(clock) {
  const std::uint32_t now = clock_.Ticks();
  lastPresentTick_ = now;
  nextPresentTick_ = now;
  lastIdleCheckTick_ = now;
  vsyncCheckTick_ = now;
}

bool FrameScheduler::StepUntilUpdated() {
  for (;;) {
    bool updated = false;
    if (!Step(updated)) return false;
    if (updated) return true;
  }
}

bool FrameScheduler::Step(bool& updated) {
  updated = false;
  if (loopState_ == kStateDone) loopState_ = kStateMessages;
  const Depth depth(stepDepth_);
  if (loopState_ == kStateMessages) {
    HandleMessages();
  } else {
    const int before = counters_.updates;
    ScheduleFrame(true);
    updated = counters_.updates != before;
  }
  return !flags_.exitLoopRequest;
}

void FrameScheduler::HandleMessages() {
  while (!flags_.shutdown && host_.PumpPlatformMessage()) {
  }
  if (!host_.ProcessQueuedMessage()) loopState_ = kStateDecide;
}

int FrameScheduler::FrameTimeMs() const { return std::max(settings.frameTimeMs, 1); }

bool FrameScheduler::VsyncTiming() const {
  return settings.vsyncPacedUpdates && settings.refreshRate > 0 && !lastDrawWasEmpty_ &&
         !vsyncBroken_ && settings.PresentsWaitForVSync(flags_.windowedActual);
}

FrameScheduler::Pace FrameScheduler::CurrentPace() const {
  if (settings.vsyncPacedUpdates && settings.refreshRate > 0) {
    const double rate = settings.refreshRate;
    const float updatesPerDraw = static_cast<float>(1000.0 / (rate * FrameTimeMs()));
    return Pace{.drawInterval = 1000.0 / rate / settings.speed, .updatesPerDraw = updatesPerDraw};
  }
  return Pace{.drawInterval = FrameTimeMs() / settings.speed, .updatesPerDraw = 1.0};
}

void FrameScheduler::Accumulate(std::uint32_t now) {
  if (clockStarted_) {
    timeAccumulatorMs_ = std::min(timeAccumulatorMs_ + (now - lastAccumulateTick_), kAccumulatorCapMs);
  }
  clockStarted_ = true;
  lastAccumulateTick_ = now;
}

void FrameScheduler::ResetTimeAccumulator() {
  timeAccumulatorMs_ = 0.0;
  clockStarted_ = false;
}

bool FrameScheduler::ScheduleFrame(bool allowSleep) {
  if (flags_.shutdownRequestedOffThread) host_.Shutdown();
  if (settings.speed > 0.0) {
    const bool vsyncTiming = VsyncTiming();
    const Pace pace = CurrentPace();
    const std::uint32_t now = clock_.Ticks();
    if (!vsyncTiming) Accumulate(now);
    std::uint32_t sleptMs = 0;
    if (loopState_ == kStateDecide) {
      if (!Decide(now, pace, vsyncTiming, allowSleep, sleptMs)) return false;
    } else if (loopState_ == kStateCatchUp) {
      CatchUp(pace, vsyncTiming);
    }
    if (flags_.loadingThrottle && !Throttle(now, sleptMs, allowSleep)) return false;
  }
  host_.FlushDeletedWidgets();
  return true;
}

bool FrameScheduler::Decide(std::uint32_t now, const Pace& pace, bool vsyncTiming, bool allowSleep,
                            std::uint32_t& sleptMs) {
  ++updatesSinceDraw_;
  // Catch-up must not starve the screen once the game runs; while loading it may.
  const int forcedDrawAfter = static_cast<int>(std::ceil(10.0 * settings.speed));
  const bool forceDraw = updatesSinceDraw_ >= forcedDrawAfter && flags_.loadingCompleted;
  if (forceDraw || !UpdateIsDue(pace, vsyncTiming)) return DrawOrSleep(pace, allowSleep, sleptMs);
  CheckVsync(now);
  const bool ran = TryUpdate();
  updatedSinceDraw_ = true;
  if (ran) {
    loopState_ = kStateCatchUp;
    return true;
  }
  return RestAfterRefusedUpdate(allowSleep, sleptMs);
}

bool FrameScheduler::UpdateIsDue(const Pace& pace, bool vsyncTiming) const {
  if (!vsyncTiming) return timeAccumulatorMs_ >= pace.drawInterval;
  // Right after a present the refresh has just begun: the next update is due.
  if (!updatedSinceDraw_) return true;
  return timeAccumulatorMs_ >= std::floor(kVsyncThresholdShare * pace.drawInterval);
}

// An idle-suspended application must keep pumping messages without spinning:
// rest one frame, drop the time owed meanwhile and go back to the messages.
bool FrameScheduler::RestAfterRefusedUpdate(bool allowSleep, std::uint32_t& sleptMs) {
  timeAccumulatorMs_ = 0.0;
  loopState_ = kStateDone;
  if (!allowSleep) return false;
  ++counters_.sleeps;
  sleptMs = static_cast<std::uint32_t>(FrameTimeMs());
  clock_.Sleep(sleptMs);
  return true;
}

void FrameScheduler::CatchUp(const Pace& pace, bool vsyncTiming) {
  loopState_ = kStateDone;
  updateFraction_ += pace.updatesPerDraw - 1.0;
  host_.FlushDeletedWidgets();
  while (updateFraction_ >= 1.0) {
    ++updatesSinceDraw_;
    if (!TryUpdate()) break;
    host_.FlushDeletedWidgets();
    updateFraction_ -= 1.0;
  }
  RunSmoothUpdate(pace.updatesPerDraw);
  host_.FlushDeletedWidgets();
  timeAccumulatorMs_ -= pace.drawInterval;
  if (vsyncTiming) timeAccumulatorMs_ = std::max(timeAccumulatorMs_ - kVsyncDrift, 0.0);
}

bool FrameScheduler::DrawOrSleep(const Pace& pace, bool allowSleep, std::uint32_t& sleptMs) {
  loopState_ = kStateDone;
  updatesSinceDraw_ = 0;
  if (updatedSinceDraw_) {
    DrawFrame();
    return true;
  }
  const double owed = std::min(pace.drawInterval - timeAccumulatorMs_, kLongestSleepMs);
  // Round up: a fraction of a millisecond owed would otherwise sleep 0 and
  // spin (or, on a clock that only moves when slept, never move again).
  const auto ms = static_cast<std::int64_t>(std::ceil(owed));
  if (ms <= 0) return true;
  if (!allowSleep) return false;
  ++counters_.sleeps;
  sleptMs = static_cast<std::uint32_t>(ms);
  clock_.Sleep(sleptMs);
  return true;
}

// Updates running more than a quarter too fast, three checks in a row, mean
// the refresh rate is not what the display claims.
void FrameScheduler::CheckVsync(std::uint32_t now) {
  if (settings.speed != 1.0) return;
  const int updatesPerCheck = (FrameTimeMs() + 999) / FrameTimeMs();
  if (++vsyncCheckCount_ < updatesPerCheck) return;
  if (now - vsyncCheckTick_ <= kVsyncCheckWindowMs) {
    if (++vsyncStrikes_ >= kVsyncStrikesToGiveUp) vsyncBroken_ = true;
  } else {
    vsyncStrikes_ = 0;
  }
  vsyncCheckTick_ = now;
  vsyncCheckCount_ = 0;
}

// Sleeps twice the time this step worked (less what it already slept), so the
// loading thread gets about two thirds of the processor.
bool FrameScheduler::Throttle(std::uint32_t now, std::uint32_t sleptMs, bool allowSleep) {
  const std::int64_t elapsed = clock_.Ticks() - now;
  const std::int64_t worked = elapsed - sleptMs;
  const std::int64_t rest = std::min(2 * worked - static_cast<std::int64_t>(sleptMs), kThrottleCapMs);
  if (rest < 0) return true;
  if (!allowSleep) return false;
  clock_.Sleep(static_cast<std::uint32_t>(rest));
  return true;
}

bool FrameScheduler::TryUpdate() {
  if (flags_.idleSuspended) return false;
  if (flags_.loadingThreadDone && !flags_.loadingCompleted) {
    flags_.loadingCompleted = true;
    flags_.loadingThrottle = false;
    host_.OnLoadingFinished();
  }
  RunOneUpdate();
  return true;
}

void FrameScheduler::RunOneUpdate() {
  ++counters_.updates;
  if (!flags_.minimised) host_.UpdateWidgets();
  host_.UpdateMusic();
  host_.PurgeSharedImages();
}

void FrameScheduler::RunSmoothUpdate(double fraction) {
  if (settings.vsyncPacedUpdates && !flags_.minimised) host_.SmoothUpdateWidgets(fraction);
}

bool FrameScheduler::DrawFrame() {
  updatedSinceDraw_ = false;
  if (flags_.displayLost) {
    Present();
    lastDrawWasEmpty_ = true;
    return false;
  }
  const std::uint32_t start = clock_.Ticks();
  if (start - lastIdleCheckTick_ > kIdleCheckMs) {
    lastIdleCheckTick_ = start;
    host_.RunIdleCheck();
  }
  if (flags_.idleSuspended) {
    lastDrawWasEmpty_ = true;
    return false;
  }
  bool drew = false;
  {
    const Flag drawing(drawing_);  // presents asked for while drawing are ignored
    drew = host_.DrawDirtyWidgets();
  }
  std::uint32_t now = clock_.Ticks();
  // A frame drawn before its present was due stays owed: its widgets are
  // clean now and would not ask again, so without this the screen would
  // show it only at the next idle present.
  presentOwed_ = presentOwed_ || drew;
  const bool wanted = presentOwed_ || now - lastPresentTick_ >= kIdlePresentMs || host_.CursorNeedsRedraw();
  if (!wanted || !Reached(now, nextPresentTick_)) {
    lastDrawWasEmpty_ = true;
    return false;
  }
  presentOwed_ = false;
  ++counters_.draws;
  lastDrawWasEmpty_ = false;
  counters_.drawTimeMs += static_cast<int>(now - start);
  if (settings.waitForVSync && flags_.windowedActual && settings.softVSyncInWindow) {
    WaitForSoftVSync(now);
    now = clock_.Ticks();
  }
  lastPresentTick_ = now;
  Present();
  const std::uint32_t presented = clock_.Ticks();
  Accumulate(presented);
  counters_.lastPresentMs = static_cast<int>(presented - now);
  ScheduleNextPresent(start, presented);
  return true;
}

void FrameScheduler::WaitForSoftVSync(std::uint32_t now) {
  const std::uint32_t period = host_.RefreshPeriodMs();
  const std::uint32_t since = now - lastPresentTick_;
  if (since < period) clock_.Sleep(period - since);
}

// While the loading thread runs, presents are spaced about 50 ms apart so it
// keeps most of the processor.
void FrameScheduler::ScheduleNextPresent(std::uint32_t drawStart, std::uint32_t presentEnd) {
  if (flags_.loadingThreadStarted && !flags_.loadingThreadDone) {
    nextPresentTick_ += std::max(presentEnd - drawStart, kLoadingPresentMinMs) + kLoadingPresentGapMs;
    if (Reached(presentEnd, nextPresentTick_)) nextPresentTick_ = presentEnd;
  } else {
    nextPresentTick_ = presentEnd;
  }
}

bool FrameScheduler::Present(const Rect* clip) {
  if (drawing_ || flags_.shutdown || flags_.idleSuspended) return false;
  return host_.PresentBackBuffer(clip);
}

}  // namespace Kit
