// Showing fatal errors and ending the process.
#include "framework/app/fatal_error.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace Kit {

void ExitProgram(int code) {
  // Flushes every C output stream; _Exit then skips atexit handlers and static destructors.
  std::fflush(nullptr);
  std::_Exit(code);
}

FatalErrors::FatalErrors(MessageBoxes* boxes, ErrorLog& log, TextLookup lookupText)
    : boxes_(boxes), log_(log), lookupText_(std::move(lookupText)) {}

void FatalErrors::ShowErrorBox(std::string_view text) {
  // Checked first, so screensaver mode logs even when no boxes exist.
  if (screensaverMode) {
    log_.AppendErrorLog(text);
    return;
  }
  const std::string caption = lookupText_("FATAL_ERROR", "FATAL ERROR");
  if (boxes_ == nullptr || shuttingDown) {
    WriteMessageToStandardError(caption, text);
    return;
  }
  // The hooks are optional and run only when set.
  if (enterSystemPopup) enterSystemPopup();
  boxes_->Show(MessageBoxKind::Error, caption, text);
  if (leaveSystemPopup) leaveSystemPopup();
}

void FatalErrors::ExitWithError(std::string_view text, ExitCode code) {
  ShowErrorBox(text);
  ExitProgram(static_cast<int>(code));
}

}  // namespace Kit
