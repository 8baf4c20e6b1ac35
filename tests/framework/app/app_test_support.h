// An application on the headless platform for the shell's tests: it keeps
// the test's working directory, turns a program exit into an exception, and
// records its hooks; plus a widget that logs the input it receives.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/app/app_base.h"
#include "framework/platform/headless_platform.h"
#include "framework/widgets/widget.h"

namespace Kit::testing {

// What ExitProgram throws instead of ending the test process.
struct ProgramExit {
  int code = 0;
};

// 800 x 600 on a monitor whose work area is (100, 50, 1600, 900) with a
// 30-pixel title bar, unless the test gives another monitor.
inline HeadlessMonitor TestMonitor() {
  return HeadlessMonitor{.desktop = {0, 0, 1920, 1080},
                         .workArea = {100, 50, 1600, 900},
                         .frame = {.left = 0, .top = 30, .right = 0, .bottom = 0},
                         .refreshRate = 60};
}

class TestApp : public AppBase {
 public:
  explicit TestApp(HeadlessMonitor monitor = TestMonitor(), std::vector<std::string> arguments = {"test"})
      : AppBase(std::make_unique<HeadlessPlatform>(HeadlessOptions{.monitor = monitor})),
        headless(static_cast<HeadlessPlatform&>(GetPlatform())) {
    width = 800;
    height = 600;
    noSound = true;
    SetCommandLine(std::move(arguments));
  }
  // The loading thread calls virtual functions: it ends before destruction.
  ~TestApp() override { JoinLoadingThread(); }

  bool OverrideWorkingDirectory(const std::string&) override { return true; }
  [[noreturn]] void ExitProgram(int code) override { throw ProgramExit{code}; }

  void Shutdown() override {
    ++shutdownCalls;
    if (allowShutdown) AppBase::Shutdown();
  }
  void OnCloseRequested() override { ++closeRequests; }
  void OnAppFocusGained() override { hooks.push_back("focus gained"); }
  void OnAppFocusLost() override { hooks.push_back("focus lost"); }
  void OnModalOpened() override { hooks.push_back("modal opened"); }
  void OnModalClosed() override { hooks.push_back("modal closed"); }
  void OnButtonClicked(int id) override { hooks.push_back("clicked " + std::to_string(id)); }
  void OnButtonPressed(int id) override { hooks.push_back("pressed " + std::to_string(id)); }

  // Queues a message as the window procedure would and handles the whole queue.
  void Deliver(const PlatformMessage& message) {
    HandleWindowMessage(message);
    while (ProcessQueuedMessage()) {
    }
  }
  void Activate(bool on) { Deliver({WM_ACTIVATEAPP, on ? 1u : 0u, 0}); }

  HeadlessPlatform& headless;
  bool allowShutdown = true;
  int shutdownCalls = 0;
  int closeRequests = 0;
  std::vector<std::string> hooks;
};

// Logs the input it gets: "down x,y code", "up x,y code", "wheel d",
// "keydown k", "keyup k", "char c".
class InputLog : public Widget {
 public:
  InputLog() { focusable = true; }
  ~InputLog() override {
    if (destroyed != nullptr) *destroyed = true;
  }
  using Widget::MouseDown;
  using Widget::MouseUp;
  void MouseDown(int x, int y, int clickCode) override {
    log.push_back("down " + Point(x, y) + " " + std::to_string(clickCode));
    if (onMouseDown) onMouseDown();
  }
  void MouseUp(int x, int y, int clickCode) override {
    log.push_back("up " + Point(x, y) + " " + std::to_string(clickCode));
  }
  void MouseWheel(int delta) override { log.push_back("wheel " + std::to_string(delta)); }
  void KeyDown(int key) override { log.push_back("keydown " + std::to_string(key)); }
  void KeyUp(int key) override { log.push_back("keyup " + std::to_string(key)); }
  void KeyChar(char c) override { log.push_back(std::string("char ") + c); }

  std::vector<std::string> log;
  std::function<void()> onMouseDown;
  bool* destroyed = nullptr;

 private:
  static std::string Point(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }
};

}  // namespace Kit::testing
