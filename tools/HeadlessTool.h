#pragma once
// The start and the end of a review tool that prints to stdout and needs no
// window system (autoplay, tabledump).
#include <fcntl.h>
#include <unistd.h>

#include <QtGlobal>
#include <cerrno>
#include <cstdio>
#include <cstring>

// Says on stderr that the tool's output cannot be written; answers exit status 1.
inline int HeadlessOutputFailed(const char* tool, int error) {
  std::fprintf(stderr, "%s: cannot write the output: %s\n", tool, std::strerror(error));
  return 1;
}

// Before the Qt application is made: a closed stdout is refused before
// anything opens a file, which would otherwise take its descriptor and
// receive the output; then the offscreen platform and no desktop theme (a GTK
// one opens the display), whatever the environment names. Answers 0, or the
// exit status after saying why.
inline int HeadlessToolStart(const char* tool) {
  if (fcntl(STDOUT_FILENO, F_GETFD) == -1) return HeadlessOutputFailed(tool, errno);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qunsetenv("QT_QPA_PLATFORMTHEME");
  return 0;
}

// After the output: answers 0 once it has all been written, or the exit
// status after saying why not.
inline int HeadlessToolFinish(const char* tool) {
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) return HeadlessOutputFailed(tool, errno);
  return 0;
}
