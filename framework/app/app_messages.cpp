// Input: the window procedure that queues platform messages, and the
// handler that turns each queued message into widget-manager calls on the
// main loop's schedule, plus the frame timer and pending web addresses.
#include "framework/app/app_base.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>

#include "framework/platform/debug_output.h"
#include "framework/platform/user_folders.h"
#include "framework/platform/web_address.h"
#include "framework/widgets/input_codes.h"

namespace Kit {
namespace {

// F11 and F12 follow from VK_F1 because the function key codes are consecutive.
constexpr int kVkF11 = VK_F1 + 10;
constexpr int kVkF12 = VK_F1 + 11;
// A pending web address: timer messages must have been arriving without a
// gap this long for this long before its outcome is judged.
constexpr std::uint32_t kTimerGapMs = 501;
constexpr std::uint32_t kSteadyTimersMs = 5000;
constexpr std::uint32_t kUrlOpenedAfterMs = 8000;   // we lost the focus: the browser came up
constexpr std::uint32_t kUrlFailedAfterMs = 12000;  // we still have it: nothing came up

// These kinds, plus every other mouse message, wait in the queue; key and activation messages are
// queued by HandleWindowMessage itself, and any other kind is dropped.
bool IsQueuedMessage(std::uint32_t message) {
  switch (message) {
    case WM_MOVE:
    case WM_SIZE:
    case WM_CLOSE:
    case WM_SYSCOLORCHANGE:
    case WM_DISPLAYCHANGE:
    case WM_CHAR:
    case WM_TIMER:
    case WM_MOUSEWHEEL:
      return true;
    default:
      return IsMouseMessage(message);
  }
}

// One row per mouse message: the click code handed to the widget manager and whether it is a
// press.
struct MouseButtonAction {
  std::uint32_t message;
  int clickCode;
  bool down;
};

// A middle double click is a second middle press: without it the release
// that follows would find no press.
constexpr std::array<MouseButtonAction, 9> kMouseButtonActions{{
    {.message = WM_LBUTTONDOWN, .clickCode = ClickCode::Left, .down = true},
    {.message = WM_LBUTTONDBLCLK, .clickCode = ClickCode::LeftDouble, .down = true},
    {.message = WM_RBUTTONDOWN, .clickCode = ClickCode::Right, .down = true},
    {.message = WM_RBUTTONDBLCLK, .clickCode = ClickCode::RightDouble, .down = true},
    {.message = WM_MBUTTONDOWN, .clickCode = ClickCode::Middle, .down = true},
    {.message = WM_MBUTTONDBLCLK, .clickCode = ClickCode::Middle, .down = true},
    {.message = WM_LBUTTONUP, .clickCode = ClickCode::Left, .down = false},
    {.message = WM_RBUTTONUP, .clickCode = ClickCode::Right, .down = false},
    {.message = WM_MBUTTONUP, .clickCode = ClickCode::Middle, .down = false},
}};

// The widget manager's button bits: 1 left, 2 right, 4 middle.
int ButtonBit(int clickCode) {
  // Middle maps to 4, negative click codes to the right button's 2, all others to the left
  // button's 1.
  if (clickCode == ClickCode::Middle) return 4;
  return clickCode < 0 ? 2 : 1;
}

}  // namespace

// Only Ctrl and Alt are tracked; any other key leaves both flags alone.
void AppBase::TrackModifier(int key, bool down) {
  if (key == VK_CONTROL) ctrlDown_ = down;
  if (key == VK_MENU) altDown_ = down;
}

// The default claims nothing; a hook that returns true keeps the key out of the queue, though the
// modifier flags were already updated.
bool AppBase::KeyDownHook(int, bool, bool) { return false; }

bool AppBase::IsSystemCharHandled(int ch) const { return ch == '\r' || ch == 'r' || ch == 'R'; }

// Only a few messages act at once here; the rest are queued so HandleQueuedMessage deals with them
// in the loop's own order.
void AppBase::HandleWindowMessage(const PlatformMessage& message) {
  const int key = static_cast<int>(message.wParam);
  switch (message.message) {
    case WM_ACTIVATEAPP:
      // active_ changes at once, while the queued copy lets HandleActivate react in turn with the
      // other input.
      active_ = message.wParam != 0;
      queue_.Push(message);
      return;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      TrackModifier(key, true);
      // The flags are set before the hook, so it sees this key's own modifier state.
      if (KeyDownHook(key, ctrlDown_, altDown_)) return;
      queue_.Push(message);
      return;
    case WM_KEYUP:
    case WM_SYSKEYUP:
      TrackModifier(key, false);
      queue_.Push(message);
      return;
    case WM_SYSCHAR:
      // Alt+character reaches neither the widgets nor, on this platform, any
      // system menu: nothing to swallow or pass on.
      return;
    case WM_PAINT:
      // A paint request presents straight away, but only once initialised, shown and running.
      if (initialised_ && !hidden_ && running_) scheduler_.Present();
      return;
    case WM_ENDSESSION:
      Shutdown();
      return;
    case WM_INSTANCE_NOTIFY:
      OnInstanceNotify(message.wParam, message.lParam);
      return;
    default:
      break;
  }
  if (!IsQueuedMessage(message.message)) return;
  queue_.Push(message);
  // The window stays; the loop decides (and a game may ask first).
  if (message.message == WM_CLOSE) OnCloseRequested();
}

// The frame timer is made here: once at least the frame time (minimum 1 ms) has passed, a WM_TIMER
// goes through the window procedure; unsigned subtraction stays right across tick wraparound. With
// 10 ms frames, last tick 1000 and now 1012, it fires and the next one is measured from 1012.
bool AppBase::PumpPlatformMessages() {
  int handed = 0;
  if (timerRunning_) {
    const std::uint32_t now = platform_->GetClock().Ticks();
    const auto period = static_cast<std::uint32_t>(std::max(scheduler_.settings.frameTimeMs, 1));
    if (now - lastTimerTick_ >= period) {
      lastTimerTick_ = now;
      HandleWindowMessage({WM_TIMER, kFrameTimerId, 0});
      ++handed;
    }
  }
  handed += platform_->GetEvents().Pump([this](const PlatformMessage& message) { HandleWindowMessage(message); });
  // True when anything was handed on, the timer included.
  return handed > 0;
}

bool AppBase::ProcessQueuedMessage() {
  const std::optional<PlatformMessage> message = queue_.Pop();
  if (!message) return false;
  HandleQueuedMessage(*message);
  // The result says whether more messages wait, so the caller can keep draining.
  return !queue_.empty();
}

void AppBase::HandleQueuedMessage(const PlatformMessage& message) {
  const bool mouse = IsMouseMessage(message.message) || message.message == WM_MOUSEWHEEL;
  // Mouse input is dropped while hidden; all other messages are still handled.
  if (mouse && hidden_) return;
  WidgetManager& widgets = *widgetManager_;
  switch (message.message) {
    case WM_TIMER:
      HandleTimer();
      break;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      HandleKeyDown(message);
      break;
    case WM_KEYUP:
    case WM_SYSKEYUP:
      NoteInput();
      widgets.OnKeyUp(static_cast<int>(message.wParam));
      break;
    case WM_CHAR:
      NoteInput();
      // The toolkit's text is 8-bit: characters beyond Latin-1 have no place in it.
      if (message.wParam < 256) widgets.OnKeyChar(static_cast<char>(message.wParam));
      break;
    case WM_MOUSEWHEEL:
      // The wheel distance is the signed high word in WHEEL_DELTA steps: -240 becomes -2 notches.
      widgets.OnMouseWheel(static_cast<std::int8_t>(HighSignedWord(message.wParam) / WHEEL_DELTA));
      break;
    case WM_MOVE: {
      const Display& display = platform_->GetDisplay();
      const WindowState state = display.State();
      // Only a plain open window in windowed mode stores its position, so a minimised, maximised
      // or full-screen position never becomes the preferred one.
      if (loop_.windowedActual && state.open && !state.minimised && !state.maximised) {
        const PlatformPoint position = display.Position();
        preferredX = position.x;
        preferredY = position.y;
      }
      break;
    }
    case WM_SIZE:
      HandleSize(message);
      break;
    case WM_SYSCOLORCHANGE:
    case WM_DISPLAYCHANGE:
      widgets.SystemColorsChangedTree();
      widgets.InvalidateAll();
      break;
    case WM_ACTIVATEAPP:
      HandleActivate();
      break;
    case WM_CLOSE:
      closeRequested = true;
      Shutdown();
      break;
    default:
      if (IsMouseMessage(message.message)) HandleMouse(message);
      break;
  }
}

void AppBase::NoteInput() { lastInputTick_ = platform_->GetClock().Ticks(); }

// Alt+Enter and F11 toggle the screen mode, F12 saves a screenshot; neither reaches the widgets,
// and every other key does.
void AppBase::HandleKeyDown(const PlatformMessage& message) {
  NoteInput();
  const int key = static_cast<int>(message.wParam);
  const bool altEnter = message.message == WM_SYSKEYDOWN && key == VK_RETURN;
  const bool f11 = message.message == WM_KEYDOWN && key == kVkF11;
  if (altEnter || f11) {
    // Holding the keys must not flip the screen back and forth.
    const bool repeat = (message.lParam & KEY_WAS_DOWN) != 0;
    // No toggle while full screen is forced or has failed, since only one mode is usable then.
    if (!repeat && !forcedFullScreen_ && !fullScreenFailed_) {
      SwitchScreenMode(!windowedRequested);
      // The window was re-created, so keys held across the switch get their key-ups now.
      ReleaseHeldKeys();
    }
    return;
  }
  if (message.message == WM_KEYDOWN && key == kVkF12) {
    // Only the first press saves; auto-repeat is ignored.
    if ((message.lParam & KEY_WAS_DOWN) == 0) TakeScreenshot();
    return;
  }
  widgetManager_->OnKeyDown(key);
}

std::filesystem::path AppBase::TakeScreenshot() {
  // Nothing to capture yields an empty path.
  if (!backBuffer_.HasBits() || backBuffer_.GetWidth() <= 0 || backBuffer_.GetHeight() <= 0) return {};
  const std::string name = screenshotName.empty() ? productName : screenshotName;
  if (!screenshots_) {
    // The writer is made on the first screenshot, for a folder under the user's pictures folder
    // named after screenshotName, or productName when that is empty.
    screenshots_ = std::make_unique<ScreenshotWriter>(PicturesFolder(ProcessEnvironment()) / name, name);
  }
  // Errors the writer reported for earlier saves are logged before the next save.
  for (const std::string& error : screenshots_->Wait(false)) DebugOutput("screenshot: " + error);
  const std::filesystem::path file =
      screenshots_->Save(backBuffer_.GetBits(), backBuffer_.GetWidth(), backBuffer_.GetHeight(),
                         backBuffer_.GetPitch() / 4, std::chrono::system_clock::now());
  DebugOutput("screenshot: " + file.string());
  return file;
}

std::vector<std::string> AppBase::FinishScreenshots() {
  // Wait(true) is used at the end, and no writer yet means no errors to report.
  return screenshots_ ? screenshots_->Wait(true) : std::vector<std::string>{};
}

// Key-ups that will never come (the window was replaced or a box took the
// keyboard) are delivered now.
void AppBase::ReleaseHeldKeys() {
  ctrlDown_ = false;
  altDown_ = false;
  // Every key the widget manager still sees as down gets a key-up.
  for (int key = 0; key < WidgetManager::KeyCount; ++key) {
    if (widgetManager_->IsKeyDown(key)) widgetManager_->OnKeyUp(key);
  }
}

void AppBase::HandleMouse(const PlatformMessage& message) {
  WidgetManager& widgets = *widgetManager_;
  const auto lParam = static_cast<std::uintptr_t>(message.lParam);
  // The position words are read signed, so a captured mouse left of or above the window stays
  // negative before mapping.
  const WidgetPoint point = widgets.MapMouse(LowSignedWord(lParam), HighSignedWord(lParam));
  NoteInput();
  widgets.OnMousePosition(point.x, point.y);
  // Coming back into the window restores the application's cursor.
  if (!mouseInWindow_) {
    mouseInWindow_ = true;
    ApplyCursor();
  }
  for (const MouseButtonAction& action : kMouseButtonActions) {
    if (action.message != message.message) continue;
    Display& display = platform_->GetDisplay();
    if (action.down) {
      // Any press captures the mouse, so the release arrives even outside the window.
      display.CaptureMouse(true);
      widgets.OnMouseDown(point.x, point.y, action.clickCode);
    } else {
      // Capture ends only when no other button is still delivered: with left (1) held and right
      // (2) released, 1 & ~2 is 1, so capture stays.
      if ((widgets.GetDeliveredButtons() & ~ButtonBit(action.clickCode)) == 0) display.CaptureMouse(false);
      widgets.OnMouseUp(point.x, point.y, action.clickCode);
    }
    return;
  }
}

void AppBase::HandleSize(const PlatformMessage& message) {
  if (loop_.shutdown) return;
  const bool minimised = message.wParam == SIZE_MINIMIZED;
  // Only a change between minimised and not matters; restoring also redraws everything.
  if (minimised != loop_.minimised) {
    loop_.minimised = minimised;
    if (minimised) {
      if (muteOnFocusLoss) Mute(true);
    } else {
      if (muteOnFocusLoss) Unmute(true);
      widgetManager_->InvalidateAll();
    }
  }
  ReevaluateFocus();
  // Maximising the window in windowed mode switches to full screen.
  if (message.wParam == SIZE_MAXIMIZED && windowedRequested && loop_.windowedActual) SwitchScreenMode(false);
}

void AppBase::HandleActivate() {
  if (hidden_ || loop_.shutdown) return;
  ReevaluateFocus();
  // Becoming active in full screen redraws everything.
  if (active_ && !loop_.windowedActual) widgetManager_->InvalidateAll();
  // Losing activation while a web address is pending counts as the browser having come up.
  if (!active_ && pendingUrl_) OnUrlOpened(pendingUrl_->url);
}

void AppBase::HandleTimer() {
  if (!running_ || hidden_) return;
  CheckPendingUrl(platform_->GetClock().Ticks());
  const MouseInfo mouse = platform_->GetDisplay().QueryMouse();
  const bool inside = mouse.overWindow && mouse.overPicture;
  // Only a change of inside or outside matters: leaving tells the widgets, and either way the
  // cursor is reapplied.
  if (inside == mouseInWindow_) return;
  if (!inside) widgetManager_->OnMouseExit();
  mouseInWindow_ = inside;
  ApplyCursor();
}

void AppBase::CheckPendingUrl(std::uint32_t now) {
  // A gap of kTimerGapMs or more restarts the steady run, so after a stall nothing is judged until
  // timers have kept coming for over 5 s; then inactive after 8 s means opened, active after 12 s
  // means failed, and active between 8 and 12 s waits.
  if (now - lastTimerSeenTick_ >= kTimerGapMs) timerRunStartTick_ = now;
  lastTimerSeenTick_ = now;
  if (!pendingUrl_ || now - timerRunStartTick_ <= kSteadyTimersMs) return;
  const std::uint32_t waited = now - pendingUrl_->requestTick;
  if (!active_ && waited > kUrlOpenedAfterMs) {
    OnUrlOpened(pendingUrl_->url);
  } else if (active_ && waited > kUrlFailedAfterMs) {
    OnUrlOpenFailed(pendingUrl_->url);
  }
}

bool AppBase::OpenUrl(const std::string& url, bool shutdownAfter) {
  // The same address already pending returns true without a new request; a different one replaces
  // it.
  if (pendingUrl_ && pendingUrl_->url == url) return true;
  pendingUrl_ = PendingUrl{.url = url, .shutdownAfter = shutdownAfter, .requestTick = platform_->GetClock().Ticks()};
  // When the platform refuses at once, the failure path clears the pending entry and false is
  // returned.
  if (!OpenWebAddress(url)) {
    OnUrlOpenFailed(url);
    return false;
  }
  return true;
}

void AppBase::OnUrlOpenFailed(const std::string&) { pendingUrl_.reset(); }

void AppBase::OnUrlOpened(const std::string&) {
  // The flag is read before reset clears the entry.
  const bool shutdownAfter = pendingUrl_ && pendingUrl_->shutdownAfter;
  pendingUrl_.reset();
  if (shutdownAfter) Shutdown();
}

}  // namespace Kit
