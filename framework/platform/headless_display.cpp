// The screenless display: window bookkeeping and frame copies.
#include "framework/platform/headless_display.h"

#include <algorithm>

#include "framework/platform/display_geometry.h"

namespace Kit {

// Open always closes first, so every open starts from fresh window state. A failure set by
// FailNextOpen is returned once and then cleared. A failed open leaves the display closed and is
// not counted.
DisplayStatus HeadlessDisplay::Open(const DisplayConfig& config) {
  Close();
  if (failOpen_) {
    DisplayStatus status = std::move(*failOpen_);
    failOpen_.reset();
    return status;
  }
  // Unlike the one-shot open failure, a full-screen failure stays set and fails every full-screen
  // open.
  if (!config.windowed && failFullScreen_) return *failFullScreen_;
  config_ = config;
  open_ = true;
  ++openCount_;
  vsync_ = config.vsync;
  title_ = config.title;
  // The icon from an earlier SetIcon reappears on each new window.
  windowIcon_ = icon_;
  state_ = {.open = true, .fullScreen = !config.windowed};
  const PlatformSize area{monitor_.workArea.width, monitor_.workArea.height};
  const int scale = config.windowScale > 0
                        ? config.windowScale
                        : std::max(1, LargestWindowScale(area, config.logicalSize, monitor_.frame.total()));
  // This is computed even for a full-screen open, so SetFullScreen(false) later has a size to
  // return to.
  windowedClientSize_ = {config.logicalSize.width * scale, config.logicalSize.height * scale};
  if (config.windowed) {
    clientSize_ = windowedClientSize_;
    if (config.position) {
      position_ = *config.position;
    } else {
      // The window is centred in the work area with its frame included. With the default monitor
      // and a 1280x960 client, the outer size is 1280x990 and the position is (320, 25).
      const PlatformSize outer{clientSize_.width + monitor_.frame.total().width,
                               clientSize_.height + monitor_.frame.total().height};
      position_ = {monitor_.workArea.x + (monitor_.workArea.width - outer.width) / 2,
                   monitor_.workArea.y + (monitor_.workArea.height - outer.height) / 2};
    }
  } else {
    clientSize_ = {monitor_.desktop.width, monitor_.desktop.height};
    position_ = {monitor_.desktop.x, monitor_.desktop.y};
  }
  return {};
}

// Close keeps icon_, counts and the last frame; only the window's copy of the icon and its size
// and state are dropped.
void HeadlessDisplay::Close() {
  open_ = false;
  windowIcon_.reset();
  state_ = {};
  clientSize_ = {};
}

// The dirty rectangle is ignored. A failed present is not counted and leaves the previous frame
// size and pixels untouched.
bool HeadlessDisplay::Present(const PixelBuffer& frame, const PlatformRect*) {
  if (!open_ || lost_ || !frame.valid()) return false;
  ++presentCount_;
  frameSize_ = {frame.width, frame.height};
  if (!keepFrames_) return true;
  lastFrame_.resize(static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height));
  for (int y = 0; y < frame.height; ++y) {
    // Rows are pitch elements apart in the source but packed tightly in lastFrame_.
    const std::uint32_t* row = frame.pixels + static_cast<std::ptrdiff_t>(y) * frame.pitch;
    std::copy(row, row + frame.width, lastFrame_.begin() + static_cast<std::ptrdiff_t>(y) * frame.width);
  }
  return true;
}

// An invalid icon is ignored and the previous one kept. A valid one is shown at once if a window
// is open, else at the next Open.
void HeadlessDisplay::SetIcon(const PixelBuffer& icon) {
  if (!icon.valid()) return;
  HeadlessIcon copy{.size = {icon.width, icon.height}, .pixels = {}};
  copy.pixels.reserve(static_cast<std::size_t>(icon.width) * static_cast<std::size_t>(icon.height));
  for (int y = 0; y < icon.height; ++y) {
    const std::uint32_t* row = icon.pixels + static_cast<std::ptrdiff_t>(y) * icon.pitch;
    copy.pixels.insert(copy.pixels.end(), row, row + icon.width);
  }
  icon_ = std::move(copy);
  if (open_) windowIcon_ = icon_;
}

DisplayStatus HeadlessDisplay::SetFullScreen(bool fullScreen) {
  if (!open_) return {RESULT_FAIL, "no window"};
  if (fullScreen && failFullScreen_) return *failFullScreen_;
  state_.fullScreen = fullScreen;
  config_.windowed = !fullScreen;
  // Leaving full screen always succeeds on an open window and restores the size from Open.
  clientSize_ = fullScreen ? PlatformSize{monitor_.desktop.width, monitor_.desktop.height} : windowedClientSize_;
  return {};
}

void HeadlessDisplay::Show(bool activate) {
  if (!open_) return;
  state_.shown = true;
  if (activate) state_.inputFocus = true;
}

MouseInfo HeadlessDisplay::QueryMouse() const {
  const PlatformPoint logical = WindowToLogical(mouse_, clientSize_, config_.logicalSize);
  const PlatformRect picture = LetterboxViewport(clientSize_, config_.logicalSize);
  // overPicture also needs the point inside the letterboxed picture, not just the window.
  return {.position = logical, .overWindow = mouseOver_ && open_, .overPicture = mouseOver_ && open_ && picture.contains(mouse_)};
}

std::uint32_t HeadlessDisplay::PixelAt(int x, int y) const {
  // Out-of-range points and a display that never kept a frame both read as 0.
  if (x < 0 || y < 0 || x >= frameSize_.width || y >= frameSize_.height || lastFrame_.empty()) return 0;
  return lastFrame_[static_cast<std::size_t>(y) * static_cast<std::size_t>(frameSize_.width) + static_cast<std::size_t>(x)];
}

}  // namespace Kit
