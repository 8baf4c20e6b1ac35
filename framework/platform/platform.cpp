// Choosing and creating the platform back end.
#include "framework/platform/platform.h"

#include <cstdlib>
#include <string_view>

#include "framework/platform/headless_platform.h"
#include "framework/platform/sdl_platform.h"

namespace Kit {

PlatformKind PlatformKindFromEnvironment() {
  const char* value = std::getenv("OXTREKKA_PLATFORM");
  // Only the exact text "headless" selects it; unset, empty or differently cased values give SDL.
  return value != nullptr && std::string_view(value) == "headless" ? PlatformKind::Headless : PlatformKind::Sdl;
}

std::unique_ptr<Platform> CreatePlatform(PlatformKind kind) {
  // The headless platform is made with default options: the default monitor, audio available and
  // start tick 0.
  if (kind == PlatformKind::Headless) return std::make_unique<HeadlessPlatform>();
  return std::make_unique<SdlPlatform>();
}

}  // namespace Kit
