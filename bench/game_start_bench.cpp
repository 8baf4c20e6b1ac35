// The game's start and its main menu at rest, with the real SDL back end in a
// virtual X server and the real clock:
//   startup_to_menu_ms: process start to the first main menu on screen, the
//     logos skipped by a key press as soon as each one shows;
//   menu_cpu_percent: processor time of the main menu left alone for 5 s,
//     per second of real time.
// Without a display the program starts itself again under xvfb-run.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/figure_report.h"
#include "bench/virtual_display_game.h"
#include "framework/platform/platform_messages.h"
#include "framework/widgets/widget.h"
#include "framework/widgets/widget_manager.h"
#include "game/screens/game_app.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Milliseconds since this process started, from the kernel's record of it.
double MillisecondsSinceProcessStart() {
  std::ifstream stat("/proc/self/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // Field 22 (start time in clock ticks since boot) follows the command name
  // in parentheses, which may hold spaces.
  std::size_t at = text.rfind(')');
  if (at == std::string::npos) return -1.0;
  std::string rest = text.substr(at + 2);
  unsigned long long startTicks = 0;
  int field = 3;
  std::size_t position = 0;
  while (field < 22 && position != std::string::npos) {
    position = rest.find(' ', position);
    if (position != std::string::npos) ++position;
    ++field;
  }
  if (position == std::string::npos) return -1.0;
  startTicks = std::strtoull(rest.c_str() + position, nullptr, 10);
  std::ifstream uptimeFile("/proc/uptime");
  double uptime = 0.0;
  uptimeFile >> uptime;
  return 1000.0 * (uptime - static_cast<double>(startTicks) / static_cast<double>(sysconf(_SC_CLK_TCK)));
}

class BenchGame final : public bench::BenchGameApp {
 public:
  using BenchGameApp::BenchGameApp;
  void PressKey() { BenchGameApp::PressKey(Kit::VK_SPACE); }
  bool MenuShown() { return IsBoardShown() && GetBoard().Screen() == Kit::BoardScreen::MainMenu; }
  int Presents() { return GetPlatform().GetDisplay().PresentCount(); }
};

// An invisible widget that plays the impatient player inside the real main
// loop: it presses a key as soon as each logo shows and as soon as loading
// has finished, notes when the main menu reaches the screen, then watches the
// menu at rest for 5 s and ends the program.
class Watcher final : public Kit::Widget {
 public:
  explicit Watcher(BenchGame& game) : game_(game) {
    visible = false;
    acceptsMouse = false;
  }

  void Update() override {
    Widget::Update();
    if (startupMs < 0.0) {
      WatchStart();
    } else if (std::chrono::duration<double>(Clock::now() - restStart_).count() >= kRestSeconds) {
      const double wall = std::chrono::duration<double>(Clock::now() - restStart_).count();
      cpuPercent = 100.0 * static_cast<double>(std::clock() - cpuStart_) / CLOCKS_PER_SEC / wall;
      game_.ConfirmExit();
    }
  }

  double startupMs = -1.0;
  double cpuPercent = -1.0;

 private:
  static constexpr double kRestSeconds = 5.0;

  void WatchStart() {
    if (Kit::TitleScreen* title = game_.GetTitleScreen()) {
      const Kit::TitleState state = title->State();
      if (state != Kit::TitleState::Loading && state != lastState_) game_.PressKey();
      if (title->IsLoadFinished() && !leftLoading_) {
        game_.PressKey();
        leftLoading_ = true;
      }
      lastState_ = state;
      // Every present so far showed the loading screen; the first one after
      // it is gone shows the menu (it may come in the very frame the menu
      // was added, before this widget's next update).
      presentsBeforeMenu_ = game_.Presents();
    } else if (game_.MenuShown()) {
      if (game_.Presents() > presentsBeforeMenu_) {
        startupMs = MillisecondsSinceProcessStart();
        restStart_ = Clock::now();
        cpuStart_ = std::clock();
      }
    }
  }

  BenchGame& game_;
  Kit::TitleState lastState_ = Kit::TitleState::Loading;
  bool leftLoading_ = false;
  int presentsBeforeMenu_ = 0;
  Clock::time_point restStart_;
  std::clock_t cpuStart_ = 0;
};

}  // namespace

int main() {
  if (!bench::InVirtualDisplay()) bench::RestartUnderXvfb();
  const fs::path scratch = fs::temp_directory_path() / ("oxtrekka_bench_" + std::to_string(getpid()));
  fs::create_directories(scratch);
  double startupMs = -1.0;
  double cpuPercent = -1.0;
  {
    BenchGame game(scratch);
    Watcher watcher(game);
    game.Init();
    game.GetWidgetManager().AddChild(&watcher);
    game.Run();
    startupMs = watcher.startupMs;
    cpuPercent = watcher.cpuPercent;
    game.GetWidgetManager().RemoveChild(&watcher);
  }
  fs::remove_all(scratch);
  if (startupMs < 0.0 || cpuPercent < 0.0) {
    std::fprintf(stderr, "the main menu never came to rest on screen\n");
    return 1;
  }
  bench::printFigure("startup_to_menu_ms", startupMs, "ms");
  bench::printFigure("menu_cpu_percent", cpuPercent, "%");
  return 0;
}
