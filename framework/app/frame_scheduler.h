// The main loop's frame scheduler: a fixed-rate update clock decoupled from
// drawing, with catch-up after stalls, sleeping when idle, optional pacing by
// the display's refresh, a broken-refresh detector, a present at least once a
// second and a throttle that leaves the processor to the loading thread.
// It only decides when things happen; what an update, a draw or a present does
// is the owner's (FrameHost). Time comes only from the injected Clock.
#pragma once

#include <cstdint>

#include "framework/app/frame_host.h"
#include "framework/platform/clock.h"
#include "framework/app/loop_flags.h"

namespace Kit {

// Settings of the schedule, set by the application or the game.
struct FrameSettings {
  int refreshRate = 100;          // Hz; the owner copies the display's value after each display initialisation
  bool waitForVSync = false;      // presents wait for the vertical blank
  bool softVSyncInWindow = true;  // in a window, emulate that wait by sleeping
  bool vsyncPacedUpdates = false; // derive the update/draw schedule from the refresh rate
  int frameTimeMs = 10;           // length of one update tick
  double speed = 1.0;             // time multiplier; 0 or less stops the clock

  // Whether the display's presents must wait for the vertical blank: always
  // in full screen, where the schedule counts on it, and in a window when
  // the wait is asked for and not emulated by sleeping.
  bool PresentsWaitForVSync(bool windowed) const { return !windowed || (waitForVSync && !softVSyncInWindow); }
};

// Reported at exit.
struct FrameCounters {
  int updates = 0;
  int draws = 0;          // presents made by DrawFrame
  int sleeps = 0;         // idle sleeps (not the loading throttle's)
  int drawTimeMs = 0;     // total time spent drawing widgets
  int lastPresentMs = 0;  // duration of the last present
};

class FrameScheduler {
 public:
  // Loop states: handle messages, decide, catch up, frame finished.
  enum : int { kStateMessages = 0, kStateDecide = 1, kStateCatchUp = 2, kStateDone = 3 };

  FrameScheduler(FrameHost& host, LoopFlags& flags, Clock& clock);
  FrameScheduler(const FrameScheduler&) = delete;
  FrameScheduler& operator=(const FrameScheduler&) = delete;

  FrameSettings settings;

  // Steps until a step ran an update (true) or the loop must end (false).
  bool StepUntilUpdated();
  // One step of the loop; `updated` tells whether an update ran. Returns false
  // only when exitLoopRequest is set.
  bool Step(bool& updated);
  // Decides between update, catch-up, draw and sleep. Returns false only when
  // it would sleep but `allowSleep` is false.
  bool ScheduleFrame(bool allowSleep);
  // One update unless idle-suspended; completes loading first when the
  // loading thread has finished. Returns whether the update ran.
  bool TryUpdate();
  void RunOneUpdate();
  void RunSmoothUpdate(double fraction);
  // Draws the dirty widgets and presents when needed; returns whether a present happened.
  bool DrawFrame();
  // Presents the back buffer (clip null: all of it) unless drawing, shutting
  // down or idle-suspended. Returns whether the display took the present.
  bool Present(const Rect* clip = nullptr);

  // Forgets the time owed: after the program was blocked (a system message
  // box), the clock restarts instead of catching up.
  void ResetTimeAccumulator();

  int loopState() const { return loopState_; }
  int stepDepth() const { return stepDepth_; }
  bool vsyncBroken() const { return vsyncBroken_; }
  bool lastDrawWasEmpty() const { return lastDrawWasEmpty_; }
  double timeAccumulatorMs() const { return timeAccumulatorMs_; }
  const FrameCounters& counters() const { return counters_; }

 private:
  struct Pace {
    double drawInterval;   // ms between draws
    double updatesPerDraw;
  };

  bool VsyncTiming() const;
  Pace CurrentPace() const;
  int FrameTimeMs() const;
  void HandleMessages();
  void Accumulate(std::uint32_t now);
  bool Decide(std::uint32_t now, const Pace& pace, bool vsyncTiming, bool allowSleep, std::uint32_t& sleptMs);
  bool UpdateIsDue(const Pace& pace, bool vsyncTiming) const;
  bool RestAfterRefusedUpdate(bool allowSleep, std::uint32_t& sleptMs);
  void CatchUp(const Pace& pace, bool vsyncTiming);
  bool DrawOrSleep(const Pace& pace, bool allowSleep, std::uint32_t& sleptMs);
  void CheckVsync(std::uint32_t now);
  bool Throttle(std::uint32_t now, std::uint32_t sleptMs, bool allowSleep);
  void WaitForSoftVSync(std::uint32_t now);
  void ScheduleNextPresent(std::uint32_t drawStart, std::uint32_t presentEnd);

  FrameHost& host_;
  LoopFlags& flags_;
  Clock& clock_;

  bool vsyncBroken_ = false;
  double timeAccumulatorMs_ = 0.0;
  bool clockStarted_ = false;
  std::uint32_t lastAccumulateTick_ = 0;
  double updateFraction_ = 0.0;
  int updatesSinceDraw_ = 0;
  bool updatedSinceDraw_ = true;
  bool presentOwed_ = false;  // drawn, not yet presented
  bool lastDrawWasEmpty_ = false;
  bool drawing_ = false;
  int loopState_ = kStateMessages;
  int stepDepth_ = 0;
  std::uint32_t lastPresentTick_;
  std::uint32_t nextPresentTick_;
  std::uint32_t lastIdleCheckTick_;
  int vsyncCheckCount_ = 0;
  std::uint32_t vsyncCheckTick_;
  int vsyncStrikes_ = 0;
  FrameCounters counters_;
};

}  // namespace Kit
