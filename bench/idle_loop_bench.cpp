// Processor time the main loop spends on an idle screen (nothing dirty, real
// clock and sleep, trivial draw) per second of real time.
#include <chrono>
#include <cstdio>
#include <ctime>

#include "bench/figure_report.h"
#include "framework/app/frame_scheduler.h"

namespace {

// An application with nothing to do: no messages, nothing ever dirty.
class IdleHost final : public Kit::FrameHost {
 public:
  bool PumpPlatformMessage() override { return false; }
  bool ProcessQueuedMessage() override { return false; }
  void Shutdown() override {}
  void OnLoadingFinished() override {}
  void FlushDeletedWidgets() override {}
  void PurgeSharedImages() override {}
  void UpdateWidgets() override {}
  void SmoothUpdateWidgets(double) override {}
  void UpdateMusic() override {}
  bool DrawDirtyWidgets() override { return false; }
  bool PresentBackBuffer(const Kit::Rect*) override {
    ++presents;
    return true;
  }
  std::uint32_t RefreshPeriodMs() override { return 16; }
  bool CursorNeedsRedraw() override { return false; }
  void RunIdleCheck() override {}

  int presents = 0;
};

}  // namespace

int main() {
  constexpr double kSeconds = 3.0;
  IdleHost host;
  Kit::LoopFlags flags;
  flags.loadingCompleted = true;
  Kit::SystemClock clock;
  Kit::FrameScheduler scheduler(host, flags, clock);

  const auto wallStart = std::chrono::steady_clock::now();
  const std::clock_t cpuStart = std::clock();
  double wall = 0.0;
  while (wall < kSeconds) {
    scheduler.StepUntilUpdated();
    wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  }
  const double cpu = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;

  std::printf("idle loop: %.2f s real, %.4f s processor, %d updates, %d presents, %d sleeps\n", wall,
              cpu, scheduler.counters().updates, host.presents, scheduler.counters().sleeps);
  bench::printFigure("idle_cpu_percent", 100.0 * cpu / wall, "%");
  return 0;
}
