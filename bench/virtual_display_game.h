// What the benchmarks of the whole game share: running under a virtual X
// server (the program starts itself again under xvfb-run when it has none),
// and the real GameApp over the generated data folder, fed input as the
// window would feed it.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "framework/platform/platform_messages.h"
#include "game/screens/game_app.h"

namespace bench {

inline bool InVirtualDisplay() { return std::getenv("OXTREKKA_BENCH_IN_X") != nullptr; }

[[noreturn]] inline void RestartUnderXvfb() {
  setenv("OXTREKKA_BENCH_IN_X", "1", 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  const std::string self = std::filesystem::canonical("/proc/self/exe").string();
  execlp("xvfb-run", "xvfb-run", "-a", "-s", "-screen 0 1024x768x24", self.c_str(), static_cast<char*>(nullptr));
  std::perror("xvfb-run");
  std::exit(1);
}

// The game with its texts and player file in a scratch folder and its data
// folder as the working directory, whatever folder the benchmark started in.
class BenchGameApp : public Kit::GameApp {
 public:
  explicit BenchGameApp(const std::filesystem::path& scratch)
      : GameApp(Kit::GameAppSetup{.platform = nullptr, .textFolder = scratch, .playerFolder = scratch / "player"}) {
    SetCommandLine({"oxtrekka"});
  }
  // The loading thread calls virtual functions: it ends before destruction.
  ~BenchGameApp() override { StopLoadingThread(); }
  bool OverrideWorkingDirectory(const std::string&) override {
    std::filesystem::current_path(OXTREKKA_DATA_DIR);
    return true;
  }

  void PressKey(int key) {
    HandleWindowMessage({Kit::WM_KEYDOWN, static_cast<std::uintptr_t>(key), 1});
    HandleWindowMessage({Kit::WM_KEYUP, static_cast<std::uintptr_t>(key), 1});
  }
};

}  // namespace bench
