// The background loading thread: runs one job once (the application's
// resource loading), keeps the text of an error that escaped the job, and is
// joined before its owner goes. Progress is the owner's: two counters the job
// advances and the main thread reads.
#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace Kit {

// 1.0 once loading completed; 0.0 before the thread started or without a
// total; otherwise done / total, kept within 0..1.
double LoadingProgress(bool started, bool completed, int done, int total);

class LoadingThread {
 public:
  LoadingThread() = default;
  LoadingThread(const LoadingThread&) = delete;
  LoadingThread& operator=(const LoadingThread&) = delete;
  ~LoadingThread() { Join(); }

  // Starts `job` on a new thread and then `finished` on it, also when the
  // job threw. False, starting nothing, when a thread was started before.
  bool Start(std::function<void()> job, std::function<void()> finished);
  bool Started() const { return thread_.joinable() || joined_; }
  // Waits for the thread to end; nothing when none runs.
  void Join();
  // What escaped the job, once it finished.
  std::optional<std::string> Failure() const;

 private:
  std::thread thread_;
  bool joined_ = false;
  mutable std::mutex mutex_;
  std::optional<std::string> failure_;
};

}  // namespace Kit
