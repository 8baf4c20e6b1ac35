// The journey's map left alone, with the real SDL back end in a virtual X
// server and the real clock, processor time of the whole process (every
// thread) per second of real time, in percent of one core:
//   map_walking_cpu_percent: the 5 s after a click on a tile nine columns
//     away (the wagon walks there and the camera follows);
//   map_cpu_percent: the 5 s after those, the journey left alone on the map
//     with the wagon standing.
// The player skips the logos and the loading screen, then starts an Easy
// journey on a fixed seed with the first wagon master by key presses (Enter,
// Down, Enter, Enter), all through the application's window message handling.
// Also printed: what the game did in each stretch and each thread's share.
// Without a display the program starts itself again under xvfb-run.
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "bench/figure_report.h"
#include "bench/virtual_display_game.h"
#include "framework/platform/platform_messages.h"
#include "framework/widgets/widget.h"
#include "framework/widgets/widget_manager.h"
#include "game/model/game_model.h"
#include "game/screens/board.h"
#include "game/screens/game_app.h"
#include "game/screens/skill_level_view.h"
#include "game/screens/status_bar.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr std::int64_t kJourneySeed = 1'700'000'000;
constexpr int kTilePixels = 32;
// Nine to two columns away, each on the wagon's row and two rows either side.
constexpr std::array<int, 3> kRowOffsets{0, 2, -2};
constexpr int kCandidates = 8 * static_cast<int>(kRowOffsets.size());

// Processor ticks (user + system) of each thread of this process, by
// "name/id" (the name alone does not tell two decoders apart).
std::map<std::string, long long> ThreadTicks() {
  std::map<std::string, long long> ticks;
  for (const fs::directory_entry& task : fs::directory_iterator("/proc/self/task")) {
    std::ifstream stat(task.path() / "stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const std::size_t open = text.find('(');
    const std::size_t close = text.rfind(')');
    if (open == std::string::npos || close == std::string::npos) continue;
    // After the name come the state (field 3) and fields 4-13, then utime
    // (14) and stime (15).
    std::istringstream rest(text.substr(close + 2));
    std::string skipped;
    for (int field = 3; field <= 13; ++field) rest >> skipped;
    long long user = 0, system = 0;
    rest >> user >> system;
    ticks[text.substr(open + 1, close - open - 1) + "/" + task.path().filename().string()] = user + system;
  }
  return ticks;
}

class BenchGame final : public bench::BenchGameApp {
 public:
  using BenchGameApp::BenchGameApp;
  void MovePointer(int x, int y) { HandleWindowMessage({Kit::WM_MOUSEMOVE, 0, Position(x, y)}); }
  void Click(int x, int y) {
    const std::intptr_t position = Position(x, y);
    HandleWindowMessage({Kit::WM_MOUSEMOVE, 0, position});
    HandleWindowMessage({Kit::WM_LBUTTONDOWN, Kit::MK_LBUTTON, position});
    HandleWindowMessage({Kit::WM_LBUTTONUP, 0, position});
  }
  static std::intptr_t Position(int x, int y) { return static_cast<std::intptr_t>((y << 16) | x); }
  Kit::BoardScreen Screen() { return IsBoardShown() ? GetBoard().Screen() : Kit::BoardScreen::None; }
};

// One stretch of real time measured: the process's processor time, each
// thread's, and what the game did meanwhile.
class Measurement {
 public:
  void Start(BenchGame& game, int updates) {
    start_ = Clock::now();
    cpu_ = std::clock();
    threads_ = ThreadTicks();
    updates_ = updates;
    counters_ = game.GetScheduler().counters();
    wagonColumn_ = game.Model().wagonTile.x;
    cameraX_ = game.Model().cameraX;
  }
  bool Started() const { return start_ != Clock::time_point{}; }
  double Seconds() const { return std::chrono::duration<double>(Clock::now() - start_).count(); }

  // Processor time per second of real time, in percent of one core, with a
  // report of the stretch under `title`.
  double Finish(BenchGame& game, int updates, const std::string& title, std::string& report) const {
    const double wall = Seconds();
    const double percent = 100.0 * static_cast<double>(std::clock() - cpu_) / CLOCKS_PER_SEC / wall;
    const Kit::GameModel& model = game.Model();
    const Kit::FrameSettings& settings = game.GetFrameSettings();
    const Kit::FrameCounters& counters = game.GetScheduler().counters();
    std::ostringstream out;
    out << title << ", " << wall << " s: " << (updates - updates_) << " updates, " << (counters.draws - counters_.draws)
        << " presents (drawing them took " << (counters.drawTimeMs - counters_.drawTimeMs) << " ms), "
        << (counters.sleeps - counters_.sleeps) << " sleeps; " << (game.IsWindowed() ? "windowed" : "full screen")
        << ", refresh " << settings.refreshRate << " Hz"
        << (settings.vsyncPacedUpdates ? ", updates paced by it" : "") << (settings.waitForVSync ? ", vsync" : "")
        << "\n  panel " << model.panelState << ", the wagon " << (model.moving ? "walking" : "standing")
        << " on column " << model.wagonTile.x << " (from " << wagonColumn_ << "), the camera moved "
        << (model.cameraX - cameraX_) << " px\n";
    const double tick = static_cast<double>(sysconf(_SC_CLK_TCK));
    for (const auto& [thread, ticks] : ThreadTicks()) {
      const auto before = threads_.find(thread);
      const long long used = ticks - (before != threads_.end() ? before->second : 0);
      out << "  thread " << thread << ": " << 100.0 * static_cast<double>(used) / tick / wall << " %\n";
    }
    report += out.str();
    return percent;
  }

 private:
  Clock::time_point start_{};
  std::clock_t cpu_ = 0;
  std::map<std::string, long long> threads_;
  int updates_ = 0;
  Kit::FrameCounters counters_;
  int wagonColumn_ = 0;
  int cameraX_ = 0;
};

// An invisible widget that plays the player inside the real main loop: one
// key per update until the journey runs on the map, then a click on a far
// tile; 5 s measured from the click (the walk and the camera catching up),
// then 5 s more with the wagon standing, then the end of the program.
class Watcher final : public Kit::Widget {
 public:
  explicit Watcher(BenchGame& game) : game_(game) {
    visible = false;
    acceptsMouse = false;
  }

  void Update() override {
    Widget::Update();
    ++updates_;
    if (!walk_.Started()) {
      ReachTheMap();
    } else if (!stand_.Started()) {
      if (walk_.Seconds() < kRestSeconds) return;
      walkPercent = walk_.Finish(game_, updates_, "From the click", report);
      stand_.Start(game_, updates_);
    } else if (stand_.Seconds() >= kRestSeconds) {
      standPercent = stand_.Finish(game_, updates_, "Then standing", report);
      game_.ConfirmExit();
    }
  }

  double walkPercent = -1.0;
  double standPercent = -1.0;
  std::string report;

 private:
  static constexpr double kRestSeconds = 5.0;
  static constexpr int kKeyPaceUpdates = 10;

  void ReachTheMap() {
    if (Kit::TitleScreen* title = game_.GetTitleScreen()) {
      SkipTitle(*title);
      return;
    }
    // The window's keys are queued: one at a time, each seen through
    // before the next.
    if (updates_ < nextKeyUpdate_) return;
    Kit::GameModel& model = game_.Model();
    switch (game_.Screen()) {
      case Kit::BoardScreen::MainMenu:
        model.clockSeconds = [] { return kJourneySeed; };
        PressKey(Kit::VK_RETURN);  // New Game, under the cursor
        break;
      case Kit::BoardScreen::SkillLevel:
        PressKey(game_.GetBoard().SkillLevel().Cursor() == Kit::SkillLevelView::kEasy ? Kit::VK_RETURN : Kit::VK_DOWN);
        break;
      case Kit::BoardScreen::Journey:
        if (model.panelState == Kit::kPanelWagonMaster) {
          PressKey(Kit::VK_RETURN);  // Banker Ben, the first master
        } else if (model.panelState == Kit::kPanelMap && model.playState == Kit::PlayState::Running) {
          WalkFar(model);
        }
        break;
      default:
        break;
    }
  }

  void PressKey(int key) {
    game_.PressKey(key);
    nextKeyUpdate_ = updates_ + kKeyPaceUpdates;
  }

  void SkipTitle(Kit::TitleScreen& title) {
    const Kit::TitleState state = title.State();
    if (state != Kit::TitleState::Loading && state != lastState_) game_.PressKey(Kit::VK_SPACE);
    if (title.IsLoadFinished() && !leftLoading_) {
      game_.PressKey(Kit::VK_SPACE);
      leftLoading_ = true;
    }
    lastState_ = state;
  }

  // Points at tiles toward the destination, nine columns away first, one per
  // update (the pointer reaches the map in the next update), and clicks the
  // first one the wagon has a route to, then starts the measurement.
  void WalkFar(const Kit::GameModel& model) {
    if (pointed_ && model.route.size() >= 2 && model.route.back() == target_) {
      game_.Click(targetX_, targetY_);
      walk_.Start(game_, updates_);
      return;
    }
    const Kit::TileRect& town = model.map.destinationTiles;
    const int east = town.x + town.width / 2 > model.wagonTile.x ? 1 : -1;
    const int viewWidth = Kit::StatusBar(game_.GetBoard()).Left();
    for (; candidate_ < kCandidates; ++candidate_) {
      const int rows = static_cast<int>(kRowOffsets.size());
      const int columns = 9 - candidate_ / rows;
      target_ = {model.wagonTile.x + columns * east,
                 model.wagonTile.y + kRowOffsets[static_cast<std::size_t>(candidate_ % rows)]};
      targetX_ = target_.x * kTilePixels - model.cameraX + kTilePixels / 2;
      targetY_ = target_.y * kTilePixels - model.cameraY + kTilePixels / 2;
      if (targetX_ > 0 && targetX_ < viewWidth && targetY_ > 0 && targetY_ < Kit::GameApp::kScreenHeight) break;
    }
    if (candidate_ >= kCandidates) {
      candidate_ = 0;  // the camera is still on its way: try again
      pointed_ = false;
      return;
    }
    game_.MovePointer(targetX_, targetY_);
    pointed_ = true;
    ++candidate_;
  }

  BenchGame& game_;
  Kit::TitleState lastState_ = Kit::TitleState::Loading;
  bool leftLoading_ = false;
  int nextKeyUpdate_ = 0;
  bool pointed_ = false;
  int candidate_ = 0;
  Kit::TilePos target_{};
  int targetX_ = 0, targetY_ = 0;
  int updates_ = 0;
  Measurement walk_;
  Measurement stand_;
};

}  // namespace

int main() {
  if (!bench::InVirtualDisplay()) bench::RestartUnderXvfb();
  const fs::path scratch = fs::temp_directory_path() / ("oxtrekka_map_bench_" + std::to_string(getpid()));
  fs::create_directories(scratch);
  double walkPercent = -1.0;
  double standPercent = -1.0;
  std::string report;
  {
    BenchGame game(scratch);
    Watcher watcher(game);
    game.Init();
    game.GetWidgetManager().AddChild(&watcher);
    game.Run();
    walkPercent = watcher.walkPercent;
    standPercent = watcher.standPercent;
    report = watcher.report;
    game.GetWidgetManager().RemoveChild(&watcher);
  }
  fs::remove_all(scratch);
  if (standPercent < 0.0) {
    std::fprintf(stderr, "the journey never reached the map\n");
    return 1;
  }
  std::printf("%s", report.c_str());
  bench::printFigure("map_walking_cpu_percent", walkPercent, "%");
  bench::printFigure("map_cpu_percent", standPercent, "%");
  return 0;
}
