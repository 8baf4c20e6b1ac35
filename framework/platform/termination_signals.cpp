// The termination signal handlers: they set one flag and nothing else, which
// is all a signal handler may safely do.
#include "framework/platform/termination_signals.h"

#include <atomic>
#include <csignal>

namespace Kit {
namespace {

// A signal handler can reach nothing but process-wide state: this flag is
// the one place the request lives.
std::atomic<bool> gTerminationRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the handler may only touch a lock-free flag");

void NoteTerminationSignal(int) { gTerminationRequested.store(true); }

// SIG_ERR (the handler could not be installed) leaves nothing to restore.
void Restore(int signal, void (*previous)(int)) {
  if (previous != SIG_ERR) std::signal(signal, previous);
}

}  // namespace

TerminationSignals::TerminationSignals() {
  gTerminationRequested.store(false);
  previousTerminate_ = std::signal(SIGTERM, NoteTerminationSignal);
  previousInterrupt_ = std::signal(SIGINT, NoteTerminationSignal);
}

TerminationSignals::~TerminationSignals() {
  Restore(SIGTERM, previousTerminate_);
  Restore(SIGINT, previousInterrupt_);
}

bool TerminationSignals::Requested() const { return gTerminationRequested.load(); }

void TerminationSignals::Clear() { gTerminationRequested.store(false); }

}  // namespace Kit
