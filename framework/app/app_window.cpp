// The main window and the display: choosing windowed or full screen,
// creating the window with its placement, the fallbacks when a mode cannot
// be used, switching modes, recovering a lost display, the focus with its
// automatic mute, cursors and system message boxes.
#include "framework/app/app_base.h"

#include "framework/app/fatal_error.h"
#include "framework/app/window_placement.h"
#include "framework/graphics/image_loader.h"
#include "framework/platform/debug_output.h"

namespace Kit {
namespace {

// Presents are retried every frame; the window is only re-created once they
// kept failing this long, and then at most this often.
constexpr std::uint32_t kDisplayRecoveryMs = 1000;

}  // namespace

void AppBase::ChooseScreenMode() {
  // A window that would not fit the desktop is useless: full screen for good.
  if (windowedRequested && platform_->GetDisplay().FittingWindowScale({width, height}) == 0) {
    windowedRequested = false;
    forcedFullScreen_ = true;
  }
  const Rect screen(0, 0, width, height);
  widgetManager_->SetMouseMapping(screen, screen);
}

void AppBase::DecideAcceleration() {
  if (accelerationDecided_) return;
  accelerationDecided_ = true;
  bool stored = false;
  if (ReadSettingBool("Is3D", stored)) {
    accelerated_ = stored;
  } else if (autoAcceleration) {
    accelerated_ = platform_->GetDisplay().AccelerationAvailable();
  }
  resourceManager_->SetHardwareAccelerated(accelerated_);
}

// At exit: a choice of acceleration that changed during the run is kept for
// the next one (a fallback after a failure, or the player's switch).
void AppBase::SettleAcceleration() {
  if (!accelerationChanged_) return;
  bool stored = false;
  if (ReadSettingBool("Is3D", stored) || platform_->GetDisplay().AccelerationAvailable()) {
    WriteSettingBool("Is3D", accelerated_);
    return;
  }
  if (!accelerated_) return;
  const std::string caption =
      publisherCaption + " " + LookupText("HARDWARE_ACCEL_CONFIRMATION", "Hardware Acceleration Confirmation");
  const std::string question = LookupText(
      "HARDWARE_ACCEL_SWITCHED_ON",
      "Hardware Acceleration was switched on during this session.\r\nIf this resulted in slower performance, it "
      "should be switched off.\r\nWould you like to keep Hardware Acceleration switched on?");
  if (AskYesNo(question, caption, true)) {
    WriteSettingBool("Is3D", true);
  } else {
    accelerated_ = false;
  }
}

DisplayConfig AppBase::MainWindowConfig() const {
  const Display& display = platform_->GetDisplay();
  const FrameSettings& frame = scheduler_.settings;
  DisplayConfig config{.title = windowTitle,
                       .logicalSize = {width, height},
                       .windowed = windowedRequested,
                       .windowScale = 0,
                       .position = std::nullopt,
                       .vsync = frame.PresentsWaitForVSync(windowedRequested),
                       .accelerated = accelerated_,
                       .resizable = true};
  if (windowedRequested) {
    const int scale = std::max(1, display.FittingWindowScale({width, height}));
    const PlatformSize frameSize = display.Frame().total();
    const PlatformSize outer{width * scale + frameSize.width, height * scale + frameSize.height};
    config.windowScale = scale;
    config.position = PlaceWindow(display.WorkArea(), outer, PreferredPosition(preferredX, preferredY));
  }
  return config;
}

DisplayStatus AppBase::InitDisplay() {
  OnBeforeDisplayInit();
  Display& display = platform_->GetDisplay();
  loop_.windowedActual = windowedRequested;
  const DisplayConfig config = MainWindowConfig();
  const DisplayStatus status = display.Open(config);
  scheduler_.settings.refreshRate = display.RefreshRate();
  displayVSync_.reset();
  if (!status.ok()) return status;
  displayVSync_ = config.vsync;
  // The display scales the logical screen itself, so the back buffer fills
  // the whole logical area and mouse positions arrive in its coordinates.
  screenRect_ = Rect(0, 0, width, height);
  widgetManager_->SetMouseMapping(screenRect_, screenRect_);
  if (backBuffer_.GetWidth() != width || backBuffer_.GetHeight() != height) backBuffer_.Create(width, height);
  OnDisplayReady();
  return status;
}

void AppBase::CreateMainWindow() {
  Display& display = platform_->GetDisplay();
  if (display.IsOpen()) {
    timerRunning_ = false;
    display.Close();
    widgetManager_->SetBackBuffer(nullptr);
  }
  windowCreated_ = true;
  DecideAcceleration();
  const DisplayStatus status = InitDisplay();
  if (!status.ok() && !HandleDisplayFailure(status)) return;
  FinishMainWindow();
}

std::string AppBase::DisplayFailureText(const DisplayStatus& status) const {
  return LookupText("FAILED_INIT_DIRECTDRAW", "Failed to initialize DirectDraw: ") +
         std::string(DisplayResultName(status.code)) + " " + status.detail;
}

// Returns true when the window exists after all; false when a nested switch
// took over (it finished the window itself).
bool AppBase::HandleDisplayFailure(const DisplayStatus& status) {
  const bool windowed = windowedRequested;
  const int code = status.code;
  const std::string colorDepthText =
      LookupText("PLEASE_SET_COLOR_DEPTH", "Please set your desktop color depth to 16 bit.");
  if (windowed && code == RESULT_INVALID_COLORDEPTH) {
    if (fullScreenFailed_) FatalExit(colorDepthText, static_cast<int>(ExitCode::UnusableDisplay));
    forcedFullScreen_ = true;
    SwitchScreenMode(false);
    return false;
  }
  if (!windowed && (code == RESULT_EXCLUSIVE_FAIL || code == RESULT_DISPCHANGE_FAIL)) {
    // A window that does not fit and no full screen: nothing can show the game.
    if (forcedFullScreen_) FatalExit(colorDepthText, static_cast<int>(ExitCode::UnusableDisplay));
    fullScreenFailed_ = true;
    SwitchScreenMode(true);
    return false;
  }
  if (code == RESULT_ACCELERATION_FAIL || accelerated_) {
    SetAccelerated(false, true);
    return false;
  }
  FatalExit(DisplayFailureText(status), static_cast<int>(ExitCode::UnusableDisplay));
}

void AppBase::FinishMainWindow() {
  active_ = platform_->GetDisplay().State().inputFocus;
  if (loop_.minimised) {
    loop_.minimised = false;
    if (muteOnFocusLoss) Unmute(true);
  }
  ReevaluateFocus();
  AttachBackBuffer();
  timerRunning_ = true;
  lastTimerTick_ = platform_->GetClock().Ticks();
  ApplyCursor();
}

void AppBase::SetFrameSettings(const FrameSettings& settings) {
  scheduler_.settings = settings;
  ApplyDisplayVSync();
}

void AppBase::SetWaitForVSync(bool on) {
  scheduler_.settings.waitForVSync = on;
  ApplyDisplayVSync();
}

// The schedule counts on presents that wait for the vertical blank in the
// cases PresentsWaitForVSync names: a display left out of step would run
// the updates far too fast or too slow.
void AppBase::ApplyDisplayVSync() {
  Display& display = platform_->GetDisplay();
  if (!display.IsOpen()) return;
  const bool wanted = scheduler_.settings.PresentsWaitForVSync(loop_.windowedActual);
  if (displayVSync_ == wanted) return;
  display.SetVSync(wanted);
  displayVSync_ = wanted;
}

// The display keeps the icon for every window it opens later.
void AppBase::LoadWindowIcon() {
  if (windowIconPath.empty()) return;
  const std::optional<DecodedPicture> picture = LoadPicture(windowIconPath, false);
  if (!picture) {
    DebugOutput("cannot load the window icon " + windowIconPath);
    return;
  }
  platform_->GetDisplay().SetIcon(PixelBuffer{.pixels = picture->pixels.data(),
                                              .width = picture->width,
                                              .height = picture->height,
                                              .pitch = picture->width});
}

void AppBase::SetAlphaDisabled(bool disabled) {
  if (disabled == backBuffer_.IsAlphaDisabled()) return;
  backBuffer_.SetAlphaDisabled(disabled);
  widgetManager_->InvalidateAll();
}

void AppBase::AttachBackBuffer() {
  widgetManager_->SetBackBuffer(&backBuffer_);
  widgetManager_->InvalidateAll();
}

void AppBase::ShowMainWindow() {
  Display& display = platform_->GetDisplay();
  if (hidden_ || !display.IsOpen()) return;
  // Opening a web address leaves the browser in front.
  const bool activate = !pendingUrl_;
  display.Show(activate);
  if (activate) display.Raise();
  // Back ends that know at once that the window has the focus say so here;
  // the others report it with a focus message.
  if (!active_ && display.State().inputFocus) {
    active_ = true;
    ReevaluateFocus();
  }
}

void AppBase::SwitchScreenMode(bool windowed, bool accelerated, bool force) {
  if (forcedFullScreen_) windowed = false;
  if (windowed == windowedRequested && !force) {
    SetAccelerated(accelerated, true);
    return;
  }
  SetAccelerated(accelerated, false);
  windowedRequested = windowed;
  CreateMainWindow();
  ShowMainWindow();
}

void AppBase::SwitchScreenMode(bool windowed) { SwitchScreenMode(windowed, accelerated_, false); }

void AppBase::ReapplyScreenMode() { SwitchScreenMode(windowedRequested, accelerated_, true); }

void AppBase::SetAccelerated(bool on, bool reinitialise) {
  if (on == accelerated_) return;
  accelerationChanged_ = true;
  accelerated_ = on;
  resourceManager_->SetHardwareAccelerated(on);
  // The renderer is part of the window here: a new one means a new window.
  if (!reinitialise || !windowCreated_) return;
  CreateMainWindow();
  if (running_) ShowMainWindow();
}

void AppBase::OnPresentFailed() {
  if (!windowCreated_) return;
  const std::uint32_t now = platform_->GetClock().Ticks();
  if (!loop_.displayLost) {
    loop_.displayLost = true;
    lostSinceTick_ = now;
    lastRecoveryTick_ = now - kDisplayRecoveryMs;
    return;
  }
  if (loop_.minimised || loop_.shutdown) return;
  if (now - lostSinceTick_ < kDisplayRecoveryMs || now - lastRecoveryTick_ < kDisplayRecoveryMs) return;
  lastRecoveryTick_ = now;
  RecoverDisplay();
}

void AppBase::RecoverDisplay() {
  Display& display = platform_->GetDisplay();
  widgetManager_->SetBackBuffer(nullptr);
  if (windowedRequested && display.FittingWindowScale({width, height}) == 0) {
    if (!fullScreenFailed_) {
      forcedFullScreen_ = true;
      SwitchScreenMode(false);
    } else {
      ShowErrorBox(LookupText("PLEASE_SET_COLOR_DEPTH", "Please set your desktop color depth to 16 bit."));
      Shutdown();
    }
    return;
  }
  timerRunning_ = false;
  const DisplayStatus status = InitDisplay();
  if (status.ok()) {
    FinishMainWindow();
    ShowMainWindow();
    return;
  }
  if (windowedRequested && status.code == RESULT_INVALID_COLORDEPTH && active_) {
    forcedFullScreen_ = true;
    SwitchScreenMode(false);
  } else if (status.code == RESULT_ACCELERATION_FAIL) {
    SetAccelerated(false, true);
  }
  // Anything else: the next failed present tries again.
}

void AppBase::ReevaluateFocus() {
  const bool focus = active_ && !loop_.minimised;
  if (focus == hasFocus_) return;
  hasFocus_ = focus;
  if (focus) {
    if (muteOnFocusLoss) Unmute(true);
    widgetManager_->OnAppFocusGained();
    OnAppFocusGained();
    return;
  }
  if (muteOnFocusLoss) Mute(true);
  widgetManager_->OnAppFocusLost();
  OnAppFocusLost();
  platform_->GetDisplay().CaptureMouse(false);
  widgetManager_->ReleaseMouse();
}

void AppBase::SetCursor(int cursor) {
  cursorNumber_ = cursor;
  ApplyCursor();
}

void AppBase::SetCustomCursors(bool on) {
  customCursors = on;
  ApplyCursor();
}

void AppBase::ApplyCursor() {
  if (!windowCreated_) return;
  const bool ours = !hidden_ && mouseInWindow_;
  platform_->GetCursors().Apply(ours ? cursorNumber_ : CURSOR_ARROW);
}

void AppBase::EnterSystemPopup() {
  // In full screen nothing is queued while the box is up.
  if (!loop_.windowedActual) queue_.SetBlocked(true);
}

void AppBase::LeaveSystemPopup() {
  queue_.SetBlocked(false);
  // The box held the program up: no catch-up for that time, and keys and
  // buttons released meanwhile never reached us.
  scheduler_.ResetTimeAccumulator();
  ReleaseHeldKeys();
  if (widgetManager_->GetDeliveredButtons() != 0) {
    widgetManager_->ReleaseMouse();
    platform_->GetDisplay().CaptureMouse(false);
  }
}

}  // namespace Kit
