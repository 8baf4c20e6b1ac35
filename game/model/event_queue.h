// Pending event codes in arrival order, at most eight; a ninth is dropped.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

namespace Kit {

class EventQueue {
 public:
  static constexpr std::size_t kCapacity = 8;

  // Appends code unless the queue is full or the code is -1 (no event).
  void push(int code);
  // The oldest code, removed from the queue.
  std::optional<int> pop();
  void clear() { count_ = 0; }
  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  int at(std::size_t i) const { return codes_[i]; }

 private:
  std::array<int, kCapacity> codes_{};
  std::size_t count_ = 0;
};

}  // namespace Kit
