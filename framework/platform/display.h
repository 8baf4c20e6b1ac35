// The main window and the picture in it. Contract: Open creates the window
// hidden, sized to a whole multiple of the logical size (or full screen on
// the desktop's own mode, never a mode change) and reports a display result
// code with a detail text; Present shows one 0xAARRGGBB frame scaled and
// letterboxed to the window and returns false when the display is lost.
// Mouse positions (here and in queued messages) are logical coordinates.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/platform/platform_types.h"

namespace Kit {

// Display result codes; the shell shows DisplayResultName(code) on failure.
inline constexpr int RESULT_OK = 0;
inline constexpr int RESULT_FAIL = 1;               // the window cannot be created
inline constexpr int RESULT_DD_CREATE_FAIL = 2;     // no video system at all
inline constexpr int RESULT_SURFACE_FAIL = 3;       // no renderer or texture
inline constexpr int RESULT_EXCLUSIVE_FAIL = 4;     // the full-screen window cannot be created
inline constexpr int RESULT_DISPCHANGE_FAIL = 5;    // switching to full screen failed
inline constexpr int RESULT_INVALID_COLORDEPTH = 6; // never reported: the renderer converts
inline constexpr int RESULT_ACCELERATION_FAIL = 7;  // the accelerated renderer cannot start

// "RESULT_OK" .. "RESULT_INVALID_COLORDEPTH"; "RESULT_UNKNOWN" for any other code.
std::string_view DisplayResultName(int code);

struct DisplayStatus {
  int code = RESULT_OK;
  std::string detail;
  bool ok() const { return code == RESULT_OK; }
};

struct DisplayConfig {
  std::string title;
  PlatformSize logicalSize{800, 600};  // the frame size Present expects
  bool windowed = true;
  // Client size = logical size × windowScale; 0 picks the largest whole
  // multiple that fits the work area with the frame (at least 1).
  int windowScale = 0;
  std::optional<PlatformPoint> position;  // outer frame's top-left; none = centred
  bool vsync = false;
  bool accelerated = true;
  bool resizable = true;  // the picture scales to whatever size the user drags
};

// Window frame thickness on each side, in screen coordinates.
struct FrameExtents {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  PlatformSize total() const { return {left + right, top + bottom}; }
};

struct WindowState {
  bool open = false;
  bool shown = false;
  bool minimised = false;
  bool maximised = false;
  bool inputFocus = false;
  bool fullScreen = false;
};

struct MouseInfo {
  PlatformPoint position;     // logical coordinates
  bool overWindow = false;    // the window under the cursor is ours
  bool overPicture = false;   // ... and the cursor is on the picture, not a bar
};

class Display {
 public:
  virtual ~Display() = default;

  // Replaces an open window. Failure codes: see above; nothing stays open.
  virtual DisplayStatus Open(const DisplayConfig& config) = 0;
  virtual void Close() = 0;
  virtual bool IsOpen() const = 0;

  // Shows `frame` (the whole of it, or only the `dirty` part changed since the
  // last present). False when no window is open, the frame is unusable or the
  // display was lost; a later present retries.
  virtual bool Present(const PixelBuffer& frame, const PlatformRect* dirty = nullptr) = 0;
  virtual int PresentCount() const = 0;

  // Full screen on the monitor the window is on; RESULT_DISPCHANGE_FAIL when
  // it cannot be entered, RESULT_FAIL when it cannot be left.
  virtual DisplayStatus SetFullScreen(bool fullScreen) = 0;
  virtual void Show(bool activate) = 0;
  virtual void Hide() = 0;
  virtual void Restore() = 0;  // un-minimise
  virtual void Raise() = 0;    // to the foreground with the keyboard focus
  virtual void SetTitle(std::string_view title) = 0;
  // Kept (copied) and given to the open window and to every window opened
  // later, so a new window after a mode switch shows it too.
  virtual void SetIcon(const PixelBuffer& icon) = 0;
  // Whether presents wait for the vertical blank; takes effect on the open
  // window at once (Open's config sets it for a new one).
  virtual void SetVSync(bool on) = 0;
  virtual void CaptureMouse(bool on) = 0;

  virtual void MoveTo(PlatformPoint outerTopLeft) = 0;
  virtual PlatformPoint Position() const = 0;  // outer frame's top-left
  virtual PlatformSize ClientSize() const = 0; // window coordinates
  // The frame of the open window; before the window manager told us, the
  // last window's frame or an estimate of a typical title bar.
  virtual FrameExtents Frame() const = 0;
  // Usable area (without panels) and full bounds of the monitor the window is
  // on, or of the primary monitor before a window exists.
  virtual PlatformRect WorkArea() const = 0;
  virtual PlatformRect DesktopBounds() const = 0;

  virtual int RefreshRate() const = 0;  // Hz; 60 when the monitor does not say
  double RefreshPeriodMs() const { return 1000.0 / RefreshRate(); }
  virtual WindowState State() const = 0;
  virtual MouseInfo QueryMouse() const = 0;
  virtual bool AccelerationAvailable() const = 0;

  // The whole-number window scale that fits the current work area with the
  // frame; 0 means the logical size does not fit as a window at all.
  int FittingWindowScale(PlatformSize logical) const;
};

}  // namespace Kit
