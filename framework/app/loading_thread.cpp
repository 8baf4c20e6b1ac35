// Starting, finishing and joining the loading thread.
#include "framework/app/loading_thread.h"

#include <algorithm>
#include <exception>

namespace Kit {

double LoadingProgress(bool started, bool completed, int done, int total) {
  if (completed) return 1.0;
  if (!started || total <= 0) return 0.0;
  return std::clamp(static_cast<double>(done) / total, 0.0, 1.0);
}

bool LoadingThread::Start(std::function<void()> job, std::function<void()> finished) {
  if (Started()) return false;
  thread_ = std::thread([this, job = std::move(job), finished = std::move(finished)] {
    // An error must not take the whole program down from a side thread: the
    // main thread reports it when it sees the thread finished.
    try {
      job();
    } catch (const std::exception& error) {
      const std::lock_guard lock(mutex_);
      failure_ = error.what();
    } catch (...) {
      const std::lock_guard lock(mutex_);
      failure_ = "unknown error";
    }
    finished();
  });
  return true;
}

void LoadingThread::Join() {
  if (!thread_.joinable()) return;
  thread_.join();
  joined_ = true;
}

std::optional<std::string> LoadingThread::Failure() const {
  const std::lock_guard lock(mutex_);
  return failure_;
}

}  // namespace Kit
