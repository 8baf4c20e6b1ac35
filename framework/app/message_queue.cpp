// The queue's drop rules.
#include "framework/app/message_queue.h"

#include <algorithm>

namespace Kit {
namespace {

bool IsSystemChange(std::uint32_t message) { return message == WM_SYSCOLORCHANGE || message == WM_DISPLAYCHANGE; }

}  // namespace

bool MessageQueue::Drops(const PlatformMessage& message) const {
  // An empty queue takes anything, so a close, a timer or a change always gets in when nothing
  // waits.
  if (messages_.empty()) return false;
  const std::uint32_t last = messages_.back().message;
  // The program is about to close: later input would only confuse the question.
  if (last == WM_CLOSE) return true;
  // Only the newest queued message is compared, so timers with other messages between them are all
  // kept.
  if (message.message == WM_TIMER && last == WM_TIMER) return true;
  if (IsSystemChange(message.message)) {
    // Unlike the rules above, this one searches the whole queue, not just its newest message.
    return std::any_of(messages_.begin(), messages_.end(),
                       [](const PlatformMessage& queued) { return IsSystemChange(queued.message); });
  }
  return false;
}

bool MessageQueue::Push(const PlatformMessage& message) {
  if (blocked_ || Drops(message)) return false;
  messages_.push_back(message);
  return true;
}

std::optional<PlatformMessage> MessageQueue::Pop() {
  // Messages leave in arrival order.
  if (messages_.empty()) return std::nullopt;
  PlatformMessage message = messages_.front();
  messages_.pop_front();
  return message;
}

}  // namespace Kit
