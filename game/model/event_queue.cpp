/*
 * A fixed-size first-in, first-out queue of event codes: push ignores -1 and drops any code once
 * full, and pop returns the oldest code after shifting the rest forward.
 */
#include "game/model/event_queue.h"

#include <algorithm>

namespace Kit {

void EventQueue::push(int code) {
  if (code == -1 || count_ == kCapacity) return;
  codes_[count_++] = code;
}

std::optional<int> EventQueue::pop() {
  if (count_ == 0) return std::nullopt;
  const int code = codes_[0];
  std::copy(codes_.begin() + 1, codes_.begin() + static_cast<std::ptrdiff_t>(count_), codes_.begin());
  --count_;
  return code;
}

}  // namespace Kit
