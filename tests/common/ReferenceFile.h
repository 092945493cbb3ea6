#pragma once
// Reference files held in the source tree: a test compares what it made with
// the stored text, or rewrites the file when SKR_REWRITE_REPLAYS=1 is set, so
// a deliberate change shows as a reviewable difference.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

// The command that rewrites the replay and pilot references.
inline constexpr const char* kReplayRewriteCommand = "SKR_REWRITE_REPLAYS=1 ctest -R ReplayReference";

inline bool ReferenceRewriting() {
  const char* v = std::getenv("SKR_REWRITE_REPLAYS");
  return v != nullptr && std::string(v) == "1";
}

// Compares text with the reference file (or, when rewriting, writes the file
// with it); on a difference names the first line that differs. `what` names
// the run in the message, e.g. "replay"; `rewrite` is the command that
// rewrites the file.
inline void CheckReferenceText(const std::string& text, const std::filesystem::path& file, const char* what,
                               const char* rewrite) {
  if (ReferenceRewriting()) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    ASSERT_TRUE(out.good()) << "cannot write " << file;
    std::cout << "rewrote " << file << "\n";
    return;
  }
  std::ifstream in(file, std::ios::binary);
  ASSERT_TRUE(in.good()) << "no reference " << file << "; make it with " << rewrite;
  std::stringstream stored;
  stored << in.rdbuf();
  if (stored.str() == text) return;
  // Point at the first line that differs.
  std::istringstream a(stored.str()), b(text);
  std::string la, lb;
  int line = 0;
  while (true) {
    ++line;
    const bool ga = static_cast<bool>(std::getline(a, la));
    const bool gb = static_cast<bool>(std::getline(b, lb));
    if (!ga || !gb || la != lb) break;
  }
  ADD_FAILURE() << what << " differs from " << file << " at line " << line << ":\n  stored: " << la
                << "\n  now:    " << lb << "\nAfter a deliberate change: " << rewrite;
}
