// SDL window, renderer and frame upload.
#include "framework/platform/sdl_display.h"

#include <SDL.h>

#include <algorithm>

#include "framework/platform/debug_output.h"
#include "framework/platform/display_geometry.h"
#include "framework/platform/sdl_x11_window.h"
#include "framework/platform/text_encoding.h"

namespace Kit {
namespace {

// Until the window manager reports the real frame: a typical title bar.
constexpr FrameExtents kEstimatedFrame{.left = 0, .top = 32, .right = 0, .bottom = 0};
// Used when the display mode is unknown or reports 0 Hz.
constexpr int kDefaultRefreshRate = 60;
// How often a full-screen window's size on the X server is checked while
// presenting (a round trip to the server each time).
constexpr int kPresentsPerSizeCheck = 50;

// Adds SDL's last error to the message and logs it, so every failure path reports the same way.
DisplayStatus Failure(int code, const char* what) {
  DisplayStatus status{code, std::string(what) + ": " + SDL_GetError()};
  DebugOutput(status.detail);
  return status;
}

PlatformRect ToPlatform(const SDL_Rect& r) { return {r.x, r.y, r.w, r.h}; }

}  // namespace

SdlDisplay::SdlDisplay(std::string videoFailure) : videoFailure_(std::move(videoFailure)) {}

SdlDisplay::~SdlDisplay() { Close(); }

void SdlDisplay::Close() {
  DestroyRenderer();
  if (window_ != nullptr) {
    // Remembered so the next Open centres its window on the same display.
    lastDisplayIndex_ = DisplayIndex();
    SDL_DestroyWindow(window_);
  }
  window_ = nullptr;
}

void SdlDisplay::DestroyRenderer() {
  // The texture belongs to the renderer, so it is destroyed first. nearestScaling_ is cleared so
  // the next renderer's texture gets its scale mode set again.
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  texture_ = nullptr;
  renderer_ = nullptr;
  textureSize_ = {};
  textureComplete_ = false;
  nearestScaling_.reset();
}

DisplayStatus SdlDisplay::Open(const DisplayConfig& config) {
  // Reopening replaces any current window and renderer.
  Close();
  if (!VideoReady()) return {RESULT_DD_CREATE_FAIL, videoFailure_};
  if (config.logicalSize.width <= 0 || config.logicalSize.height <= 0) return {RESULT_FAIL, "empty screen size"};
  logicalSize_ = config.logicalSize;
  const int display = lastDisplayIndex_;
  // The window is created hidden; the caller reveals it with Show once it is ready.
  Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI;
  if (config.resizable) flags |= SDL_WINDOW_RESIZABLE;
  int x = static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(display));
  int y = x;
  PlatformSize client = logicalSize_;
  if (config.windowed) {
    const PlatformRect area = WorkArea();
    const FrameExtents frame = Frame();  // the last window's, or the estimate
    // Example: a logical size of 800×600 with scale 2 gives a 1600×1200 client area. With no scale
    // given, LargestWindowScale picks one, at least 1.
    const int scale = config.windowScale > 0
                          ? config.windowScale
                          : std::max(1, LargestWindowScale({area.width, area.height}, logicalSize_, frame.total()));
    client = {logicalSize_.width * scale, logicalSize_.height * scale};
    if (config.position) {
      // config.position is the outer top-left corner. Adding the frame turns it into the client
      // origin SDL expects, e.g. (100, 100) with the estimated 32-pixel title bar becomes (100,
      // 132).
      x = config.position->x + frame.left;
      y = config.position->y + frame.top;
    }
  } else {
    flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  }
  window_ = SDL_CreateWindow(ToDisplayUtf8(config.title).c_str(), x, y, client.width, client.height, flags);
  if (window_ == nullptr) {
    return Failure(config.windowed ? RESULT_FAIL : RESULT_EXCLUSIVE_FAIL, "cannot create the window");
  }
  // For 800×600 the window can shrink to 400×300; the max keeps each side at least 1.
  SDL_SetWindowMinimumSize(window_, std::max(1, logicalSize_.width / 2), std::max(1, logicalSize_.height / 2));
  ApplyIcon();
  // Kept so CreateRenderer builds the renderer the same way, both now and after SetVSync.
  accelerated_ = config.accelerated;
  vsync_ = config.vsync;
  DisplayStatus status = CreateRenderer();
  // A window without a renderer is not kept, so IsOpen stays false on failure.
  if (!status.ok()) Close();
  return status;
}

DisplayStatus SdlDisplay::CreateRenderer() {
  Uint32 flags = accelerated_ ? SDL_RENDERER_ACCELERATED : SDL_RENDERER_SOFTWARE;
  if (vsync_) flags |= SDL_RENDERER_PRESENTVSYNC;
  // Index -1 lets SDL pick the first driver that supports the flags.
  renderer_ = SDL_CreateRenderer(window_, -1, flags);
  if (renderer_ == nullptr) {
    return Failure(accelerated_ ? RESULT_ACCELERATION_FAIL : RESULT_SURFACE_FAIL, "cannot create the renderer");
  }
  // On failure renderer_ stays set; Open and SetVSync both tear it down afterwards.
  if (SDL_RenderSetLogicalSize(renderer_, logicalSize_.width, logicalSize_.height) != 0 ||
      !EnsureTexture(logicalSize_)) {
    return Failure(RESULT_SURFACE_FAIL, "cannot prepare the back buffer");
  }
  return {};
}

bool SdlDisplay::EnsureTexture(PlatformSize size) {
  // A frame of a new size replaces the texture. Its content is then unknown, so textureComplete_
  // drops and the next Present uploads the whole frame. On failure the size reads as zero, so a
  // later call tries again.
  if (texture_ != nullptr && textureSize_ == size) return true;
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, size.width, size.height);
  textureSize_ = texture_ != nullptr ? size : PlatformSize{};
  textureComplete_ = false;
  nearestScaling_.reset();
  if (texture_ == nullptr) return false;
  // The back buffer's alpha carries no meaning on screen.
  SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
  return true;
}

void SdlDisplay::DropTexture() {
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
  textureSize_ = {};
  textureComplete_ = false;
}

void SdlDisplay::UpdateScaleMode() {
  int width = 0;
  int height = 0;
  if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) return;
  // Whole multiples stay sharp; other sizes are smoothed rather than uneven.
  const bool nearest = IsWholeMultiple({width, height}, textureSize_);
  // SDL is called only when the mode changes; the optional is empty after the texture is remade.
  if (nearestScaling_ == nearest) return;
  SDL_SetTextureScaleMode(texture_, nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  nearestScaling_ = nearest;
}

bool SdlDisplay::Present(const PixelBuffer& frame, const PlatformRect* dirty) {
  if (window_ == nullptr || renderer_ == nullptr || !frame.valid()) return false;
  if (!EnsureTexture({frame.width, frame.height})) return false;
  SDL_Rect area{0, 0, frame.width, frame.height};
  // Dirty rectangles are used only once the texture holds a full frame, and each is clipped to the
  // frame: {700, 500, 200, 200} on 800×600 uploads {700, 500, 100, 100}. With no overlap nothing
  // is uploaded, but the old picture is still presented.
  if (dirty != nullptr && textureComplete_) {
    SDL_Rect wanted{dirty->x, dirty->y, dirty->width, dirty->height};
    if (SDL_IntersectRect(&wanted, &area, &area) == SDL_FALSE) area = {0, 0, 0, 0};
  }
  // pitch counts pixels, so the offset is row × pitch + column, and SDL gets pitch × 4 bytes per
  // row.
  const std::uint32_t* first = frame.pixels + static_cast<std::ptrdiff_t>(area.y) * frame.pitch + area.x;
  if (area.w > 0 && SDL_UpdateTexture(texture_, &area, first, frame.pitch * 4) != 0) {
    DebugOutput(std::string("present: ") + SDL_GetError());
    // Dropping the texture makes the next Present recreate it and upload a whole frame.
    DropTexture();
    return false;
  }
  textureComplete_ = true;
  UpdateScaleMode();
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  if (SDL_RenderClear(renderer_) != 0 || SDL_RenderCopy(renderer_, texture_, nullptr, nullptr) != 0) {
    DebugOutput(std::string("present: ") + SDL_GetError());
    return false;
  }
  SDL_RenderPresent(renderer_);
  // Checked on presents 0, 50, 100, …; the count grows only on successful presents.
  if (presentCount_ % kPresentsPerSizeCheck == 0) CoverScreenIfIgnored();
  ++presentCount_;
  return true;
}

// Without a window manager nobody acts on a full-screen request: the window
// keeps its size on the server while SDL lays the picture out for the whole
// screen. The window is then sized to the screen here, which makes the two
// agree again (a window manager that did its job leaves nothing to do).
void SdlDisplay::CoverScreenIfIgnored() {
  if (window_ == nullptr) return;
  const WindowState state = State();
  // Only a shown full-screen window is checked. When no geometry comes back or the desktop size is
  // unknown, nothing is changed.
  if (!state.fullScreen || !state.shown) return;
  const std::optional<PlatformRect> real = X11WindowGeometry(window_);
  const PlatformRect screen = DesktopBounds();
  if (!real || screen.width <= 0 || (real->width == screen.width && real->height == screen.height)) return;
  DebugOutput("full screen not applied by the window manager: sizing the window to the screen");
  X11MoveResizeWindow(window_, screen);
}

DisplayStatus SdlDisplay::SetFullScreen(bool fullScreen) {
  if (window_ == nullptr) return {RESULT_FAIL, "no window"};
  if (SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    return Failure(fullScreen ? RESULT_DISPCHANGE_FAIL : RESULT_FAIL, "cannot switch the screen mode");
  }
  // Checked at once rather than waiting for the next periodic check in Present.
  CoverScreenIfIgnored();
  return {};
}

void SdlDisplay::Show(bool activate) {
  if (window_ == nullptr) return;
  SDL_ShowWindow(window_);
  if (activate) SDL_RaiseWindow(window_);
  // Done after showing, since CoverScreenIfIgnored skips hidden windows.
  CoverScreenIfIgnored();
}

void SdlDisplay::Hide() {
  if (window_ != nullptr) SDL_HideWindow(window_);
}

void SdlDisplay::Restore() {
  if (window_ != nullptr) SDL_RestoreWindow(window_);
}

void SdlDisplay::Raise() {
  if (window_ != nullptr) SDL_RaiseWindow(window_);
}

void SdlDisplay::SetTitle(std::string_view title) {
  if (window_ != nullptr) SDL_SetWindowTitle(window_, ToDisplayUtf8(title).c_str());
}

void SdlDisplay::SetIcon(const PixelBuffer& icon) {
  if (!icon.valid()) return;
  // Rows are copied without the pitch padding, so pitch 40 with width 32 keeps 32 pixels per row.
  // The copy lets Open apply the icon to windows made later.
  iconSize_ = {icon.width, icon.height};
  iconPixels_.clear();
  iconPixels_.reserve(static_cast<std::size_t>(icon.width) * static_cast<std::size_t>(icon.height));
  for (int y = 0; y < icon.height; ++y) {
    const std::uint32_t* row = icon.pixels + static_cast<std::ptrdiff_t>(y) * icon.pitch;
    iconPixels_.insert(iconPixels_.end(), row, row + icon.width);
  }
  ApplyIcon();
}

void SdlDisplay::ApplyIcon() {
  // Nothing happens until both a window and an icon exist. SetIcon and Open each call this, so
  // whichever comes last applies the icon.
  if (window_ == nullptr || iconPixels_.empty()) return;
  // SDL only reads the pixels while copying them for the window manager.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(iconPixels_.data(), iconSize_.width, iconSize_.height, 32,
                                                            iconSize_.width * 4, SDL_PIXELFORMAT_ARGB8888);
  if (surface == nullptr) return;
  SDL_SetWindowIcon(window_, surface);
  SDL_FreeSurface(surface);
}

void SdlDisplay::SetVSync(bool on) {
  // Stored even without a renderer, so a recreated renderer uses it.
  vsync_ = on;
  if (renderer_ == nullptr) return;
#if SDL_VERSION_ATLEAST(2, 0, 18)
  if (SDL_RenderSetVSync(renderer_, on ? 1 : 0) == 0) return;
  DebugOutput(std::string("vsync: ") + SDL_GetError());
#endif
  // No way to change it in place: a new renderer is made with it. If that
  // fails, presents fail and the shell re-creates the window.
  DestroyRenderer();
  if (!CreateRenderer().ok()) DestroyRenderer();
}

bool SdlDisplay::RendererVSync() const {
  SDL_RendererInfo info{};
  // Returns false both when there is no renderer and when its info cannot be read.
  if (renderer_ == nullptr || SDL_GetRendererInfo(renderer_, &info) != 0) return false;
  return (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

void SdlDisplay::CaptureMouse(bool on) {
  if (window_ != nullptr) SDL_CaptureMouse(on ? SDL_TRUE : SDL_FALSE);
}

void SdlDisplay::MoveTo(PlatformPoint outerTopLeft) {
  if (window_ == nullptr) return;
  // outerTopLeft includes the frame. Position undoes the same shift, so while the frame stays the
  // same, MoveTo(Position()) leaves the window where it is.
  const FrameExtents frame = Frame();
  SDL_SetWindowPosition(window_, outerTopLeft.x + frame.left, outerTopLeft.y + frame.top);
}

PlatformPoint SdlDisplay::Position() const {
  if (window_ == nullptr) return {};
  int x = 0;
  int y = 0;
  SDL_GetWindowPosition(window_, &x, &y);
  const FrameExtents frame = Frame();
  return {x - frame.left, y - frame.top};
}

PlatformSize SdlDisplay::ClientSize() const {
  if (window_ == nullptr) return {};
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  return {width, height};
}

FrameExtents SdlDisplay::Frame() const {
  // Without a window this gives the last frame seen, or else the estimate.
  if (window_ == nullptr) return knownFrame_.value_or(kEstimatedFrame);
  // A desktop full-screen window has no frame. The whole flag mask is compared because it also
  // contains the plain full-screen bit.
  if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP) return {};
  FrameExtents frame;
  // Borders may not be reported yet; the last known frame, or the estimate, stands in until they
  // are.
  if (SDL_GetWindowBordersSize(window_, &frame.top, &frame.left, &frame.bottom, &frame.right) == 0) {
    knownFrame_ = frame;
  }
  return knownFrame_.value_or(kEstimatedFrame);
}

int SdlDisplay::DisplayIndex() const {
  if (window_ == nullptr) return lastDisplayIndex_;
  const int index = SDL_GetWindowDisplayIndex(window_);
  // A failed query (negative index) falls back to the last known display.
  return index >= 0 ? index : lastDisplayIndex_;
}

PlatformRect SdlDisplay::WorkArea() const {
  if (!VideoReady()) return {};
  SDL_Rect area{};
  // The usable area leaves out panels and docks. If SDL cannot give it, the whole display is used.
  if (SDL_GetDisplayUsableBounds(DisplayIndex(), &area) == 0) return ToPlatform(area);
  return DesktopBounds();
}

PlatformRect SdlDisplay::DesktopBounds() const {
  if (!VideoReady()) return {};
  SDL_Rect bounds{};
  if (SDL_GetDisplayBounds(DisplayIndex(), &bounds) == 0) return ToPlatform(bounds);
  // Empty on failure; CoverScreenIfIgnored treats a width of 0 as unknown.
  return {};
}

int SdlDisplay::RefreshRate() const {
  if (!VideoReady()) return kDefaultRefreshRate;
  SDL_DisplayMode mode{};
  if (SDL_GetCurrentDisplayMode(DisplayIndex(), &mode) == 0 && mode.refresh_rate > 0) return mode.refresh_rate;
  return kDefaultRefreshRate;
}

WindowState SdlDisplay::State() const {
  if (window_ == nullptr) return {};
  const Uint32 flags = SDL_GetWindowFlags(window_);
  // shown needs SDL's shown flag without its hidden flag.
  return {
      .open = true,
      .shown = (flags & SDL_WINDOW_SHOWN) != 0 && (flags & SDL_WINDOW_HIDDEN) == 0,
      .minimised = (flags & SDL_WINDOW_MINIMIZED) != 0,
      .maximised = (flags & SDL_WINDOW_MAXIMIZED) != 0,
      .inputFocus = (flags & SDL_WINDOW_INPUT_FOCUS) != 0,
      .fullScreen = (flags & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP,
  };
}

MouseInfo SdlDisplay::QueryMouse() const {
  if (window_ == nullptr || renderer_ == nullptr) return {};
  // The position SDL last saw over our window; outside it only whether the
  // window is under the cursor matters (Wayland cannot tell more anyway).
  int x = 0;
  int y = 0;
  SDL_GetMouseState(&x, &y);
  const bool over = SDL_GetMouseFocus() == window_;
  // The renderer's own mapping, so the answer agrees with mouse events.
  float logicalX = 0.0f;
  float logicalY = 0.0f;
  SDL_RenderWindowToLogical(renderer_, x, y, &logicalX, &logicalY);
  // The letterboxed picture in window coordinates, tested against the raw window position x, y.
  const PlatformRect picture = LetterboxViewport(ClientSize(), logicalSize_);
  // The float logical coordinates are truncated to whole pixels.
  return {.position = {static_cast<int>(logicalX), static_cast<int>(logicalY)},
          .overWindow = over,
          .overPicture = over && picture.contains({x, y})};
}

bool SdlDisplay::AccelerationAvailable() const {
  // Scans every render driver, so it gives an answer even when no window is open.
  const int drivers = SDL_GetNumRenderDrivers();
  for (int i = 0; i < drivers; ++i) {
    SDL_RendererInfo info{};
    if (SDL_GetRenderDriverInfo(i, &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED) != 0) return true;
  }
  return false;
}

// 0 when no window is open.
std::uint32_t SdlDisplay::WindowId() const { return window_ != nullptr ? SDL_GetWindowID(window_) : 0; }

}  // namespace Kit
