/*
 * Reads and changes an SDL window's geometry directly on the X server, beneath SDL's own record of
 * it. Both public functions get the X display and window handle through X11Info, which fails when
 * the window is null, SDL is not on X11 or no display is set. Builds without the X11 driver return
 * nullopt or false.
 */
#include "framework/platform/sdl_x11_window.h"

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#endif

namespace Kit {
namespace {

#if defined(SDL_VIDEO_DRIVER_X11)
bool X11Info(SDL_Window* window, SDL_SysWMinfo& info) {
  if (window == nullptr) return false;
  SDL_VERSION(&info.version);
  return SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11 &&
         info.info.x11.display != nullptr;
}
#endif

}  // namespace

std::optional<PlatformRect> X11WindowGeometry([[maybe_unused]] SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info{};
  if (!X11Info(window, info)) return std::nullopt;
  // XSync sends the pending requests and waits until the server has handled them, so the
  // attributes read next include earlier moves and resizes.
  XSync(info.info.x11.display, False);
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes) == 0) return std::nullopt;
  return PlatformRect{attributes.x, attributes.y, attributes.width, attributes.height};
#else
  return std::nullopt;
#endif
}

bool X11MoveResizeWindow([[maybe_unused]] SDL_Window* window, [[maybe_unused]] const PlatformRect& rect) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info{};
  if (!X11Info(window, info) || rect.width <= 0 || rect.height <= 0) return false;
  XMoveResizeWindow(info.info.x11.display, info.info.x11.window, rect.x, rect.y, static_cast<unsigned>(rect.width),
                    static_cast<unsigned>(rect.height));
  // XFlush only sends the request; the server may apply it later.
  XFlush(info.info.x11.display);
  return true;
#else
  return false;
#endif
}

}  // namespace Kit
