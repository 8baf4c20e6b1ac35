// The whole game application on the headless platform, driven step by step:
// its working directory is a data folder (the generated one, or a scratch
// copy with a changed manifest), its own files (game.dat, the player file,
// the log, the settings) go to a scratch folder, and a program exit becomes
// an exception. The loop runs one update per step, so timings can be checked
// to the update.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/app/temp_folder.h"
#include "framework/platform/headless_platform.h"
#include "game/screens/game_app.h"

namespace Kit::game_app_testing {

using Kit::testing::ScopedEnvironment;
using Kit::testing::TempFolder;

// What ExitProgram throws instead of ending the test process.
struct GameExit {
  int code = 0;
};

inline std::filesystem::path GeneratedDataFolder() { return OXTREKKA_DATA_DIR; }

// A folder for one test: the user's files and, when asked, a data folder
// made from the generated one. The settings and the state files of the
// shell go there too, never to the real user's folders.
class GameTestFolders {
 public:
  GameTestFolders()
      : config_("XDG_CONFIG_HOME", (temp_.path() / "config").string()),
        state_("XDG_STATE_HOME", (temp_.path() / "state").string()) {}

  std::filesystem::path TextFolder() const { return temp_.path() / "text"; }
  std::filesystem::path PlayerFolder() const { return temp_.path() / "documents" / "OxtrekkaPC"; }

  // A copy of the generated data folder whose manifest lacks every line that
  // contains one of `removedLines`, and whose images folder lacks the named
  // files. The pictures, fonts and sounds are links to the generated ones.
  std::filesystem::path MakeDataFolder(const std::vector<std::string>& removedLines,
                                       const std::vector<std::string>& removedImages = {}) {
    namespace fs = std::filesystem;
    const fs::path source = GeneratedDataFolder();
    const fs::path data = temp_.path() / "data";
    fs::create_directories(data / "properties");
    fs::create_directories(data / "images");
    fs::create_directory_symlink(source / "fonts", data / "fonts");
    fs::create_directory_symlink(source / "music", data / "music");
    for (const fs::directory_entry& entry : fs::directory_iterator(source / "images")) {
      const std::string name = entry.path().filename().string();
      if (std::find(removedImages.begin(), removedImages.end(), name) != removedImages.end()) continue;
      fs::create_symlink(entry.path(), data / "images" / name);
    }
    std::ifstream in(source / "properties" / "resources.xml");
    std::ofstream out(data / "properties" / "resources.xml");
    std::string line;
    while (std::getline(in, line)) {
      const bool removed = std::any_of(removedLines.begin(), removedLines.end(),
                                       [&](const std::string& text) { return line.find(text) != std::string::npos; });
      if (!removed) out << line << '\n';
    }
    return data;
  }

 private:
  TempFolder temp_;
  ScopedEnvironment config_;
  ScopedEnvironment state_;
};

class TestGameApp : public GameApp {
 public:
  TestGameApp(const GameTestFolders& folders, std::filesystem::path dataFolder = GeneratedDataFolder(),
              std::vector<std::string> arguments = {"oxtrekka"})
      : GameApp(GameAppSetup{.platform = std::make_unique<HeadlessPlatform>(),
                             .textFolder = folders.TextFolder(),
                             .playerFolder = folders.PlayerFolder()}),
        headless(static_cast<HeadlessPlatform&>(GetPlatform())),
        dataFolder_(std::move(dataFolder)),
        previousDirectory_(std::filesystem::current_path()) {
    SetCommandLine(std::move(arguments));
    // One update per loop step (the game paces by the display's refresh,
    // which runs one or two updates per step).
    GetFrameSettings().vsyncPacedUpdates = false;
  }
  ~TestGameApp() override {
    // The loading thread must be gone before any destructor rewrites the
    // object's virtual table under it.
    StopLoadingThread();
    std::filesystem::current_path(previousDirectory_);
  }

  // The program's folder is the test's; the data is elsewhere.
  bool OverrideWorkingDirectory(const std::string& directory) override {
    requestedDirectory = directory;
    std::filesystem::current_path(dataFolder_);
    return true;
  }
  [[noreturn]] void ExitProgram(int code) override { throw GameExit{code}; }

  // Init, then the window comes to the front as Run would show it.
  void Start() {
    Init();
    headless.Screen().Show(true);
    Deliver({WM_ACTIVATEAPP, 1u, 0});
  }

  // Queues a message as the window procedure would and handles the queue.
  void Deliver(const PlatformMessage& message) {
    HandleWindowMessage(message);
    while (ProcessQueuedMessage()) {
    }
  }
  void PressKey(int key) {
    Deliver({WM_KEYDOWN, static_cast<std::uintptr_t>(key), 1});
    Deliver({WM_KEYUP, static_cast<std::uintptr_t>(key), 1});
  }
  void Click(int x, int y) {
    const auto position = static_cast<std::intptr_t>((y << 16) | x);
    Deliver({WM_MOUSEMOVE, 0, position});
    Deliver({WM_LBUTTONDOWN, MK_LBUTTON, position});
    Deliver({WM_LBUTTONUP, 0, position});
  }
  void Close() { Deliver({WM_CLOSE, 0, 0}); }

  // Steps until an update ran (true) or the loop ended (false). Bounded, so
  // a scheduler that stops updating fails the test instead of hanging it.
  bool StepOneUpdate() {
    constexpr int kMaxStepsPerUpdate = 100000;
    for (int i = 0; i < kMaxStepsPerUpdate; ++i) {
      bool updated = false;
      if (!Step(updated)) return false;
      if (updated) return true;
    }
    ADD_FAILURE() << "no update in " << kMaxStepsPerUpdate << " steps (accumulator "
                  << GetScheduler().timeAccumulatorMs() << " ms, clock " << headless.GetClock().Ticks() << ")";
    return false;
  }

  // The loading screen's own update count (0 once it is gone).
  int TitleUpdates() const { return GetTitleScreen() != nullptr ? GetTitleScreen()->GetUpdateCount() : 0; }

  // Steps until the condition holds, the loop ends or `maxUpdates` updates
  // ran; returns the condition.
  bool StepUntil(const std::function<bool()>& done, int maxUpdates = 5000) {
    for (int i = 0; i < maxUpdates && !done(); ++i) {
      if (!StepOneUpdate()) break;
    }
    return done();
  }
  // Steps until the loading screen has counted `count` updates.
  bool StepToTitleUpdate(int count) {
    return StepUntil([&] { return TitleUpdates() >= count; }, count + 10);
  }
  // Steps until the loading thread has finished and the main thread saw it;
  // the thread works in real time, so the bound is in seconds.
  bool StepUntilLoaded(std::chrono::seconds limit = std::chrono::seconds(120)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!IsLoadingCompleted() && std::chrono::steady_clock::now() < end) {
      if (!StepOneUpdate()) break;
    }
    return IsLoadingCompleted();
  }
  // From the start to the main menu: logos skipped, loading, continue.
  bool ReachMainMenu() {
    PressKey(VK_SPACE);
    PressKey(VK_SPACE);
    if (!StepUntil([&] { return IsLoadingThreadStarted(); }, 10) || !StepUntilLoaded()) return false;
    PressKey(VK_SPACE);
    return StepUntil([&] { return IsBoardShown(); }, 10);
  }

  HeadlessPlatform& headless;
  std::string requestedDirectory;

 private:
  std::filesystem::path dataFolder_;
  std::filesystem::path previousDirectory_;
};

}  // namespace Kit::game_app_testing
