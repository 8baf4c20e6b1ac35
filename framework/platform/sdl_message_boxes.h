// Message boxes through SDL over the main window; standard error when no
// real display exists (no video, or SDL's dummy and offscreen drivers).
#pragma once

#include "framework/platform/message_boxes.h"

namespace Kit {

class SdlDisplay;

class SdlMessageBoxes final : public MessageBoxes {
 public:
  explicit SdlMessageBoxes(const SdlDisplay& display) : display_(display) {}
  void Show(MessageBoxKind kind, std::string_view caption, std::string_view text) override;
  bool AskYesNo(std::string_view caption, std::string_view text, bool answerWithoutDisplay) override;

 private:
  bool HasDisplay() const;
  const SdlDisplay& display_;
};

}  // namespace Kit
