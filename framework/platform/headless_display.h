// A display without a screen, for tests and benchmarks: it counts presents,
// keeps a copy of the last presented frame, and plays a monitor whose work
// area, frame, refresh rate and failures the test sets up.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "framework/platform/display.h"

namespace Kit {

// An icon as the display received it.
struct HeadlessIcon {
  PlatformSize size;
  std::vector<std::uint32_t> pixels;  // row by row, no padding
};

struct HeadlessMonitor {
  PlatformRect desktop{0, 0, 1920, 1080};
  PlatformRect workArea{0, 0, 1920, 1040};
  FrameExtents frame{.left = 0, .top = 30, .right = 0, .bottom = 0};
  int refreshRate = 60;
};

class HeadlessDisplay final : public Display {
 public:
  explicit HeadlessDisplay(HeadlessMonitor monitor = {}) : monitor_(monitor) {}

  DisplayStatus Open(const DisplayConfig& config) override;
  void Close() override;
  bool IsOpen() const override { return open_; }
  bool Present(const PixelBuffer& frame, const PlatformRect* dirty = nullptr) override;
  int PresentCount() const override { return presentCount_; }
  DisplayStatus SetFullScreen(bool fullScreen) override;
  void Show(bool activate) override;
  void Hide() override { state_.shown = false; }
  void Restore() override { state_.minimised = false; }
  void Raise() override { state_.inputFocus = open_; }
  void SetTitle(std::string_view title) override { title_ = title; }
  void SetIcon(const PixelBuffer& icon) override;
  void SetVSync(bool on) override { vsync_ = on; }
  void CaptureMouse(bool on) override { mouseCaptured_ = on; }
  void MoveTo(PlatformPoint outerTopLeft) override { position_ = outerTopLeft; }
  PlatformPoint Position() const override { return position_; }
  PlatformSize ClientSize() const override { return open_ ? clientSize_ : PlatformSize{}; }
  FrameExtents Frame() const override { return state_.fullScreen ? FrameExtents{} : monitor_.frame; }
  PlatformRect WorkArea() const override { return monitor_.workArea; }
  PlatformRect DesktopBounds() const override { return monitor_.desktop; }
  int RefreshRate() const override { return monitor_.refreshRate; }
  WindowState State() const override { return state_; }
  MouseInfo QueryMouse() const override;
  bool AccelerationAvailable() const override { return accelerationAvailable_; }

  // What the test sets up.
  HeadlessMonitor& Monitor() { return monitor_; }
  // The next Open, or the next switch to full screen, fails with this status.
  void FailNextOpen(DisplayStatus status) { failOpen_ = std::move(status); }
  void FailFullScreen(DisplayStatus status) { failFullScreen_ = std::move(status); }
  // While set, presents fail as after a lost display.
  void SetLost(bool lost) { lost_ = lost; }
  void SetAccelerationAvailable(bool available) { accelerationAvailable_ = available; }
  // The mouse in window coordinates; `over` whether the window is under it.
  void SetMouse(PlatformPoint windowPoint, bool over) {
    mouse_ = windowPoint;
    mouseOver_ = over;
  }
  void SetWindowState(const WindowState& state) { state_ = state; }
  void SetClientSize(PlatformSize size) { clientSize_ = size; }
  void KeepFrames(bool keep) { keepFrames_ = keep; }

  // What the test reads back.
  const DisplayConfig& LastConfig() const { return config_; }
  const std::string& Title() const { return title_; }
  bool VSync() const { return vsync_; }
  // The icon the open window shows; none while closed or before SetIcon.
  const std::optional<HeadlessIcon>& WindowIcon() const { return windowIcon_; }
  // How many windows were opened (each Open that succeeded counts).
  int OpenCount() const { return openCount_; }
  bool MouseCaptured() const { return mouseCaptured_; }
  PlatformSize FrameSize() const { return frameSize_; }
  // The last presented frame's pixel (x, y); 0 outside it or before a present.
  std::uint32_t PixelAt(int x, int y) const;
  const std::vector<std::uint32_t>& LastFrame() const { return lastFrame_; }

 private:
  HeadlessMonitor monitor_;
  DisplayConfig config_;
  WindowState state_;
  bool open_ = false;
  PlatformSize clientSize_;
  PlatformSize windowedClientSize_;  // restored when leaving full screen
  PlatformPoint position_;
  std::string title_;
  std::optional<HeadlessIcon> icon_;
  std::optional<HeadlessIcon> windowIcon_;
  int openCount_ = 0;
  bool vsync_ = false;
  bool mouseCaptured_ = false;
  bool lost_ = false;
  bool accelerationAvailable_ = true;
  bool keepFrames_ = true;
  std::optional<DisplayStatus> failOpen_;
  std::optional<DisplayStatus> failFullScreen_;
  PlatformPoint mouse_;
  bool mouseOver_ = false;
  int presentCount_ = 0;
  PlatformSize frameSize_;
  std::vector<std::uint32_t> lastFrame_;
};

}  // namespace Kit
