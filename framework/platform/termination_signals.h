// A request from the system to end the program: SIGTERM (a logout, a service
// manager, `kill`) and SIGINT (Ctrl+C in a terminal). The handlers only note
// the request; the main loop reads it and ends the program cleanly, so what
// the program saves at exit is saved. While an object exists, its handlers
// replace the process's previous ones; its destruction restores those.
#pragma once

namespace Kit {

class TerminationSignals {
 public:
  // Installs the handlers and forgets any earlier request.
  TerminationSignals();
  ~TerminationSignals();
  TerminationSignals(const TerminationSignals&) = delete;
  TerminationSignals& operator=(const TerminationSignals&) = delete;

  // A signal arrived since construction or the last Clear.
  bool Requested() const;
  void Clear();

 private:
  using Handler = void (*)(int);
  Handler previousTerminate_ = nullptr;
  Handler previousInterrupt_ = nullptr;
};

}  // namespace Kit
