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
}  // namespace

void SetFatalErrorHandler(std::function<void(const std::string&)> handler) { Handler() = std::move(handler); }
void SetFatalErrorThrows(bool throws) { g_throws = throws; }

}  // namespace platform

void FatalError(const std::string& what) {
  std::fprintf(stderr, "Skerrivan: fatal error: %s\n", what.c_str());
  std::fflush(stderr);
  if (auto& handler = platform::Handler()) handler(what);
  if (platform::g_throws) throw platform::FatalErrorRaised{what};
  std::_Exit(1);
}
