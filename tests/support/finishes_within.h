// A guard for code that must never wait on the outside world (opening a FIFO
// in place of a file): the work runs on a thread of its own and the test
// learns whether it ended. The deadline is generous; this is not a speed
// test. Work that hangs is abandoned with its thread, so it must own (by
// value) everything it touches.
#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <thread>

namespace Kit::testing_support {

inline constexpr std::chrono::seconds kHangDeadline{20};

template <typename Result>
std::optional<Result> FinishesWithin(std::chrono::seconds deadline, std::function<Result()> work) {
  auto promise = std::make_shared<std::promise<Result>>();
  std::future<Result> future = promise->get_future();
  std::thread([promise, work = std::move(work)] { promise->set_value(work()); }).detach();
  if (future.wait_for(deadline) != std::future_status::ready) return std::nullopt;
  return future.get();
}

}  // namespace Kit::testing_support
