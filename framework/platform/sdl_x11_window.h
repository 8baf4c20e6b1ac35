// What the X server itself says of an SDL window. Without a window manager
// (or with one that ignores the request) a full-screen window keeps its old
// size on the server while SDL believes it covers the screen, so the picture
// is laid out for the wrong size and clicks land nowhere; these two calls let
// the display notice that and size the window itself. Both do nothing off X11.
#pragma once

#include <optional>

#include "framework/platform/platform_types.h"

struct SDL_Window;

namespace Kit {

// The window's position (relative to its parent) and size on the X server,
// after every earlier request was handled; nullopt off X11.
std::optional<PlatformRect> X11WindowGeometry(SDL_Window* window);
// Asks the server to move and size the window; false off X11.
bool X11MoveResizeWindow(SDL_Window* window, const PlatformRect& rect);

}  // namespace Kit
