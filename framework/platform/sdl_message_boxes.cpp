// SDL message boxes with the standard-error fallback.
#include "framework/platform/sdl_message_boxes.h"

#include <SDL.h>

#include <array>
#include <string>

#include "framework/platform/sdl_display.h"
#include "framework/platform/text_encoding.h"

namespace Kit {
namespace {

// Any kind other than warning or error, including values outside the enum, gets the information
// icon.
Uint32 FlagsFor(MessageBoxKind kind) {
  switch (kind) {
    case MessageBoxKind::Warning: return SDL_MESSAGEBOX_WARNING;
    case MessageBoxKind::Error: return SDL_MESSAGEBOX_ERROR;
    default: return SDL_MESSAGEBOX_INFORMATION;
  }
}

}  // namespace

bool SdlMessageBoxes::HasDisplay() const {
  // Also false when no video driver is current, since no box can be shown then.
  if (!display_.VideoReady()) return false;
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr) return false;
  const std::string_view name(driver);
  return name != "dummy" && name != "offscreen";
}

void SdlMessageBoxes::Show(MessageBoxKind kind, std::string_view caption, std::string_view text) {
  const std::string title = ToDisplayUtf8(caption);
  const std::string body = ToDisplayUtf8(text);
  // A failed SDL box falls through to standard error, so the message is not lost.
  if (HasDisplay() &&
      SDL_ShowSimpleMessageBox(FlagsFor(kind), title.c_str(), body.c_str(), display_.NativeWindow()) == 0) {
    return;
  }
  WriteMessageToStandardError(caption, text);
}

bool SdlMessageBoxes::AskYesNo(std::string_view caption, std::string_view text, bool answerWithoutDisplay) {
  const std::string title = ToDisplayUtf8(caption);
  const std::string body = ToDisplayUtf8(text);
  if (HasDisplay()) {
    // Button ids are 1 for Yes and 0 for No; Enter picks Yes and Escape picks No.
    const std::array<SDL_MessageBoxButtonData, 2> buttons = {
        SDL_MessageBoxButtonData{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Yes"},
        SDL_MessageBoxButtonData{SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "No"},
    };
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION, display_.NativeWindow(), title.c_str(), body.c_str(),
                                 static_cast<int>(buttons.size()), buttons.data(), nullptr};
    int pressed = -1;
    // Closing the box without a choice counts as No.
    if (SDL_ShowMessageBox(&box, &pressed) == 0) return pressed == 1;
  }
  // Also reached when SDL_ShowMessageBox fails. The caller's fallback answer is then returned, as
  // it is without a display.
  WriteMessageToStandardError(caption, text);
  return answerWithoutDisplay;
}

}  // namespace Kit
