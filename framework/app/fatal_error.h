// Errors that end the program: the "FATAL ERROR" box (or standard error when
// there is no display, or the error log in screensaver mode) and the exit
// codes. Fatal paths show their message and exit at once, without Shutdown
// or SaveSettings, so the settings still show the run as in progress.
#pragma once

#include <functional>
#include <string_view>

#include "framework/app/error_log.h"
#include "framework/app/text_lookup.h"
#include "framework/platform/message_boxes.h"

namespace Kit {

enum class ExitCode : int {
  StartupRefused = 0,   // missing libraries, a second instance, a bad parameter
  ResourceError = 0,    // the resource manifest could not be loaded
  UnusableDisplay = 1,  // no display mode could be set up
  MissingData = 1,      // no data folder beside the program or under its prefix
};

// Ends the process at once with `code`, flushing the standard streams only.
[[noreturn]] void ExitProgram(int code);

class FatalErrors {
 public:
  // `boxes` null means there is no display: texts go to standard error.
  FatalErrors(MessageBoxes* boxes, ErrorLog& log, TextLookup lookupText = FallbackText);

  void SetMessageBoxes(MessageBoxes* boxes) { boxes_ = boxes; }
  bool screensaverMode = false;  // boxes would wake the screen: log instead
  bool shuttingDown = false;     // the window is going: no box, standard error
  // Bracket the box so a full-screen display can show the desktop under it.
  std::function<void()> enterSystemPopup;
  std::function<void()> leaveSystemPopup;

  // Shows `text` with the caption "FATAL ERROR" (or the text table's
  // FATAL_ERROR); the program goes on unless the caller exits.
  void ShowErrorBox(std::string_view text);
  // ShowErrorBox, then ExitProgram.
  [[noreturn]] void ExitWithError(std::string_view text, ExitCode code);

 private:
  MessageBoxes* boxes_;
  ErrorLog& log_;
  TextLookup lookupText_;
};

}  // namespace Kit
