// Lifecycle flags of the application that the main loop reads. The
// application owns them; flags another thread may set are atomic.
#pragma once

#include <atomic>

namespace Kit {

struct LoopFlags {
  std::atomic<bool> shutdown{false};
  bool exitLoopRequest = false;            // ends the current (possibly nested) loop
  std::atomic<bool> shutdownRequestedOffThread{false};
  bool minimised = false;                  // updates still count, widgets are not updated
  bool windowedActual = true;              // false in full screen
  std::atomic<bool> idleSuspended{false};  // nothing is updated or drawn
  std::atomic<bool> displayLost{false};    // only presents are attempted
  std::atomic<bool> loadingThreadStarted{false};
  std::atomic<bool> loadingThreadDone{false};  // set by the loading thread
  bool loadingCompleted = false;           // set on the main thread once it saw loadingThreadDone
  bool loadingThrottle = false;            // sleep after each step while loading
};

}  // namespace Kit
