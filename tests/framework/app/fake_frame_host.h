// A scripted clock and frame host for the scheduler tests: time moves only
// when something sleeps, costs time or waits for a vertical blank, and every
// update, present and sleep is logged with its time.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/app/frame_scheduler.h"

namespace Kit::testing {

struct LoopEvent {
  char kind;  // 'U' update, 'D' present, 'S' sleep, 'L' loading finished, 'M' smooth update
  std::uint32_t at;
  double value = 0;  // sleep length or smooth-update fraction
};

class EventLog {
 public:
  void Add(char kind, std::uint32_t at, double value = 0) { events.push_back({kind, at, value}); }
  // The kinds of the events from `from` on, as a string such as "UUD".
  std::string Kinds(std::size_t from = 0) const {
    std::string kinds;
    for (std::size_t i = from; i < events.size(); ++i) kinds += events[i].kind;
    return kinds;
  }
  std::vector<std::uint32_t> TimesOf(char kind) const {
    std::vector<std::uint32_t> times;
    for (const LoopEvent& event : events) {
      if (event.kind == kind) times.push_back(event.at);
    }
    return times;
  }
  std::vector<LoopEvent> events;
};

class FakeClock : public Clock {
 public:
  explicit FakeClock(EventLog& log) : log_(log) {}
  std::uint32_t Ticks() const override { return now; }
  void Sleep(std::uint32_t ms) override {
    log_.Add('S', now, ms);
    now += ms;
  }
  std::uint32_t now = 1'000'000;

 private:
  EventLog& log_;
};

class FakeFrameHost : public FrameHost {
 public:
  FakeFrameHost(FakeClock& clock, EventLog& log, LoopFlags& flags) : clock_(clock), log_(log), flags_(flags) {}

  bool PumpPlatformMessage() override {
    if (platformMessages == 0) return false;
    --platformMessages;
    return true;
  }
  bool ProcessQueuedMessage() override {
    ++processCalls;
    depthSeen = scheduler ? scheduler->stepDepth() : -1;
    if (queuedMessages > 0) --queuedMessages;
    return queuedMessages > 0;
  }
  void Shutdown() override {
    flags_.shutdown = true;
    flags_.exitLoopRequest = true;
  }
  void OnLoadingFinished() override { log_.Add('L', clock_.now); }
  void FlushDeletedWidgets() override {}
  void PurgeSharedImages() override {}
  void UpdateWidgets() override {
    ++widgetUpdates;
    clock_.now += updateCostMs;
  }
  void SmoothUpdateWidgets(double fraction) override { log_.Add('M', clock_.now, fraction); }
  void UpdateMusic() override {
    ++musicUpdates;
    log_.Add('U', clock_.now);
  }
  bool DrawDirtyWidgets() override {
    ++drawCalls;
    if (scheduler) presentWhileDrawing = scheduler->Present();
    clock_.now += stallNextDrawMs;
    stallNextDrawMs = 0;
    return dirty;
  }
  bool PresentBackBuffer(const Rect*) override {
    log_.Add('D', clock_.now);
    if (vblankHz > 0) {
      WaitForVerticalBlank();
    } else {
      clock_.now += presentCostMs;
    }
    return true;
  }
  std::uint32_t RefreshPeriodMs() override { return refreshPeriodMs; }
  bool CursorNeedsRedraw() override { return false; }
  void RunIdleCheck() override {}

  // Scripted behaviour.
  FrameScheduler* scheduler = nullptr;
  int platformMessages = 0;
  int queuedMessages = 0;
  bool dirty = true;
  std::uint32_t updateCostMs = 0;
  std::uint32_t stallNextDrawMs = 0;
  int vblankHz = 0;  // presents wait for the next vertical blank of this rate
  std::uint32_t presentCostMs = 0;
  std::uint32_t refreshPeriodMs = 10;

  // Observations.
  int processCalls = 0;
  int depthSeen = 0;
  int widgetUpdates = 0;
  int musicUpdates = 0;
  int drawCalls = 0;
  bool presentWhileDrawing = false;

 private:
  // Vertical blank k falls at whole millisecond floor(k * 1000 / rate),
  // counted from tick 0; the present returns at the first one after now.
  void WaitForVerticalBlank() {
    const std::uint64_t rate = static_cast<std::uint64_t>(vblankHz);
    std::uint64_t k = static_cast<std::uint64_t>(clock_.now) * rate / 1000;
    while (k * 1000 / rate <= clock_.now) ++k;
    clock_.now = static_cast<std::uint32_t>(k * 1000 / rate);
  }

  FakeClock& clock_;
  EventLog& log_;
  LoopFlags& flags_;
};

// A scheduler wired to the fakes, with loading already completed.
struct SchedulerRig {
  SchedulerRig() : clock(log), host(clock, log, flags), scheduler(host, flags, clock) {
    host.scheduler = &scheduler;
    flags.loadingCompleted = true;
  }
  void StepsUntil(auto done, int limit = 1'000'000) {
    for (int i = 0; i < limit && !done(); ++i) {
      bool updated = false;
      scheduler.Step(updated);
    }
  }
  void Steps(int count) {
    StepsUntil([] { return false; }, count);
  }
  std::size_t CountOf(char kind) const { return log.TimesOf(kind).size(); }

  EventLog log;
  LoopFlags flags;
  FakeClock clock;
  FakeFrameHost host;
  FrameScheduler scheduler;
};

}  // namespace Kit::testing
