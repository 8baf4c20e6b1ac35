// Input, cursors and message boxes without a screen: messages are injected
// by the test and handed out by Pump in order; cursor changes and message
// boxes are recorded; yes/no questions get the answer the test chose.
// Injected controller events become key messages through GamepadKeys, as
// the SDL back end's do.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "framework/platform/cursors.h"
#include "framework/platform/event_pump.h"
#include "framework/platform/gamepad_keys.h"
#include "framework/platform/message_boxes.h"

namespace Kit {

class HeadlessEventPump final : public EventPump {
 public:
  int Pump(const MessageHandler& handler) override;

  void Inject(const PlatformMessage& message) { pending_.push_back(message); }
  // Key down (with its WM_CHAR for Backspace, Tab, Enter, Esc) or key up.
  void InjectKey(int vk, bool down);
  void InjectText(std::u32string_view text);
  // A mouse message at logical (x, y).
  void InjectMouse(std::uint32_t message, int x, int y);
  void InjectWheel(int notches, int x, int y);
  // A controller plugged in or pulled out (the keys it held come up).
  void InjectGamepadAdded(GamepadId pad) { gamepads_.Connect(pad); }
  void InjectGamepadRemoved(GamepadId pad);
  void InjectGamepadButton(GamepadId pad, GamepadButton button, bool down);
  // `value` in the axis' range (see GamepadAxis).
  void InjectGamepadAxis(GamepadId pad, GamepadAxis axis, int value);
  std::size_t PendingCount() const { return pending_.size(); }

 private:
  void Queue(const GamepadKeys::Messages& messages) {
    pending_.insert(pending_.end(), messages.begin(), messages.end());
  }

  std::deque<PlatformMessage> pending_;
  GamepadKeys gamepads_;
};

class HeadlessCursors final : public Cursors {
 public:
  void Apply(int number) override {
    current_ = number;
    ++applyCount_;
  }
  int Current() const override { return current_; }
  bool Visible() const override { return CursorShapeFor(current_) != CursorShape::Hidden; }
  int ApplyCount() const { return applyCount_; }

 private:
  int current_ = CURSOR_ARROW;
  int applyCount_ = 0;
};

struct RecordedMessageBox {
  MessageBoxKind kind = MessageBoxKind::Information;
  std::string caption;
  std::string text;
  bool question = false;
};

class HeadlessMessageBoxes final : public MessageBoxes {
 public:
  void Show(MessageBoxKind kind, std::string_view caption, std::string_view text) override;
  bool AskYesNo(std::string_view caption, std::string_view text, bool answerWithoutDisplay) override;

  // Questions are answered with this when set, else with their own default.
  void SetAnswer(bool yes) {
    answer_ = yes;
    answerSet_ = true;
  }
  const std::vector<RecordedMessageBox>& Shown() const { return shown_; }

 private:
  std::vector<RecordedMessageBox> shown_;
  bool answer_ = false;
  bool answerSet_ = false;
};

}  // namespace Kit
