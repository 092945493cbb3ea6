// Prints where a case that needs file modes to bind runs under this process's
// capabilities, by the very check RunThisCaseWithoutFileOverride makes, so
// that a test of it can expect what it does here:
//   "in place"           file modes bind: the case runs as it is;
//   "in a child"         the superuser: the case runs in a child without them;
//   "no child: <reason>" the superuser, and no such child can be made: it skips.
#include <cstdio>
#include <string>

#include "common/WithoutFileOverride.h"

int main() {
  if (FileModesBind()) {
    std::puts("in place");
  } else if (const std::string why = WhyNoChildWithoutFileOverride(); why.empty()) {
    std::puts("in a child");
  } else {
    std::printf("no child: %s\n", why.c_str());
  }
  return 0;
}
