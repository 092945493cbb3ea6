#include "Error.h"

#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {
std::function<void(const std::string&)>& Handler() {
  static std::function<void(const std::string&)> handler;
  return handler;
}
bool g_throws = false;
bool g_reporting = false;

// Clears the reporting flag however the handler leaves (a test handler may throw).
struct Reporting {
  Reporting() { g_reporting = true; }
  ~Reporting() { g_reporting = false; }
};
}  // namespace

void SetFatalErrorHandler(std::function<void(const std::string&)> handler) { Handler() = std::move(handler); }
void SetFatalErrorThrows(bool throws) { g_throws = throws; }
bool FatalErrorInProgress() { return g_reporting; }

}  // namespace platform

void FatalError(const std::string& what) {
  std::fprintf(stderr, "Skerrivan: fatal error: %s\n", what.c_str());
  std::fflush(stderr);
  // A failure while the first one is being shown ends the program at once:
  // no second message box on top of the first.
  if (!platform::g_reporting) {
    const platform::Reporting reporting;
    if (auto& handler = platform::Handler()) handler(what);
  }
  if (platform::g_throws) throw platform::FatalErrorRaised{what};
  std::_Exit(1);
}
