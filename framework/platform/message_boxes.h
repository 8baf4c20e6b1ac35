// System message boxes over the main window. Contract: Show blocks until the
// user closes the box; without a display the caption and text go to standard
// error and AskYesNo returns `answerWithoutDisplay`. Texts may be UTF-8 or
// Latin-1; "\r\n" line ends are accepted.
#pragma once

#include <string_view>

namespace Kit {

enum class MessageBoxKind { Information, Warning, Error };

class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  virtual void Show(MessageBoxKind kind, std::string_view caption, std::string_view text) = 0;
  virtual bool AskYesNo(std::string_view caption, std::string_view text, bool answerWithoutDisplay) = 0;
};

// The fallback form: "<caption>: <text>" and a line end on standard error.
void WriteMessageToStandardError(std::string_view caption, std::string_view text);

}  // namespace Kit
