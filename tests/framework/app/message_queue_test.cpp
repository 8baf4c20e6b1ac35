// The message queue's drop rules.
#include "framework/app/message_queue.h"

#include <gtest/gtest.h>

namespace Kit {
namespace {

// Collects the message numbers in queue order, so a test can compare the whole queue in one
// expectation.
std::vector<std::uint32_t> Numbers(const MessageQueue& queue) {
  std::vector<std::uint32_t> numbers;
  for (const PlatformMessage& message : queue.messages()) numbers.push_back(message.message);
  return numbers;
}

// Push returns whether the message was queued. A timer is dropped only when the message directly
// before it is also a timer.
TEST(MessageQueue, TimersInARowCollapse) {
  MessageQueue queue;
  EXPECT_TRUE(queue.Push({WM_TIMER, 100, 0}));
  EXPECT_FALSE(queue.Push({WM_TIMER, 100, 0}));
  EXPECT_TRUE(queue.Push({WM_MOUSEMOVE, 0, MakeLParam(1, 2)}));
  EXPECT_TRUE(queue.Push({WM_TIMER, 100, 0}));  // not right after a timer
  EXPECT_EQ(Numbers(queue), (std::vector<std::uint32_t>{WM_TIMER, WM_MOUSEMOVE, WM_TIMER}));
}

// Once a WM_CLOSE is queued, every later push is refused, a second close included, until the close
// has been popped.
TEST(MessageQueue, NothingFollowsAClose) {
  MessageQueue queue;
  queue.Push({WM_KEYDOWN, 65, 1});
  queue.Push({WM_CLOSE, 0, 0});
  EXPECT_FALSE(queue.Push({WM_KEYUP, 65, 1}));
  EXPECT_FALSE(queue.Push({WM_CLOSE, 0, 0}));
  EXPECT_EQ(Numbers(queue), (std::vector<std::uint32_t>{WM_KEYDOWN, WM_CLOSE}));
  queue.Pop();
  queue.Pop();
  EXPECT_TRUE(queue.Push({WM_KEYUP, 65, 1}));  // once the close was handled, input flows again
}

// WM_SYSCOLORCHANGE and WM_DISPLAYCHANGE share one waiting slot. While either one is queued, both
// are refused, even with other messages queued after it.
TEST(MessageQueue, OneSystemChangeWaitsAtATime) {
  MessageQueue queue;
  EXPECT_TRUE(queue.Push({WM_SYSCOLORCHANGE, 0, 0}));
  EXPECT_TRUE(queue.Push({WM_KEYDOWN, 65, 1}));
  EXPECT_FALSE(queue.Push({WM_DISPLAYCHANGE, 0, 0}));  // either one already waits
  EXPECT_FALSE(queue.Push({WM_SYSCOLORCHANGE, 0, 0}));
  EXPECT_EQ(queue.Pop()->message, WM_SYSCOLORCHANGE);
  EXPECT_TRUE(queue.Push({WM_DISPLAYCHANGE, 0, 0}));
}

// A blocked queue drops every push. When unblocked, messages pop first in, first out, and Pop on
// an empty queue returns nullopt.
TEST(MessageQueue, BlockedQueuesNothingAndPopsInOrder) {
  MessageQueue queue;
  queue.SetBlocked(true);
  EXPECT_FALSE(queue.Push({WM_KEYDOWN, 65, 1}));
  EXPECT_TRUE(queue.empty());
  queue.SetBlocked(false);
  queue.Push({WM_KEYDOWN, 65, 1});
  queue.Push({WM_KEYUP, 65, 1});
  EXPECT_EQ(queue.Pop()->message, WM_KEYDOWN);
  EXPECT_EQ(queue.Pop()->message, WM_KEYUP);
  EXPECT_EQ(queue.Pop(), std::nullopt);
}

}  // namespace
}  // namespace Kit
