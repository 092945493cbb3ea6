#pragma once
#include <functional>
#include <string>

// The end of the program on a programming error (a missing object, a call
// out of order): names what failed (stderr, and a message box once a window
// exists) and ends the program with a non-zero status. Never returns.
[[noreturn]] void FatalError(const std::string& what);

namespace platform {

// The window layer installs a handler that shows the message; it must return
// (the process is ended afterwards). Tests install one that throws instead, so
// that the fault can be asserted.
void SetFatalErrorHandler(std::function<void(const std::string&)> handler);

// Thrown by FatalError after a test handler returned, so tests can catch it.
struct FatalErrorRaised {
  std::string what;
};

// When set, FatalError throws FatalErrorRaised instead of exiting (tests only).
void SetFatalErrorThrows(bool throws);

// True while FatalError is showing its message. The message box runs an event
// loop of its own; timers and cooperative threads hold still meanwhile, so no
// further game step runs on the state that has just failed.
bool FatalErrorInProgress();

}  // namespace platform
