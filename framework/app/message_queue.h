// The queue between the window procedure and the main loop: platform
// messages wait here until the loop hands them to the widgets, one per step.
// Messages that would bring no news are dropped as they arrive: anything
// after a close request, a timer right after a timer, and a second colour
// or display change while one is still waiting.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>

#include "framework/platform/platform_messages.h"

namespace Kit {

class MessageQueue {
 public:
  // Appends `message` unless a rule drops it or the queue is blocked;
  // returns whether it was queued.
  bool Push(const PlatformMessage& message);
  // The oldest message, taken out of the queue; nothing when it is empty.
  std::optional<PlatformMessage> Pop();
  void Clear() { messages_.clear(); }

  // While blocked (a system message box is up in full screen) nothing is queued.
  void SetBlocked(bool blocked) { blocked_ = blocked; }
  bool blocked() const { return blocked_; }

  bool empty() const { return messages_.empty(); }
  std::size_t size() const { return messages_.size(); }
  const std::deque<PlatformMessage>& messages() const { return messages_; }

 private:
  bool Drops(const PlatformMessage& message) const;

  std::deque<PlatformMessage> messages_;
  bool blocked_ = false;
};

}  // namespace Kit
